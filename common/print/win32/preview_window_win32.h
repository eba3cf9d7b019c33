// The print previews' window on Windows: the size it opens at, its controls placed along the bottom, the cross
// cursor over the page with Fit to page, and the clicks that zoom in and out.
#pragma once
#include "common/print/preview_layout.h"
#include "common/print/preview_view.h"

#include <windows.h>

// The screen preview's size at opening (the window stays where it is).
void size_preview_window(HWND window, int landscape);
// 1 when the screen's resolution is above 96 dpi (the Fit to page box is wider then).
int preview_screen_high_dpi();
// Moves the controls to their places for the present client area.
void place_preview_controls(HWND window, int high_dpi);
// WM_SETCURSOR: the cross over the page area while Fit to page is ticked. 1 when it set the cursor (the dialog
// procedure then answers TRUE).
int set_preview_cursor(HWND dialog, const PreviewView& view);
// WM_LBUTTONDOWN zooms in from the scroll bars' positions, WM_RBUTTONDOWN zooms out: on the page area with Fit
// to page, anywhere without it. 1 when the view took the click.
int click_preview(HWND dialog, PreviewView& view, UINT message, LPARAM lparam);
