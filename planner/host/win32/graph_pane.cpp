// The panes the tab strip shows inside its tab control: the graph pane, the start pane and the empty pane.
#include "planner/host/win32/main_window_procs.h"

#include "planner/model/account_order.h"
#include "planner/graphs/graph_arrow_keys.h"
#include "planner/host/graph_commands.h"
#include "planner/graphs/graph_panels.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/graphs/graph_readout.h"
#include "planner/graphs/year_breakdown.h"
#include "planner/host/graph_pointer_gate.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/host/start_pane_picture.h"
#include "common/helpers/windows_version.h"
#include "platform/win32/drawing_gdi.h"

namespace {

HWND as_window(WindowHandle w) { return static_cast<HWND>(w); }

int tab_rows() {
    int rows = g_tab_control ? TabCtrl_GetRowCount(as_window(g_tab_control)) : 1;
    return rows > 0 ? rows : 1;
}

void paint_start_pane(HWND pane) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(pane, &ps);
    if (g_os_is_9x) paint_splash_gradient(pane);
    RECT client;
    GetClientRect(pane, &client);
    DrawSurface* surface = make_gdi_surface(dc);
    DrawSurface* splash = g_splash_bitmap ? make_gdi_bitmap_surface(dc, g_splash_bitmap) : nullptr;
    if (surface) paint_start_pane_picture(surface, DrawRect{client.left, client.top, client.right, client.bottom}, splash);
    free_draw_surface(splash);
    free_draw_surface(surface);
    EndPaint(pane, &ps);
}

}  // namespace

