// The main window of a small program of the suite, on Windows.
#include "platform/program_window.h"

#include <windows.h>

namespace {

LRESULT CALLBACK program_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

int run_program_window(void* instance, const ProgramWindow& window, int show_command) {
    HINSTANCE hinstance = static_cast<HINSTANCE>(instance);
    WNDCLASSA window_class = {};
    window_class.lpfnWndProc = program_window_proc;
    window_class.hInstance = hinstance;
    window_class.hIcon = LoadIconA(hinstance, "kqplan2");
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszClassName = window.class_name;
    if (!RegisterClassA(&window_class)) return 0;
    int x = window.x < 0 ? CW_USEDEFAULT : window.x;
    int y = window.x < 0 ? CW_USEDEFAULT : window.y;
    HWND main = CreateWindowA(window.class_name, window.title, window.style, x, y, window.width, window.height,
                              nullptr, nullptr, hinstance, nullptr);
    if (!main) return 0;
    ShowWindow(main, show_command);
    UpdateWindow(main);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
