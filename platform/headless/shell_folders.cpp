// Headless shell folders: the documents and local application-data folders a test set, the host's separator
// and current directory.
#include "platform/shell_folders.h"
#include "platform/headless/shell_folders_setting.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {
std::string& documents_folder() {
    static std::string folder;
    return folder;
}

std::string& local_app_data_folder() {
    static std::string folder;
    return folder;
}

int copy_out(const std::string& text, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    if (text.size() + 1 > size) {
        out[0] = '\0';
        return 0;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 1;
}

int give_folder(const std::string& folder, char* out, std::size_t size) {
    if (folder.empty()) {
        if (out && size) out[0] = '\0';
        return 0;
    }
    return copy_out(folder, out, size);
}
}  // namespace

void set_documents_folder(const std::string& path) { documents_folder() = path; }

void set_local_app_data_folder(const std::string& path) { local_app_data_folder() = path; }

int platform_documents_folder(char* out, std::size_t size) { return give_folder(documents_folder(), out, size); }

int platform_local_app_data_folder(char* out, std::size_t size) {
    return give_folder(local_app_data_folder(), out, size);
}

char platform_path_separator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

int platform_current_folder(char* out, std::size_t size) {
    std::error_code error;
    std::string current = std::filesystem::current_path(error).string();
    if (error) {
        if (out && size) out[0] = '\0';
        return 0;
    }
    return copy_out(current, out, size);
}

int platform_set_current_folder(const char* path) {
    if (!path || !path[0]) return 0;
    std::error_code error;
    std::filesystem::current_path(path, error);
    return error ? 0 : 1;
}
