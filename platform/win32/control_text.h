// How wide a control's text is in the control's own font (Windows build: layouts that size controls to fit).
#pragma once
#include <windows.h>

// The width in pixels of control `id` of `window`'s text; 0 without the control.
int control_text_width(HWND window, int id);
