// Not a test: the figures of scripts/planner_timings.sh. The real planner on the shipped Example6 scenario, each
// command timed from its posted message to the window it shows (and to the end of the process for Exit); one
// "timing: WHAT SECONDS" line per figure on standard output. Nothing is checked against a limit.
#include "tests/win32/planner_process.h"
#include "tests/win32/window_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(const char* what, double seconds) {
    std::printf("timing: %-44s %6.2f s\n", what, seconds);
    std::fflush(stdout);
}

// Waits (polling every 5 ms, up to 20 s) until `done` holds; false on time-out.
template <typename Done>
bool wait_until(Done done) {
    for (int waited = 0; waited < 20000; waited += 5) {
        if (done()) return true;
        Sleep(5);
    }
    return false;
}

// The Results pane's list (its pane holds Go To, 119) once it shows rows.
HWND shown_results_list(HWND main_window) {
    HWND pane = shown_tab_pane(main_window);
    if (!pane || !GetDlgItem(pane, 119)) return nullptr;
    HWND list = FindWindowExA(pane, nullptr, "SysListView32", nullptr);
    return list && IsWindowVisible(list) && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > 0 ? list : nullptr;
}

BOOL CALLBACK pending_paint(HWND window, LPARAM found) {
    if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

// Whether `window` or any of its visible descendants has something left to paint.
bool has_update(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE)) return true;
    bool found = false;
    EnumChildWindows(window, pending_paint, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Shows tab `tab` as a click in the tab strip does; the seconds until its pane shows (the Results tab: until its
// list shows rows) and the main window, its tab control and the pane have painted (no window of them is left
// with an update region).
double switch_tab(PlannerProcess& planner, HWND tabs, int tab) {
    HWND main_window = planner.main_window();
    HWND before = shown_tab_pane(main_window);
    const Clock::time_point start = Clock::now();
    PostMessageA(tabs, TCM_SETCURFOCUS, tab, 0);
    wait_until([&] {
        if (SendMessageA(tabs, TCM_GETCURSEL, 0, 0) != tab) return false;
        HWND pane = shown_tab_pane(main_window);
        if (!pane || pane == before) return false;
        return tab != 3 || shown_results_list(main_window) != nullptr;
    });
    wait_until([&] { return !has_update(main_window); });
    return seconds_since(start);
}

struct TitleSearch {
    DWORD pid;
    const char* prefix;
    HWND found;
};

BOOL CALLBACK find_titled(HWND window, LPARAM context) {
    TitleSearch& search = *reinterpret_cast<TitleSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.pid || !IsWindowVisible(window)) return TRUE;
    if (window_text(window).rfind(search.prefix, 0) != 0) return TRUE;
    search.found = window;
    return FALSE;
}

// A visible top-level window of the planner whose title begins with `prefix` (a report's title may carry the
// money year after it); null when there is none.
HWND titled_window(PlannerProcess& planner, const char* prefix) {
    TitleSearch search{GetProcessId(planner.process_handle()), prefix, nullptr};
    EnumWindows(find_titled, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Posts command `id` and waits for the window whose title begins with `title`; the seconds until it shows. The
// window is closed with Escape (or `close_button` when given) and its end awaited.
double time_dialog(PlannerProcess& planner, int id, const char* title, const char* close_button = nullptr) {
    const Clock::time_point start = Clock::now();
    planner.post_command(id);
    HWND dialog = nullptr;
    wait_until([&] { return (dialog = titled_window(planner, title)) != nullptr; });
    const double seconds = seconds_since(start);
    if (!dialog) return -1.0;
    if (close_button) {
        planner.press(dialog, close_button);
    } else {
        HWND list = FindWindowExA(dialog, nullptr, "SysListView32", nullptr);
        PostMessageA(list ? list : dialog, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    planner.closes(dialog, 20000);
    Sleep(300);
    return seconds;
}

}  // namespace

TEST(Win32PlannerTimings, DISABLED_TimesTheCommandsOnExample6) {
    PrivateDataFolder data;
    const std::string scenario = write_example_scenario(data, "Example6.qar");
    ASSERT_FALSE(scenario.empty());

    // Start-up to the painted Summary tab: its pane shows once the start picture has gone.
    Clock::time_point start = Clock::now();
    PlannerProcess planner("\"" + scenario + "\"", {{" ", "OK"}});
    ASSERT_TRUE(planner.started());
    HWND window = planner.wait_for_main_window("Nestward - " + scenario, 60000);
    ASSERT_NE(window, nullptr) << planner.title();
    HWND tabs = FindWindowExA(window, nullptr, "SysTabControl32", nullptr);
    ASSERT_NE(tabs, nullptr);
    wait_until([&] { return shown_tab_pane(window) != nullptr && !FindWindowExA(tabs, nullptr, "#32770", nullptr); });
    WaitForInputIdle(planner.process_handle(), 60000);
    report("start to the painted Summary tab", seconds_since(start));
    planner.wait_until_started();

    report("report Incoming (892), Results never shown", time_dialog(planner, 892, "Incoming"));
    report("Results tab, first time", switch_tab(planner, tabs, 3));
    // The highest level of detail, for the longest list: a projection and refill of its own.
    HWND shown = shown_results_list(window);
    ASSERT_NE(shown, nullptr);
    start = Clock::now();
    SendMessageA(GetDlgItem(GetParent(shown), 127), BM_CLICK, 0, 0);
    report("level of detail High: projection and refill", seconds_since(start));
    report("tab switch Results to Summary", switch_tab(planner, tabs, 0));
    report("tab switch Summary to Results", switch_tab(planner, tabs, 3));
    report("tab switch Results to Net Worth", switch_tab(planner, tabs, 4));
    report("tab switch Net Worth to Results", switch_tab(planner, tabs, 3));

    // Run Again in the Results pane: the projection and the refill of its list (the message returns when done).
    HWND list = shown_results_list(window);
    ASSERT_NE(list, nullptr);
    HWND pane = GetParent(list);
    start = Clock::now();
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(111, BN_CLICKED), 0);
    report("Run Again: projection and Results list refill", seconds_since(start));
    std::printf("rows: the Results list holds %ld lines\n",
                static_cast<long>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)));

    const struct {
        int command;
        const char* title;
    } reports[] = {{891, "Net Worth"}, {892, "Incoming"}, {893, "Outgoing"}, {894, "Accounts"},
                   {921, "Results Incoming/Outgoing"}};
    for (const auto& r : reports) {
        const std::string what = "report " + std::string(r.title) + " (" + std::to_string(r.command) + ")";
        report(what.c_str(), time_dialog(planner, r.command, r.title));
    }
    report("tab switch after the reports, Summary", switch_tab(planner, tabs, 0));
    report("tab switch after the reports, Results", switch_tab(planner, tabs, 3));
    report("Print Results Screen (401) to its print dialog", time_dialog(planner, 401, "Print", "Cancel"));

    // Create Graph Window (501): the seconds until the graph viewer's window shows.
    start = Clock::now();
    planner.post_command(501);
    HWND viewer = nullptr;
    wait_until([&] {
        viewer = FindWindowA(nullptr, "Graphwell");
        return viewer && IsWindowVisible(viewer);
    });
    report("Create Graph Window (501) to kqplot3's window", viewer ? seconds_since(start) : -1.0);
    if (viewer) {
        PostMessageA(viewer, WM_COMMAND, MAKEWPARAM(107, 0), 0);
        wait_until([&] { return !IsWindow(viewer); });
    }
    Sleep(500);

    // Exit: the seconds from the answer to the save question (No; a scenario left unchanged is not asked about)
    // to the end of the process.
    // The graph line width pressed past its limit marks the scenario changed, so that Exit asks.
    for (int i = 0; i < 7; ++i) planner.post_command(951);
    Sleep(500);
    start = Clock::now();
    planner.post_command(5);
    HWND question = nullptr;
    wait_until([&] { return planner.wait_for_exit(0) || (question = titled_window(planner, "Tolvern Nestward")); });
    if (question) {
        start = Clock::now();
        planner.press(question, "No");
    }
    wait_until([&] { return !IsWindow(window); });
    report("Exit, from the answer No to the main window's end", seconds_since(start));
    const bool ended = planner.wait_for_exit(60000);
    report("Exit, from the answer No to the end of the process", ended ? seconds_since(start) : -1.0);

    // A second planner, left unchanged: Exit asks nothing, and the figure is the planner's own end.
    PlannerProcess unchanged("\"" + scenario + "\"", {{" ", "OK"}});
    HWND second = unchanged.wait_for_main_window("Nestward - " + scenario, 60000);
    ASSERT_NE(second, nullptr);
    unchanged.wait_until_started();
    start = Clock::now();
    unchanged.post_command(5);
    const bool unchanged_ended = unchanged.wait_for_exit(60000);
    report("Exit of an unchanged scenario, to the end", unchanged_ended ? seconds_since(start) : -1.0);
}
