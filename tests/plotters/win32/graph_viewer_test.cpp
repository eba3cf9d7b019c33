// The real kqplot3.exe: its window, the tab captions it builds from a graph file, a refused file's box, the
// size it keeps, its picture, and Alt+R ending it.
#include "tests/graph_file_fixture.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/program_run.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

void write_text(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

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

// Starts the program and waits for its "Graphwell" window; *tabs is its tab strip (null without a window).
HWND start_with_tabs(ProgramRun& run, const char* program, const std::string& arguments, HWND* tabs) {
    *tabs = nullptr;
    if (!run.start(program, arguments)) return nullptr;
    HWND window = run.wait_for_window(15000);
    if (!window || window_text(window) != "Graphwell") return nullptr;
    Sleep(500);
    *tabs = FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr);
    return window;
}

struct TitleSearch {
    DWORD pid;
    std::string titles;
};

BOOL CALLBACK add_title(HWND window, LPARAM context) {
    TitleSearch& search = *reinterpret_cast<TitleSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.pid && IsWindowVisible(window)) search.titles += "\"" + window_text(window) + "\" ";
    return TRUE;
}

// The titles of the process's visible top-level windows (for failure messages).
std::string process_window_titles(DWORD pid) {
    TitleSearch search{pid, ""};
    EnumWindows(add_title, reinterpret_cast<LPARAM>(&search));
    return search.titles;
}

// Saves the window's client area under build/screenshots; returns the number of colours in it.
std::size_t save_picture(HWND window, const char* name) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = read_window_pixels(window, &w, &h);
    for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
    EXPECT_TRUE(write_bitmap_file(screenshot_path(name), pixels, w, h)) << name;
    return std::set<std::uint32_t>(pixels.begin(), pixels.end()).size();
}

}  // namespace

TEST(Win32GraphViewer, ShowsTheTabsOfAGraphFileKeepsItsSizeAndEndsOnAltR) {
    const std::string fixture = write_fixture();
    ASSERT_FALSE(fixture.empty());
    ProgramRun run;
    HWND tabs = nullptr;
    SetCursorPos(5, 5);
    HWND window = start_with_tabs(run, "kqplot3", "\"" + fixture + "\" Dollars year-1 1950", &tabs);
    ASSERT_NE(tabs, nullptr) << "no main window with its tab strip";
    const std::vector<std::string> expected = {"Net Worth", "Incoming / Outgoing", "Incoming", "Outgoing",
                                               "Families", "Asset Allocations", "  Accounts 1-2"};
    EXPECT_EQ(tab_captions(run.process.hProcess, tabs), expected);

    EXPECT_GT(save_picture(window, "kqplot3_fixture.bmp"), 4u) << "the graph looks blank";
    // The fixture's net worth series is drawn across the plot, in its colour, from its first year to its last.
    {
        int w = 0, h = 0;
        const std::vector<std::uint32_t> pixels = read_window_pixels(window, &w, &h);
        EXPECT_GT(clear_colour_pixels(pixels, w, w / 8, w / 2), 20) << "no series in the plot's left half";
        EXPECT_GT(clear_colour_pixels(pixels, w, w / 2, w * 7 / 8), 20) << "no series in the plot's right half";
    }
    POINT pointer = {};
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, 130) << "the pointer is moved at start-up";
    EXPECT_EQ(pointer.y, 175);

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

