// Texts of controls measured one by one and on one shared context: the same widths, whatever font each
// control has and in whatever order the fonts come.
#include "platform/win32/control_text.h"

#include <gtest/gtest.h>

namespace {

// The width of `text` in `font` on a context of the screen of its own (the system font for none).
int width_in(HFONT font, const char* text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

TEST(Win32ControlText, SharedContextMeasuresEachControlInItsOwnFont) {
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    HFONT large = CreateFontA(-28, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HFONT small = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);

    // The fonts change from control to control and back; one control keeps the system font.
    const struct {
        int id;
        const char* text;
        HFONT font;
    } controls[] = {{11, "Run with random account rates", large}, {12, "Go To", small},
                    {13, "Edit inital values and run again", large}, {14, "Level of detail", nullptr},
                    {15, "Help", small}};
    for (const auto& c : controls) {
        HWND control = CreateWindowExA(0, "STATIC", c.text, WS_CHILD, 0, 0, 50, 20, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), nullptr, nullptr);
        ASSERT_NE(control, nullptr);
        if (c.font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(c.font), FALSE);
    }

    ControlTextMeasure measure = begin_control_text_measure(window);
    for (const auto& c : controls) {
        const int expected = width_in(c.font, c.text);
        EXPECT_GT(expected, 0) << c.text;
        EXPECT_EQ(measured_control_text_width(measure, c.id), expected) << c.text;
        EXPECT_EQ(control_text_width(window, c.id), expected) << c.text;
    }
    // A control the window does not have measures 0, and leaves the next measure as it would be.
    EXPECT_EQ(measured_control_text_width(measure, 99), 0);
    EXPECT_EQ(measured_control_text_width(measure, 12), width_in(small, "Go To"));
    end_control_text_measure(measure);
    EXPECT_EQ(measure.dc, nullptr);
    EXPECT_EQ(control_text_width(window, 99), 0);

    DestroyWindow(window);
    DeleteObject(large);
    DeleteObject(small);
}

}  // namespace
