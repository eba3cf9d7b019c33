// Where the schedule printer finds its bitmaps, its log and its default schedule.
#include "schedule_printer/schedule_folders.h"

#include "common/helpers/text_copy.h"
#include "platform/registry.h"
#include "platform/shell_folders.h"

#include <cstring>

namespace {
constexpr const char* BASE_KEY = "Software\\Tolvern Software\\Qarv\\Base";
constexpr const char* BASE_VALUE = "Base";
constexpr const char* DEFAULT_BASE = "\\KQSoftware\\kqvault\\";
}  // namespace

void find_schedule_base(char* out, std::size_t size) {
    if (size == 0) return;
    out[0] = '\0';
    char folder[264] = "";
    if (!platform_registry_read_string(BASE_KEY, BASE_VALUE, folder, sizeof folder) || folder[0] == '\0') {
        if (!platform_documents_folder(folder, sizeof folder)) return;
        std::size_t n = std::strlen(folder);
        if (n > 0 && (folder[n - 1] == '\\' || folder[n - 1] == '/')) folder[n - 1] = '\0';
        if (std::strlen(folder) + std::strlen(DEFAULT_BASE) >= sizeof folder) return;
        std::strcat(folder, DEFAULT_BASE);
    }
    std::size_t n = std::strlen(folder);
    if (folder[n - 1] != '\\' && folder[n - 1] != '/' && n + 1 < sizeof folder) std::strcat(folder, "\\");
    copy_text(out, size, folder);
}
