// Win32 program starter: WinExec for programs, ShellExecuteExA with "open" for documents.
#include "platform/program_launch.h"

#include <windows.h>
#include <shellapi.h>

int platform_start_program(const char* command_line) {
    return static_cast<int>(WinExec(command_line ? command_line : "", SW_SHOW));
}

int platform_start_minimized_program(const char* command_line) {
    return static_cast<int>(WinExec(command_line ? command_line : "", SW_SHOWMINIMIZED));
}

int platform_start_hidden_program(const char* command_line) {
    return static_cast<int>(WinExec(command_line ? command_line : "", SW_HIDE));
}

int platform_open_document(const char* path) {
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.lpVerb = "open";
    info.lpFile = path;
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExA(&info) ? 1 : 0;
}
