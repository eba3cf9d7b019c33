// The state of a projection run: where the run stands, its category totals and working rates, and its switches.
#pragma once
#include "planner/model/account_records.h"
#include "planner/model/event_records.h"
#include "planner/model/scenario_tables.h"

#include <cstdint>

// Run modes: where result lines go.
constexpr int32_t RUN_MODE_LIST = 0;        // the Results list (control 101) of the window passed to the run
constexpr int32_t RUN_MODE_RESULT_FILE = 1; // a result text file the user names
constexpr int32_t RUN_MODE_PRINT_FILE = 2;  // ".\ptmpsch.dat" in the data folder, for printing

// Where the run stands.
extern float g_current_age;          // age of the year being computed; steps by exactly 1.0
extern float g_first_whole_age;      // the first year of the loop (an earlier event start moves it down)
extern float g_first_report_age;     // years before it compute but report nothing
extern float g_run_end_age;
extern int32_t g_year_row;           // -1 before the first reported year; the end-age row after a run
extern float g_first_year_fraction;  // share of the first year that lies after the start age
extern float g_current_inflation;    // inflation percent of the year
extern float g_saved_inflation_rate; // ScenarioSettings.inflation_rate as it was when the run began

// Category totals, kept current by the engine steps. Net worth is their sum less the debt.
extern float g_investment_total;
extern float g_tax_free_total;
extern float g_retirement_total;
extern float g_equity_total;
extern float g_asset_total;
extern float g_asset_extra;          // second amounts of the asset and equity categories
extern float g_equity_extra;
extern float g_debt_total;
extern float g_net_worth;
extern float g_final_net_worth;      // at the end age, and deflated to the start age; the Scenario pane shows them
extern float g_final_purchasing_power;

// Working rates (percent); rate-change events may change them during a run.
extern float g_current_tax_rate;
extern float g_current_capital_gains_rate;
extern float g_current_dividend_tax_rate;

// Switches the run reads.
extern int32_t g_no_recalc;            // command-line switch NOQAR: runs return at once
extern int32_t g_run_blocked;          // set by the main window and the Reports viewer: runs return at once
extern int32_t g_collect_rate_statistics;   // set by the graph-window command before its run
extern int32_t g_quiet;                // no temp, plot or export file is written; the tables are still filled
extern int32_t g_scenario_text_only;   // print the scenario description only
extern int32_t g_short_run;            // command-line switch QDEBUG: two years only
// Random rates drawn per account / per group: at most one is 1, and only for the length of one random run.
extern int32_t g_random_account_rates;
extern int32_t g_random_group_rates;
extern int32_t g_saving_results;      // 1 around the Results pane's save run: no marker or rule lines in the file
extern int32_t g_recalc_needed;        // callers set it before a run; the run clears it
extern int32_t g_save_scenario_text;   // a mode-1 run saves the scenario description alone
extern int32_t g_no_blank_marker;      // the set-up leaves out its "??" line
extern int32_t g_taxes_withheld;       // some deposit of the run had tax withheld

// The Rule 72(t) dialog's balance probe: the balance of account g_probe_account_id at whole age g_probe_age.
extern int32_t g_probe_account_id;
extern int32_t g_probe_age;
extern float g_probe_balance;

// The Results list position kept across a run.
extern int32_t g_keep_results_position;
extern int32_t g_results_saved_top;

// This year's rate % of each account row (by row, not slot), drawn in a random run; the weighted rates read it.
extern float g_account_year_rate[ACCOUNT_COUNT_MAX];

// Run-wide state of the other engine steps, reset at the start of every run.
constexpr int GAIN_TAX_COLUMN_COUNT = 8;
extern float g_additional_tax_due;      // tax outstanding because tax money came out of a retirement account
extern float g_additional_cg_tax_due;   // capital gains tax outstanding because paying tax realised more gains
extern float g_gain_tax_totals[GAIN_TAX_COLUMN_COUNT];  // run totals of the Gain/Tax Summary columns
extern int32_t g_account_depleted_noted[ACCOUNT_COUNT_MAX];  // by account row; cleared every year
// 1 once a transfer's "depleted ... not transferred!" line of its line of credit or HELOC has been written this
// run, by event slot (the transfer's own growth_mode stays the user's choice).
extern int16_t g_transfer_depletion_noted[EVENT_SLOT_COUNT];
// Group draw statistics of random group rates.
extern float g_group_draw_count[GROUP_COUNT];
extern float g_group_draw_sum[GROUP_COUNT];
extern float g_group_draw_min[GROUP_COUNT];
extern float g_group_draw_max[GROUP_COUNT];

// The number of rows of the account and event tables a run may use (the stored counts bounded to the tables).
// Inline: every loop of the run asks for them on each pass.
inline int run_account_count() {
    if (g_account_count < 0) return 0;
    return g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count;
}
inline int run_event_count() {
    if (g_event_count < 0) return 0;
    return g_event_count > EVENT_COUNT_MAX ? EVENT_COUNT_MAX : g_event_count;
}
// The slot of an account row, or -1 when the row or its slot lies outside the tables.
inline int run_account_slot(int row) {
    if (row < 0 || row >= ACCOUNT_COUNT_MAX) return -1;
    int slot = g_accounts[row].slot;
    return slot >= 0 && slot < ACCOUNT_COUNT_MAX ? slot : -1;
}
// Net worth from the category totals; with_equity_extra 0 leaves out the second equity amount.
float compute_net_worth(int with_equity_extra);

// Place of transfers in the processing order: g_transfers_first 1 (the default; the switch transferfirst
// clears it) and g_transfer_sort_key 1 with the switch OTRANS.
extern int32_t g_transfers_first;
extern int16_t g_transfer_sort_key;
