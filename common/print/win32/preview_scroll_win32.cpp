// The print previews' scroll bars on Windows.
#include "common/print/win32/preview_scroll_win32.h"

#include <initializer_list>

void reset_preview_bars(HWND window) {
    for (int bar : {SB_HORZ, SB_VERT}) {
        SetScrollRange(window, bar, 0, 100, FALSE);
        SetScrollPos(window, bar, 0, FALSE);
    }
}

void set_preview_bars(HWND window, const PreviewView& view) {
    SetScrollPos(window, SB_HORZ, view.bar_x, TRUE);
    SetScrollPos(window, SB_VERT, view.bar_y, TRUE);
}

int scroll_preview(PreviewView& view, int vertical, WPARAM wparam) {
    PreviewScroll action;
    switch (LOWORD(wparam)) {
    case SB_LINEUP: action = PreviewScroll::line_back; break;
    case SB_LINEDOWN: action = PreviewScroll::line_on; break;
    case SB_PAGEUP: action = PreviewScroll::page_back; break;
    case SB_PAGEDOWN: action = PreviewScroll::page_on; break;
    case SB_THUMBTRACK: action = PreviewScroll::track; break;
    case SB_THUMBPOSITION: action = PreviewScroll::end_track; break;
    default: return 0;
    }
    preview_scroll(view, vertical, action, HIWORD(wparam));
    return 1;
}
