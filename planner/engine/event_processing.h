// One enabled event through one projection year: its start, its yearly amount, the money it moves and its lines.
#pragma once
#include <cstdint>

// process_event_year itself is declared with the driver's steps (run_steps.h).

// The first event i < count of kind 4 whose event_id equals the assigned_mortgage_id of event_index; -1 when
// none, and always -1 while the RMNOTSTRICT switch is set.
int find_assigned_mortgage(int event_index, int count);
// The first event i < count of kind 45 with LoanKind -3000 whose assigned_mortgage_id equals the event_id of
// mortgage event_index, or else whose linked name equals the mortgage's name; -1 when none or with RMNOTSTRICT.
int find_assigned_reverse_mortgage(int event_index, int count);
