// The planner's command line: the switch words it searches for and the scenario path it may carry.
#include "planner/model/command_line_switches.h"

#include "planner/model/run_state.h"
#include "common/helpers/debug_trace.h"
#include "planner/model/display_state.h"

#include <cstring>

std::int32_t g_open_in_current_folder = 0;
std::int32_t g_rmd_not_strict = 0;
std::int32_t g_random_summary = 1;
std::int32_t g_reports_without_recalc = 0;
std::int32_t g_rpreview = 0;

int command_line_has_word(const char* command_line, const char* word) {
    return command_line && word && std::strstr(command_line, word) ? 1 : 0;
}

void read_command_line_switches(const char* line) {
    g_debug_log_enabled = command_line_has_word(line, "DUMPIT");
    if (command_line_has_word(line, "NOQAR")) g_no_recalc = 1;
    if (command_line_has_word(line, "QDEBUG")) g_short_run = 1;
    g_transfer_sort_key = static_cast<int16_t>(command_line_has_word(line, "OTRANS"));
    if (command_line_has_word(line, "transferfirst")) g_transfers_first = 0;
    if (command_line_has_word(line, "QMODE")) g_open_in_current_folder = 1;
    if (command_line_has_word(line, "LIGHTER")) g_lighten_colours = 0;
    if (command_line_has_word(line, "RMNOTSTRICT")) g_rmd_not_strict = 1;
    if (command_line_has_word(line, "SUMMARY")) g_random_summary = 0;
    if (command_line_has_word(line, "GRAY")) g_colour_scheme = 1;
    if (command_line_has_word(line, "DARKYELLOW")) g_colour_scheme = 0;
    if (command_line_has_word(line, "RANDOMREPORTS")) g_reports_without_recalc = 1;
    if (command_line_has_word(line, "RPREVIEW")) g_rpreview = 1;
}

int command_line_names_scenario(const char* line) {
    static const char* const forms[] = {".qar",  ".QaR",  ".qar1", ".qar2", ".qar3", ".qar4",
                                        ".qar5", ".qar6", ".qar7", ".qar8", ".qar9", ".qar10",
                                        ".QAr",  ".qaR",  ".QAR",  ".qAr"};
    for (const char* form : forms)
        if (command_line_has_word(line, form)) return 1;
    return 0;
}

int scenario_path_from_command_line(const char* line, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    if (!line) return 1;
    const char* start = line;
    std::size_t length = std::strlen(line);
    if (line[0] == '"') {
        start = line + 1;
        length = length >= 2 ? length - 2 : 0;
    }
    if (length >= size) return 0;
    std::memcpy(out, start, length);
    out[length] = '\0';
    return 1;
}
