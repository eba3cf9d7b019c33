// The panes the tab strip shows inside its tab control: the graph pane, the start pane and the empty pane.
#include "planner/shell/main_window_procs.h"

#include "planner/editors/account_order.h"
#include "planner/shell/graph_tab_state.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/windows_version.h"

#include <cstring>

namespace {

HWND as_window(WindowHandle w) { return static_cast<HWND>(w); }

int tab_rows() {
    int rows = g_tab_control ? TabCtrl_GetRowCount(as_window(g_tab_control)) : 1;
    return rows > 0 ? rows : 1;
}

// A framed panel: a light upper-left edge, a dark lower-right edge and a shadow `depth` pixels deep.
void draw_panel_frame(HDC dc, int left, int top, int right, int bottom, int depth) {
    HBRUSH shadow = CreateSolidBrush(RGB(150, 150, 170));
    RECT r = {left + depth, bottom, right + depth, bottom + depth};
    FillRect(dc, &r, shadow);
    r = {right, top + depth, right + depth, bottom + depth};
    FillRect(dc, &r, shadow);
    DeleteObject(shadow);
    HPEN light = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN dark = CreatePen(PS_SOLID, 1, RGB(90, 90, 120));
    HGDIOBJ old = SelectObject(dc, light);
    MoveToEx(dc, left, bottom - 1, nullptr);
    LineTo(dc, left, top);
    LineTo(dc, right - 1, top);
    SelectObject(dc, dark);
    LineTo(dc, right - 1, bottom - 1);
    LineTo(dc, left, bottom - 1);
    SelectObject(dc, old);
    DeleteObject(light);
    DeleteObject(dark);
}

void paint_start_pane(HWND pane) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(pane, &ps);
    if (g_os_is_9x) paint_splash_gradient(pane);
    RECT client;
    GetClientRect(pane, &client);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    int line = metrics.tmHeight + metrics.tmExternalLeading;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(158, 158, 255));
    const char* notice[2] = {"Nestward - retirement and financial planning",
                             "Tolvern Software - projections are estimates, not advice"};
    for (int i = 0; i < 2; ++i) {
        SIZE size;
        GetTextExtentPoint32A(dc, notice[i], static_cast<int>(std::strlen(notice[i])), &size);
        TextOutA(dc, (client.right - size.cx) / 2, client.bottom - (3 - i) * line, notice[i],
                 static_cast<int>(std::strlen(notice[i])));
    }
    draw_panel_frame(dc, client.left + 2, client.top + 3, client.right - 9, client.bottom - 9, 4);
    if (g_splash_bitmap) {
        int side = client.right < client.bottom ? client.right : client.bottom;
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, g_splash_bitmap);
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, (client.right - side) / 2, (client.bottom - side) / 2 + 25, side, side - 50, source, 0, 0,
                   350, 350, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
    EndPaint(pane, &ps);
}

}  // namespace

void paint_splash_gradient(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    for (int i = 0; i < 256; ++i) {
        RECT stripe = {i * client.right / 256, 0, (i + 1) * client.right / 256, client.bottom};
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255 - i));
        FillRect(dc, &stripe, brush);
        DeleteObject(brush);
    }
    ReleaseDC(window, dc);
}

INT_PTR CALLBACK plot1_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        MoveWindow(pane, 5, tab_rows() * 19 + 10, g_pane_area_width, g_pane_area_height, TRUE);
        g_graph_pane = pane;
        return TRUE;
    case WM_PAINT: {
        // The graphs are drawn from the run's tables by the graph code, which is not part of this program yet;
        // until it is the pane stays empty.
        PAINTSTRUCT ps;
        BeginPaint(pane, &ps);
        EndPaint(pane, &ps);
        return TRUE;
    }
    default:
        return FALSE;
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
