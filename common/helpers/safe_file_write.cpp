// Replacing a file without ever leaving it half written: a temporary file beside it, flushed, then swapped in.
#include "common/helpers/safe_file_write.h"

#include "platform/file_system.h"

#include <cstdio>
#include <cstring>

namespace {
// Room for the longest path the planner keeps (264) and the temporary suffix.
constexpr std::size_t TEMP_PATH_SIZE = 280;

int temp_path_of(char (&temp)[TEMP_PATH_SIZE], const char* path) {
    int n = std::snprintf(temp, sizeof temp, "%s%s", path, SAFE_WRITE_SUFFIX);
    return n >= 0 && n < static_cast<int>(sizeof temp);
}
}  // namespace

int write_file_safely(const char* path, const void* data, std::size_t size, int text_mode) {
    if (!path || !path[0] || (size > 0 && !data)) return 0;
    char temp[TEMP_PATH_SIZE];
    if (!temp_path_of(temp, path)) return 0;

    std::FILE* file = std::fopen(temp, text_mode ? "w" : "wb");
    if (!file) return 0;
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    ok = std::fflush(file) == 0 && ok;
    ok = !std::ferror(file) && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && platform_flush_file_to_disk(temp);
    ok = ok && platform_replace_file(temp, path);
    if (!ok) {
        std::remove(temp);
        return 0;
    }
    return 1;
}

int is_safe_write_temp(const char* path) {
    if (!path) return 0;
    std::size_t n = std::strlen(path);
    std::size_t suffix = std::strlen(SAFE_WRITE_SUFFIX);
    return n >= suffix && std::strcmp(path + n - suffix, SAFE_WRITE_SUFFIX) == 0 ? 1 : 0;
}

int remove_stale_safe_write(const char* path) {
    if (!path || !path[0]) return 0;
    char temp[TEMP_PATH_SIZE];
    if (!temp_path_of(temp, path)) return 0;
    return std::remove(temp) == 0 ? 1 : 0;
}

int file_can_be_updated(const char* path) {
    if (!path || !path[0]) return 0;
    std::FILE* file = std::fopen(path, "r+b");
    if (!file) return 0;
    std::fclose(file);
    return 1;
}

int file_exists_for_reading(const char* path) {
    if (!path || !path[0]) return 0;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return 0;
    std::fclose(file);
    return 1;
}
