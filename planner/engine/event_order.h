// The order of the event table: the processing order of a run and the display orders of the Scenario pane.
#pragma once
#include "planner/model/run_state.h"  // g_transfers_first, g_transfer_sort_key

#include <cstdint>

// Display order of the Scenario pane: 0 start age ascending, 1 start age descending, 2 group marker
// descending, 3 group marker ascending, 4 sort id descending, 5 sort id ascending.
extern int32_t g_event_sort_mode;

// Every sort below orders slots 0..g_event_count-1 in place, moving the three records of a slot together, and
// keeps events with equal keys in their order, so repeating a sort changes nothing.

// Processing order: by kind (transfers placed by the two switches), then by start age as stored.
void sort_events_by_type();
// Display order by g_event_sort_mode.
void sort_events();
// Mode 0 only: by whole start age, then by name.
void sort_events_by_name();
// The order sort_events and then sort_events_by_name would give slots 0..count-1 (count capped at the table),
// written as slot numbers into order[0..n-1] without moving any slot; returns n.
int display_order_of_slots(int count, int* order);
