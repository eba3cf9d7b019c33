// The real planner on the shipped Example6 scenario: its Summary and graph tabs each paint a picture of their
// own, taken from the display as build/screenshots/example6-graph-tab<N>.bmp.
#include "tests/win32/planner_process.h"

#include "tests/win32/pane_pixels.h"
#include "tests/tests_folder.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The Unix path of a file on drive Z: (where the build tree is under Wine); empty for another drive.
std::string unix_path(const std::string& path) {
    if (path.size() < 3 || (path[0] != 'Z' && path[0] != 'z') || path[1] != ':') return {};
    std::string out = path.substr(2);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

// The pixels (0xRRGGBB) of a 24- or 32-bit uncompressed bitmap file; empty when it is none.
std::vector<std::uint32_t> bitmap_file_pixels(const std::string& path) {
    const std::string bytes = read_whole_file(path);
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    if (bytes.size() < sizeof file + sizeof info) return {};
    std::memcpy(&file, bytes.data(), sizeof file);
    std::memcpy(&info, bytes.data() + sizeof file, sizeof info);
    const int bits = info.biBitCount, width = info.biWidth, height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
    if (file.bfType != 0x4D42 || (bits != 24 && bits != 32) || info.biCompression != BI_RGB || width <= 0) return {};
    const std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) / 4 * 4;
    if (file.bfOffBits + stride * height > bytes.size()) return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p =
                reinterpret_cast<const unsigned char*>(bytes.data()) + file.bfOffBits + y * stride + x * (bits / 8);
            pixels.push_back(static_cast<std::uint32_t>(p[2]) << 16 | p[1] << 8 | p[0]);
        }
    return pixels;
}

// The pane of the other process as the display shows it, saved by the display's own screen grabber (Wine draws
// each process's windows on surfaces of its own, so neither the screen's device context nor the pane's gives
// another process's pixels) as an uncompressed bitmap at `path`; its pixels, none when it could not be taken.
std::vector<std::uint32_t> grab_pane(HWND pane, const std::string& path) {
    RECT client;
    GetClientRect(pane, &client);
    POINT origin{0, 0};
    ClientToScreen(pane, &origin);
    const std::string target = unix_path(path);
    if (target.empty() || client.right <= 0 || client.bottom <= 0) return {};
    char command[1024];
    std::snprintf(command, sizeof command, "Z:\\usr\\bin\\import -window root -crop %ldx%ld+%ld+%ld +repage bmp3:%s",
                  client.right, client.bottom, origin.x, origin.y, target.c_str());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA("Z:\\usr\\bin\\import", command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return {};
    // A Unix program's handle tells neither its end nor its exit code reliably: the picture is there once the
    // file holds all of it.
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::size_t expected = static_cast<std::size_t>(client.right) * client.bottom;
    std::vector<std::uint32_t> pixels;
    for (int waited = 0; waited < 15000; waited += 100) {
        pixels = bitmap_file_pixels(path);
        if (pixels.size() == expected) return pixels;
        Sleep(100);
    }
    return {};
}

}  // namespace

TEST(Win32ExampleGraphs, EveryGraphTabOfExample6PaintsAPictureOfItsOwn) {
    if (!file_exists_at("Z:\\usr\\bin\\import")) GTEST_SKIP() << "the display's screen grabber (ImageMagick) is missing";
    PrivateDataFolder data;
    const std::string scenario = write_example_scenario(data, "Example6.qar");
    ASSERT_FALSE(scenario.empty());

    PlannerProcess planner("\"" + scenario + "\"", {{" ", "OK"}});
    ASSERT_TRUE(planner.started());
    HWND window = planner.wait_for_main_window("Nestward - " + scenario);
    ASSERT_NE(window, nullptr) << planner.title();
    planner.wait_until_started();
    HWND tabs = FindWindowExA(window, nullptr, "SysTabControl32", nullptr);
    ASSERT_NE(tabs, nullptr);

    // The graph tabs first (the Summary tab shows the start picture until another tab was chosen).
    std::set<std::vector<std::uint32_t>> pictures;
    for (int tab : {4, 5, 6, 7, 8, 9, 0}) {
        SCOPED_TRACE(tab);
        HWND before = shown_tab_pane(window);
        PostMessageA(tabs, TCM_SETCURFOCUS, tab, 0);
        HWND pane = nullptr;
        for (int waited = 0; waited < 15000; waited += 100) {
            pane = shown_tab_pane(window);
            if (pane && pane != before && SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == tab) break;
            Sleep(100);
        }
        ASSERT_NE(pane, nullptr);
        ASSERT_NE(pane, before) << "tab " << tab << " showed no new pane";
        Sleep(1000);  // its paint
        const std::string name = "example6-graph-tab" + std::to_string(tab) + ".bmp";
        const std::string path = screenshot_path(name.c_str());
        DeleteFileA(path.c_str());
        const std::vector<std::uint32_t> pixels = grab_pane(pane, path);
        ASSERT_FALSE(pixels.empty()) << name << " could not be taken from the display";
        const std::size_t colours = std::set<std::uint32_t>(pixels.begin(), pixels.end()).size();
        EXPECT_GT(colours, 8u) << name << " is blank";
        EXPECT_TRUE(pictures.insert(pixels).second) << name << " shows what another tab showed";
        // Example6's series run over all its years: their colours show across the whole width of the plot. Its
        // accounts are in no group, so the groups tab (8) shows no series, only its legend's colour box.
        RECT client;
        GetClientRect(pane, &client);
        const int w = client.right;
        if (tab == 8) {
            EXPECT_GT(clear_colour_pixels(pixels, w, 0, w), 20) << name << " shows no legend";
            continue;
        }
        EXPECT_GT(clear_colour_pixels(pixels, w, 0, w / 3), 50) << name << " shows no series on its left";
        EXPECT_GT(clear_colour_pixels(pixels, w, w / 3, 2 * w / 3), 50) << name << " shows no series in the middle";
        EXPECT_GT(clear_colour_pixels(pixels, w, 2 * w / 3, w), 20) << name << " shows no series on its right";
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(planner.wait_for_exit());
}
