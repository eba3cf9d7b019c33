// Win32 file dialogs: GetOpenFileNameA and GetSaveFileNameA in the explorer style.
#include "platform/file_dialog.h"

#include <windows.h>
#include <commdlg.h>

#include <cstring>

int platform_choose_file(WindowHandle owner, FileDialogRequest& request) {
    // The filter as the dialog wants it: pairs of texts, each ended by a NUL, the whole by a second NUL.
    char filter[1024];
    std::size_t at = 0;
    for (const char* const* item = request.filter; item && *item; ++item) {
        std::size_t n = std::strlen(*item);
        if (at + n + 2 > sizeof filter) break;
        std::memcpy(filter + at, *item, n + 1);
        at += n + 1;
    }
    filter[at] = '\0';
    if (at == 0) filter[1] = '\0';

    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = static_cast<HWND>(owner);
    ofn.lpstrFilter = filter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = request.path;
    ofn.nMaxFile = static_cast<DWORD>(request.path_size);
    ofn.lpstrFileTitle = request.file_title;
    ofn.nMaxFileTitle = static_cast<DWORD>(request.file_title ? request.file_title_size : 0);
    ofn.lpstrInitialDir = request.start_folder;
    ofn.lpstrTitle = request.title;
    ofn.lpstrDefExt = request.default_extension;
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY;
    if (!request.save) ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    if (!request.may_change_folder) ofn.Flags |= OFN_NOCHANGEDIR;
    BOOL chosen = request.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    return chosen ? 1 : 0;
}