namespace {

int pointer_x(LPARAM lparam) { return static_cast<short>(LOWORD(lparam)); }
int pointer_y(LPARAM lparam) { return static_cast<short>(HIWORD(lparam)); }

void repaint(HWND pane, PaneRepaint what) {
    if (what != PaneRepaint::none) InvalidateRect(pane, nullptr, what == PaneRepaint::pane_erased);
}

// The graph panes' font (the display font the user chose), when there is one.
void select_pane_font(DrawSurface* surface) {
    LOGFONTA log{};
    if (!surface || !g_display_font || !GetObjectA(g_display_font, sizeof log, &log)) return;
    FontSpec font{};
    font.height = log.lfHeight;
    font.width = log.lfWidth;
    font.weight = log.lfWeight;
    font.char_set = log.lfCharSet;
    font.quality = log.lfQuality;
    font.pitch_and_family = log.lfPitchAndFamily;
    lstrcpynA(font.face, log.lfFaceName, sizeof font.face);
    set_font(surface, font);
}

// The pane's own surface for what the pointer draws between paints (read-out labels and their saved pixels).
struct WindowSurface {
    HWND pane;
    HDC dc;
    DrawSurface* surface;
    explicit WindowSurface(HWND w) : pane(w), dc(GetDC(w)), surface(dc ? make_gdi_surface(dc) : nullptr) {
        select_pane_font(surface);
    }
    ~WindowSurface() {
        free_draw_surface(surface);
        if (dc) ReleaseDC(pane, dc);
    }
};

void repaint_breakdown(HWND pane) {
    const RECT r{g_breakdown_panel_rect.left, g_breakdown_panel_rect.top, g_breakdown_panel_rect.right + 6,
                 g_breakdown_panel_rect.bottom + 6};
    InvalidateRect(pane, &r, TRUE);
}

// The main window's frame, client and panes drawn again.
void repaint_main_window() {
    if (g_main_window)
        RedrawWindow(as_window(g_main_window), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool key_down(WPARAM wparam, WPARAM flag) { return (wparam & flag) != 0; }

// The pointer and the keys over the graph pane: the state changes and labels are the graph code's; here they
// only reach the window as cursor shapes, the mouse capture, pointer moves, repaints and the graph viewer.
INT_PTR handle_graph_pane_input(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    const bool summary = g_graph_tab == 0;
    const int x = pointer_x(lparam), y = pointer_y(lparam);
    switch (message) {
    case WM_LBUTTONDOWN: {
        SetFocus(pane);
        SetCapture(pane);
        WindowSurface window(pane);
        bool breakdown = false;
        repaint(pane, graph_readout_press(window.surface, summary, x, y, key_down(wparam, MK_SHIFT),
                                          key_down(wparam, MK_CONTROL), &breakdown));
        if (breakdown) repaint_breakdown(pane);
        return TRUE;
    }
    case WM_MOUSEMOVE: {
        const PointerGate gate = graph_pointer_gate();
        if (gate == PointerGate::ignore) return TRUE;
        if (gate == PointerGate::take_without_capture) ReleaseCapture();
        const bool left_down = key_down(wparam, MK_LBUTTON);
        PaneCursor cursor;
        if (left_down) {
            WindowSurface window(pane);
            cursor = graph_pointer_move(summary, x, y, true, window.surface);
        } else {
            cursor = graph_pointer_move(summary, x, y, false);
        }
        if (cursor != PaneCursor::unchanged)
            SetCursor(LoadCursor(nullptr, cursor == PaneCursor::cross ? IDC_CROSS : IDC_ARROW));
        return TRUE;
    }
    case WM_LBUTTONUP: {
        ReleaseCapture();
        const LeftReleaseRepaints windows =
            graph_left_release_repaints(key_down(wparam, MK_SHIFT), key_down(wparam, MK_CONTROL));
        if (windows.pane_first) InvalidateRect(pane, nullptr, FALSE);
        repaint(pane, graph_left_release(summary, key_down(wparam, MK_CONTROL)));
        if (windows.main_window) repaint_main_window();
        WindowSurface window(pane);
        repaint(pane, graph_readout_release(window.surface, key_down(wparam, MK_SHIFT), key_down(wparam, MK_CONTROL)));
        return TRUE;
    }
    case WM_RBUTTONDOWN: {
        if (key_down(wparam, MK_SHIFT)) {
            repaint(pane, graph_shift_right_press());
            return TRUE;
        }
        WindowSurface window(pane);
        if (graph_right_press(window.surface, summary, x, y) == PaneAction::start_plotter) start_graph_plotter(pane);
        return TRUE;
    }
    case WM_RBUTTONUP: {
        WindowSurface window(pane);
        repaint(pane, graph_right_release(window.surface, key_down(wparam, MK_CONTROL)));
        return TRUE;
    }
    case WM_LBUTTONDBLCLK: {
        if (left_double_click_ignored()) return TRUE;
        clear_pointer_labels();
        keep_pointer(x, y);
        if (summary && over_breakdown(x, y)) return TRUE;
        const int plot = plot_under_pointer(summary, x, y);
        repaint(pane, graph_left_double_click(plot > 0 ? plot : 0, x, y, plot >= 0));
        return TRUE;
    }
    case WM_RBUTTONDBLCLK:
        clear_pointer_labels();
        keep_pointer(x, y);
        if (summary && over_breakdown(x, y)) return TRUE;
        repaint(pane, graph_right_double_click(x, y));
        return TRUE;
    case WM_SETFOCUS:
        g_focus_repaint = 1;
        if (g_main_window) SendMessageA(static_cast<HWND>(g_main_window), WM_NCPAINT, 1, 0);
        return FALSE;
    case WM_KEYDOWN: {
        const bool repeat = (lparam & (1L << 30)) != 0;
        const int key = static_cast<int>(wparam);
        if (key >= KEY_LEFT && key <= KEY_DOWN) {
            RECT client;
            GetClientRect(pane, &client);
            const PointerMove move = graph_arrow_key(key, repeat, summary, client.right, client.bottom);
            if (move.moved) {
                POINT at{move.x, move.y};
                ClientToScreen(pane, &at);
                SetCursorPos(at.x, at.y);
                repaint_breakdown(pane);
            }
            return TRUE;
        }
        repaint(pane, graph_key(key, repeat));
        return TRUE;
    }
    default:
        return FALSE;
    }
}

}  // namespace

void paint_splash_gradient(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    DrawSurface* surface = make_gdi_surface(dc);
    if (surface) fill_splash_gradient(surface, DrawRect{0, 0, client.right, client.bottom});
    free_draw_surface(surface);
    ReleaseDC(window, dc);
}

INT_PTR CALLBACK plot1_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        MoveWindow(pane, 5, tab_rows() * 19 + 10, g_pane_area_width, g_pane_area_height, TRUE);
        // Above the tab control it lies in, which would otherwise clip it away.
        SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        g_graph_pane = pane;
        clear_value_tips();
        return TRUE;
    case WM_PAINT: {
        // The Summary view on the Summary tab (graph tab 0), else the graph the tab switch chose.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(pane, &ps);
        RECT client;
        GetClientRect(pane, &client);
        DrawSurface* surface = make_gdi_surface(dc);
        select_pane_font(surface);
        if (surface) paint_graph_pane(surface, client.right, client.bottom, g_graph_tab);
        free_draw_surface(surface);
        EndPaint(pane, &ps);
        return TRUE;
    }
    default:
        return handle_graph_pane_input(pane, message, wparam, lparam);
    }
}

INT_PTR CALLBACK start_pane_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        RECT tabs = {};
        GetClientRect(as_window(g_tab_control), &tabs);
        int rows = tab_rows();
        MoveWindow(pane, 10, rows * 19 + 18, tabs.right - 20, tabs.bottom - rows * 19 - 50, TRUE);
        g_graph_pane = pane;
        return TRUE;
    }
    case WM_PAINT:
        paint_start_pane(pane);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK empty_pane_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        MoveWindow(pane, 5, tab_rows() * 19 + 10, g_pane_area_width, g_pane_area_height, TRUE);
        return TRUE;
    }
    return FALSE;
}
