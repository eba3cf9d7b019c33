// The calculator's data folder, help system and window height by Windows version.
#include "distribution_calculator/calculator_system.h"

#include "common/helpers/folder_path.h"
#include "common/helpers/text_copy.h"
#include "common/helpers/version_tests.h"
#include "platform/file_system.h"
#include "platform/help.h"
#include "platform/os_version.h"
#include "platform/registry.h"
#include "platform/shell_folders.h"

#include <cstdio>

namespace {

constexpr const char* BASE_KEY = "Software\\Tolvern Software\\Qarv\\Base";
constexpr unsigned HTML_HELP_CONTEXT = 15;
constexpr unsigned HTML_HELP_DISPLAY_TOPIC = 0;

bool is_windows_95_or_98() { return is_windows_95() || is_windows_98(); }

// Windows NT 5.1 (XP) or any later NT version; newer systems fail the exact version tests, so this compares.
bool is_nt_from_xp_on() {
    OsVersionRecord v{};
    if (!platform_read_os_version(1, &v) && !platform_read_os_version(0, &v)) return false;
    return v.platform_id == OS_PLATFORM_NT && (v.major > 5 || (v.major == 5 && v.minor >= 1));
}

// The local application-data folder's "KQSoftware\kqvault\", made a level at a time; false when it cannot be.
bool local_vault_folder(char* out, std::size_t size) {
    char folder[280];
    if (!platform_local_app_data_folder(folder, sizeof folder) || !folder[0]) return false;
    if (!ensure_trailing_separator(folder, sizeof folder)) return false;
    char software[300], vault[320];
    if (!join_folder_path(software, folder, "KQSoftware") || !join_folder_path(vault, folder, "KQSoftware\\kqvault"))
        return false;
    if (!platform_create_folder(software) || !platform_create_folder(vault)) return false;
    if (!ensure_trailing_separator(vault, sizeof vault)) return false;
    copy_text(out, size, vault);
    return true;
}

}  // namespace

void find_calculator_data_folder(const char* program_folder, char* out, std::size_t size) {
    if (!out || size == 0) return;
    out[0] = '\0';
    if (platform_registry_read_string(BASE_KEY, "Base", out, size) && out[0]) {
        ensure_trailing_separator(out, size);
        return;
    }
    if (is_nt_from_xp_on() && local_vault_folder(out, size)) return;
    copy_text(out, size, program_folder ? program_folder : "");
}

int calculator_window_height(int panel_height) { return panel_height + (is_windows_95_or_98() ? 40 : 50); }

void show_calculator_help(WindowHandle owner, const char* program_folder, unsigned command, int topic) {
    const bool older = is_windows_95_or_98();
    char path[300];
    std::snprintf(path, sizeof path, "%s%s", program_folder ? program_folder : "", older ? "rule.hlp" : "rule.chm");
    const auto data = static_cast<std::uintptr_t>(topic);
    if (older) {
        platform_win_help(owner, path, command, data);
        return;
    }
    unsigned html = command;
    if (command == WINHELP_CONTEXT_COMMAND) html = HTML_HELP_CONTEXT;
    else if (command == WINHELP_CONTENTS_COMMAND) html = HTML_HELP_DISPLAY_TOPIC;
    platform_html_help(owner, path, html, data);
}
