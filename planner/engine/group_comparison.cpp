// Scenario-group comparisons: one run per used group, its plot file kept as the group's graph file for the
// comparison plotter, or its yearly values stored and written out as the all-groups table spage1.
//
// Measures of g_group_comparison and the column suffixes of spage1:
//   0 net worth, 1 net worth in start-age money, 2 investment, 3 tax-free, 4 retirement, 5 asset, 6 equity
//   accounts (stored at each reported row by the driver); 7 incoming, 8 deposits, 9 taxable income,
//   10 non-taxable income, 11 outgoing, 12 withdrawals, 13 taxes, 14 interest, 15 penalties, 16 other / loans /
//   mortgages (stored for each reported year by the year-end writer).
#include "planner/engine/group_comparison.h"

#include "planner/engine/graph_files.h"
#include "planner/model/group_graph_names.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/used_scenario_groups.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"

#include <cstdio>
#include <cstring>
#include <string>

int32_t g_comparison_group = -1;
int32_t g_comparison_group_count = 1;
float g_group_comparison[COMPARISON_AGE_COUNT][COMPARISON_SLOT_COUNT][COMPARISON_MEASURE_COUNT] = {};

namespace {

constexpr int MODE_TODAYS_MONEY = 1;
constexpr int MODE_NOMINAL = 2;

const char* const MEASURE_SUFFIXES[COMPARISON_MEASURES_USED] = {
    " - Net Worth",         " - Today's Dollars",   " - Investment Accounts", " - Tax Free Accounts",
    " - Retirement Accounts", " - Asset Accounts",  " - Equity Accounts",     " - Incoming",
    " - Deposits",          " - Taxable Income",    " - Non-taxable Income",  " - Outgoing",
    " - Withdrawals",       " - Taxes",             " - Interest",            " - Penalties",
    " - Other / Loans / Mortgages",
};

// The cells of the current age and slot, or null when either lies outside the table (an end age of 120, or no
// comparison slot).
float* current_cells() {
    int age = age_index(g_current_age);
    int slot = g_comparison_group;
    if (age < 0 || age >= COMPARISON_AGE_COUNT || slot < 0 || slot >= COMPARISON_SLOT_COUNT) return nullptr;
    return g_group_comparison[age][slot];
}

// Stores values[0..count) from measure `first`, each deflated in today's-money mode.
void store_measures(float* cells, int first, const float* values, int count, int32_t mode, float fraction) {
    for (int i = 0; i < count; ++i) {
        float value = values[i];
        if (mode == MODE_TODAYS_MONEY) value = deflate_to_todays_dollars(value, g_current_age, fraction);
        cells[first + i] = value;
    }
}

// The name of scenario group g (0 the base line), read no further than its field.
std::string group_name(int group) {
    const char* name = g_scenario_options.group_names[group];
    std::size_t length = 0;
    while (length < sizeof g_scenario_options.group_names[group] && name[length]) ++length;
    return std::string(name, length);
}

void run_current_group() { run_scenario(main_window_handle(), RUN_MODE_LIST); }

// The events the Scenario pane's group view hides with its +2000 start-age offset. The comparison runs every
// group with its own events, so the offsets come off for those runs and go back on the same events after them.
struct ViewOffsets {
    bool hidden[EVENT_SLOT_COUNT];
};

int listed_event_count() {
    return g_event_count < 0 ? 0 : g_event_count > EVENT_SLOT_COUNT ? EVENT_SLOT_COUNT : g_event_count;
}

void take_off_view_offsets(ViewOffsets& view) {
    for (int slot = 0; slot < EVENT_SLOT_COUNT; ++slot) view.hidden[slot] = false;
    for (int slot = 0; slot < listed_event_count(); ++slot) {
        if (g_events[slot].start_age < START_AGE_HIDDEN) continue;
        g_events[slot].start_age -= START_AGE_HIDDEN;
        view.hidden[slot] = true;
    }
}

void put_back_view_offsets(const ViewOffsets& view) {
    for (int slot = 0; slot < listed_event_count(); ++slot)
        if (view.hidden[slot]) g_events[slot].start_age += START_AGE_HIDDEN;
}

// One entry of cfiles.tmp: the group's graph-file path and its name; the group's plot file is copied there.
void list_graph_file(std::FILE* list, int group) {
    char name[64];
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, group_graph_file_name(group, name, sizeof name));
    std::fprintf(list, "%s\n", path);
    copy_plot_to_graph_file(path);   // a failed copy shows its own messages; the list still names the file
    std::fprintf(list, "%s\n", group_name(group).c_str());
}

