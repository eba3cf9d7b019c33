// Scenario-group comparisons: the graph files and list file for the comparison plotter, and the all-groups table
// filled by the comparison store while each used group is run.
#pragma once
#include <cstdint>

constexpr int COMPARISON_AGE_COUNT = 120;      // whole ages 0..119
constexpr int COMPARISON_SLOT_COUNT = 6;       // the base line and up to five used scenario groups
constexpr int COMPARISON_MEASURE_COUNT = 18;   // 0..16 used, 17 never written
constexpr int COMPARISON_MEASURES_USED = 17;

// The comparison slot being filled by the run in progress (0 the base line, 1.. the used groups in the order of
// their numbers); -1 while no comparison is collected, and then neither store function is called.
extern int32_t g_comparison_group;
// The number of slots of the last all-groups table (1 + the number of used scenario groups).
extern int32_t g_comparison_group_count;
// The stored values by whole age, slot and measure (see the measure list in group_comparison.cpp).
extern float g_group_comparison[COMPARISON_AGE_COUNT][COMPARISON_SLOT_COUNT][COMPARISON_MEASURE_COUNT];

// Stores measures 0..6 (net worth, net worth in start-age money, the investment, tax-free, retirement, asset and
// equity totals) of the whole part of g_current_age in slot g_comparison_group: mode 2 nominal, 1 today's money
// (every measure deflated), any other mode nothing; fraction of the year; the sum of the Asset-account balances.
// An age or slot outside the table stores nothing.
void store_year_comparison(int32_t mode, float fraction, float asset_account_sum);
// Stores the year's flows, measures 7..16, the same way; other_outgoing is year value X of the year's results,
// and the tax total T is read from g_year_taxes_total, which the year-end writer holds while it calls this.
void store_group_comparison(int32_t mode, float fraction, float other_outgoing);

// Runs the base line and each used scenario group, copies each run's plot file to the group's graph file in the
// data folder and lists those files in cfiles.tmp. Returns 1 when written, 0 when no scenario group is used
// (cfiles.tmp then stays empty) or cfiles.tmp cannot be created. The current group is put back and run again.
int32_t write_group_compare_files(int32_t unused);
// Runs the base line and each used scenario group with the comparison store on and writes the all-groups table
// spage1 in the data folder. Returns 1, or 0 after "Cannot Open spage1" when the table cannot be created. The
// current group is put back and run again (with the store off) in both cases.
int32_t write_group_summary_table(int32_t unused);
