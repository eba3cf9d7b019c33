// The print preview dialog (template printpreview) as Windows shows it: its controls placed along the bottom,
// the page painted through the preview painter, page steps, zoom by button and click, and both scroll bars.
#include "planner/reports/preview_scroll_win32.h"
#include "planner/reports/print_preview.h"
#include "planner/reports/print_preview_paint.h"
#include "planner/reports/print_preview_steps.h"
#include "planner/reports/print_state.h"
#include "planner/reports/report_state.h"
#include "planner/shell/command_line_switches.h"
#include "planner/shell/dialog_frame.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/window_centring.h"
#include "planner/shell/working_options.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>

namespace {

PreviewView& g_view = preview_view();
HWND g_preview_window = nullptr;
PreviewSize g_printer_preview_size = {370, 480};
int g_last_width = 0;
int g_last_height = 0;

void place_controls(HWND dialog, int high_dpi) {
    RECT client;
    GetClientRect(dialog, &client);
    PreviewControlPlace places[PREVIEW_CONTROL_COUNT];
    preview_control_places(client.right, client.bottom, high_dpi, places);
    for (const PreviewControlPlace& p : places)
        MoveWindow(GetDlgItem(dialog, p.id), p.x, p.y, p.width, p.height, TRUE);
}

void repaint(HWND dialog) {
    set_preview_bars(dialog, g_view);
    InvalidateRect(dialog, nullptr, FALSE);
}

void enable_zoom_buttons(HWND dialog) {
    EnableWindow(GetDlgItem(dialog, 105), g_view.fit);
    EnableWindow(GetDlgItem(dialog, 107), g_view.fit);
}

void open_preview(HWND dialog) {
    g_preview_window = dialog;
    PRINT_PREVIEW_STEPS.init(dialog);
    CheckDlgButton(dialog, 104, g_view.fit ? BST_CHECKED : BST_UNCHECKED);
    enable_zoom_buttons(dialog);
    reset_preview_bars(dialog);
    int screen_w = GetSystemMetrics(SM_CXSCREEN);
    int screen_h = GetSystemMetrics(SM_CYSCREEN);
    bool landscape = g_page_orientation == 2;
    int w = 0;
    int h = 0;
    if (g_rpreview) {
        w = landscape ? g_printer_preview_size.height : g_printer_preview_size.width;
        h = landscape ? g_printer_preview_size.width : g_printer_preview_size.height;
    } else {
        w = landscape ? screen_w * 3 / 4 : screen_w / 2;
        h = screen_h * 3 / 4;
    }
    SetWindowPos(dialog, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER);
    HDC screen = GetDC(nullptr);
    int high_dpi = GetDeviceCaps(screen, LOGPIXELSX) > 96;
    ReleaseDC(nullptr, screen);
    place_controls(dialog, high_dpi);
    center_window(dialog);
    RECT r;
    GetWindowRect(dialog, &r);
    g_last_width = r.right - r.left;
    g_last_height = r.bottom - r.top;
}

void paint(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    RECT client;
    GetClientRect(dialog, &client);
    DrawSurface* surface = make_gdi_surface(dc);
    paint_print_preview(surface, client.right, client.bottom, g_view);
    free_draw_surface(surface);
    EndPaint(dialog, &ps);
}

bool inside_page(HWND dialog, LPARAM lparam) {
    RECT client;
    GetClientRect(dialog, &client);
    int x = static_cast<short>(LOWORD(lparam));
    int y = static_cast<short>(HIWORD(lparam));
    return x >= 46 && y >= 27 && x < client.right - 38 && y < client.bottom - 60;
}

void scroll(HWND dialog, int vertical, WPARAM wparam) {
    if (scroll_preview(g_view, vertical, wparam)) repaint(dialog);
}

void resize(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    int w = r.right - r.left;
    int h = r.bottom - r.top;
    if (g_rpreview && (w != g_last_width || h != g_last_height)) {
        PreviewSize s = printer_preview_size(g_last_width, g_last_height, w, h, g_page_orientation == 2);
        g_last_width = s.width;
        g_last_height = s.height;
        g_printer_preview_size = g_page_orientation == 2 ? PreviewSize{s.height, s.width} : s;
        if (s.width != w || s.height != h) SetWindowPos(dialog, nullptr, 0, 0, s.width, s.height, SWP_NOMOVE | SWP_NOZORDER);
    } else {
        g_last_width = w;
        g_last_height = h;
    }
    place_controls(dialog, 0);
    InvalidateRect(dialog, nullptr, TRUE);
}

INT_PTR CALLBACK printpreview_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: open_preview(dialog); return TRUE;
    case WM_PAINT: paint(dialog); return TRUE;
    case WM_ERASEBKGND: return TRUE;
    case WM_SIZE: resize(dialog); return TRUE;
    case WM_MOVE: repaint_main_frame(); return TRUE;
    case WM_HSCROLL: scroll(dialog, 0, wparam); return TRUE;
    case WM_VSCROLL: scroll(dialog, 1, wparam); return TRUE;
    case WM_SETCURSOR: {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(dialog, &p);
        if (g_view.fit && inside_page(dialog, MAKELPARAM(p.x, p.y))) {
            SetCursor(LoadCursor(nullptr, IDC_CROSS));
            SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    }
    case WM_LBUTTONDOWN:
        if (!g_view.fit || inside_page(dialog, lparam)) {
            preview_click_in(g_view, GetScrollPos(dialog, SB_HORZ), GetScrollPos(dialog, SB_VERT));
            repaint(dialog);
        }
        return TRUE;
    case WM_RBUTTONDOWN:
        if (!g_view.fit || inside_page(dialog, lparam)) {
            preview_zoom_out(g_view);
            repaint(dialog);
        }
        return TRUE;
    case WM_DESTROY:
        g_preview_open = 0;
        g_preview_window = nullptr;
        return FALSE;
    case WM_COMMAND:
        if (PRINT_PREVIEW_STEPS.command(dialog, LOWORD(wparam), HIWORD(wparam)) != DIALOG_STAYS_OPEN) {
            EndDialog(dialog, LOWORD(wparam));
            return TRUE;
        }
        // The Fit to page box follows the view, whatever its own state.
        CheckDlgButton(dialog, 104, g_view.fit ? BST_CHECKED : BST_UNCHECKED);
        enable_zoom_buttons(dialog);
        repaint(dialog);
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace

void close_print_preview_window() {
    if (g_preview_window) DestroyWindow(g_preview_window);
}

std::intptr_t open_print_preview_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, printpreview_dialog_proc);
}