void write_table(std::FILE* table, const std::string* slot_names, int slots) {
    std::fputs(g_show_years ? "Year" : "Age", table);
    for (int m = 0; m < COMPARISON_MEASURES_USED; ++m) {
        for (int s = 0; s < slots; ++s) std::fprintf(table, "\t%s%s", slot_names[s].c_str(), MEASURE_SUFFIXES[m]);
    }
    std::fputs("\n\n\n\n", table);

    int first = whole_age(g_scenario_settings.start_age);
    int last = whole_age(g_scenario_settings.end_age);
    if (first < 0) first = 0;
    if (last > COMPARISON_AGE_COUNT) last = COMPARISON_AGE_COUNT;
    for (int a = first; a < last; ++a) {
        if (g_show_years)
            std::fprintf(table, "%-4d", static_cast<int>(g_birth_year + a + g_birthday_ahead));
        else
            std::fprintf(table, "%d", a);
        for (int m = 0; m < COMPARISON_MEASURES_USED; ++m) {
            for (int s = 0; s < slots; ++s) std::fprintf(table, "\t%.2f", g_group_comparison[a][s][m]);
        }
        std::fputs("\n", table);
    }
}

}  // namespace

void store_year_comparison(int32_t mode, float fraction, float asset_account_sum) {
    if (mode != MODE_TODAYS_MONEY && mode != MODE_NOMINAL) return;
    float* cells = current_cells();
    if (!cells) return;
    float net_worth = g_investment_total + g_tax_free_total + g_retirement_total + g_equity_total + g_asset_total +
                      g_asset_extra - g_debt_total;
    const float values[] = {net_worth,        net_worth,         g_investment_total, g_tax_free_total,
                            g_retirement_total, asset_account_sum, g_equity_total};
    store_measures(cells, 0, values, 7, mode, fraction);
    cells[1] = deflate_to_todays_dollars(net_worth, g_current_age, fraction);
}

void store_group_comparison(int32_t mode, float fraction, float other_outgoing) {
    if (mode != MODE_TODAYS_MONEY && mode != MODE_NOMINAL) return;
    float* cells = current_cells();
    if (!cells) return;
    float taxes = g_year_taxes_total;
    const float values[] = {
        g_year_total_incoming + g_year_other_appreciation,
        g_year_deposits,
        g_year_taxable_income,
        g_year_non_taxable_income,
        g_year_withdrawals + taxes + g_year_interest_paid + g_year_penalties + other_outgoing,
        g_year_withdrawals,
        taxes,
        g_year_interest_paid,
        g_year_penalties,
        other_outgoing,
    };
    store_measures(cells, 7, values, 10, mode, fraction);
}

int32_t write_group_compare_files(int32_t unused) {
    (void)unused;
    int32_t saved_group = g_scenario_options.current_group;
    g_scenario_options.current_group = 0;
    char list_path[FOLDER_PATH_SIZE];
    join_path(list_path, g_data_folder, "cfiles.tmp");
    std::FILE* list = std::fopen(list_path, "w");
    if (!list) {
        g_scenario_options.current_group = saved_group;
        return 0;
    }
    ViewOffsets view;
    take_off_view_offsets(view);
    int32_t used = count_used_scenario_groups();
    if (used == 1) {
        put_back_view_offsets(view);
        std::fclose(list);
        g_scenario_options.current_group = saved_group;
        return 0;
    }
    std::fprintf(list, "%d\n", static_cast<int>(used));
    g_quiet = 0;   // the runs must write their plot files
    run_current_group();
    list_graph_file(list, 0);
    g_quiet = 0;
    for (int group = 1; group < SCENARIO_GROUP_COUNT; ++group) {
        if (!scenario_group_has_events(group)) continue;
        g_scenario_options.current_group = group;
        run_current_group();
        list_graph_file(list, group);
    }
    put_back_view_offsets(view);
    g_scenario_options.current_group = saved_group;
    std::fclose(list);
    run_current_group();
    return 1;
}

int32_t write_group_summary_table(int32_t unused) {
    (void)unused;
    int32_t saved_group = g_scenario_options.current_group;
    g_scenario_options.current_group = 0;
    // Cells this comparison does not write (ages outside a plot age range) show 0, not an earlier comparison's.
    std::memset(g_group_comparison, 0, sizeof g_group_comparison);
    ViewOffsets view;
    take_off_view_offsets(view);
    g_comparison_group_count = count_used_scenario_groups();
    std::string slot_names[COMPARISON_SLOT_COUNT];
    g_comparison_group = 0;
    run_current_group();
    slot_names[0] = group_name(0);
    g_comparison_group = 1;
    for (int group = 1; group < SCENARIO_GROUP_COUNT && g_comparison_group < COMPARISON_SLOT_COUNT; ++group) {
        if (!scenario_group_has_events(group)) continue;
        g_scenario_options.current_group = group;
        run_current_group();
        slot_names[g_comparison_group] = group_name(group);
        ++g_comparison_group;
    }

    char table_path[FOLDER_PATH_SIZE];
    join_path(table_path, g_data_folder, "spage1");
    std::FILE* table = std::fopen(table_path, "w");
    int32_t written = 0;
    if (!table) {
        show_message_box(main_window_handle(), "Cannot Open spage1", "Open File Error", " ",
                         BOX_ICONERROR | BOX_SYSTEMMODAL);
    } else {
        write_table(table, slot_names, g_comparison_group_count);
        written = 1;
    }
    g_comparison_group = -1;
    if (table) {
        std::fputs("Dooone\n", table);
        std::fclose(table);
    }
    put_back_view_offsets(view);
    g_scenario_options.current_group = saved_group;
    run_current_group();
    return written;
}
