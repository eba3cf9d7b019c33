// Win32 help: HTML Help through the control's entry point, found by ordinal, and WinHelp.
#include "platform/help.h"

#include <windows.h>

namespace {

using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

// The ANSI entry point of hhctrl.ocx is exported as ordinal 14; the control stays loaded once found.
HtmlHelpFn find_html_help() {
    static HtmlHelpFn entry = nullptr;
    static bool tried = false;
    if (tried) return entry;
    tried = true;
    HMODULE control = LoadLibraryA("hhctrl.ocx");
    if (!control) return nullptr;
    entry = reinterpret_cast<HtmlHelpFn>(reinterpret_cast<void*>(GetProcAddress(control, MAKEINTRESOURCEA(14))));
    return entry;
}

}  // namespace

std::intptr_t platform_html_help(WindowHandle owner, const char* file, unsigned command, std::uintptr_t data) {
    HtmlHelpFn html_help = find_html_help();
    if (!html_help) return 0;
    return reinterpret_cast<std::intptr_t>(html_help(static_cast<HWND>(owner), file, command, data));
}

std::intptr_t platform_win_help(WindowHandle owner, const char* file, unsigned command, std::uintptr_t data) {
    return WinHelpA(static_cast<HWND>(owner), file, command, data);
}
