// The planner's command line: the switch words it searches for and the scenario path it may carry.
#pragma once
#include <cstddef>
#include <cstdint>

// Flags the switch words set (defaults in brackets). g_lighten_colours and g_colour_scheme live with the
// display state.
// DUMPIT sets g_debug_log_enabled (debug_trace.h), NOQAR g_no_recalc and QDEBUG g_short_run (the run state),
// OTRANS g_transfer_sort_key and transferfirst g_transfers_first (the event order).
extern std::int32_t g_open_in_current_folder;   // QMODE [0]: tab-file dialogs start in the current folder
extern std::int32_t g_rmd_not_strict;           // RMNOTSTRICT [0]
extern std::int32_t g_random_summary;           // SUMMARY clears it [1]
extern std::int32_t g_reports_without_recalc;   // RANDOMREPORTS [0]
extern std::int32_t g_rpreview;                 // RPREVIEW [0]

// Searches the whole line, case-sensitively, for each switch word as a substring and sets its flag. Flags of
// words not found keep their values, except DUMPIT and OTRANS, which are set to 0 when absent. "Euro" and
// "REVERT" are not tested here (see command_line_has_word).
void read_command_line_switches(const char* command_line);

// 1 when the word stands anywhere in the line (used for "Euro" and "REVERT" where they act).
int command_line_has_word(const char* command_line, const char* word);

// 1 when the line holds one of the scenario substrings (".qar", ".QaR", ... , ".qAr").
int command_line_names_scenario(const char* command_line);

// The scenario path the line carries: a line that begins with a double quote loses its first and last
// character; any other line is taken whole (switch words included). Returns 1 with the path in out; 0 with
// out empty when the path does not fit in size-1 characters.
int scenario_path_from_command_line(const char* command_line, char* out, std::size_t size);
