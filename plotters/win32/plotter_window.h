// What the two plotter programs' windows share on Windows: the "MyWin" main window "Graphwell" with the menu
// PlotMenu, its tab strip and the graph pane, the minimum size, the message loop with RetireMenu, and the
// printer a print dialog chose.
#pragma once
#include "plotters/graph_readout.h"
#include "platform/printing.h"

#include <windows.h>

struct PlotterWindows {
    HWND main;
    HWND tabs;
    HWND pane;
    HACCEL keys;
    bool whole_client;   // the tab strip and the pane span the client area from edge to edge
};

// Registers the classes and makes the main window (x < 0: the default position), 500 x 380, and the read-outs'
// bitmap g_readout_bitmap, the tab strip and the pane (pane_class with double clicks when asked; no pane_proc: no pane class). False when the main class or
// window cannot be made.
bool create_plotter_windows(HINSTANCE instance, WNDPROC main_proc, WNDPROC pane_proc, const char* pane_class,
                            bool double_clicks, int x, int y, PlotterWindows& out);
// Makes the tab strip and the pane (after the main window exists); without pane_class only the strip.
void create_plotter_children(HINSTANCE instance, const char* pane_class, PlotterWindows& windows);
// What every pane of template plot1 does alike: made, it becomes windows.pane (above the strip, placed below its
// rows, the main window repainted); its ground is white; a move or a new size repaints it. -1 for any other
// message, which the pane's own procedure handles.
INT_PTR plotter_pane_message(PlotterWindows& windows, HWND pane, UINT message);
// Takes the highlight off tab *highlighted and puts it on tab, which becomes *highlighted.
void highlight_plotter_tab(const PlotterWindows& windows, int* highlighted, int tab);
// Makes a new pane of template plot1 with proc for the tab chosen; the pane before it is destroyed once the new
// one stands (it stays when none can be made).
void replace_plotter_pane(HINSTANCE instance, PlotterWindows& windows, DLGPROC proc);
// WM_SIZE: a window smaller than minimum_width x minimum_height grows to it; true when it was resized.
bool snap_to_minimum_size(HWND window, WPARAM size_kind, int minimum_width, int minimum_height);
// Places the tab strip over the client area and the pane below its rows (no rows when it has no tabs), 19 units a
// row and 10 more: inset by 3 from the sides and 4 from the bottom, or with whole_client from edge to edge (the
// strip as high as the pane).
void lay_out_plotter_windows(const PlotterWindows& windows);
// WM_NOTIFY: the tab to select (the private code 9999 names it in idFrom; the strip's own change its current
// tab), or -1 for any other notification.
constexpr UINT SELECT_TAB_CODE = 9999;
int plotter_tab_notification(const PlotterWindows& windows, LPARAM lparam);
// Sends the code-9999 notification for tab 0 to the main window.
void select_plotter_first_tab(const PlotterWindows& windows);
// The end of both main windows' procedures: WM_NOTIFY selects the tab it names with select_tab, WM_SIZE snaps a
// window smaller than minimum_width x minimum_height to that size or lays the windows out, WM_DESTROY ends the
// message loop, any other message goes to the default procedure.
struct PlotterWindowTail {
    void (*select_tab)(int tab);
    int minimum_width;
    int minimum_height;
};
LRESULT plotter_window_tail(const PlotterWindows& windows, const PlotterWindowTail& tail, HWND window, UINT message,
                            WPARAM wparam, LPARAM lparam);
// The message loop, keys first; frees the read-outs' bitmap at the end and returns 0.
int run_plotter_loop(const PlotterWindows& windows);
// The About dialog (template about); OK (101) closes it.
void show_plotter_about_dialog(HINSTANCE instance, HWND owner);
// The About dialog while it is open, else null.
HWND plotter_about_window();
// The print dialog for one graph, opened over place_over's top left (null: where the system puts it); the chosen
// printer (the caller closes it) and the copies, or null.
Printer* choose_plotter_printer(HWND owner, HWND place_over, int* copies);
// The legend keys of a pane: 'L' shows the legend and moves it under or over the series, 'N' hides it.
void press_legend_key(HWND pane, WPARAM key, int* legend_hidden, int* legend_after_series);
// The end of a read-out: the area under its label put back (the pane repainted when nothing was kept), the
// capture released and the arrow back.
void end_pane_readout(HWND pane, KeptReadout& kept, BOOL erase);
