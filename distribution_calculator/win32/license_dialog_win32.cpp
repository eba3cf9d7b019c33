// The calculator's agreement and readme viewer.
#include "distribution_calculator/win32/license_dialog_win32.h"

#include "distribution_calculator/distribution_report.h"
#include "distribution_calculator/readme_editors.h"
#include "plotters/text_lines.h"

#include <shlobj.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int AGREE_BUTTON = 101;
constexpr int CANCEL_BUTTON = 102;
constexpr int TEXT_LIST = 103;
constexpr int README_BUTTON = 105;
constexpr int WHOLE_LICENSE_COMMAND = 106;
constexpr int OPENING_LINES = 94;
constexpr int LINE_CHARACTERS = 80;

const char* g_license_folder = "";

// Fills the list with the file's lines, each cut at 80 characters; at most max_lines (0: all). False when the
// file cannot be opened (the list is then empty).
bool list_file_lines(HWND dialog, const char* name, int max_lines) {
    HWND list = GetDlgItem(dialog, TEXT_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    char path[MAX_PATH + 20];
    std::snprintf(path, sizeof path, "%s%s", g_license_folder, name);
    std::FILE* file = std::fopen(path, "r");
    if (!file) return false;
    char line[LINE_CHARACTERS + 1];
    for (int n = 0; (max_lines <= 0 || n < max_lines) && read_text_line(file, line, sizeof line); ++n)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    std::fclose(file);
    return true;
}

// readme.txt of the data folder in Notepad, WordPad or Word, each by its full path; without any of them, in the
// list; a readme that cannot be read either is said so.
void show_readme(HWND dialog) {
    char windows[MAX_PATH] = {}, program_files[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, sizeof windows);
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, program_files)))
        program_files[0] = '\0';
    const char* search_path = std::getenv("PATH");
    char readme[MAX_PATH + 20];
    std::snprintf(readme, sizeof readme, "%sreadme.txt", g_license_folder);
    if (start_readme_editor(ReadmeEditorPlaces{windows, program_files, search_path ? search_path : ""}, readme) >= 0)
        return;
    if (list_file_lines(dialog, "readme.txt", 0)) return;
    char text[MAX_PATH + 64];
    std::snprintf(text, sizeof text, FILE_OPEN_ERROR_FORMAT, readme);
    MessageBoxA(dialog, text, FILE_OPEN_ERROR_CAPTION, MB_OK | MB_ICONERROR);
}

void centre_on_screen(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

INT_PTR CALLBACK calculator_license_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        g_license_folder = lparam ? reinterpret_cast<const char*>(lparam) : "";
        centre_on_screen(dialog);
        list_file_lines(dialog, "license.txt", OPENING_LINES);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case AGREE_BUTTON: EndDialog(dialog, 1); return TRUE;
        case CANCEL_BUTTON: case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case README_BUTTON: show_readme(dialog); return TRUE;
        case WHOLE_LICENSE_COMMAND: list_file_lines(dialog, "license.txt", 0); return TRUE;
        default: return FALSE;
        }
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
    case WM_MOVE:
        if (HWND owner = GetParent(dialog)) SendMessageA(owner, WM_NCPAINT, 1, 0);
        return FALSE;
    default: return FALSE;
    }
}
