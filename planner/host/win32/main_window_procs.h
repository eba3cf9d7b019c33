// The Windows side of the main window: its procedure, the tab switch and the panes it shows.
#pragma once
#include <windows.h>
#include <commctrl.h>

constexpr const char* MAIN_WINDOW_CLASS = "Tolvern Class";

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The tab switch of a WM_NOTIFY that is not a tooltip request (the header is only read, never kept).
void switch_tab(const NMHDR& header);
// Recomputes the layout metrics from the main window's client rectangle (a move with a position gives the
// panes the full client width).
void compute_layout_metrics(int move_with_position);
// Places a graph pane (or any pane but the three list panes) in the tab area.
void place_pane(HWND pane);

// Pane procedures and the splash painter.
INT_PTR CALLBACK plot1_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK start_pane_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK empty_pane_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam);
void paint_splash_gradient(HWND window);

// 1 while start-up runs; a close asked for meanwhile (from inside a message box of start-up) waits for its end.
extern int g_starting_up;
extern int g_close_deferred;

// Objects start-up creates for the panes and the lists.
extern HBITMAP g_splash_bitmap;
extern HBRUSH g_caption_brush;
extern HBRUSH g_banding_brush;
extern HBRUSH g_white_brush;
extern HACCEL g_accelerators;
extern HFONT g_display_font;
extern DWORD_PTR g_help_cookie;
extern HBITMAP g_scratch_bitmap;
extern HDC g_scratch_dc;
// The graph read-out's names for the scratch store: its context, and 1 when the bitmap could be made.
inline HDC& g_save_under_dc = g_scratch_dc;
extern int g_save_under_enabled;
