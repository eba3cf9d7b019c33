// The Results pane of the real planner on Example6, at the default window size and a larger one: every control
// lies whole inside the pane, none covers another, each is wide enough for its text, and the list's columns are
// wide enough for their widest cells.
#include "tests/win32/pane_pixels.h"
#include "tests/win32/planner_process.h"
#include "tests/win32/window_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The shown Results pane (it holds Go To, 119) once its list shows rows; null on time-out.
HWND wait_for_results_pane(HWND main_window, int timeout_ms = 30000) {
    for (int waited = 0; waited < timeout_ms; waited += 100) {
        for (HWND pane = FindWindowExA(main_window, nullptr, "#32770", nullptr); pane;
             pane = FindWindowExA(main_window, pane, "#32770", nullptr)) {
            if (!IsWindowVisible(pane) || !GetDlgItem(pane, 119)) continue;
            HWND list = FindWindowExA(pane, nullptr, "SysListView32", nullptr);
            if (list && IsWindowVisible(list) && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > 0) return pane;
        }
        Sleep(100);
    }
    return nullptr;
}

// The Results tab selected; its pane once shown with rows (null on time-out).
HWND show_results_tab(HWND main_window) {
    HWND tabs = FindWindowExA(main_window, nullptr, "SysTabControl32", nullptr);
    if (!tabs) return nullptr;
    PostMessageA(tabs, TCM_SETCURFOCUS, 3, 0);
    HWND pane = wait_for_results_pane(main_window);
    Sleep(500);
    return pane;
}

// A control's rectangle in its pane's client coordinates.
RECT rect_in(HWND pane, HWND control) {
    RECT r = {};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The text of row `row` of another process's list view, read through memory placed in that process.
std::string remote_row_text(HANDLE process, HWND list, int row, char* remote) {
    LVITEMA item = {};
    item.iSubItem = 0;
    item.pszText = remote + sizeof(LVITEMA);
    item.cchTextMax = 256;
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote));
    char text[257] = {};
    ReadProcessMemory(process, remote + sizeof(LVITEMA), text, 256, nullptr);
    return text;
}

// The width `text` takes in `font`.
int text_width(HFONT font, const std::string& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

INT_PTR CALLBACK quiet_proc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The checks at the planner's present size.
void expect_whole_controls(PlannerProcess& planner, HWND pane, HFONT pane_font) {
    RECT area = {};
    GetClientRect(pane, &area);
    HWND list = FindWindowExA(pane, nullptr, "SysListView32", nullptr);
    ASSERT_NE(list, nullptr);
    const RECT list_rect = rect_in(pane, list);
    EXPECT_TRUE(inside(list_rect, area)) << "the list runs out of the pane";

    // The controls with their extra room beside the text: a check or radio box, a button's edges.
    const struct {
        int id;
        int extra;
    } controls[] = {{102, 6}, {111, 6}, {114, 16}, {115, 0}, {116, 0}, {124, 13}, {125, 13}, {126, 13}, {127, 13},
                    {555, 6}, {118, 16}, {805, 0},  {107, 6}, {112, 6}, {103, 6}, {104, 6},  {110, 6},  {121, 6},
                    {105, 6}, {119, 6}, {120, 0},   {122, 0}, {777, 0}};
    std::vector<std::pair<int, RECT>> shown;
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        HWND control = GetDlgItem(pane, c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(IsWindowVisible(control));
        const RECT r = rect_in(pane, control);
        EXPECT_TRUE(inside(r, area)) << "outside the pane: " << r.left << "," << r.top << "-" << r.right << ","
                                     << r.bottom << " in " << area.right << "x" << area.bottom;
        EXPECT_FALSE(overlap(r, list_rect)) << "on the list";
        if (c.id != 120 && c.id != 122) {
            const std::string text = window_text(control);
            EXPECT_GE(r.right - r.left, text_width(pane_font, text) + c.extra)
                << "'" << text << "' is cut at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
        }
        shown.push_back({c.id, r});
    }
    // Nothing covers anything else, but the level-of-detail box holds its labels, buttons and "?", and the age's
    // up-down sits on the edge of its field.
    const auto in_box = [](int id) { return id == 115 || id == 116 || (id >= 124 && id <= 127) || id == 555; };
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const int a = shown[i].first, b = shown[j].first;
            // The up-down and its age field share their border, as the control places itself on its buddy.
            if ((a == 120 && b == 122) || (a == 122 && b == 120)) continue;
            if ((a == 114 && in_box(b)) || (b == 114 && in_box(a))) {
                EXPECT_TRUE(inside(shown[j].first == 114 ? shown[i].second : shown[j].second,
                                   shown[j].first == 114 ? shown[j].second : shown[i].second))
                    << a << " and " << b;
                continue;
            }
            EXPECT_FALSE(overlap(shown[i].second, shown[j].second)) << a << " covers " << b;
        }

    // Every column is as wide as the widest cell it shows (cells: the runs between blanks and tabs of the numbered
    // rows).
    HANDLE process = planner.process_handle();
    char* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(LVITEMA) + 260, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(remote, nullptr);
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    std::vector<std::string> widest(8);
    int numbered = 0;
    for (int row = 0; row < rows; ++row) {
        const std::string line = remote_row_text(process, list, row, remote);
        if (line.empty() || line[0] < '1' || line[0] > '9') continue;
        ++numbered;
        std::size_t at = 0;
        for (int c = 0; c < 8 && at < line.size(); ++c) {
            while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
            std::size_t end = line.find_first_of(" \t", at);
            if (end == std::string::npos) end = line.size();
            if (end - at > widest[c].size()) widest[c] = line.substr(at, end - at);
            at = end;
        }
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    ASSERT_GT(numbered, 10) << "the list's rows could not be read";
    HFONT list_font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (int c = 0; c < 8; ++c) {
        const int width = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0));
        EXPECT_GE(width, text_width(list_font, widest[c]) + 4) << "column " << c << " cuts '" << widest[c] << "'";
    }
}