// The plot file the planner wrote for the Example6 scenario (kept with the graph files' fuzz seeds), pictured on
// its net worth tab and as the one-year pie of a year; the gradient flag, and a press on the pie's legend.
TEST(Win32GraphViewer, PicturesTheExampleSixPlotFile) {
    const std::string plot = test_program_folder() + "..\\..\\..\\tests\\fuzz\\corpus\\graph_files\\example6-plot";
    ASSERT_NE(GetFileAttributesA(plot.c_str()), INVALID_FILE_ATTRIBUTES) << plot;
    ProgramRun run;
    HWND tabs = nullptr;
    HWND window = start_with_tabs(run, "kqplot3", "\"" + plot + "\" Dollars year-0 1960", &tabs);
    ASSERT_NE(tabs, nullptr) << "no main window with its tab strip";
    SetWindowPos(window, nullptr, 0, 0, 760, 560, SWP_NOMOVE | SWP_NOZORDER);
    Sleep(800);
    EXPECT_GT(save_picture(window, "kqplot3.bmp"), 8u) << "the graph looks blank";
    {
        int w = 0, h = 0;
        const std::vector<std::uint32_t> pixels = read_window_pixels(window, &w, &h);
        EXPECT_GT(clear_colour_pixels(pixels, w, w / 8, w / 2), 50) << "no series in the plot's left half";
        EXPECT_GT(clear_colour_pixels(pixels, w, w / 2, w * 7 / 8), 50) << "no series in the plot's right half";
    }
    HWND pane = FindWindowExA(window, nullptr, "#32770", nullptr);
    ASSERT_NE(pane, nullptr);
    RECT client = {};
    GetClientRect(pane, &client);

    // '>' (903) shades the legend boxes from white; a second one makes them flat again.
    int w = 0, h = 0;
    const std::vector<std::uint32_t> flat = read_window_pixels(window, &w, &h);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(903, 0), 0);
    Sleep(800);
    EXPECT_NE(read_window_pixels(window, &w, &h), flat) << "no gradient";
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(903, 0), 0);
    Sleep(800);
    EXPECT_EQ(read_window_pixels(window, &w, &h), flat);

    PostMessageA(pane, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(client.right / 3, client.bottom / 2));
    Sleep(800);
    EXPECT_GT(save_picture(window, "kqplot3_pie.bmp"), 8u) << "the pie looks blank";

    // The legend stands at the pie's top left; its first row's box is the red of the first part of net worth
    // (the total is no slice): pressing its row shows the value and pulls the slice out; the release brings the
    // pie back as it was.
    const std::vector<std::uint32_t> pie = read_window_pixels(window, &w, &h);
    POINT box = {-1, -1};
    for (int y = 0; y < h && box.x < 0; ++y)
        for (int x = 0; x < w / 4; ++x)
            if (pie[static_cast<std::size_t>(y) * w + x] == 0xFF0000) {
                box = POINT{x, y};
                break;
            }
    ASSERT_GE(box.x, 0) << "no legend box found";
    ClientToScreen(window, &box);
    ScreenToClient(pane, &box);
    PostMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.x + 20, box.y + 2));
    Sleep(800);
    EXPECT_GT(save_picture(window, "kqplot3_pie_row.bmp"), 8u);
    EXPECT_NE(read_window_pixels(window, &w, &h), pie) << "a pressed legend row shows nothing";
    PostMessageA(pane, WM_LBUTTONUP, 0, MAKELPARAM(box.x + 20, box.y + 2));
    Sleep(800);
    EXPECT_EQ(read_window_pixels(window, &w, &h), pie) << "the pie is not back as it was";

    // Back to the graph; a right double-click draws flat bars, a second one 3-D bars (the file has more than two
    // years), a third lines again.
    PostMessageA(pane, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(client.right / 3, client.bottom / 2));
    Sleep(500);
    const std::vector<std::uint32_t> lines = read_window_pixels(window, &w, &h);
    PostMessageA(pane, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(client.right / 3, client.bottom / 2));
    Sleep(800);
    EXPECT_GT(save_picture(window, "kqplot3_bars.bmp"), 8u) << "the bars look blank";
    const std::vector<std::uint32_t> bars = read_window_pixels(window, &w, &h);
    EXPECT_NE(bars, lines);
    PostMessageA(pane, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(client.right / 3, client.bottom / 2));
    Sleep(800);
    EXPECT_GT(save_picture(window, "kqplot3_bars3d.bmp"), 8u) << "the 3-D bars look blank";
    EXPECT_NE(read_window_pixels(window, &w, &h), bars);
    PostMessageA(pane, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(client.right / 3, client.bottom / 2));
    Sleep(800);
    EXPECT_EQ(read_window_pixels(window, &w, &h), lines) << "the third style is lines again";
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

