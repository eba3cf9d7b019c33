// The main window's procedure: layout of toolbar, tab control and pane, tooltips, commands and the close.
#include "planner/host/win32/main_window_procs.h"

#include "planner/host/command_dispatcher.h"
#include "common/helpers/debug_trace.h"
#include "planner/host/main_window_state.h"
#include "planner/host/startup_sequence.h"
#include "planner/model/startup_state.h"
#include "planner/host/toolbar_buttons.h"
#include "common/helpers/windows_version.h"
#include "planner/model/working_options.h"
#include "platform/help.h"

HBITMAP g_splash_bitmap = nullptr;
HBRUSH g_caption_brush = nullptr;
HBRUSH g_banding_brush = nullptr;
HBRUSH g_white_brush = nullptr;
HACCEL g_accelerators = nullptr;
HFONT g_display_font = nullptr;
DWORD_PTR g_help_cookie = 0;
HBITMAP g_scratch_bitmap = nullptr;
HDC g_scratch_dc = nullptr;
int g_save_under_enabled = 0;
int g_starting_up = 0;
int g_close_deferred = 0;

namespace {

constexpr unsigned HTML_HELP_UNINITIALIZE = 0x001D;
constexpr unsigned HTML_HELP_CLOSE_ALL = 0x0012;

HWND as_window(WindowHandle w) { return static_cast<HWND>(w); }

bool is_list_pane(HWND pane) {
    return pane && (pane == as_window(g_accounts_pane) || pane == as_window(g_event_list_pane) ||
                    pane == as_window(g_results_pane));
}

void lay_out_panes() {
    HWND current = as_window(g_current_pane);
    if (current && IsWindow(current) && !is_list_pane(current)) place_pane(current);
    HWND previous = as_window(g_previous_pane);
    if (previous && previous != current && IsWindow(previous) && !is_list_pane(previous)) place_pane(previous);
}

void end_help() {
    if (!g_os_is_9x) platform_html_help(nullptr, nullptr, HTML_HELP_UNINITIALIZE, g_help_cookie);
    platform_html_help(nullptr, nullptr, HTML_HELP_CLOSE_ALL, 0);
}

// What the end of the main window closes and deletes, once (the scratch files, the splash picture, the brushes
// and the display font), and the end of the message loop.
void end_main_window() {
    run_exit_hook();
    close_debug_trace();
    if (g_scratch_file) std::fclose(g_scratch_file);
    g_scratch_file = nullptr;
    if (g_splash_bitmap) DeleteObject(g_splash_bitmap);
    g_splash_bitmap = nullptr;
    if (g_caption_brush) DeleteObject(g_caption_brush);
    if (g_banding_brush) DeleteObject(g_banding_brush);
    if (g_display_font) DeleteObject(g_display_font);
    g_caption_brush = g_banding_brush = nullptr;
    g_display_font = nullptr;
    PostQuitMessage(0);
}

}  // namespace

void compute_layout_metrics(int move_with_position) {
    RECT client = {};
    GetClientRect(as_window(g_main_window), &client);
    int rows = g_tab_control ? TabCtrl_GetRowCount(as_window(g_tab_control)) : 1;
    if (rows < 1) rows = 1;
    g_tab_header_height = rows * 19 + 10;
    g_pane_area_width = client.right - 10;
    g_pane_area_height = client.bottom - g_tab_header_height - g_toolbar_height - 10;
    g_pane_width = move_with_position ? client.right : g_pane_area_width;
    g_pane_height = g_pane_area_height;
}

void place_pane(HWND pane) {
    MoveWindow(pane, 5, g_toolbar_height + g_tab_header_height, g_pane_area_width, g_pane_area_height, TRUE);
}

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE:
        g_white_brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        return 0;

    case WM_SIZE:
        if (!g_main_window) break;
        compute_layout_metrics(0);
        if (g_toolbar) SendMessageA(as_window(g_toolbar), WM_SIZE, wparam, lparam);
        if (g_previous_pane) SendMessageA(as_window(g_previous_pane), WM_SIZE, wparam, lparam);
        if (g_current_pane) SendMessageA(as_window(g_current_pane), WM_SIZE, wparam, lparam);
        if (!g_start_pane_done && g_tab_control) InvalidateRect(as_window(g_tab_control), nullptr, TRUE);
        [[fallthrough]];
    case WM_MOVE:
        if (!g_main_window) break;
        compute_layout_metrics(message == WM_MOVE);
        lay_out_panes();
        if (g_current_pane) InvalidateRect(as_window(g_current_pane), nullptr, TRUE);
        if (!g_start_pane_done && g_tab_control) InvalidateRect(as_window(g_tab_control), nullptr, TRUE);
        SetFocus(window);
        return 0;

    case WM_ERASEBKGND:
        if (!g_main_window) break;
        compute_layout_metrics(0);
        lay_out_panes();
        if (g_tab_control)
            MoveWindow(as_window(g_tab_control), 0, g_toolbar_height, g_pane_width + 10,
                       g_pane_height + g_tab_header_height + 10, TRUE);
        SendMessageA(window, WM_NCPAINT, 1, 0);
        if (g_start_pane) InvalidateRect(as_window(g_start_pane), nullptr, TRUE);
        return 0;

    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
        info->ptMinTrackSize.x = g_min_track_width;
        info->ptMinTrackSize.y = 300;
        return 0;
    }

    case WM_DRAWITEM:
        return 0;

    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        if (!header) return 0;
        if (header->code == TTN_GETDISPINFOA) {
            auto* tip = reinterpret_cast<NMTTDISPINFOA*>(lparam);
            const char* text = toolbar_tooltip_text(static_cast<int>(header->idFrom));
            if (text) tip->lpszText = const_cast<char*>(text);
            return 0;
        }
        switch_tab(*header);
        return 0;
    }

    case WM_COMMAND:
        g_last_command = static_cast<std::int32_t>(wparam);
        dispatch_main_command(wparam);
        return 0;

    case WM_CLOSE:
        if (g_starting_up) {
            g_close_deferred = 1;
            return 0;
        }
        if (!close_planner_files()) return 0;
        end_help();
        // The program ends here and its windows go with the process. Destroying the main window first would
        // hide it, and a display without a window manager keeps a hidden window waiting for one (two seconds
        // under Wine) for nothing the user sees.
        end_main_window();
        return 0;

    case WM_QUERYENDSESSION:
        if (!close_planner_files()) return FALSE;
        run_exit_hook();
        return TRUE;

    case WM_DESTROY:
        end_main_window();
        g_main_window = nullptr;
        return 0;

    default:
        break;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}
