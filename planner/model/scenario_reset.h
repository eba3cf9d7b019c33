// Putting the scenario tables into the state of a new, empty scenario, and the smaller resets.
#pragma once
#include <cstdint>

// Set by reset_preference_defaults: the Automatic Backup and Copy Options dialog then opens with backup count 10
// and the three copy and backup switches off, and clears it.
extern int32_t g_backup_defaults_pending;

// Every scenario table as in a new scenario: no accounts, no events (g_event_count 0), 150 free event slots,
// default settings, groups, budgets and scenario-group names. The four RMD divisor tables, the preferences
// (but for the default-font flags), fonts, colours, folder record, group random rates and the current report
// title keep their values. The Budgets menu is not touched: the caller refreshes it from the budget names.
void reset_scenario();

// Empties one event slot (kind 99) with its scenario-group flags (base line only) and its itemized list; keeps
// list_line, interest_only, event_id, payoff_months, years_before_start, selling_expense_pct, growth_mode and
// run_flag. A slot outside the table is ignored.
void reset_event_slot(int slot);

// Empties the items of a slot's itemized list and the per-item fields of its extension; the description, list
// ages and totals stay. A slot outside the table is ignored.
void clear_itemized_list(int slot);

// Names asset classes 0-4 and their return-data files when all five of their names are empty.
void set_default_asset_groups();

// Backup count 10, graph line width 2, incremental-rate step 0 with the incremental-rate state cleared, and the
// backup defaults marked pending. caller_code tells which command asked; it changes nothing here.
void reset_preference_defaults(int caller_code = 0);

// prodata.dat defaults, and the automatic report and bitmap copies switched on again.
void reset_prodata_defaults();
