// The combo of a scenario's mortgages (the reverse mortgage editor's "Associated Mortgage").
#pragma once
#include "planner/model/event_records.h"
#include "platform/window_handle.h"

#include <cstdint>

// The event ids behind a mortgage combo: entry 0 is "No Selection" (-1), entry i the i-th mortgage listed.
extern int32_t g_mortgage_combo_ids[EVENT_COUNT_MAX + 1];

// Fills the combo with "No Selection" and the names of the events of `kind` among the first `count` slots, in
// the order the Scenario pane lists them (its display sort, then by age and name), keeping their event ids in
// g_mortgage_combo_ids. The table itself is not reordered, so the slot being edited stays where it is.
void fill_mortgage_combo(WindowHandle dialog, int combo_id, int kind, int count);
// Counting from 1, the place of the event with event_id among the events of `kind` in the first count slots,
// in the combo's order; 0 when there is none.
int find_mortgage_combo_index(int kind, int event_id, int count);
