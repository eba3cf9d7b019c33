// Reading what a window shows on the screen and saving it under build/screenshots.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// build/screenshots/NAME (the folder is made): the test program runs from build/windows/bin.
std::string screenshot_path(const char* name);

// Writes 32-bit top-down pixels as a bitmap file.
bool write_bitmap_file(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height);

// The client area's pixels (0x00RRGGBB, top-down) as they are on the screen, copied with BitBlt.
std::vector<std::uint32_t> read_window_pixels(HWND window, int* width, int* height);

// The pixels of a rectangle of the screen (screen coordinates), windows of any process and their frames included.
std::vector<std::uint32_t> read_screen_pixels(const RECT& on_screen);

// The window's client area as it shows now (after its pending paint) saved as build/screenshots/NAME; the number
// of distinct colours in it (1 for a blank picture), 0 when nothing could be saved.
std::size_t save_window_picture(HWND window, const char* name);

// Pixels of a clear colour (neither white, black nor grey: not the frames, grids and texts of a graph but its
// series) in the columns from_x to to_x - 1 of a picture `width` wide.
int clear_colour_pixels(const std::vector<std::uint32_t>& pixels, int width, int from_x, int to_x);

// Lets the thread's windows handle what is waiting for about `rounds` x 20 ms.
void pump_messages(int rounds);

// A plain top-most popup window width x height at the screen's corner for a pane to live in.
HWND make_pane_host(const char* class_name, int width, int height);
