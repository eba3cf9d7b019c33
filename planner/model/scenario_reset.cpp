// Putting the scenario tables into the state of a new, empty scenario, and the smaller resets.
#include "planner/model/scenario_reset.h"

#include "planner/model/account_lookup.h"
#include "planner/model/account_picker_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <cstring>

int32_t g_backup_defaults_pending;

namespace {

bool is_slot(int slot) { return slot >= 0 && slot < EVENT_SLOT_COUNT; }

template <typename T>
void zero(T& object) {
    std::memset(&object, 0, sizeof object);
}

// Block 6 cleared as a whole except the four tables of RMD divisors.
void clear_account_rules() {
    float kept_values[RMD_TABLE_COUNT][RMD_AGE_COUNT];
    for (int t = 0; t < RMD_TABLE_COUNT; ++t) std::memcpy(kept_values[t], g_rmd_tables[t].values, sizeof kept_values[t]);
    zero(g_account_rules_block);
    zero(g_account_penalty_age);
    zero(g_account_penalty_rate);
    zero(g_account_draw_count);
    zero(g_account_aa_withdrawal);
    zero(g_account_first_penalty_age);
    zero(g_account_rmd_table);
    zero(g_account_std_dev);
    zero(g_account_rate_components_on);
    g_rmd_penalty_rate = 0.0f;
    zero(g_rmd_tables);
    for (int t = 0; t < RMD_TABLE_COUNT; ++t) std::memcpy(g_rmd_tables[t].values, kept_values[t], sizeof kept_values[t]);
}

void clear_per_slot_blocks() {
    zero(g_account_dividends_block);
    zero(g_account_dividend_rate);
    zero(g_account_dividend_taxable);
    zero(g_account_dividend_deposit_id);
    zero(g_account_gain_tax_share);
    zero(g_account_basis_tax_share);
    zero(g_account_fee_amount);
    zero(g_account_fee_percent);

    zero(g_account_allocations_block);
    zero(g_account_allocation);
    zero(g_account_run_allocation);
    zero(g_account_cost_basis);
    zero(g_account_realized_rate);
    zero(g_account_unrealized_rate);
    zero(g_account_interest_rate);
    zero(g_account_run_basis);

    zero(g_account_alerts_block);
    zero(g_account_alert_level);
    zero(g_account_alert_on);
    zero(g_account_alert_state);
    zero(g_account_alert_age);
    zero(g_account_rate_increment);

    zero(g_account_original_rates_block);
    zero(g_account_original_rate);
}

void reset_settings() {
    ScenarioSettings& s = g_scenario_settings;
    std::memset(s.reserved_0, 0, sizeof s.reserved_0);
    s.initial_investment_savings = 0.0f;
    s.initial_tax_free_savings = 0.0f;
    s.initial_retirement_savings = 0.0f;
    s.initial_equity = 0.0f;
    s.initial_assets = 0.0f;
    s.start_age = 30.0f;
    s.end_age = 84.0f;
    s.inflation_rate = 4.0f;
    s.average_equity_rate = 0.0f;
    s.average_asset_rate = 0.0f;
    s.tax_rate = 15.0f;
    s.reserved_rate = 3.0f;
    s.investment_ror = 9.0f;
    s.tax_free_ror = 6.0f;
    s.retirement_ror = 9.0f;
    s.todays_dollars = 0;
    s.dividend_tax_rate = 15.0f;
}

void reset_accounts() {
    for (int i = 0; i < ACCOUNT_COUNT_MAX; ++i) {
        AccountRecord& a = g_accounts[i];
        zero(a.name);
        copy_text(a.access_order, " ");
        a.balance = 0.0f;
        a.rate = 0.0f;
        a.initial_amount = 0.0f;
        a.initial_rate = 0.0f;
        a.random_min_rate = 0.0f;
        a.random_max_rate = 0.0f;
        a.drawn_rate_min = 0.0f;
        a.drawn_rate_max = 0.0f;
        a.account_type = ACCOUNT_ASSET;
        a.account_id = 0;
        a.early_withdrawal_penalty = 0;
        a.group = ACCOUNT_NO_GROUP;
        a.slot = static_cast<int16_t>(i);

        g_account_penalty_age[i] = 59.0f;
        g_account_penalty_rate[i] = 10.0f;
        g_account_draw_count[i] = 0.0f;
        g_account_aa_withdrawal[i] = 0;
        g_account_first_penalty_age[i] = 0;
    }
}

void reset_budgets() {
    zero(g_budgets);
    for (int b = 0; b < BUDGET_COUNT; ++b) {
        std::snprintf(g_budgets[b].name, sizeof g_budgets[b].name, "Budget %d", b + 1);
        g_budgets[b].account_id = -1;
    }
}

constexpr const char* SCENARIO_GROUP_DEFAULT_NAMES[SCENARIO_GROUP_COUNT] = {
    "Base Line", "Scenario Group 1", "Scenario Group 2", "Scenario Group 3", "Scenario Group 4", "Scenario Group 5",
};

}  // namespace

