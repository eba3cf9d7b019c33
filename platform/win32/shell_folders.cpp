// Win32 shell folders: SHGetFolderPathA for the documents and local application-data folders, and the current
// directory.
#include "platform/shell_folders.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>

namespace {
int shell_folder(int which, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    char path[MAX_PATH];
    if (FAILED(SHGetFolderPathA(nullptr, which, nullptr, SHGFP_TYPE_CURRENT, path))) return 0;
    std::size_t n = std::strlen(path);
    if (n + 1 > size) return 0;
    std::memcpy(out, path, n + 1);
    return 1;
}
}  // namespace

int platform_documents_folder(char* out, std::size_t size) { return shell_folder(CSIDL_PERSONAL, out, size); }

int platform_local_app_data_folder(char* out, std::size_t size) {
    return shell_folder(CSIDL_LOCAL_APPDATA, out, size);
}

char platform_path_separator() { return '\\'; }

int platform_current_folder(char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(size), out);
    if (n == 0 || n >= size) {
        out[0] = '\0';
        return 0;
    }
    return 1;
}

int platform_set_current_folder(const char* path) { return SetCurrentDirectoryA(path) ? 1 : 0; }
