// What the Scenario pane does to the event of a list row: the editor it opens, Copy, switching it off and on,
// and Delete with the events that hang on it.
#pragma once
#include "platform/window_handle.h"

// The main window command that opens the editor of the event in slot, or 0 when no editor opens (kinds 7, 21,
// -3, a legacy budget outside 1..5, any other kind). A budget-driven withdrawal answers 0 too: the Budget
// dialog opens for it.
int event_editor_command(int slot);

// Copies the event in slot into the first free slot and returns that slot, or -1 when the copy is refused:
// silently for a budget-driven withdrawal, an allocation withdrawal and an RMD event; with a box for the
// scenario's one reverse mortgage or line of credit and at the event limit. The copy gets an unused event_id,
// a HELOC copy the next HELOC number.
int copy_listed_event(int slot, WindowHandle owner);

// With the event table full (150 events) the user is told ("EVENT LIMIT", owned by owner) and true returned.
bool refuse_full_event_table(WindowHandle owner);

// Switches the event in slot off (start age + 1000) or, when it is off, on again; its list items come back with
// it. A kind -3 event and a slot outside the events are left alone.
void toggle_event_switch(int slot);

// What delete_listed_event did.
enum EventDeleteResult {
    EVENT_DELETE_KEPT = 0,            // the user answered No
    EVENT_DELETE_REMOVED = 1,         // the event and what hung on it are gone
    EVENT_DELETE_RMD_CLEARED = 2,     // an RMD event: its table's assignments were cleared, the event stays
};
// Delete with its cascade: the confirmation, a budget-driven withdrawal's budget, an RMD event's assignments,
// the loans of a mortgage (each asked), and the transfers of a deleted line of credit or HELOC (each told).
// `owner` owns the boxes. Sets *budget_changed when a budget was switched off and *allocation_removed when an
// allocation withdrawal went (the caller refreshes the menus).
int delete_listed_event(int slot, WindowHandle owner, bool* budget_changed, bool* allocation_removed);

// The edited event's end age against its start age: 0 accepted (one-time events and equal ages too), 1 refused
// with "The End Age must be greater or equal to the Start Age." (a box of the main window).
int check_event_end_age(int slot);
