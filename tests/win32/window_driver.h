// Drives real windows from a test: finds a window by its process, title and class, presses its buttons and
// reads its texts.
#pragma once
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

// A visible top-level window of process `pid` with this title and window class (an empty one: any); null if none.
HWND find_process_window(DWORD pid, const std::string& title, const std::string& class_name);
// Waits up to timeout_ms for a visible top-level window of this process whose title is `title`.
HWND wait_for_window(const char* title, int timeout_ms = 10000);
// Finds a child button whose text, without '&', is `text` (searching nested children too).
HWND find_button(HWND window, const char* text);
// The text of a window (its title, or a control's text).
std::string window_text(HWND window);
// The non-empty texts of a window's children (nested ones too), each followed by '\n'.
std::string child_texts(HWND window);

// On a thread of its own: waits for the window titled `title`, records every text shown in it into `seen`
// (children's texts joined by '\n'), then clicks the button `button`. The caller joins the thread.
std::thread press_when_shown(const char* title, const char* button, std::string* seen);
// Presses `button` of the dialog and, when a message box titled box_caption comes up, answers it with OK and
// returns what it showed.
std::string press_and_read_box(HWND dialog, int button, const char* box_caption);

// The captions of another process's tab control, read through memory placed in that process.
std::vector<std::string> tab_captions(HANDLE process, HWND tabs);
// The heading of column `column` of another process's list view, read the same way.
std::string list_column_heading(HANDLE process, HWND list, int column);
