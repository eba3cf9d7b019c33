// Drives real windows from a test: finds a window by its process, title and class, presses its buttons and
// reads its texts.
#include "tests/win32/window_driver.h"

#include <commctrl.h>

#include <cstring>

namespace {

struct FindTop {
    DWORD pid;
    const std::string& title;
    const std::string& class_name;
    HWND found;
};

BOOL CALLBACK find_top_proc(HWND w, LPARAM lp) {
    auto* f = reinterpret_cast<FindTop*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != f->pid || !IsWindowVisible(w)) return TRUE;
    if (!f->class_name.empty()) {
        char cls[64] = {};
        GetClassNameA(w, cls, sizeof cls);
        if (f->class_name != cls) return TRUE;
    }
    if (!f->title.empty() && window_text(w) != f->title) return TRUE;
    f->found = w;
    return FALSE;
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

HWND find_process_window(DWORD pid, const std::string& title, const std::string& class_name) {
    FindTop f{pid, title, class_name, nullptr};
    EnumWindows(find_top_proc, reinterpret_cast<LPARAM>(&f));
    return f.found;
}

HWND wait_for_window(const char* title, int timeout_ms) {
    for (int waited = 0; waited < timeout_ms; waited += 50) {
        if (HWND w = find_process_window(GetCurrentProcessId(), title, "")) return w;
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
        if (seen) *seen = child_texts(w);
        if (btn) PostMessageA(btn, BM_CLICK, 0, 0);
    });
}

std::string child_texts(HWND window) {
    std::string texts;
    EnumChildWindows(window, collect_text_proc, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

std::string press_and_read_box(HWND dialog, int button, const char* box_caption) {
    std::string seen;
    std::thread box = press_when_shown(box_caption, "OK", &seen);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    box.join();
    Sleep(200);
    return seen;
}

std::vector<std::string> tab_captions(HANDLE process, HWND tabs) {
    std::vector<std::string> captions;
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    char* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(TCITEMA) + 128, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!remote) return captions;
    for (int t = 0; t < count; ++t) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = remote + sizeof(TCITEMA);
        item.cchTextMax = 128;
        WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
        SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(remote));
        char text[128] = {};
        ReadProcessMemory(process, remote + sizeof(TCITEMA), text, sizeof text - 1, nullptr);
        captions.push_back(text);
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return captions;
}

std::string list_column_heading(HANDLE process, HWND list, int column) {
    char* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(LVCOLUMNA) + 128, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!remote) return "";
    LVCOLUMNA item = {};
    item.mask = LVCF_TEXT;
    item.pszText = remote + sizeof(LVCOLUMNA);
    item.cchTextMax = 128;
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    char text[128] = {};
    if (SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(remote)))
        ReadProcessMemory(process, remote + sizeof(LVCOLUMNA), text, sizeof text - 1, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return text;
}
