// Drives real windows from a test: waits for a window by its title and presses one of its buttons.
#include "window_driver.h"

#include <cstring>

namespace {

struct FindTop {
    const char* title;
    HWND found;
};

BOOL CALLBACK find_top_proc(HWND w, LPARAM lp) {
    auto* f = reinterpret_cast<FindTop*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(w)) return TRUE;
    if (window_text(w) == f->title) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

std::string without_ampersand(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '&') out += c;
    return out;
}

struct FindButton {
    const char* text;
    HWND found;
};

BOOL CALLBACK find_button_proc(HWND w, LPARAM lp) {
    auto* f = reinterpret_cast<FindButton*>(lp);
    char cls[64] = {};
    GetClassNameA(w, cls, sizeof cls);
    if (_stricmp(cls, "Button") == 0 && without_ampersand(window_text(w)) == f->text) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK collect_text_proc(HWND w, LPARAM lp) {
    auto* out = reinterpret_cast<std::string*>(lp);
    std::string t = window_text(w);
    if (!t.empty()) *out += t + "\n";
    return TRUE;
}

}  // namespace

std::string window_text(HWND window) {
    char buf[1024] = {};
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 2000,
                        nullptr);
    return buf;
}

HWND wait_for_window(const char* title, int timeout_ms) {
    for (int waited = 0; waited < timeout_ms; waited += 50) {
        FindTop f{title, nullptr};
        EnumWindows(find_top_proc, reinterpret_cast<LPARAM>(&f));
        if (f.found) return f.found;
        Sleep(50);
    }
    return nullptr;
}

HWND find_button(HWND window, const char* text) {
    FindButton f{text, nullptr};
    EnumChildWindows(window, find_button_proc, reinterpret_cast<LPARAM>(&f));
    return f.found;
}

std::thread press_when_shown(const char* title, const char* button, std::string* seen) {
    std::string t = title, b = button;
    return std::thread([t, b, seen] {
        HWND w = wait_for_window(t.c_str());
        if (!w) return;
        HWND btn = nullptr;
        for (int i = 0; i < 100 && !btn; ++i) {
            btn = find_button(w, b.c_str());
            if (!btn) Sleep(50);
        }
        if (seen) {
            seen->clear();
            EnumChildWindows(w, collect_text_proc, reinterpret_cast<LPARAM>(seen));
        }
        if (btn) PostMessageA(btn, BM_CLICK, 0, 0);
    });
}
