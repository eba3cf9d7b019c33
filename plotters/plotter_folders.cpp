// The folder the plotters read their files from.
#include "plotters/plotter_folders.h"

#include "common/helpers/folder_path.h"
#include "platform/registry.h"
#include "platform/shell_folders.h"

#include <cstdio>

namespace {
constexpr const char* BASE_KEY = "Software\\Tolvern Software\\Qarv\\Base";
}

int find_plotter_data_folder(char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    if (platform_registry_read_string(BASE_KEY, "Base", out, size) && out[0]) {
        ensure_trailing_separator(out, size);
        return 1;
    }
    char documents[264];
    if (!platform_documents_folder(documents, sizeof documents) || !documents[0]) return 0;
    ensure_trailing_separator(documents, sizeof documents);
    const char separator = platform_path_separator();
    std::snprintf(out, size, "%sKQSoftware%ckqvault%c", documents, separator, separator);
    return 1;
}