namespace {

// The preview zoomed past Fit to page ("+") gets its scroll bars; a page down moves the vertical bar and the
// part of the page shown.
void expect_preview_scrolls(HWND preview) {
    const LONG_PTR fitted = GetWindowLongPtrA(preview, GWL_STYLE);
    EXPECT_EQ(fitted & (WS_HSCROLL | WS_VSCROLL), 0) << "bars on the whole page";
    SendMessageA(preview, WM_COMMAND, MAKEWPARAM(105, BN_CLICKED), 0);
    const LONG_PTR zoomed = GetWindowLongPtrA(preview, GWL_STYLE);
    EXPECT_EQ(zoomed & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL) << "no bars on the zoomed page";
    Sleep(300);
    int w = 0, h = 0;
    const std::vector<std::uint32_t> before = read_window_pixels(preview, &w, &h);
    // The vertical bar's thumb as the screen shows it (its position is not to be read from another process).
    RECT client = {};
    GetClientRect(preview, &client);
    POINT corner = {client.right, 0};
    ClientToScreen(preview, &corner);
    const RECT bar = {corner.x, corner.y, corner.x + GetSystemMetrics(SM_CXVSCROLL), corner.y + client.bottom};
    const std::vector<std::uint32_t> thumb_at_top = read_screen_pixels(bar);
    SendMessageA(preview, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    Sleep(300);
    EXPECT_NE(read_screen_pixels(bar), thumb_at_top) << "the vertical bar did not move";
    EXPECT_NE(read_window_pixels(preview, &w, &h), before) << "the page did not move";
    EXPECT_GT(save_picture(preview, "kqplot3_preview_scrolled.bmp"), 4u) << "the scrolled preview looks blank";
}

// Every control of the preview lies whole inside its client area (the bars, when shown, take their room from it).
void expect_preview_controls_inside(HWND preview, const char* when) {
    RECT client = {};
    GetClientRect(preview, &client);
    POINT origin = {0, 0};
    ClientToScreen(preview, &origin);
    for (int id : {1, 112, 113, 105, 107, 106, 104, 103}) {
        HWND control = GetDlgItem(preview, id);
        ASSERT_NE(control, nullptr) << id;
        RECT r = {};
        GetWindowRect(control, &r);
        EXPECT_TRUE(IsWindowVisible(control)) << id << " " << when;
        EXPECT_TRUE(r.left >= origin.x && r.top >= origin.y && r.right <= origin.x + client.right &&
                    r.bottom <= origin.y + client.bottom)
            << "control " << id << " outside the window " << when;
    }
}

// With Fit to page a click off the page does nothing; a left click on it zooms in (to 3 after "+") and moves the
// view to the scrolled-down bar; right clicks zoom out, back at 1 without bars.
void expect_preview_clicks(HWND preview) {
    RECT client = {};
    GetClientRect(preview, &client);
    const LPARAM on_page = MAKELPARAM(client.right / 2, client.bottom / 2);
    int w = 0, h = 0;
    const std::vector<std::uint32_t> scrolled = read_window_pixels(preview, &w, &h);
    SendMessageA(preview, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    Sleep(300);
    EXPECT_EQ(read_window_pixels(preview, &w, &h), scrolled) << "a click off the page zoomed";
    SendMessageA(preview, WM_LBUTTONDOWN, MK_LBUTTON, on_page);
    Sleep(300);
    const std::vector<std::uint32_t> zoomed = read_window_pixels(preview, &w, &h);
    EXPECT_NE(zoomed, scrolled) << "a click on the page did not zoom";
    EXPECT_GT(save_picture(preview, "kqplot3_preview_clicked.bmp"), 4u) << "the clicked preview looks blank";
    SendMessageA(preview, WM_RBUTTONDOWN, MK_RBUTTON, on_page);
    Sleep(300);
    EXPECT_NE(read_window_pixels(preview, &w, &h), zoomed) << "a right click did not zoom out";
    SendMessageA(preview, WM_RBUTTONDOWN, MK_RBUTTON, on_page);
    Sleep(300);
    EXPECT_EQ(GetWindowLongPtrA(preview, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0) << "bars on the whole page";
}

}  // namespace

// About, and Print Graph to the file printer of the tests' Wine prefix: the page setup, the print dialog and its
// preview (its size and controls, zoomed, scrolled and clicked), then one job titled "Printing Graph".
TEST(Win32GraphViewer, AboutThePreviewScrolledAndPrintGraphToTheFilePrinter) {
    const std::string print_file = print_job_path();
    if (print_file.empty()) GTEST_SKIP() << "this Wine prefix has no file printer";
    DeleteFileA(print_file.c_str());
    const std::string fixture = write_fixture();
    ProgramRun run;
    HWND tabs = nullptr;
    HWND window = start_with_tabs(run, "kqplot3", "\"" + fixture + "\" Dollars", &tabs);
    ASSERT_NE(tabs, nullptr);
    // About first: its OK closes it.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(108, 0), 0);
    HWND about = wait_for_process_window(run, "About Graphwell");
    ASSERT_NE(about, nullptr) << "no About dialog";
    PostMessageA(about, WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
    for (int waited = 0; waited < 5000 && IsWindow(about); waited += 100) Sleep(100);
    EXPECT_FALSE(IsWindow(about));
    // Print Graph: the page setup, then the print dialog.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(22, 0), 0);
    HWND setup = wait_for_process_window(run, "Setup Page");   // Wine's title of the page setup
    ASSERT_NE(setup, nullptr) << "no page setup: " << process_window_titles(run.process.dwProcessId);
    PostMessageA(setup, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    HWND print = wait_for_process_window(run, "Print");
    ASSERT_NE(print, nullptr) << "no print dialog";
    // Its Preview button shows the graph's page over it; Close comes back to the print dialog.
    PostMessageA(print, WM_COMMAND, MAKEWPARAM(888, BN_CLICKED), 0);
    HWND preview = wait_for_process_window(run, "Print Preview");
    ASSERT_NE(preview, nullptr) << "no preview: " << process_window_titles(run.process.dwProcessId);
    Sleep(500);
    EXPECT_GT(save_picture(preview, "kqplot3_preview.bmp"), 4u) << "the preview looks blank";
    // Half the screen wide (the default paper is portrait), three quarters of it high.
    RECT frame = {};
    GetWindowRect(preview, &frame);
    EXPECT_EQ(frame.right - frame.left, GetSystemMetrics(SM_CXSCREEN) / 2);
    EXPECT_EQ(frame.bottom - frame.top, GetSystemMetrics(SM_CYSCREEN) * 3 / 4);
    expect_preview_controls_inside(preview, "on the whole page");
    expect_preview_scrolls(preview);
    expect_preview_controls_inside(preview, "with the bars");
    expect_preview_clicks(preview);
    PostMessageA(preview, WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), 0);
    for (int waited = 0; waited < 5000 && IsWindow(preview); waited += 100) Sleep(100);
    EXPECT_FALSE(IsWindow(preview));
    HWND ok = GetDlgItem(print, 1);   // "Print"
    ASSERT_NE(ok, nullptr);
    PostMessageA(ok, BM_CLICK, 0, 0);
    const std::string job = wait_for_print_job(print_file);
    EXPECT_NE(job.find("%%Title: Printing Graph"), std::string::npos) << job.substr(0, 300);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
    DeleteFileA(fixture.c_str());
}

// Open: the chosen graph file is read, its path goes into the title and its tabs replace the others; a refused
// file leaves them.
TEST(Win32GraphViewer, OpenReadsTheChosenFileAndNamesItInTheTitle) {
    const std::string fixture = write_fixture();
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    const std::string saved = std::string(temp) + "nestward-viewer-saved.kqp";
    write_text(saved, graph_text("1 Savers", 2, ""));
    ProgramRun run;
    HWND tabs = nullptr;
    HWND window = start_with_tabs(run, "kqplot3", "\"" + fixture + "\" Dollars", &tabs);
    ASSERT_NE(tabs, nullptr);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(109, 0), 0);
    HWND open = wait_for_process_window(run, "Open a Graph File");
    ASSERT_NE(open, nullptr) << "no Open dialog";
    ASSERT_TRUE(answer_any_file_dialog(open, saved));
    for (int waited = 0; waited < 10000 && window_text(window) == "Graphwell"; waited += 100) Sleep(100);
    EXPECT_EQ(window_text(window), "Graphwell - " + saved);
    const std::vector<std::string> captions = tab_captions(run.process.hProcess, tabs);
    ASSERT_GE(captions.size(), 5u);
    EXPECT_EQ(captions[4], "Savers");

    // A file the viewer refuses shows its box; the graph, its tabs and the title stay.
    const std::string refused = std::string(temp) + "nestward-viewer-refused.kqp";
    write_text(refused, "Z no graph here\n");
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(109, 0), 0);
    open = wait_for_process_window(run, "Open a Graph File");
    ASSERT_NE(open, nullptr) << "no second Open dialog";
    ASSERT_TRUE(answer_any_file_dialog(open, refused));
    HWND box = wait_for_process_window(run, "INVALID DATA ERROR");
    ASSERT_NE(box, nullptr) << "no box for the refused file: " << process_window_titles(run.process.dwProcessId);
    EXPECT_NE(child_texts(box).find(refused + " is not a valid Nestward file."), std::string::npos)
        << child_texts(box);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    Sleep(1000);
    EXPECT_EQ(window_text(window), "Graphwell - " + saved) << "the refused file's path in the title";
    const std::vector<std::string> kept = tab_captions(run.process.hProcess, tabs);
    ASSERT_GE(kept.size(), 5u);
    EXPECT_EQ(kept[4], "Savers") << "the graph shown stays";
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
    DeleteFileA(fixture.c_str());
    DeleteFileA(saved.c_str());
    DeleteFileA(refused.c_str());
}

// Started on its own, without a graph file, the viewer shows its window without a box and waits for File > Open.
TEST(Win32GraphViewer, StartedWithoutAFileItOpensReadyForOpen) {
    ProgramRun run;
    ASSERT_TRUE(run.start("kqplot3", ""));
    HWND window = run.wait_for_window(15000);
    ASSERT_NE(window, nullptr);
    Sleep(1500);
    EXPECT_EQ(find_process_window(run.process.dwProcessId, "FILE OPEN ERROR", ""), nullptr)
        << "a box came up: " << process_window_titles(run.process.dwProcessId);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(109, 0), 0);
    HWND open = wait_for_process_window(run, "Open a Graph File");
    ASSERT_NE(open, nullptr) << process_window_titles(run.process.dwProcessId);
    PostMessageA(open, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    for (int waited = 0; waited < 5000 && IsWindow(open); waited += 100) Sleep(100);
    EXPECT_FALSE(IsWindow(open));
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

TEST(Win32GraphViewer, ARefusedFileShowsItsBoxAndTheWindowStays) {
    ProgramRun run;
    ASSERT_TRUE(run.start("kqplot3", "\"Z:\\no-such-folder\\plotinf01.tmp\" Dollars"));
    HWND box = wait_for_process_window(run, "FILE OPEN ERROR");
    ASSERT_NE(box, nullptr) << "no box for the missing file";
    EXPECT_NE(child_texts(box).find("Cannot open Z:\\no-such-folder\\plotinf01.tmp for reading."), std::string::npos)
        << child_texts(box);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    HWND window = run.wait_for_window(15000);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);   // Exit
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

namespace {

// The pane under the process's tab strip.
HWND pane_of(HWND window, const char* pane_class) { return FindWindowExA(window, nullptr, pane_class, nullptr); }

// The main window's child that is not its tab strip.
HWND pane_beside_tabs(HWND window) {
    HWND pane = nullptr;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (std::string(name) != WC_TABCONTROLA) pane = child;
    }
    return pane;
}

// Presses and releases the left button at (x, y) of the pane: the window's pixels while pressed differ from
// before, and after the release they are back as they were (the area under the label was kept).
void press_shows_a_label_and_release_puts_back(HWND window, HWND pane, int x, int y) {
    int w = 0, h = 0;
    const std::vector<std::uint32_t> before = read_window_pixels(window, &w, &h);
    ASSERT_FALSE(before.empty());
    PostMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    Sleep(500);
    EXPECT_NE(read_window_pixels(window, &w, &h), before) << "no label while the button is down";
    PostMessageA(pane, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Sleep(500);
    EXPECT_EQ(read_window_pixels(window, &w, &h), before) << "the label's area is not as it was";
}

// The smallest rectangle (right and bottom exclusive) holding every pixel that differs between two pictures
// `width` wide; empty when none does.
RECT changed_area(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
    RECT r = {width, static_cast<LONG>(a.size()), 0, 0};
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        const LONG x = static_cast<LONG>(i % width), y = static_cast<LONG>(i / width);
        if (x < r.left) r.left = x;
        if (y < r.top) r.top = y;
        if (x + 1 > r.right) r.right = x + 1;
        if (y + 1 > r.bottom) r.bottom = y + 1;
    }
    return r;
}

// Presses and releases the left button at (x, y) of the pane while the dialog `under` is up: nothing changes.
void press_shows_no_label(HWND window, HWND pane, int x, int y, const char* under) {
    int w = 0, h = 0;
    const std::vector<std::uint32_t> before = read_window_pixels(window, &w, &h);
    PostMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    Sleep(500);
    EXPECT_EQ(read_window_pixels(window, &w, &h), before) << "a read-out under the " << under << " dialog";
    PostMessageA(pane, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

}  // namespace

namespace {

// child's rectangle in window's client coordinates.
RECT client_rect_of(HWND window, HWND child) {
    RECT r = {};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

// The tab strip spans the client area's width from (0, 0); the pane lies below its rows (19 a row and 10 more)
// and fills the rest of the client area, at the start and after the window grows: kqplot3 on a graph file and
// kqrplot on two return files with DOSTATS (two tabs) alike.
TEST(Win32GraphViewer, TheTabStripAndThePaneFillTheClientArea) {
    const std::string fixture = write_fixture();
    struct Case {
        const char* program;
        std::string arguments;
        const char* picture;
    };
    const Case cases[] = {
        {"kqplot3", "\"" + fixture + "\" Dollars", nullptr},
        {"kqrplot", "DOSTATS", "kqrplot_layout.bmp"},
    };
    for (const Case& c : cases) {
        PrivateDataFolder data;
        write_text(data.file("A"), "3\n1990 .01\n1991 .02\n1992 .03\n");
        write_text(data.file("B"), "3\n1990 .03\n1991 .02\n1992 .01\n");
        write_text(data.file("hfiles.tmp"), "2\nA\nB\n");
        ProgramRun run;
        HWND tabs = nullptr;
        HWND window = start_with_tabs(run, c.program, c.arguments, &tabs);
        ASSERT_NE(tabs, nullptr) << c.program;
        HWND pane = pane_of(window, "#32770");
        ASSERT_NE(pane, nullptr) << c.program;
        for (int grown : {0, 1}) {
            if (grown) {
                SetWindowPos(window, nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER);
                Sleep(500);
            }
            RECT client = {};
            GetClientRect(window, &client);
            const int rows = static_cast<int>(SendMessageA(tabs, TCM_GETROWCOUNT, 0, 0));
            const int top = 19 * rows + 10;   // e.g. one row: 29
            const RECT strip = client_rect_of(window, tabs), below = client_rect_of(window, pane);
            EXPECT_EQ(strip.left, 0) << c.program << grown;
            EXPECT_EQ(strip.top, 0) << c.program << grown;
            EXPECT_EQ(strip.right, client.right) << c.program << grown;
            EXPECT_EQ(below.left, 0) << c.program << grown;
            EXPECT_EQ(below.top, top) << c.program << grown;
            EXPECT_EQ(below.right, client.right) << c.program << grown;
            EXPECT_EQ(below.bottom, client.bottom) << c.program << grown << ": the pane ends at the client's bottom";
        }
        if (c.picture) EXPECT_GT(save_picture(window, c.picture), 4u) << c.program << ": the graph looks blank";
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
        EXPECT_EQ(run.wait_for_exit(15000), 0) << c.program;
    }
    DeleteFileA(fixture.c_str());
}

// A press on the plot shows the value there; the release leaves the graph as it was.
TEST(Win32GraphViewer, AReadOutComesAndGoesWithTheButton) {
    const std::string fixture = write_fixture();
    ProgramRun run;
    HWND tabs = nullptr;
    HWND window = start_with_tabs(run, "kqplot3", "\"" + fixture + "\" Dollars", &tabs);
    ASSERT_NE(tabs, nullptr);
    HWND pane = pane_of(window, "#32770");
    ASSERT_NE(pane, nullptr);
    RECT client = {};
    GetClientRect(pane, &client);
    press_shows_a_label_and_release_puts_back(window, pane, client.right / 2, client.bottom / 2);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
    DeleteFileA(fixture.c_str());
}

// Three invented return files with DOSTATS: the two tabs, the graph's picture, the Data Files dialog listing the
// three entries with the other boxes disabled, and Exit.
TEST(Win32ReturnPlotter, ShowsTheFilesTheirTabsAndTheDataFilesDialog) {
    PrivateDataFolder data;
    write_text(data.file("A"), "3\n1990 .01\n1991 .02\n1992 .03\n");
    write_text(data.file("B"), "3\n1990 .03\n1991 .02\n1992 .01\n");
    write_text(data.file("C"), "3\n1990 .05\n1991 .10\n1992 -.02\n");
    write_text(data.file("hfiles.tmp"), "3\nA\nB\nC\n");
    ProgramRun run;
    HWND tabs = nullptr;
    HWND window = start_with_tabs(run, "kqrplot", "DOSTATS", &tabs);
    ASSERT_NE(tabs, nullptr) << "no main window with its tab strip";
    const std::vector<std::string> expected = {"Return Data Graphs", "Return Data Statistics"};
    EXPECT_EQ(tab_captions(run.process.hProcess, tabs), expected);
    EXPECT_GT(save_picture(window, "kqrplot.bmp"), 4u) << "the graph looks blank";

    PostMessageA(window, WM_COMMAND, MAKEWPARAM(88, 0), 0);
    HWND files = wait_for_process_window(run, "Return Analysis Files");
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(window_text(GetDlgItem(files, 2)), "B");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(files, 3)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(files, 4)));
    EXPECT_EQ(SendMessageA(GetDlgItem(files, 1), BM_GETCHECK, 0, 0), BST_CHECKED);
    PostMessageA(files, WM_CLOSE, 0, 0);
    Sleep(300);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

TEST(Win32ReturnPlotter, AMissingListShowsItsBoxAndEnds) {
    PrivateDataFolder data;
    ProgramRun run;
    ASSERT_TRUE(run.start("kqrplot", ""));
    HWND box = wait_for_process_window(run, "FILE OPEN ERROR");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(child_texts(box).find("hfiles.tmp for reading."), std::string::npos) << child_texts(box);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

// Starts kqrplot with the command line words on two invented return files in the data folder; its window, and
// *pane its graph pane.
HWND start_on_two_return_files(const PrivateDataFolder& data, ProgramRun& run, HWND* pane, const char* words = "") {
    write_text(data.file("A"), "3\n1990 .01\n1991 .02\n1992 .03\n");
    write_text(data.file("B"), "3\n1990 .03\n1991 .02\n1992 .01\n");
    write_text(data.file("hfiles.tmp"), "2\nA\nB\n");
    *pane = nullptr;
    if (!run.start("kqrplot", words)) return nullptr;
    HWND window = run.wait_for_window(15000);
    if (!window) return nullptr;
    Sleep(500);
    *pane = pane_beside_tabs(window);
    return window;
}

// The graph pane's read-out, and its keys: 'L' shows the legend under or over the bars, 'N' hides it.
TEST(Win32ReturnPlotter, AReadOutAndTheLegendKeys) {
    PrivateDataFolder data;
    ProgramRun run;
    HWND pane = nullptr;
    HWND window = start_on_two_return_files(data, run, &pane);
    ASSERT_NE(pane, nullptr);
    RECT client = {};
    GetClientRect(pane, &client);
    press_shows_a_label_and_release_puts_back(window, pane, client.right / 2, client.bottom / 2);

    // The value's box ends at the pointer's corner (x + 1, y + 1): it lies left of the pointer and below it
    // (its frame's white edge on the pointer's row), its right edge and 4-unit shadow just past x.
    int w = 0, h = 0;
    POINT at = {client.right / 2, client.bottom / 2};
    const std::vector<std::uint32_t> plain = read_window_pixels(window, &w, &h);
    PostMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    Sleep(500);
    const RECT tip = changed_area(plain, read_window_pixels(window, &w, &h), w);
    PostMessageA(pane, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Sleep(500);
    MapWindowPoints(pane, window, &at, 1);
    EXPECT_GE(tip.top, at.y) << "the box starts a unit below the pointer, its white edge one above it";
    EXPECT_LE(tip.top, at.y + 3) << "(that white edge does not show on white)";
    EXPECT_LT(tip.left, at.x);
    EXPECT_GT(tip.right, at.x + 1);
    EXPECT_LE(tip.right, at.x + 1 + 4 + 1);

    // The legend starts under the bars; 'L' puts it over them.
    const std::vector<std::uint32_t> under = read_window_pixels(window, &w, &h);
    PostMessageA(pane, WM_KEYDOWN, 'L', 0);
    Sleep(500);
    const std::vector<std::uint32_t> over = read_window_pixels(window, &w, &h);
    EXPECT_NE(over, under) << "'L' puts the legend over the bars";
    PostMessageA(pane, WM_KEYDOWN, 'N', 0);
    Sleep(500);
    const std::vector<std::uint32_t> hidden = read_window_pixels(window, &w, &h);
    EXPECT_NE(hidden, over) << "'N' hides the legend";
    PostMessageA(pane, WM_KEYDOWN, 'N', 0);
    Sleep(300);
    EXPECT_EQ(read_window_pixels(window, &w, &h), hidden) << "a second 'N' keeps it hidden";
    PostMessageA(pane, WM_KEYDOWN, 'L', 0);   // back, under the bars
    PostMessageA(pane, WM_KEYDOWN, 'L', 0);   // and over them
    Sleep(500);
    EXPECT_EQ(read_window_pixels(window, &w, &h), over) << "'L' brings it back";
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

// Print Graph opens the print dialog over the graph pane; a cancel prints nothing and the plotter runs on.
TEST(Win32ReturnPlotter, ThePrintDialogOpensOverThePane) {
    if (print_job_path().empty()) GTEST_SKIP() << "this Wine prefix has no file printer";
    PrivateDataFolder data;
    ProgramRun run;
    HWND pane = nullptr;
    HWND window = start_on_two_return_files(data, run, &pane);
    ASSERT_NE(pane, nullptr);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(22, 0), 0);
    HWND print = wait_for_process_window(run, "Print");
    ASSERT_NE(print, nullptr) << "no print dialog: " << process_window_titles(run.process.dwProcessId);
    Sleep(300);
    RECT over = {}, dialog = {};
    GetWindowRect(pane, &over);
    GetWindowRect(print, &dialog);
    EXPECT_EQ(dialog.left, over.left);
    EXPECT_EQ(dialog.top, over.top);
    PostMessageA(print, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    for (int waited = 0; waited < 5000 && IsWindow(print); waited += 100) Sleep(100);
    EXPECT_FALSE(IsWindow(print));
    EXPECT_EQ(WaitForSingleObject(run.process.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the plotter ended";
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

// Print Graph to the file printer: once the job is over the pane shows its graph again where the dialogs stood.
TEST(Win32ReturnPlotter, AfterAPrintThePaneShowsItsGraphAgain) {
    const std::string print_file = print_job_path();
    if (print_file.empty()) GTEST_SKIP() << "this Wine prefix has no file printer";
    DeleteFileA(print_file.c_str());
    PrivateDataFolder data;
    ProgramRun run;
    HWND pane = nullptr;
    HWND window = start_on_two_return_files(data, run, &pane);
    ASSERT_NE(pane, nullptr);
    Sleep(300);
    int w = 0, h = 0;
    const std::vector<std::uint32_t> before = read_window_pixels(pane, &w, &h);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(22, 0), 0);
    HWND print = wait_for_process_window(run, "Print");
    ASSERT_NE(print, nullptr) << "no print dialog: " << process_window_titles(run.process.dwProcessId);
    HWND ok = GetDlgItem(print, 1);
    ASSERT_NE(ok, nullptr);
    PostMessageA(ok, BM_CLICK, 0, 0);
    HWND setup = wait_for_process_window(run, "Setup Page");   // Wine's title of the page setup
    ASSERT_NE(setup, nullptr) << "no page setup: " << process_window_titles(run.process.dwProcessId);
    PostMessageA(setup, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_FALSE(wait_for_print_job(print_file).empty()) << "no job";
    Sleep(800);
    EXPECT_EQ(read_window_pixels(pane, &w, &h), before) << "the pane was not painted again after the job";
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
    DeleteFileA(print_file.c_str());
}

// OTHERDATA: the window is centred as it stood and made 550 x 450; the end-age net worth of each row of trials is
// drawn as a bar under the goal line, the header lines under the plot.
TEST(Win32ReturnPlotter, OtherDataIsCentredAndDrawnAsBars) {
    PrivateDataFolder data;
    write_text(data.file("net"), "Net Worth by Percent of Trials\n\"Trials: 1000\",\nl3\nl4\nl5\nl6\nl7\nl8\n250000\n"
                                 "5\n0 100000\n1 200000\n2 300000\n3 400000\n4 500000\n");
    write_text(data.file("mfiles.tmp"), "1\nnet\n");
    ProgramRun run;
    HWND tabs = nullptr;
    HWND window = start_with_tabs(run, "kqrplot", "OTHERDATA", &tabs);
    ASSERT_NE(window, nullptr);
    RECT frame = {};
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.right - frame.left, 550);
    EXPECT_EQ(frame.bottom - frame.top, 450);
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - 500) / 2) << "centred at the size it had, 500 x 380";
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - 380) / 2);
    EXPECT_GT(save_picture(window, "kqrplot_other_data.bmp"), 4u) << "the graph looks blank";
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

// Whether tab t of another process's tab control is highlighted.
bool tab_highlighted(HANDLE process, HWND tabs, int t) {
    void* remote = VirtualAllocEx(process, nullptr, sizeof(TCITEMA), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!remote) return false;
    TCITEMA item = {};
    item.mask = TCIF_STATE;
    item.dwStateMask = TCIS_HIGHLIGHTED;
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remote, &item, sizeof item, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return (item.dwState & TCIS_HIGHLIGHTED) != 0;
}

// OTHERDATA with DOSTATS: one tab captioned with the data file's first line, highlighted from the start. While
// the Data Files dialog is up the pane takes no press; closing it reads the file again and the caption follows
// its new first line.
TEST(Win32ReturnPlotter, TheCaptionFollowsEachReadAndTheDialogKeepsThePaneStill) {
    PrivateDataFolder data;
    const std::string rest = "l2\nl3\nl4\nl5\nl6\nl7\nl8\n250000\n3\n0 100000\n1 200000\n2 300000\n";
    write_text(data.file("net"), "First Caption\n" + rest);
    write_text(data.file("mfiles.tmp"), "1\nnet\n");
    ProgramRun run;
    HWND tabs = nullptr;
    HWND window = start_with_tabs(run, "kqrplot", "OTHERDATA DOSTATS", &tabs);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tab_captions(run.process.hProcess, tabs), std::vector<std::string>{"First Caption"});
    EXPECT_TRUE(tab_highlighted(run.process.hProcess, tabs, 0)) << "tab 0 highlighted at the start";
    HWND pane = pane_beside_tabs(window);
    ASSERT_NE(pane, nullptr);
    RECT client = {};
    GetClientRect(pane, &client);

    write_text(data.file("net"), "Second Caption\n" + rest);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(88, 0), 0);
    HWND files = wait_for_process_window(run, "Return Analysis Files");
    ASSERT_NE(files, nullptr);
    Sleep(300);
    press_shows_no_label(window, pane, client.right / 2, client.bottom / 2, "Data Files");
    PostMessageA(files, WM_CLOSE, 0, 0);
    for (int waited = 0; waited < 5000 && IsWindow(files); waited += 100) Sleep(100);
    Sleep(300);
    EXPECT_EQ(tab_captions(run.process.hProcess, tabs), std::vector<std::string>{"Second Caption"});
    // Tab 0 was chosen again for the files read: its graph is in a new pane.
    EXPECT_FALSE(IsWindow(pane)) << "the pane from before the Data Files dialog stays";
    pane = pane_beside_tabs(window);
    ASSERT_NE(pane, nullptr);
    press_shows_a_label_and_release_puts_back(window, pane, client.right / 2, client.bottom / 2);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

// While the Open dialog is up the pane takes no press: no read-out shows; after it is cancelled a press shows one.
TEST(Win32GraphViewer, ThePaneIgnoresTheMouseUnderTheOpenDialog) {
    const std::string fixture = write_fixture();
    ProgramRun run;
    HWND tabs = nullptr;
    HWND window = start_with_tabs(run, "kqplot3", "\"" + fixture + "\" Dollars", &tabs);
    ASSERT_NE(tabs, nullptr);
    HWND pane = pane_of(window, "#32770");
    ASSERT_NE(pane, nullptr);
    RECT client = {};
    GetClientRect(pane, &client);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(109, 0), 0);
    HWND open = wait_for_process_window(run, "Open a Graph File");
    ASSERT_NE(open, nullptr) << "no Open dialog";
    press_shows_no_label(window, pane, client.right / 2, client.bottom / 2, "Open");
    PostMessageA(open, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    for (int waited = 0; waited < 5000 && IsWindow(open); waited += 100) Sleep(100);
    ASSERT_FALSE(IsWindow(open));
    Sleep(500);
    // The cancel chose the tab again: its graph is in a new pane.
    EXPECT_FALSE(IsWindow(pane)) << "the pane from before the Open dialog stays";
    pane = pane_of(window, "#32770");
    ASSERT_NE(pane, nullptr);
    press_shows_a_label_and_release_puts_back(window, pane, client.right / 2, client.bottom / 2);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
    DeleteFileA(fixture.c_str());
}

namespace {

// The rectangle of tab t of another process's tab control, in the control's client coordinates.
RECT remote_tab_rect(HANDLE process, HWND tabs, int t) {
    RECT r = {};
    void* remote = VirtualAllocEx(process, nullptr, sizeof r, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!remote) return r;
    SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remote, &r, sizeof r, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return r;
}

}  // namespace

// The graph pane is a dialog made for the tab chosen: a click on another tab makes a new pane for its graph,
// highlights the tab, and the pane of the tab before is gone.
TEST(Win32GraphViewer, EachTabChosenGetsAPaneOfItsOwn) {
    const std::string fixture = write_fixture();
    ProgramRun run;
    HWND tabs = nullptr;
    HWND window = start_with_tabs(run, "kqplot3", "\"" + fixture + "\" Dollars", &tabs);
    ASSERT_NE(tabs, nullptr);
    HWND first = pane_of(window, "#32770");
    ASSERT_NE(first, nullptr) << "no pane dialog under the tab strip";
    const RECT r = remote_tab_rect(run.process.hProcess, tabs, 2);   // "Incoming"
    ASSERT_GT(r.right, r.left);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(tabs, WM_LBUTTONUP, 0, at);
    Sleep(800);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(tab_highlighted(run.process.hProcess, tabs, 2));
    EXPECT_FALSE(tab_highlighted(run.process.hProcess, tabs, 0));
    EXPECT_FALSE(IsWindow(first)) << "the first tab's pane stays";
    HWND second = pane_of(window, "#32770");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The new pane lies below the strip's rows and shows the incoming graph.
    const RECT pane_at = client_rect_of(window, second);
    EXPECT_GE(pane_at.top, 19 + 10);
    EXPECT_GT(save_picture(window, "kqplot3_incoming.bmp"), 4u) << "the incoming graph looks blank";
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
    DeleteFileA(fixture.c_str());
}

// kqrplot with DOSTATS: a click on "Return Data Statistics" highlights it and puts the correlation table in a
// new pane (template plot1), the graph's pane gone; a click back on the graph's tab brings a new graph pane.
TEST(Win32ReturnPlotter, TheStatisticsTabGetsAPaneOfItsOwn) {
    PrivateDataFolder data;
    ProgramRun run;
    HWND graph = nullptr;
    HWND window = start_on_two_return_files(data, run, &graph, "DOSTATS");
    ASSERT_NE(window, nullptr);
    HWND tabs = FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr);
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph, pane_of(window, "#32770")) << "the pane is no dialog";
    for (int tab : {1, 0}) {
        const RECT r = remote_tab_rect(run.process.hProcess, tabs, tab);
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        PostMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(tabs, WM_LBUTTONUP, 0, at);
        Sleep(800);
        EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), tab);
        EXPECT_TRUE(tab_highlighted(run.process.hProcess, tabs, tab)) << tab;
        EXPECT_FALSE(tab_highlighted(run.process.hProcess, tabs, 1 - tab)) << "the tab before stays highlighted";
        EXPECT_FALSE(IsWindow(graph)) << "the pane of the tab before stays, tab " << tab;
        HWND pane = pane_of(window, "#32770");
        ASSERT_NE(pane, nullptr);
        EXPECT_NE(pane, graph);
        if (tab == 1) EXPECT_GT(save_picture(window, "kqrplot_statistics.bmp"), 2u) << "the table looks blank";
        graph = pane;
    }
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}
