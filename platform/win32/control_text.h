// How wide a control's text is in the control's own font (Windows build: layouts that size controls to fit).
#pragma once
#include <windows.h>

// The width in pixels of control `id` of `window`'s text; 0 without the control.
int control_text_width(HWND window, int id);

// Measures the texts of several controls of one window on one device context, selecting a control's font only
// when it differs from the last one: a layout that fits many controls asks for the window's context once.
struct ControlTextMeasure {
    HWND window;
    HDC dc;
    HFONT font;       // the font selected last
    HGDIOBJ original; // the context's font before the first selection
};

ControlTextMeasure begin_control_text_measure(HWND window);
// The width in pixels of control `id`'s text; 0 without the control.
int measured_control_text_width(ControlTextMeasure& measure, int id);
void end_control_text_measure(ControlTextMeasure& measure);
