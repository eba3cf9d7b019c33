// Win32 file system: CopyFileA, DeleteFileA, FindFirstFileA and Sleep.
#include "platform/file_system.h"

#include <windows.h>

#include <cstdio>

int platform_copy_file(const char* from, const char* to, int fail_if_exists) {
    return CopyFileA(from, to, fail_if_exists ? TRUE : FALSE) ? 1 : 0;
}

int platform_delete_file(const char* path) { return DeleteFileA(path) ? 1 : 0; }

int platform_list_matching_files(const char* folder, const char* pattern, FileVisitor visit, void* context) {
    char search[MAX_PATH + 8];
    int n = std::snprintf(search, sizeof search, "%s%s", folder ? folder : "", pattern ? pattern : "");
    if (n < 0 || n >= static_cast<int>(sizeof search)) return 0;
    WIN32_FIND_DATAA found;
    HANDLE search_handle = FindFirstFileA(search, &found);
    if (search_handle == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (visit) visit(found.cFileName, context);
        ++count;
    } while (FindNextFileA(search_handle, &found));
    FindClose(search_handle);
    return count;
}

void platform_sleep(unsigned milliseconds) { Sleep(milliseconds); }

int platform_flush_file_to_disk(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    BOOL ok = FlushFileBuffers(file);
    CloseHandle(file);
    return ok ? 1 : 0;
}

int platform_replace_file(const char* from, const char* to) {
    // A rename within one folder is atomic; write-through returns only once the change is on the disk.
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 1 : 0;
}

int platform_create_folder(const char* path) {
    if (!path || !path[0]) return 0;
    char folder[MAX_PATH + 8];
    int n = std::snprintf(folder, sizeof folder, "%s", path);
    if (n < 0 || n >= static_cast<int>(sizeof folder)) return 0;
    while (n > 3 && (folder[n - 1] == '\\' || folder[n - 1] == '/')) folder[--n] = '\0';
    if (CreateDirectoryA(folder, nullptr)) return 1;
    DWORD attributes = GetFileAttributesA(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}
