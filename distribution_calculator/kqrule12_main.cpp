// kqrule12, the Rule 72(t) distribution calculator: its main window.
#include "platform/program_window.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
    const ProgramWindow window = {"MyWin", "Pellacor", -1, -1, 500, 380,
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX};
    return run_program_window(instance, window, show_command);
}
