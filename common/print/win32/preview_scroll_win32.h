// The print previews' scroll bars on Windows: a scroll message moved through the view's arithmetic, and the
// bars set from the view.
#pragma once
#include "common/print/preview_view.h"

#include <windows.h>

// Both bars to the range 0..100 at position 0.
void reset_preview_bars(HWND window);
// The view's bar positions into the window's scroll bars.
void set_preview_bars(HWND window, const PreviewView& view);
// Moves the view for a WM_HSCROLL (vertical 0) or WM_VSCROLL (1) message's wparam; 0 for an action the preview
// does not follow.
int scroll_preview(PreviewView& view, int vertical, WPARAM wparam);
