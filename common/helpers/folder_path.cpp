// Paths under a folder written the planner's way ("scenarios\temp11.qar") on any platform.
#include "common/helpers/folder_path.h"

#include "platform/shell_folders.h"

#include <cstring>
#include <string>

int join_folder_path(char* destination, std::size_t size, const char* folder, const char* relative) {
    if (!destination || size == 0) return 0;
    std::string joined = folder ? folder : "";
    char separator = platform_path_separator();
    for (const char* c = relative ? relative : ""; *c; ++c) joined += (*c == '\\') ? separator : *c;
    std::size_t n = joined.size();
    int whole = 1;
    if (n > size - 1) {
        n = size - 1;
        whole = 0;
    }
    std::memcpy(destination, joined.data(), n);
    destination[n] = '\0';
    return whole;
}

int ensure_trailing_separator(char* path, std::size_t size) {
    if (!path || size == 0) return 0;
    std::size_t n = std::strlen(path);
    if (n == 0 || path[n - 1] == '\\' || path[n - 1] == '/') return 1;
    if (n + 1 >= size) return 0;
    path[n] = platform_path_separator();
    path[n + 1] = '\0';
    return 1;
}

const char* file_name_of(const char* path) {
    if (!path) return "";
    const char* name = path;
    for (const char* c = path; *c; ++c)
        if (*c == '\\' || *c == '/') name = c + 1;
    return name;
}
