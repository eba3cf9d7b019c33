// The agreement and readme viewer shown at the first start: I Agree lets the planner start, Cancel ends it.
#include "common/helpers/folders.h"
#include "common/helpers/help_topic.h"
#include "planner/host/main_window_state.h"
#include "planner/host/menu_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/settings_files.h"
#include "planner/host/shell_dialogs.h"
#include "planner/model/startup_state.h"
#include "planner/model/temp_files.h"
#include "common/helpers/window_centring.h"
#include "platform/program_launch.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int AGREE_BUTTON = 101;
constexpr int TEXT_LIST = 103;
constexpr int HELP_BUTTON = 104;
constexpr int README_BUTTON = 105;
constexpr int LICENSE_BUTTON = 106;

// Fills the list with the file's lines (each cut at 80 characters); returns 0 when the file cannot be read.
int show_file_lines(HWND dialog, const char* folder, const char* name, int max_lines) {
    HWND list = GetDlgItem(dialog, TEXT_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    char path[FOLDER_PATH_SIZE];
    join_path(path, folder, name);
    std::FILE* file = std::fopen(path, "r");
    if (!file) return 0;
    char line[82];
    for (int n = 0; (max_lines <= 0 || n < max_lines) && std::fgets(line, sizeof line, file); ++n) {
        std::size_t length = std::strlen(line);
        if (length && line[length - 1] == '\n') {
            line[length - 1] = '\0';
        } else if (length == sizeof line - 1) {
            // The rest of an over-long line is dropped.
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
        }
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    std::fclose(file);
    return 1;
}

void show_readme(HWND dialog) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_program_folder, "readme.txt");
    const char* editors[] = {"notepad", "wordpad", "winword"};
    for (const char* editor : editors) {
        char line[FOLDER_PATH_SIZE + 16];
        std::snprintf(line, sizeof line, "%s \"%s\"", editor, path);
        if (platform_start_program(line) > 32) return;
    }
    show_file_lines(dialog, g_data_folder, "readme.txt", 0);
}

void close_dialog(HWND dialog, INT_PTR result) {
    g_agreement_dialog_open = 0;
    g_agreement_dialog_window = nullptr;
    if (g_main_window) SendMessageA(static_cast<HWND>(g_main_window), WM_NCPAINT, 1, 0);
    EndDialog(dialog, result);
}

INT_PTR CALLBACK agreement_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        center_window(dialog);
        g_agreement_dialog_open = 1;
        g_agreement_dialog_window = dialog;
        show_file_lines(dialog, g_program_folder, "nlicense.txt", 94);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case AGREE_BUTTON:
            g_agreement_state = 1;
            if (g_recent_list_loaded) enable_scenario_menus();
            write_finance_dat(1);
            close_dialog(dialog, AGREE_BUTTON);
            return TRUE;
        case IDCANCEL:
            g_agreement_state = 2;
            delete_temporary_files();
            PostQuitMessage(0);
            close_dialog(dialog, IDCANCEL);
            return TRUE;
        case README_BUTTON: show_readme(dialog); return TRUE;
        case HELP_BUTTON: show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, 768); return TRUE;
        case LICENSE_BUTTON: show_file_lines(dialog, g_data_folder, "nlicense.txt", 0); return TRUE;
        default: return FALSE;
        }
    case WM_MOVE:
        if (g_main_window) SendMessageA(static_cast<HWND>(g_main_window), WM_NCPAINT, 1, 0);
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

std::intptr_t show_agreement_dialog(void* instance, WindowHandle owner) {
    return DialogBoxParamA(static_cast<HINSTANCE>(instance), "kqlicense", static_cast<HWND>(owner),
                           agreement_dialog_proc, 0);
}
