// Headless file system: real files through the standard library; pauses are recorded, not waited.
#include "platform/file_system.h"
#include "platform/headless/file_system_log.h"

#include <cctype>
#include <filesystem>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

unsigned g_slept = 0;

bool same_letter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Wildcard match with '*' and '?', letter case ignored, as the Windows file search does.
bool matches_pattern(const char* name, const char* pattern) {
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && same_letter(*pattern, *name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

}  // namespace

int platform_copy_file(const char* from, const char* to, int fail_if_exists) {
    if (!from || !to) return 0;
    std::error_code error;
    if (!fs::is_regular_file(from, error)) return 0;
    if (fs::exists(to, error)) {
        if (fail_if_exists || fs::equivalent(from, to, error)) return 0;
        // Some standard libraries refuse to overwrite through copy_file, so the old file goes first.
        if (!fs::remove(to, error) || error) return 0;
    }
    fs::copy_file(from, to, error);
    return error ? 0 : 1;
}

int platform_delete_file(const char* path) {
    if (!path) return 0;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return 0;
    return fs::remove(path, error) && !error ? 1 : 0;
}

int platform_list_matching_files(const char* folder, const char* pattern, FileVisitor visit, void* context) {
    if (!folder || !pattern) return 0;
    std::error_code error;
    fs::directory_iterator it(folder[0] ? fs::path(folder) : fs::path("."), error);
    if (error) return 0;
    int count = 0;
    for (const fs::directory_entry& entry : it) {
        if (!entry.is_regular_file(error)) continue;
        std::string name = entry.path().filename().string();
        if (!matches_pattern(name.c_str(), pattern)) continue;
        if (visit) visit(name.c_str(), context);
        ++count;
    }
    return count;
}

void platform_sleep(unsigned milliseconds) { g_slept += milliseconds; }

unsigned slept_milliseconds() { return g_slept; }
void clear_slept_milliseconds() { g_slept = 0; }

namespace {
int g_failing_replaces = 0;
int g_failing_flushes = 0;
}  // namespace

void fail_next_file_replaces(int count) { g_failing_replaces = count; }
void fail_next_disk_flushes(int count) { g_failing_flushes = count; }

int platform_flush_file_to_disk(const char* path) {
    if (!path) return 0;
    if (g_failing_flushes > 0) {
        --g_failing_flushes;
        return 0;
    }
#ifdef _WIN32
    int fd = _open(path, _O_RDWR | _O_BINARY);
    if (fd < 0) return 0;
    int ok = _commit(fd) == 0;
    _close(fd);
#else
    int fd = open(path, O_RDWR);
    if (fd < 0) return 0;
    int ok = fsync(fd) == 0;
    close(fd);
#endif
    return ok ? 1 : 0;
}

int platform_replace_file(const char* from, const char* to) {
    if (!from || !to) return 0;
    if (g_failing_replaces > 0) {
        --g_failing_replaces;
        return 0;
    }
    std::error_code error;
    if (!fs::is_regular_file(from, error)) return 0;
    fs::rename(from, to, error);
    return error ? 0 : 1;
}

int platform_create_folder(const char* path) {
    if (!path || !path[0]) return 0;
    std::string folder = path;
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    std::error_code error;
    fs::create_directory(folder, error);
    return fs::is_directory(folder, error) ? 1 : 0;
}
