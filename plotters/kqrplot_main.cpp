// kqrplot, the return-data plotter: its main window.
#include "platform/program_window.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
    const ProgramWindow window = {"MyWin", "Graphwell", -1, -1, 500, 380, WS_OVERLAPPEDWINDOW};
    return run_program_window(instance, window, show_command);
}
