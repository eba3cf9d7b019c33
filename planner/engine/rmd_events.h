// The automatic RMD events (one kind -17 event per RMD table in use) and the removal of marker events.
#pragma once

// Removes every event for which matches(slot) is 1, however many stand next to each other; the later slots move
// down (their three records together) and the freed slots are emptied. The slot at g_event_count is emptied
// first. Returns the number removed.
int remove_matching_events(int (*matches)(int slot));

// Removes every automatic RMD event (kind -17 naming a table 1..4), every event of kind 0, and every kind-7
// marker while AccountsTail.aa_withdrawal_method is 0.
void remove_auto_rmd_events();
// Appends, for each table 1..4 that an account uses and that has no automatic event yet, its event
// ("<description>-RMD using Table t.", start age the table's start age, end age 120, sort id "rmd"). When the
// events do not all fit below 150 events none is added and the user is told. Returns the number added.
int add_auto_rmd_events();
