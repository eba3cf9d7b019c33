// Result lines and event-description lines on their way into the planner's two lists.
#pragma once
#include "platform/window_handle.h"

constexpr int RESULTS_LIST_CONTROL = 101;   // the control id by which the engine names the Results list

// The Results pane registers its list of result lines when it creates it and clears it (nullptr) when it goes;
// the Scenario pane does the same with its list of event lines. The Results list is made as a virtual list
// (LVS_OWNERDATA on Windows): its rows are kept here, and its parent window answers for them.
void platform_set_results_list(WindowHandle list);
WindowHandle platform_results_list();       // nullptr while no Results list exists
void platform_set_event_list(WindowHandle list);

// Adds text as the next row of the Results list (line_number 0 empties the list first). Without a registered
// list the line goes to control 101 of owner.
void platform_add_results_line(WindowHandle owner, const char* text, int line_number);
// Adds text as the next string of the list box control_id of owner.
void platform_add_list_box_line(WindowHandle owner, int control_id, const char* text);
// Adds text as the next row of the Scenario pane's event list (line_number 0 empties it first); the row keeps
// event_index.
void platform_add_event_list_line(WindowHandle owner, const char* text, int line_number, int event_index);

// Where the Results list stands: its top row, a row scrolled into view (and selected), and its columns sized
// to their headers and to the widest cell of the rows that begin with a digit (their cells are the runs of
// characters between blanks, as the Results pane paints them).
int platform_results_top_line();
void platform_show_results_line(int line, int select);
void platform_fit_results_columns();
