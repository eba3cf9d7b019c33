// The main window of a small program of the suite: its class, title, place and size, and its message loop.
#pragma once

struct ProgramWindow {
    const char* class_name;   // registered with the icon "kqplan2", the arrow cursor and a white background
    const char* title;
    int x, y;                 // a negative x: the system's default position
    int width, height;
    unsigned long style;      // window style bits (WS_ values)
};

// Registers the class, creates and shows the window, and runs the message loop until the window is closed.
// Returns the quit message's code, or 0 when the class cannot be registered or the window cannot be made.
int run_program_window(void* instance, const ProgramWindow& window, int show_command);
