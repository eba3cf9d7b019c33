// The print preview dialog (template printpreview) as Windows shows it: its controls placed along the bottom,
// the page painted through the preview painter, page steps, zoom by button and click, and both scroll bars.
#include "common/print/win32/preview_scroll_win32.h"
#include "common/print/win32/preview_window_win32.h"
#include "planner/reports/print_preview.h"
#include "planner/reports/print_preview_paint.h"
#include "planner/reports/print_preview_steps.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_state.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/win32/dialog_frame.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/window_centring.h"
#include "planner/model/working_options.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>

namespace {

PreviewView& g_view = preview_view();
HWND g_preview_window = nullptr;
PreviewSize g_printer_preview_size = {370, 480};
int g_last_width = 0;
int g_last_height = 0;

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
    bool landscape = g_page_orientation == 2;
    if (g_rpreview) {
        int w = landscape ? g_printer_preview_size.height : g_printer_preview_size.width;
        int h = landscape ? g_printer_preview_size.width : g_printer_preview_size.height;
        SetWindowPos(dialog, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER);
    } else {
        size_preview_window(dialog, landscape);
    }
    place_preview_controls(dialog, preview_screen_high_dpi());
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
    place_preview_controls(dialog, 0);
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
    case WM_SETCURSOR: return set_preview_cursor(dialog, g_view);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (click_preview(dialog, g_view, message, lparam)) repaint(dialog);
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
