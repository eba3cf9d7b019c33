// Drives real windows from a test: waits for a window by its title and presses one of its buttons.
#pragma once
#include <windows.h>

#include <string>
#include <thread>

// Waits up to timeout_ms for a visible top-level window of this process whose title is `title`.
HWND wait_for_window(const char* title, int timeout_ms = 10000);
// Finds a child button whose text, without '&', is `text` (searching nested children too).
HWND find_button(HWND window, const char* text);
// The text of a window (its title, or a control's text).
std::string window_text(HWND window);

// On a thread of its own: waits for the window titled `title`, records every text shown in it into `seen`
// (children's texts joined by '\n'), then clicks the button `button`. The caller joins the thread.
std::thread press_when_shown(const char* title, const char* button, std::string* seen);
