// The change-folders dialog (template changef): the folder base typed, browsed for or the default, then Save.
#include "planner/host/change_folders.h"

#include "planner/model/child_programs.h"
#include "planner/model/data_folders.h"
#include "common/helpers/folders.h"
#include "common/helpers/help_topic.h"
#include "planner/host/main_window_state.h"
#include "planner/model/startup_state.h"
#include "common/helpers/window_centring.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstring>

namespace {

constexpr int BASE_EDIT = 12;
constexpr int DATA_FOLDER_EDIT = 10;  // handled, though the template has no such control
constexpr int COPY_CHECK = 777;
constexpr int HELP_TOPIC = 85;

// Set by "Use Default", cleared by "Change".
int g_use_default = 0;

void repaint_main_frame() {
    if (g_main_window) SendMessageA(static_cast<HWND>(g_main_window), WM_NCPAINT, 1, 0);
}

void start_help_viewer(const char* topic) {
    char command[FOLDER_PATH_SIZE + 64];
    if (help_viewer_command_line(topic, command, sizeof command)) start_child_program(command);
}

void close_dialog(HWND dialog, INT_PTR result) {
    g_changef_open = 0;
    EndDialog(dialog, result);
    repaint_main_frame();
}

void save(HWND dialog) {
    char base[260] = "";
    char data_folder[262] = "";
    GetDlgItemTextA(dialog, BASE_EDIT, base, sizeof base);
    GetDlgItemTextA(dialog, DATA_FOLDER_EDIT, data_folder, sizeof data_folder);
    int copy = IsDlgButtonChecked(dialog, COPY_CHECK) == BST_CHECKED ? 1 : 0;
    if (save_changed_folders(dialog, base, data_folder, g_use_default, copy)) close_dialog(dialog, 1);
}

}  // namespace

void browse_for_folder(HWND dialog, int control) {
    BROWSEINFOA info = {};
    info.hwndOwner = dialog;
    info.lpszTitle = "IMPORTANT:\nYou must choose a folder you have permission to write to!";
    info.ulFlags = BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
    // The new dialog style needs COM on this thread.
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    LPITEMIDLIST items = SHBrowseForFolderA(&info);
    if (!items) {
        if (SUCCEEDED(com)) CoUninitialize();
        return;
    }
    char path[MAX_PATH + 2] = "";
    if (SHGetPathFromIDListA(items, path)) {
        std::size_t n = std::strlen(path);
        if (n > 0 && path[n - 1] != '\\') {
            path[n] = '\\';
            path[n + 1] = '\0';
        }
        SetDlgItemTextA(dialog, control, path);
    }
    CoTaskMemFree(items);
    if (SUCCEEDED(com)) CoUninitialize();
}

INT_PTR CALLBACK changef_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        center_window(dialog);
        g_changef_open = 1;
        g_use_default = 0;
        SetDlgItemTextA(dialog, DATA_FOLDER_EDIT, g_data_folder);
        SetDlgItemTextA(dialog, BASE_EDIT, g_base_folder);
        SendDlgItemMessageA(dialog, BASE_EDIT, EM_LIMITTEXT, 259, 0);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case 1: save(dialog); return TRUE;
        case IDCANCEL: close_dialog(dialog, 0); return TRUE;  // Cancel (2) and the close box
        case 3: show_help_topic(dialog, g_help_file, HTML_HELP_CONTEXT_COMMAND, HELP_TOPIC); return TRUE;
        case 103:
            browse_for_folder(dialog, BASE_EDIT);
            g_use_default = 0;
            return TRUE;
        case 203:
            SetDlgItemTextA(dialog, BASE_EDIT, g_default_base_folder);
            g_use_default = 1;
            return TRUE;
        case 101: browse_for_folder(dialog, DATA_FOLDER_EDIT); return TRUE;
        case 201: SetDlgItemTextA(dialog, DATA_FOLDER_EDIT, g_startup_data_folder); return TRUE;
        case 555: start_help_viewer("Copying Tolvern Folders"); return TRUE;
        case 556: start_help_viewer("Changing The Tolvern Folder's Base"); return TRUE;
        default: return FALSE;
        }
    case WM_MOVE: repaint_main_frame(); return FALSE;
    case WM_DESTROY: g_changef_open = 0; return FALSE;
    default: return FALSE;
    }
}

std::intptr_t show_changef_dialog(void* instance, WindowHandle owner) {
    return DialogBoxParamA(static_cast<HINSTANCE>(instance), "changef", static_cast<HWND>(owner), changef_dialog_proc,
                           0);
}
