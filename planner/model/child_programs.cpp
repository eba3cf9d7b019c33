// The command lines with which the planner starts the other programs, and starting them.
#include "planner/model/child_programs.h"

#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/startup_state.h"
#include "common/helpers/text_copy.h"
#include "platform/program_launch.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

int format_line(char* out, std::size_t size, const char* format, ...) {
    if (!out || size == 0) return 0;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(out, size, format, args);
    va_end(args);
    if (n < 0 || static_cast<std::size_t>(n) >= size) {
        out[0] = '\0';
        return 0;
    }
    return 1;
}

}  // namespace

int graph_viewer_command_line(const char* program, int with_years, const char* extra, char* out,
                              std::size_t size) {
    char plot_file[FOLDER_PATH_SIZE];
    join_path(plot_file, g_data_folder, g_plot_file_name);
    if (with_years)
        return format_line(out, size, "\"%s%s\" \"%s\" %s year-%1d %4d%s", g_program_folder, program, plot_file,
                           g_currency_name, static_cast<int>(g_birthday_ahead), static_cast<int>(g_birth_year),
                           extra ? extra : "");
    return format_line(out, size, "\"%s%s\" \"%s\" %s%s", g_program_folder, program, plot_file, g_currency_name,
                       extra ? extra : "");
}

int rule72_command_line(char* out, std::size_t size) {
    return format_line(out, size, "\"%skqrule12.exe\" %s", g_program_folder, g_currency_name);
}

int help_viewer_command_line(const char* topic, char* out, std::size_t size) {
    return format_line(out, size, "\"%skqviewer.exe\" #%s", g_program_folder, topic ? topic : "");
}

void start_help_viewer_topic(const char* topic) {
    char line[600];
    if (help_viewer_command_line(topic, line, sizeof line)) start_child_program(line);
}

int explorer_command_line(const char* folder, char* out, std::size_t size) {
    return format_line(out, size, "explorer.exe \"%s\"", folder ? folder : "");
}

int schedule_printer_command_line(char* out, std::size_t size) {
    char schedule[FOLDER_PATH_SIZE];
    join_path(schedule, g_data_folder, "plotter.dat");
    return format_line(out, size, "\"%splotter.exe\" \"%s\"", g_program_folder, schedule);
}

int program_of_command_line(const char* command_line, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    const char* p = command_line ? command_line : "";
    while (*p == ' ') ++p;
    const char* end = nullptr;
    if (*p == '"') {
        ++p;
        end = std::strchr(p, '"');
    } else {
        end = std::strchr(p, ' ');
    }
    std::size_t n = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
    if (n == 0 || n >= size) return 0;
    std::memcpy(out, p, n);
    out[n] = '\0';
    return 1;
}

namespace {

// 1 for a started program; a failed start gets the message that names the program.
int started_or_named(int result, const char* command_line) {
    if (result > 31) return 1;
    char program[FOLDER_PATH_SIZE];
    if (!program_of_command_line(command_line, program, sizeof program)) copy_text(program, command_line);
    char text[2 * FOLDER_PATH_SIZE + 64];
    bool not_there = result == START_FILE_NOT_FOUND || result == START_PATH_NOT_FOUND;
    std::snprintf(text, sizeof text, "The program %s could not be %s.\n%s", file_name_of(program),
                  not_there ? "found" : "started", program);
    show_message_box(main_window_handle(), text, "Execution Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
}

}  // namespace

int start_child_program(const char* command_line) {
    return started_or_named(platform_start_program(command_line), command_line);
}

int start_minimized_child_program(const char* command_line) {
    return started_or_named(platform_start_minimized_program(command_line), command_line);
}
