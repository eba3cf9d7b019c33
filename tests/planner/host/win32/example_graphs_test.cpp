// The real planner on the shipped Example6 scenario: its Summary and graph tabs each paint a picture of their
// own, taken from the display as build/screenshots/example6-graph-tab<N>.bmp.
#include "tests/win32/planner_process.h"

#include "tests/win32/pane_pixels.h"
#include "tests/win32/window_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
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

// The tab strip of the planner started on `scenario` once its start-up has finished (*window its main
// window); null when it did not come up.
HWND started_tabs(PlannerProcess& planner, const std::string& scenario, HWND* window) {
    *window = planner.started() ? planner.wait_for_main_window("Nestward - " + scenario) : nullptr;
    if (!*window) return nullptr;
    planner.wait_until_started();
    return FindWindowExA(*window, nullptr, "SysTabControl32", nullptr);
}

// A click at the middle of column `column`'s heading of the list (`below` pixels under the heading: in the rows),
// as the mouse gives it, with Ctrl held when asked; the right button when asked.
void click_heading(HWND list, int column, bool control, int below = 0, bool right = false) {
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    RECT bar;
    GetWindowRect(header, &bar);
    int x = bar.left;
    for (int i = 0; i < column; ++i) x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, i, 0));
    x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0)) / 2;
    SetCursorPos(x, below ? bar.bottom + below : (bar.top + bar.bottom) / 2);
    Sleep(100);
    std::vector<INPUT> inputs;
    auto key = [&](DWORD flags) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = VK_CONTROL;
        in.ki.dwFlags = flags;
        inputs.push_back(in);
    };
    auto button = [&](DWORD flags) {
        INPUT in = {};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = flags;
        inputs.push_back(in);
    };
    if (control) key(0);
    button(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    button(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    if (control) key(KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(500);
}

}  // namespace

// The planner started on Example6 in a data folder of its own, its start-up finished.
class Win32ExampleGraphs : public ::testing::Test {
protected:
    void SetUp() override {
        if (!file_exists_at("Z:\\usr\\bin\\import")) GTEST_SKIP() << "the display's screen grabber (ImageMagick) is missing";
        scenario = write_example_scenario(data, "Example6.qar");
        ASSERT_FALSE(scenario.empty());
        planner_ = std::make_unique<PlannerProcess>("\"" + scenario + "\"", std::vector<AutoAnswer>{{" ", "OK"}});
        tabs = started_tabs(*planner_, scenario, &window);
        ASSERT_NE(tabs, nullptr) << planner_->title();
    }
    PrivateDataFolder data;
    std::string scenario;
    std::unique_ptr<PlannerProcess> planner_;
    HWND window = nullptr;
    HWND tabs = nullptr;
};

// The Reports viewer of the real planner: a right click on a Deposits figure opens its drill-down; a click on the
// Deposits heading and a Ctrl+click on the Loans heading choose both columns, Graph opens "Incoming - Selected Columns" as the last tab with their graph painted, and
// the tab goes again with the viewer.
TEST_F(Win32ExampleGraphs, TheReportsViewerGraphsTheColumnsChosenByTheirHeadings) {
    PlannerProcess& planner = *planner_;
    const std::size_t tab_count = tab_captions(planner.process_handle(), tabs).size();

    planner.post_command(892);
    HWND viewer = planner.wait_for_dialog("Incoming");
    ASSERT_NE(viewer, nullptr) << planner.window_titles();
    HWND list = nullptr;
    for (int waited = 0; waited < 3000 && !list; waited += 100) {
        list = FindWindowExA(viewer, nullptr, "SysListView32", nullptr);
        if (!list) Sleep(100);
    }
    ASSERT_NE(list, nullptr);
    HWND graph = GetDlgItem(viewer, 113);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(IsWindowVisible(graph));
    EXPECT_EQ(window_text(graph), "Graph");
    SetForegroundWindow(viewer);
    Sleep(300);
    // A right click on the first row's Deposits figure drills down into it.
    click_heading(list, 2, false, 8, true);
    HWND drill = planner.wait_for_dialog("Deposit Income Age 55", 5000);
    ASSERT_NE(drill, nullptr) << planner.window_titles();
    PostMessageA(drill, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(planner.closes(drill, 3000));
    // The drill-down's rerun refreshed the viewer, which made its list anew.
    Sleep(500);
    list = FindWindowExA(viewer, nullptr, "SysListView32", nullptr);
    ASSERT_NE(list, nullptr);
    SetForegroundWindow(viewer);
    Sleep(300);
    click_heading(list, 2, false);
    click_heading(list, 5, true);
    EXPECT_EQ(list_column_heading(planner.process_handle(), list, 2), "* Deposits");
    EXPECT_EQ(list_column_heading(planner.process_handle(), list, 5), "* Loans");
    EXPECT_EQ(list_column_heading(planner.process_handle(), list, 3), "Income From Taxable");

    PostMessageA(graph, BM_CLICK, 0, 0);
    std::vector<std::string> captions;
    for (int waited = 0; waited < 5000; waited += 100) {
        captions = tab_captions(planner.process_handle(), tabs);
        if (captions.size() == tab_count + 1) break;
        Sleep(100);
    }
    ASSERT_EQ(captions.size(), tab_count + 1) << planner.window_titles();
    EXPECT_EQ(captions.back(), "Incoming - Selected Columns");
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), static_cast<LRESULT>(tab_count));
    Sleep(1000);  // the graph's paint
    HWND pane = shown_tab_pane(window);
    ASSERT_NE(pane, nullptr);
    const std::string path = screenshot_path("report-columns-graph.bmp");
    DeleteFileA(path.c_str());
    const std::vector<std::uint32_t> pixels = grab_pane(pane, path);
    ASSERT_FALSE(pixels.empty()) << "report-columns-graph.bmp could not be taken from the display";
    EXPECT_GT(std::set<std::uint32_t>(pixels.begin(), pixels.end()).size(), 8u) << "the graph is blank";

    PostMessageA(list, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(planner.closes(viewer, 3000));
    for (int waited = 0; waited < 5000; waited += 100) {
        captions = tab_captions(planner.process_handle(), tabs);
        if (captions.size() == tab_count) break;
        Sleep(100);
    }
    EXPECT_EQ(captions.size(), tab_count) << "the tab goes with the viewer";
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(planner.wait_for_exit());
}

TEST_F(Win32ExampleGraphs, EveryGraphTabOfExample6PaintsAPictureOfItsOwn) {
    PlannerProcess& planner = *planner_;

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
