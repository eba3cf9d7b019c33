// Test hooks of the headless result lists: the rows each list holds and how the Results list was positioned.
#pragma once
#include "platform/window_handle.h"

#include <string>
#include <vector>

struct RecordedListLine {
    WindowHandle owner;
    int control_id;     // 101 for the Results list
    std::string text;
    int event_index;    // event lines only; -1 for other lines
};

// The rows of the Results list since it was last emptied by a line 0, made when asked: what a caller holds shows
// the list as it stood when it asked.
const std::vector<std::string>& results_list_lines();
// The rows of the event list since it was last emptied by a line 0.
const std::vector<RecordedListLine>& event_list_lines();
// Strings added to list boxes other than the Results list.
const std::vector<RecordedListLine>& list_box_lines();
// The last row shown and whether it was selected (-1 when none since the clear).
int last_shown_results_line();
bool last_shown_results_line_selected();
// The top row the Results list reports.
void set_results_top_line(int line);
// Forgets every list and position (the registered lists stay registered).
void clear_result_lists();
