// Repairs of a loaded scenario: stray events, corrupted initial ages, event ids, account ids and slots.
#pragma once

// Removes the events that older versions left behind: every kind-1 event listed at line 1000, and every
// "RMD using Table N" event (N = 1..4) after the first for the same table. The three records of each slot move
// together; g_event_count and ScenarioSettings.event_count drop by one per removed event.
void delete_bogus_events();

// A scenario start or end age outside 0..120 (or no number at all) is taken from the events (smallest start
// age, largest end age), else 35 and 84, and the user is told. The end age is copied to g_run_end_age.
void repair_initial_ages();

// When any event's event_id lies outside 0..151, every one of the 150 slots gets event_id slot + 1 and its
// assigned mortgage cleared.
void renumber_event_links();

// next_account_id becomes the highest id + 1 (a warning when two accounts share an id); an account a mortgage
// names as its equity account becomes an Equity account with a new id.
void check_account_ids();

// Re-Index Scenario: the stray events removed, old kinds converted, list lines renumbered, then the Scenario
// tab rebuilt.
void reindex_scenario_events();

// Old event kinds of the current events: 1 becomes -14, -1 whose name holds "RMD" becomes -17; and every list
// line becomes slot + 1.
void convert_old_event_kinds();
