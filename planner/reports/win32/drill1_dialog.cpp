// The drill-down dialog (template drill1) as Windows shows it: the collected lines in a fixed-pitch list box
// with two tab stops, titled by the drilled figure.
#include "planner/reports/drill_dialog_steps.h"
#include "planner/reports/drill_lines.h"
#include "planner/model/report_state.h"
#include "planner/reports/report_viewer.h"
#include "planner/model/win32/dialog_frame.h"

#include <windows.h>

namespace {

HFONT g_drill_font = nullptr;

void fill_drill_list(HWND dialog) {
    SetWindowTextA(dialog, g_drill_caption);
    HWND list = GetDlgItem(dialog, DRILL_LIST_CONTROL);
    if (g_drill_font) DeleteObject(g_drill_font);
    g_drill_font = CreateFontA(14, 0, 0, 0, 500, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               PROOF_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(g_drill_font), FALSE);
    int stops[2] = {180, 185};
    SendMessageA(list, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < g_drill_line_count; ++i) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g_drill_lines[i]));
    }
}

INT_PTR CALLBACK drill1_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (message == WM_DESTROY && g_drill_font) {
        DeleteObject(g_drill_font);
        g_drill_font = nullptr;
    }
    if (dialog_frame_message(dialog, message, wparam, DRILL_DIALOG_STEPS, answer)) {
        if (message == WM_INITDIALOG) fill_drill_list(dialog);
        if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) repaint_main_frame();
        return answer;
    }
    return FALSE;
}

}  // namespace

std::intptr_t open_drill1_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, drill1_dialog_proc);
}

void register_report_dialogs() {
    register_report_dialog_steps();
    register_dialog("drill1", open_drill1_dialog);
    register_dialog("reportschedule", open_report_viewer_dialog);
    register_dialog("reportschedule1", open_report_viewer_dialog);
}
