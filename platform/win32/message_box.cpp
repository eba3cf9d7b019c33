// Win32 message box: the task dialog where comctl32 offers it, else the classic MessageBoxA.
#include "platform/message_box.h"

#include <windows.h>
#include <commctrl.h>

namespace {

using TaskDialogFn = HRESULT(WINAPI*)(HWND, HINSTANCE, PCWSTR, PCWSTR, PCWSTR, TASKDIALOG_COMMON_BUTTON_FLAGS,
                                      PCWSTR, int*);

TaskDialogFn find_task_dialog() {
    HMODULE comctl = GetModuleHandleA("comctl32.dll");
    if (!comctl) comctl = LoadLibraryA("comctl32.dll");
    if (!comctl) return nullptr;
    return reinterpret_cast<TaskDialogFn>(reinterpret_cast<void*>(GetProcAddress(comctl, "TaskDialog")));
}

// Converts up to 260 characters of ANSI text to UTF-16.
void to_wide(const char* text, wchar_t (&out)[261]) {
    out[0] = L'\0';
    if (!text) return;
    char cut[261];
    lstrcpynA(cut, text, sizeof cut);
    int n = MultiByteToWideChar(CP_ACP, 0, cut, -1, out, 261);
    if (n <= 0) out[0] = L'\0';
    out[260] = L'\0';
}

}  // namespace

int platform_show_message_box(WindowHandle owner, const char* text, const char* caption, const char* footer,
                              unsigned flags) {
    TaskDialogFn task_dialog = find_task_dialog();
    if (!task_dialog) return MessageBoxA(nullptr, text, caption, flags);

    TASKDIALOG_COMMON_BUTTON_FLAGS buttons = TDCBF_OK_BUTTON;
    switch (flags & 0x0F) {
        case BOX_OKCANCEL: buttons = TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON; break;
        case BOX_YESNO: buttons = TDCBF_YES_BUTTON | TDCBF_NO_BUTTON; break;
        case BOX_YESNOCANCEL: buttons = TDCBF_YES_BUTTON | TDCBF_NO_BUTTON | TDCBF_CANCEL_BUTTON; break;
        case BOX_RETRYCANCEL: buttons = TDCBF_RETRY_BUTTON | TDCBF_CANCEL_BUTTON; break;
        default: break;
    }
    PCWSTR icon = nullptr;
    switch (flags & 0xF0) {
        case BOX_ICONQUESTION: icon = MAKEINTRESOURCEW(32514); break;  // the system's question icon
        case BOX_ICONINFORMATION: icon = TD_INFORMATION_ICON; break;
        case BOX_ICONERROR: icon = TD_ERROR_ICON; break;
        case BOX_ICONWARNING: icon = TD_WARNING_ICON; break;
        default: break;
    }
    wchar_t wide_text[261], wide_caption[261], wide_footer[261];
    to_wide(text, wide_text);
    to_wide(caption, wide_caption);
    to_wide(footer, wide_footer);
    int pressed = 0;
    if (FAILED(task_dialog(static_cast<HWND>(owner), nullptr, wide_caption, wide_text,
                           wide_footer[0] ? wide_footer : nullptr, buttons, icon, &pressed))) {
        return MessageBoxA(nullptr, text, caption, flags);
    }
    switch (pressed) {
        case IDOK: return BOX_ANSWER_OK;
        case IDYES: return BOX_ANSWER_YES;
        case IDNO: return BOX_ANSWER_NO;
        case IDCANCEL: return BOX_ANSWER_CANCEL;
        default: return 0;
    }
}

int platform_show_classic_message_box(WindowHandle owner, const char* text, const char* caption, unsigned flags) {
    return MessageBoxA(static_cast<HWND>(owner), text, caption, flags);
}
