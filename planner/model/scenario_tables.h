// The scenario held in memory: fixed-size global tables that live for the whole run of the planner.
#pragma once
#include "planner/model/scenario_records.h"

// Settings, options and display records.
extern ScenarioSettings g_scenario_settings;   // block 1
extern ScenarioOptions g_scenario_options;     // block 15
extern Preferences g_preferences;              // block 10 and prefinf.dat
extern ReportHeaderBlock g_report_header;      // block 5
extern FontRecord g_report_font;               // block 7: printed report pages
extern FontRecord g_results_value_font;        // block 8: Results values
extern FontRecord g_folder_font;               // block 9: the Scenario and Results panes
extern ColourBlock g_colour_block;             // block 16 as stored; the working colours are g_graph_colours
extern uint32_t g_graph_colours[GRAPH_COLOUR_COUNT];
// The banding colour of the lists, schedules and reports: the last of the working colours, stored with them.
constexpr int BANDING_COLOUR_INDEX = GRAPH_COLOUR_COUNT - 1;
inline uint32_t& g_banding_colour = g_graph_colours[BANDING_COLOUR_INDEX];
extern FolderBlock g_folder_block;             // block 20
extern ProdataRecord g_prodata;                // prodata.dat

// Event slots: slot i of the three tables is one event and always moves as a whole (see event_slots.h).
extern EventRecord g_events[EVENT_SLOT_COUNT];
extern EventExtension g_event_extensions[EVENT_SLOT_COUNT];
extern ItemizedList g_itemized_lists[EVENT_SLOT_COUNT];
// Number of events; while an editor works on a new event it holds that slot and g_saved_event_count the count.
extern int32_t g_event_count;
extern int32_t g_saved_event_count;

extern BudgetRecord g_budgets[BUDGET_COUNT];   // block 11

// Accounts (block 3). Rows 0..g_account_count-1 are in use; other records keep account_id.
extern int16_t g_account_count;
extern AccountRecord g_accounts[ACCOUNT_COUNT_MAX];
extern AccountsTail g_accounts_tail;

// Per-account arrays, indexed by AccountRecord.slot.
// Block 6.
extern float g_account_penalty_age[ACCOUNT_COUNT_MAX];
extern float g_account_penalty_rate[ACCOUNT_COUNT_MAX];
extern float g_account_draw_count[ACCOUNT_COUNT_MAX];         // run
extern int16_t g_account_aa_withdrawal[ACCOUNT_COUNT_MAX];    // 1 in the allocation group; ACCOUNT_SLOT_FREE
extern int16_t g_account_first_penalty_age[ACCOUNT_COUNT_MAX];  // run
extern int16_t g_account_rmd_table[ACCOUNT_COUNT_MAX];        // table number x 10, 0 none
extern float g_account_std_dev[ACCOUNT_COUNT_MAX];
extern int16_t g_account_rate_components_on[ACCOUNT_COUNT_MAX];
extern float g_rmd_penalty_rate;
extern RmdTable g_rmd_tables[RMD_TABLE_COUNT];                 // tables 1..4 at index 0..3
// Block 12.
extern float g_account_dividend_rate[ACCOUNT_COUNT_MAX];
extern float g_account_dividend_taxable[ACCOUNT_COUNT_MAX];
extern int16_t g_account_dividend_deposit_id[ACCOUNT_COUNT_MAX];  // negative: none
extern int16_t g_account_gain_tax_share[ACCOUNT_COUNT_MAX];
extern int16_t g_account_basis_tax_share[ACCOUNT_COUNT_MAX];
extern float g_account_fee_amount[ACCOUNT_COUNT_MAX];
extern float g_account_fee_percent[ACCOUNT_COUNT_MAX];
// Block 14.
extern float g_account_allocation[ASSET_CLASS_COUNT][ACCOUNT_COUNT_MAX];      // [class][slot]
extern float g_account_run_allocation[ASSET_CLASS_COUNT][ACCOUNT_COUNT_MAX];  // run
extern float g_account_cost_basis[ACCOUNT_COUNT_MAX];
extern float g_account_realized_rate[ACCOUNT_COUNT_MAX];
extern float g_account_unrealized_rate[ACCOUNT_COUNT_MAX];
extern float g_account_interest_rate[ACCOUNT_COUNT_MAX];
extern float g_account_run_basis[ACCOUNT_COUNT_MAX];          // run
// Block 19.
extern float g_account_alert_level[ACCOUNT_COUNT_MAX];
extern uint8_t g_account_alert_on[ACCOUNT_COUNT_MAX];
extern uint8_t g_account_alert_state[ACCOUNT_COUNT_MAX];      // run
extern uint8_t g_account_alert_age[ACCOUNT_COUNT_MAX];        // run
extern float g_account_rate_increment[ACCOUNT_COUNT_MAX];
// Block 21.
extern float g_account_original_rate[ACCOUNT_COUNT_MAX];

// Account groups and random-rate settings (block 4).
extern char g_group_names[GROUP_COUNT][21];
extern float g_group_random_min[GROUP_COUNT];
extern float g_group_random_max[GROUP_COUNT];
extern float g_capital_gains_tax_rate;
extern int16_t g_random_distribution;
extern int16_t g_range_widening_steps;
extern int16_t g_sd_widening_steps;
extern char g_group_word[20];

// Asset classes (block 13).
extern char g_asset_class_files[ASSET_CLASS_COUNT][21];
extern char g_asset_class_names[ASSET_CLASS_COUNT][21];

// Stored images of the blocks whose fields live in the named tables above. An image carries the bytes that have
// no table of their own (reserved bytes, GroupsBlock.todays_dollars_copy, AccountRulesBlock's
// rmd_legacy_deposit_account); its other bytes are meaningful only around a read or write (scenario_blocks.h).
extern AccountRulesBlock g_account_rules_block;
extern AccountDividendsBlock g_account_dividends_block;
extern AccountAllocationsBlock g_account_allocations_block;
extern AccountAlertsBlock g_account_alerts_block;
extern AccountOriginalRatesBlock g_account_original_rates_block;
extern GroupsBlock g_groups_block;
extern AssetClassesBlock g_asset_classes_block;
