// The calculator's data folder, help system and window height by Windows version.
#include "distribution_calculator/calculator_system.h"

#include "common/helpers/folder_path.h"
#include "common/helpers/text_copy.h"
#include "common/helpers/version_tests.h"
#include "platform/file_system.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/os_version.h"
#include "platform/registry.h"
#include "platform/shell_folders.h"
#include "plotters/plotter_folders.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* BASE_KEY = "Software\\Tolvern Software\\Qarv\\Base";
constexpr unsigned HTML_HELP_CONTEXT = 15;
constexpr unsigned HTML_HELP_DISPLAY_TOPIC = 0;

bool is_windows_95_or_98() { return is_windows_95() || is_windows_98(); }

// Makes the folder (ending with its separator) and the folder it is in; false when it is not there afterwards.
bool make_folder_and_parent(const char* folder) {
    char parent[320];
    copy_text(parent, sizeof parent, folder);
    std::size_t n = std::strlen(parent);
    while (n > 0 && (parent[n - 1] == '\\' || parent[n - 1] == '/')) parent[--n] = '\0';
    while (n > 0 && parent[n - 1] != '\\' && parent[n - 1] != '/') parent[--n] = '\0';
    return (n == 0 || platform_create_folder(parent)) && platform_create_folder(folder);
}

bool file_is_there(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    std::fclose(file);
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
    // The plotters' folder without "Base": where the planner keeps colors.dat, made for rule72t.dat.
    if (find_plotter_data_folder(out, size) && make_folder_and_parent(out)) return;
    copy_text(out, size, program_folder ? program_folder : "");
}

int calculator_window_height(int panel_height) { return panel_height + (is_windows_95_or_98() ? 40 : 50); }

void show_calculator_help(WindowHandle owner, const char* program_folder, unsigned command, int topic) {
    const bool older = is_windows_95_or_98();
    char path[300];
    std::snprintf(path, sizeof path, "%s%s", program_folder ? program_folder : "", older ? "rule.hlp" : "rule.chm");
    if (!file_is_there(path)) {
        char text[340];
        std::snprintf(text, sizeof text, "Cannot find %s.", path);
        platform_show_classic_message_box(owner, text, HELP_FILE_ERROR_CAPTION,
                                          BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        return;
    }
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
