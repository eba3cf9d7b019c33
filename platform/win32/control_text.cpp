// How wide a control's text is in the control's own font.
#include "platform/win32/control_text.h"

ControlTextMeasure begin_control_text_measure(HWND window) {
    return ControlTextMeasure{window, GetDC(window), nullptr, nullptr};
}

int measured_control_text_width(ControlTextMeasure& measure, int id) {
    HWND control = GetDlgItem(measure.window, id);
    if (!control || !measure.dc) return 0;
    char text[256] = "";
    const int length = GetWindowTextA(control, text, sizeof text);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    if (!font) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    if (font != measure.font) {
        HGDIOBJ previous = SelectObject(measure.dc, font);
        if (!measure.original) measure.original = previous;
        measure.font = font;
    }
    SIZE size = {};
    GetTextExtentPoint32A(measure.dc, text, length, &size);
    return size.cx;
}

void end_control_text_measure(ControlTextMeasure& measure) {
    if (!measure.dc) return;
    if (measure.original) SelectObject(measure.dc, measure.original);
    ReleaseDC(measure.window, measure.dc);
    measure.dc = nullptr;
}

int control_text_width(HWND window, int id) {
    ControlTextMeasure measure = begin_control_text_measure(window);
    const int width = measured_control_text_width(measure, id);
    end_control_text_measure(measure);
    return width;
}
