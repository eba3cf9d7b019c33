// Moving whole event slots: the EventRecord, EventExtension and ItemizedList of a slot always move together.
#pragma once

// Slot numbers are 0..EVENT_SLOT_COUNT-1; a call with a slot outside that range changes nothing and returns 0.

// Copies the three records of slot `from` over slot `to`. Returns 1 when copied.
int copy_event_slot(int to, int from);
// Exchanges the three records of slots a and b. Returns 1 when exchanged.
int swap_event_slots(int a, int b);
// Puts the events of slots 0..n-1 in the order `order` names: slot i receives the event that was in slot
// order[i] (order holds each of 0..n-1 once). Each event is copied once, plus one copy per cycle of the order.
void arrange_event_slots(const int* order, int n);
// Removes the event in `slot` (below g_event_count): the later slots move down by one, g_event_count drops by
// one and the slot that became free is emptied (reset_event_slot). Returns 1 when an event was removed.
int remove_event_slot(int slot);
