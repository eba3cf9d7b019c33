// The scenario description: a head line and detail lines per event, for the Scenario pane's list or a text
// file, and the map from each list row to the event slot it describes.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

constexpr int EVENT_ROW_MAX = 4096;      // list rows the map keeps; rows past it map to no event
constexpr int EVENT_ROW_INITIAL_RATES = -1;

// The slot behind each row of the Scenario pane's list as the last description to the list made it
// (EVENT_ROW_INITIAL_RATES for the initial-rates line), and whether the row is its event's head line.
extern int16_t g_event_row_slot[EVENT_ROW_MAX];
extern uint8_t g_event_row_is_head[EVENT_ROW_MAX];
extern int32_t g_event_row_count;

// Sorts the events for display, sets every slot's list_line (1000 for an event without a line) and writes
// the description to the pane's list (file null) or to file. Also brings the stored figures the description
// depends on up to date (loan payments, a zero deposit tax percent, budget-driven working values, the RMD
// method).
void describe_scenario_events(WindowHandle window, std::FILE* file);

// The slot a list row stands for, or -1 for the initial-rates line, a row outside the map, or (head_only) a
// row that is not a head line.
int event_slot_of_row(int row, bool head_only);
