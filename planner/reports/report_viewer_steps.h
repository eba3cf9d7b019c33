// The Reports viewer's portable steps (templates reportschedule and reportschedule1): opening with the report's
// open step, its title and its list; Print; the selected year's breakdown of the accounts incoming/outgoing
// report; the help topic; closing. The Windows procedure and the headless driver both call them.
#pragma once
#include "common/helpers/dialog_table.h"

#include <cstddef>
#include <cstdint>

constexpr int VIEWER_LABEL = 3;
constexpr int VIEWER_SELECTED_FIELD = 4;
constexpr int VIEWER_PRINT_BUTTON = 112;
constexpr int VIEWER_HELP_BUTTON = 555;
// The command the viewer answers by printing the breakdown of the row whose first cell field 4 shows (the
// Windows viewer sends it on a right click on the label column of the accounts incoming/outgoing report).
constexpr int VIEWER_BREAKDOWN_COMMAND = 0x7F02;
// Graph: the chosen columns as the report-columns graph on a tab of their own.
constexpr int VIEWER_GRAPH_BUTTON = 113;
// The commands of a click (1000 + column) and a Ctrl+click (2000 + column) on a column's heading.
constexpr int VIEWER_HEADING_CLICK = 1000;
constexpr int VIEWER_HEADING_CTRL_CLICK = 2000;

// Marks the viewer open on `dialog` and runs the report's open step; writes the window title into title.
void start_report_viewer(WindowHandle dialog, char* title, std::size_t size);

// After the list was loaded at an opening or a refresh: a report-columns graph that was shown takes its
// columns from the list again.
void after_report_viewer_load();

// Print: the report's printer pages, then the print job; the one-account reports print the pages of their
// open with the main window as owner.
void print_shown_report(WindowHandle dialog);

// 1 when the report has a selected-year breakdown (the accounts incoming/outgoing report, not by groups).
int report_has_year_breakdown(std::int32_t report);
// The breakdown of the row labelled `label` (an age or year followed by "-I" or "-O"): its two pages by
// account type and by group written, g_breakdown_year set from the label, printed with the incoming (9) or
// outgoing (10) layout. Returns what the print job returned; 0 when the pages could not be written.
int print_selected_year_breakdown(WindowHandle owner, const char* label);

// Closing: the report-columns graph and its tab gone (the run's figures back), the viewer's open flag,
// window, print code, report id and the cash-flow wording cleared.
void close_report_viewer_state();
// Closing by the close box also lets the next load record its width as a first layout's.
void close_report_viewer_by_close_box();

// Opening fills the label 3 and the field 4 (the first row's first cell); OK and Escape close with 1; the
// record lists the title, the column titles and each row, cells tab-joined.
extern const DialogSteps REPORT_VIEWER_STEPS;