void reset_scenario() {
    drop_account_index();
    zero(g_events[0]);
    zero(g_event_extensions[0]);
    zero(g_scenario_options);

    clear_account_rules();
    clear_per_slot_blocks();
    zero(g_budgets);
    zero(g_itemized_lists);
    zero(g_asset_classes_block);
    zero(g_asset_class_files);
    zero(g_asset_class_names);

    reset_settings();
    reset_accounts();

    g_account_count = 0;
    g_accounts_tail.next_account_id = 0;
    g_scenario_options.heloc_serial = 0;
    // The event count goes with the slots: a reader that rejects a file after taking its count must not leave
    // that count standing over emptied slots.
    g_event_count = 0;

    zero(g_group_names);
    copy_text(g_group_names[0], "Group 1");

    for (int slot = 0; slot < EVENT_COUNT_MAX; ++slot) reset_event_slot(slot);

    g_preferences.use_default_fonts = 1;
    g_preferences.use_default_fonts_copy = 1;
    g_preferences.reserved_36 = 0;

    g_report_header.use_title1 = 0;
    g_report_header.use_title2 = 0;
    g_report_header.use_title3 = 0;
    zero(g_report_header.title1);
    zero(g_report_header.title2);
    zero(g_report_header.title3);

    reset_budgets();

    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g)
        copy_text(g_scenario_options.group_names[g], SCENARIO_GROUP_DEFAULT_NAMES[g]);
}

void reset_event_slot(int slot) {
    if (!is_slot(slot)) return;
    EventRecord& e = g_events[slot];
    e.kind = EVENT_FREE;
    e.start_age = 0.0f;
    e.end_age = 0.0f;
    e.rate_or_age = 0.0f;
    e.amount = 0.0f;
    e.working_amount = 0.0f;
    e.down_payment = 0.0f;
    e.monthly_payment = 0.0f;
    e.interest_rate = 0.0f;
    e.working_value = 0.0f;
    e.working_balance = 0.0f;
    e.working_total = 0.0f;
    e.appreciation_rate = 0.0f;
    e.property_taxes = 0.0f;
    e.closing_costs = 0.0f;
    e.accel_payment_now = 0.0f;
    e.one_time = 0;
    e.from_account = 0;
    e.account = 0;
    e.subtype = 0;
    e.term_years = 0;
    e.payment_account_chosen = 0;
    e.budget_index = 0;
    e.all_funds = 0;
    e.run_state = 0;
    e.assigned_mortgage_id = 0;
    e.todays_dollars = 0;
    e.special = 0;
    e.payment_account = 0;
    e.equity_account = -1;
    zero(e.name);

    // The slot's extension starts empty too: a slot past the count keeps what a deleted or cancelled event left
    // there (a percent option, withheld taxes), which a new event must not take over.
    EventExtension& x = g_event_extensions[slot];
    x = EventExtension{};
    x.baseline_only = 0;
    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) x.in_group[g] = (g == 0) ? 1 : 0;
    x.loan_years = 0.0f;
    // A new event has its groups in in_group already: marked converted, so that reading the saved file back
    // does not take a single old group number from it and put the event in the base line.
    x.old_group = 99;
    clear_itemized_list(slot);
}

void clear_itemized_list(int slot) {
    if (!is_slot(slot)) return;
    ItemizedList& list = g_itemized_lists[slot];
    EventExtension& x = g_event_extensions[slot];
    // A damaged file can carry any count; only the 30 items that exist are cleared.
    int count = list.item_count;
    if (count > LIST_ITEM_COUNT_MAX) count = LIST_ITEM_COUNT_MAX;
    for (int j = 0; j < count; ++j) {
        zero(list.item_name[j]);
        list.item_amount[j] = 0.0f;
        list.item_yearly_amount[j] = 0.0f;
        list.item_current_amount[j] = 0.0f;
        list.item_rate[j] = 0.0f;
        list.item_monthly[j] = 0;
        list.item_todays_dollars[j] = 0;
        list.item_apply_inflation[j] = 0;
        list.item_tax[j] = 0;
        list.item_income[j] = 0;
        list.item_track[j] = 0;
        list.item_growth_mode[j] = 0;
        x.item_capital_expense[j] = 0;
        x.item_start_age[j] = 0.0f;
        x.item_end_age[j] = 0.0f;
        x.item_account[j] = 0;
    }
    list.item_count = 0;
}

void set_default_asset_groups() {
    static constexpr const char* NAMES[5] = {"Large Cap", "Small Cap", "Cash", "Long Term Bond", "Inter. Term Bond"};
    static constexpr const char* FILES[5] = {"stock1.dat", "stock2.dat", "cash.dat", "bond1.dat", "bond2.dat"};
    for (int c = 0; c < 5; ++c)
        if (g_asset_class_names[c][0] != '\0') return;
    for (int c = 0; c < 5; ++c) {
        copy_text(g_asset_class_names[c], NAMES[c]);
        copy_text(g_asset_class_files[c], FILES[c]);
    }
}

void reset_preference_defaults(int caller_code) {
    (void)caller_code;
    g_preferences.backup_count = 10;
    g_scenario_options.graph_line_width = 2;
    g_scenario_options.incremental_rate_step = 0.0f;
    g_incremental_rates_active = 0;
    g_backup_defaults_pending = 1;
}

void reset_prodata_defaults() {
    zero(g_prodata);
    g_prodata.value_8 = 10;
    g_preferences.report_copies_off = 0;
    g_preferences.bitmap_copies_off = 0;
}
