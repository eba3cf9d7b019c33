// What every dialog procedure of the planner does alike: centring and filling on open, repainting the main
// window's frame when moved, and the portable command step for every control.
#include "planner/model/win32/dialog_frame.h"

#include "common/helpers/window_centring.h"
#include "planner/model/shell_hooks.h"

#include <cstring>
#include <vector>

static_assert(CONTROL_CLICKED == BN_CLICKED && CONTROL_SELECTION_CHANGED == CBN_SELCHANGE &&
              CONTROL_DOUBLE_CLICKED == CBN_DBLCLK && CONTROL_TEXT_CHANGED == EN_CHANGE);

void repaint_main_frame() {
    if (WindowHandle frame = main_window_handle()) SendMessageA(static_cast<HWND>(frame), WM_NCPAINT, 1, 0);
}

bool dialog_frame_message(HWND dialog, UINT message, WPARAM wparam, const DialogSteps& steps, INT_PTR& answer) {
    switch (message) {
        case WM_INITDIALOG:
            center_window(dialog);
            if (steps.init) steps.init(dialog);
            answer = TRUE;
            return true;
        case WM_MOVE:
            repaint_main_frame();
            answer = FALSE;
            return true;
        case WM_COMMAND: {
            int end = steps.command ? steps.command(dialog, LOWORD(wparam), HIWORD(wparam)) : DIALOG_STAYS_OPEN;
            if (end != DIALOG_STAYS_OPEN) EndDialog(dialog, end);
            answer = TRUE;
            return true;
        }
    }
    return false;
}

std::intptr_t run_dialog_template(void* instance, const char* name, WindowHandle owner, DLGPROC proc) {
    return DialogBoxParamA(static_cast<HINSTANCE>(instance), name, static_cast<HWND>(owner), proc, 0);
}

std::intptr_t run_pane_template_as_popup(void* instance, const char* name, WindowHandle owner, DLGPROC proc,
                                         LPARAM param) {
    HINSTANCE module = static_cast<HINSTANCE>(instance);
    HRSRC found = FindResourceA(module, name, reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const DWORD size = found ? SizeofResource(module, found) : 0;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    constexpr DWORD STYLE_OFFSET = 12;  // DLGTEMPLATEEX: version, signature, help id, extended style, style
    if (!bytes || size < STYLE_OFFSET + sizeof(DWORD)) return 0;
    std::vector<unsigned char> copy(static_cast<const unsigned char*>(bytes),
                                    static_cast<const unsigned char*>(bytes) + size);
    DWORD style = 0;
    std::memcpy(&style, copy.data() + STYLE_OFFSET, sizeof style);
    style &= ~static_cast<DWORD>(WS_CHILD | DS_CONTROL | WS_VISIBLE);
    style |= WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    std::memcpy(copy.data() + STYLE_OFFSET, &style, sizeof style);
    const std::intptr_t result = DialogBoxIndirectParamA(module, reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()),
                                                         static_cast<HWND>(owner), proc, param);
    return result < 0 ? 0 : result;
}
