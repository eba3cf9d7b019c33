// The real kqplot3.exe: its window, the tab captions it builds from a graph file, a refused file's box, the
// size it keeps, its picture, and Alt+R ending it.
#include "tests/graph_file_fixture.h"
#include "pane_pixels.h"
#include "program_run.h"
#include "window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// Writes an invented three-year graph file with groups and allocations into the temp folder.
std::string write_fixture() {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    std::string path = std::string(temp) + "nestward-viewer-plotinf01.tmp";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return "";
    const std::string text = graph_text("1 Families", 3, GROUPS_TO_ALLOCATIONS);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return path;
}

// The captions of another process's tab control, read through memory placed in that process.
std::vector<std::string> tab_captions(HANDLE process, HWND tabs) {
    std::vector<std::string> captions;
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    char* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(TCITEMA) + 128, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!remote) return captions;
    for (int t = 0; t < count; ++t) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = remote + sizeof(TCITEMA);
        item.cchTextMax = 128;
        WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
        SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(remote));
        char text[128] = {};
        ReadProcessMemory(process, remote + sizeof(TCITEMA), text, sizeof text - 1, nullptr);
        captions.push_back(text);
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return captions;
}

}  // namespace

TEST(Win32GraphViewer, ShowsTheTabsOfAGraphFileKeepsItsSizeAndEndsOnAltR) {
    const std::string fixture = write_fixture();
    ASSERT_FALSE(fixture.empty());
    ProgramRun run;
    ASSERT_TRUE(run.start("kqplot3", "\"" + fixture + "\" Dollars year-1 1950"));
    HWND window = run.wait_for_window(15000);
    ASSERT_NE(window, nullptr) << "no main window";
    EXPECT_EQ(window_text(window), "Graphwell");
    Sleep(500);
    HWND tabs = FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr);
    ASSERT_NE(tabs, nullptr);
    const std::vector<std::string> expected = {"Net Worth", "Incoming / Outgoing", "Incoming", "Outgoing",
                                               "Families", "Asset Allocations", "  Accounts 1-2"};
    EXPECT_EQ(tab_captions(run.process.hProcess, tabs), expected);

    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = read_window_pixels(window, &w, &h);
    for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
    EXPECT_TRUE(write_bitmap_file(screenshot_path("kqplot3.bmp"), pixels, w, h));
    EXPECT_GT(std::set<std::uint32_t>(pixels.begin(), pixels.end()).size(), 4u) << "the graph looks blank";

    SetWindowPos(window, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
    Sleep(300);
    RECT frame = {};
    GetWindowRect(window, &frame);
    EXPECT_GE(frame.right - frame.left, 400);
    EXPECT_GE(frame.bottom - frame.top, 300);

    PostMessageA(window, WM_COMMAND, MAKEWPARAM(999, 0), 0);   // Alt+R
    EXPECT_EQ(run.wait_for_exit(15000), 0);
    DeleteFileA(fixture.c_str());
}

TEST(Win32GraphViewer, ARefusedFileShowsItsBoxAndTheWindowStays) {
    ProgramRun run;
    ASSERT_TRUE(run.start("kqplot3", "\"Z:\\no-such-folder\\plotinf01.tmp\" Dollars"));
    HWND box = nullptr;
    for (int waited = 0; waited < 15000 && !box; waited += 100) {
        box = find_process_window(run.process.dwProcessId, "FILE OPEN ERROR", "");
        if (!box) Sleep(100);
    }
    ASSERT_NE(box, nullptr) << "no box for the missing file";
    EXPECT_NE(child_texts(box).find("Cannot open Z:\\no-such-folder\\plotinf01.tmp for reading."), std::string::npos)
        << child_texts(box);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    HWND window = run.wait_for_window(15000);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);   // Exit
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}