// The planner's main window on `scenario` once start-up has finished; null on time-out.
HWND started_main_window(PlannerProcess& planner, const std::string& scenario) {
    HWND window = planner.wait_for_main_window("Nestward - " + scenario, 60000);
    if (window) planner.wait_until_started();
    return window;
}

// The real planner started on the shipped Example6 in a data folder of its own (window null when it did not start).
struct Example6Planner {
    PrivateDataFolder data;
    std::string scenario = write_example_scenario(data, "Example6.qar");
    PlannerProcess planner{"\"" + scenario + "\"", {{" ", "OK"}}};
    HWND window = started_main_window(planner, scenario);
};

}  // namespace

TEST(Win32ResultsPane, EveryControlIsWholeAtTheDefaultSizeAndLarger) {
    Example6Planner run;
    PlannerProcess& planner = run.planner;
    HWND window = run.window;
    ASSERT_NE(window, nullptr) << planner.title();
    RECT frame = {};
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.right - frame.left, 680);
    EXPECT_EQ(frame.bottom - frame.top, 600);

    // The pane's font, as this program makes it from the same template.
    HWND host = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND same = CreateDialogParamA(GetModuleHandleA(nullptr), "oschedule", host, quiet_proc, 0);
    ASSERT_NE(same, nullptr);
    HFONT pane_font = reinterpret_cast<HFONT>(SendMessageA(same, WM_GETFONT, 0, 0));

    HWND pane = show_results_tab(window);
    ASSERT_NE(pane, nullptr) << planner.window_titles();
    {
        SCOPED_TRACE("680 x 600");
        expect_whole_controls(planner, pane, pane_font);
    }

    SetWindowPos(window, nullptr, 0, 0, 900, 760, SWP_NOMOVE | SWP_NOZORDER);
    Sleep(1500);
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.right - frame.left, 900);
    pane = wait_for_results_pane(window);
    ASSERT_NE(pane, nullptr);
    {
        SCOPED_TRACE("900 x 760");
        expect_whole_controls(planner, pane, pane_font);
    }
    DestroyWindow(host);
    PostMessageA(window, WM_CLOSE, 0, 0);
    HWND question = planner.wait_for_dialog("Tolvern Nestward", 3000);
    if (question) planner.press(question, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// The Go To age has an up-down over the scenario's ages: its arrow moves the age and the list to it. The
// "Total Assets" caption and its line stand over the account columns as the rows paint, and follow a column
// that is widened.
TEST(Win32ResultsPane, GoToHasAnUpDownAndTotalAssetsFollowsTheColumns) {
    Example6Planner run;
    PlannerProcess& planner = run.planner;
    HWND window = run.window;
    ASSERT_NE(window, nullptr) << planner.title();
    HWND pane = show_results_tab(window);
    ASSERT_NE(pane, nullptr) << planner.window_titles();

    HWND spin = GetDlgItem(pane, 122), field = GetDlgItem(pane, 120);
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(field, nullptr);
    char class_name[32] = "";
    GetClassNameA(spin, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, UPDOWN_CLASSA);
    const LRESULT range = SendMessageA(spin, UDM_GETRANGE, 0, 0);
    const int low = static_cast<short>(HIWORD(range)), high = static_cast<short>(LOWORD(range));
    const int age = std::atoi(window_text(field).c_str());
    EXPECT_LT(low, high);
    EXPECT_GE(age, low);
    EXPECT_LT(age, high);
    HWND list = FindWindowExA(pane, nullptr, "SysListView32", nullptr);
    ASSERT_NE(list, nullptr);
    const LRESULT top_before = SendMessageA(list, LVM_GETTOPINDEX, 0, 0);
    PostMessageA(field, WM_KEYDOWN, VK_UP, 0);
    PostMessageA(field, WM_KEYUP, VK_UP, 0);
    Sleep(800);
    EXPECT_EQ(std::atoi(window_text(field).c_str()), age + 1) << "the arrow moves the age";
    EXPECT_NE(SendMessageA(list, LVM_GETTOPINDEX, 0, 0), top_before) << "and the list to its first line";

    // Over the columns Investment (1) to Equity (5): the line from column 1's left + 12 to column 5's right + 10,
    // the caption at half the line's right end.
    const auto expect_placed = [&](const char* when) {
        SCOPED_TRACE(when);
        int widths[6] = {};
        for (int c = 0; c < 6; ++c) widths[c] = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0));
        const int b = widths[0] + 12;
        int a = 10;
        for (int w : widths) a += w;
        const RECT line = rect_in(pane, GetDlgItem(pane, 776)), caption = rect_in(pane, GetDlgItem(pane, 777));
        EXPECT_EQ(line.left, b);
        EXPECT_EQ(line.top, 6);
        EXPECT_EQ(line.right - line.left, a - b);
        EXPECT_EQ(caption.left, a / 2);
        EXPECT_EQ(caption.top, 0);
        EXPECT_EQ(caption.right - caption.left, 90);
        EXPECT_EQ(window_text(GetDlgItem(pane, 777)), "Total Assets");
    };
    expect_placed("as shown");
    const int widened = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 2, 0)) + 40;
    SendMessageA(list, LVM_SETCOLUMNWIDTH, 2, MAKELPARAM(widened, 0));
    InvalidateRect(list, nullptr, TRUE);
    Sleep(800);
    expect_placed("column 2 widened");

    RECT on_screen = {};
    GetWindowRect(pane, &on_screen);
    const std::vector<std::uint32_t> pixels = read_screen_pixels(on_screen);
    EXPECT_TRUE(write_bitmap_file(screenshot_path("results-pane-go-to.bmp"), pixels, on_screen.right - on_screen.left,
                                  on_screen.bottom - on_screen.top));

    PostMessageA(window, WM_CLOSE, 0, 0);
    HWND question = planner.wait_for_dialog("Tolvern Nestward", 3000);
    if (question) planner.press(question, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// The Incoming report's viewer: the hint "Right click value to see components." is whole, with its "?" beside it,
// and so is the "Selected Age:" label, with its field beside it.
TEST(Win32ResultsPane, TheReportViewersHintIsWhole) {
    Example6Planner run;
    PlannerProcess& planner = run.planner;
    HWND window = run.window;
    ASSERT_NE(window, nullptr) << planner.title();
    HWND same = CreateDialogParamA(GetModuleHandleA(nullptr), "reportschedule", nullptr, quiet_proc, 0);
    ASSERT_NE(same, nullptr);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(same, WM_GETFONT, 0, 0));

    planner.post_command(892);
    HWND viewer = planner.wait_for_dialog("Incoming", 30000);
    ASSERT_NE(viewer, nullptr) << planner.window_titles();
    Sleep(500);
    HWND hint = GetDlgItem(viewer, 6);
    ASSERT_NE(hint, nullptr);
    const std::string text = window_text(hint);
    EXPECT_EQ(text, "Right click value to see components.");
    const RECT r = rect_in(viewer, hint);
    EXPECT_GE(r.right - r.left, text_width(font, text)) << "the hint is cut";
    const RECT help = rect_in(viewer, GetDlgItem(viewer, 555));
    EXPECT_FALSE(overlap(r, help)) << "the \"?\" covers the hint";
    RECT area = {};
    GetClientRect(viewer, &area);
    EXPECT_TRUE(inside(help, area));
    HWND label = GetDlgItem(viewer, 3);
    const std::string label_text = window_text(label);
    EXPECT_EQ(label_text, "Selected Age:");
    const RECT l = rect_in(viewer, label);
    EXPECT_GE(l.right - l.left, text_width(font, label_text)) << "the label is cut";
    EXPECT_FALSE(overlap(l, rect_in(viewer, GetDlgItem(viewer, 4)))) << "the field covers the label";
    DestroyWindow(same);

    HWND list = FindWindowExA(viewer, nullptr, "SysListView32", nullptr);
    PostMessageA(list ? list : viewer, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(planner.closes(viewer, 10000));
    PostMessageA(window, WM_CLOSE, 0, 0);
    HWND question = planner.wait_for_dialog("Tolvern Nestward", 3000);
    if (question) planner.press(question, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}
