// State the event list shares with the event editors while one edits an event.
#pragma once
#include <cstdint>

// 1 while an editor works on an existing event (the event list saved the real count in g_saved_event_count and
// put the event's slot in g_event_count).
extern int32_t g_editing_existing_event;
// 1 and the line while the event list acts on a line of its own choosing (after Copy); an editor that closes
// with OK clears g_event_list_clicked.
extern int32_t g_event_list_clicked;
extern int32_t g_event_list_clicked_item;
// The account row whose rate the Account Rate dialog (template account) edits for the fundamentals editor.
extern int32_t g_event_rate_account_row;

// The events the scenario holds, also while an editor is open: while an existing event is edited (from the
// event list or by a command's search for its kind) g_event_count names the edited slot and the real count
// waits in g_saved_event_count; a new event's editor works on the slot at the count. Anything that looks at the
// scenario's other events while an editor is open (its line of credit, its mortgages) scans these slots.
int stored_event_count();
