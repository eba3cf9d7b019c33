// The sink of every result line of a run and of every line of the scenario description.
#pragma once
#include "planner/engine/run_ages.h"
#include "platform/result_sink.h"
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr std::size_t RESULT_LINE_SIZE = 1024;   // the longest line a sink handles, its end included
constexpr int RESULT_LINE_TABLE_SIZE = 6000;     // Results lines that keep the event they came from
// Event indexes of lines that explain no event.
constexpr int32_t LINE_OF_DRIVER = -1;           // the yearly net-worth block and the driver's own lines
constexpr int32_t LINE_OF_SETUP = 0;             // lines of the run set-up
constexpr int32_t LINE_OF_INITIAL_RATES = 7000;  // the initial tax, dividend-tax and inflation lines
constexpr int32_t LINE_OF_RATE_STATISTICS = 8000;

// Detail switches, derived from ScenarioOptions.detail_level on every line: levels 1 and 2 are summary mode
// (2 with summary detail), levels 3 and 4 full detail; level 4 also turns on the yearly summary and the
// detailed lines.
extern int32_t g_summary_mode;
extern int32_t g_summary_detail;
extern int32_t g_full_detail;
extern int32_t g_yearly_summary;
extern int32_t g_detailed_lines;
// Block flags set by the writers of lines: the year end's "Summary:" block, its "End Of Year Account Summary:"
// block and the driver's yearly net-worth block. g_account_summary asks for the account summary.
extern int32_t g_in_summary_block;
extern int32_t g_in_account_summary_block;
extern int32_t g_in_net_worth_block;
extern int32_t g_account_summary;

extern int32_t g_result_line_count;   // lines added to the Results list since the run began
extern int32_t g_result_line_event[RESULT_LINE_TABLE_SIZE];  // event index behind each Results line
extern int32_t g_first_line_of_age[AGE_TABLE_SIZE];          // first Results line of each whole age
extern int32_t g_event_list_line_count;   // lines added to the Scenario pane's list
extern int32_t g_suppress_result_lines;   // while set both sinks drop every line
extern int32_t g_print_selected_events;   // the printed description holds the current scenario group only

// Applies the detail level and sends text to the Results list (mode 0, control_id RESULTS_LIST_CONTROL, 101) or another list box
// of window, or to file (other modes). In today's-money mode the amounts are rewritten on a copy of the line,
// so text is never changed. A line that contains ten consecutive blanks is a detail line, one that begins
// with "??" a paragraph break, one that contains "------" a rule for printed output. Returns 0.
int32_t emit_result_line(int32_t mode, std::FILE* file, WindowHandle window, int32_t control_id,
                         const char* text, int32_t event_index);

// Whether emit_result_line would pass on a line it were given now: the same detail, block, suppression and
// report-age rules (detail_line: the line holds ten consecutive blanks). A writer asks first and builds no line
// the sink would drop. Not for "??" marker lines, which reach a file even when dropped.
bool result_line_wanted(int32_t mode, const std::FILE* file, bool detail_line);

// The sink of the scenario description: mode 0 adds the line to the Scenario pane's list and returns its item
// index; other modes write it to file with the group marker of the event's head line. Returns 0 then.
int32_t emit_event_list_line(int32_t mode, std::FILE* file, WindowHandle window, const char* text,
                             int32_t event_index);

// Rewrites every money amount of text (the currency's money prefix followed by a number) in start-age money
// for the current age. size is the capacity of text; the rewritten line is cut to size-1 characters. A
// capital R that does not stand before a number (as in "Rate") is no amount, also with the rupee or rand.
void convert_line_to_todays_dollars(char* text, std::size_t size);

// The figure of a rate line into out: the rate as "%-<width>.<precision>f" in a field of field_size characters
// (cut to field_size-1), tidied as a field is, then a '%'. out takes NUMBER_TEXT_SIZE + 2 characters; returns
// the text's length.
std::size_t rate_percent_text(char* out, float rate, int precision, int width, std::size_t field_size);

// Derives the detail switches from ScenarioOptions.detail_level (0 is taken as 3 and stored back as 3).
void apply_detail_level();
