// What the Results pane's buttons, clicks and double clicks do beside moving its list: the print-busy guard,
// "Edit inital values and run again", Help, the clicked line's text and the event behind a double-clicked line.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>

extern char g_results_click_text[30];   // the first 29 characters of the line last clicked

// While a print command runs the pane's commands and focus changes are swallowed (reported as handled).
bool results_pane_busy();

// "Edit inital values and run again" (102): the main window keeps this pane and runs Initial Values to its end.
// Returns 1 when the values changed and the pane must run again as "Run Again" does (the rerun mark is then
// cleared), else 0.
int results_edit_initial_values();

// "Save" (103): the save run, which asks for a text file and writes the result lines into it, with
// g_saving_results set while it runs.
void save_results(WindowHandle pane);

// "Help" (105): the Results pane's topic of the help file.
void show_results_help(WindowHandle pane);

// A click on a line: its first 29 characters are kept.
void results_line_clicked(const char* line);

// What a double click on row `row` (text `line`) did.
enum class ResultsDoubleClick {
    ignored,       // Initial Values, About or Account Information is open: nothing happens
    age,           // the line begins with an age (or a year) of the run: *age and field are set, the list moves
    event_edited,  // the line's event was opened in its editor
    nothing,       // no selected row, or a line of no event
};
// With wide_field set the Go To field gets a year as "%5d" (screens above 96 dots per inch), else "%4d".
ResultsDoubleClick results_double_click(WindowHandle pane, int row, const char* line, int wide_field,
                                        std::int32_t* age, char* field, std::size_t size);
