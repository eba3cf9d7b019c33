// A reset leaves the tables as a new, empty scenario and keeps what the reset must not touch.
#include "planner/model/scenario_reset.h"

#include "planner/model/account_picker_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/scenario_keeper.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

// Fills every table with non-default values, as a scenario that was worked on would leave them.
class ScenarioReset : public ::testing::Test {
protected:
    void SetUp() override {
        keep_scenario_state(kept_);
        std::memset(&g_scenario_settings, 0x11, sizeof g_scenario_settings);
        g_scenario_settings.event_count = 12;
        g_scenario_settings.use_birthday = 1;
        g_scenario_settings.birth_month = 7;
        g_scenario_settings.birth_day = 23;
        std::memset(&g_scenario_options, 0x22, sizeof g_scenario_options);
        std::memset(g_events, 0x33, sizeof g_events);
        std::memset(g_event_extensions, 0x44, sizeof g_event_extensions);
        std::memset(g_itemized_lists, 0x55, sizeof g_itemized_lists);
        std::memset(g_budgets, 0x66, sizeof g_budgets);
        std::memset(g_accounts, 0x77, sizeof g_accounts);
        g_account_count = 9;
        g_accounts_tail.next_account_id = 40;
        g_event_count = 37;
        for (int s = 0; s < ACCOUNT_COUNT_MAX; ++s) {
            g_account_penalty_age[s] = 55.0f;
            g_account_aa_withdrawal[s] = ACCOUNT_SLOT_FREE;
            g_account_rmd_table[s] = 20;
            g_account_dividend_rate[s] = 2.5f;
            g_account_allocation[3][s] = 40.0f;
            g_account_alert_on[s] = 1;
            g_account_original_rate[s] = 6.0f;
        }
        for (int t = 0; t < RMD_TABLE_COUNT; ++t) {
            for (int a = 0; a < RMD_AGE_COUNT; ++a) g_rmd_tables[t].values[a] = 27.4f - a * 0.5f - t;
            copy_text(g_rmd_tables[t].description, "My table");
            g_rmd_tables[t].start_age = 72;
            g_rmd_tables[t].deposit_account_id = 3;
        }
        for (int g = 0; g < GROUP_COUNT; ++g) {
            copy_text(g_group_names[g], "Stocks");
            g_group_random_min[g] = -5.0f;
            g_group_random_max[g] = 12.0f;
        }
        copy_text(g_asset_class_names[0], "Gold");
        std::memset(&g_preferences, 0, sizeof g_preferences);
        g_preferences.backup_count = 4;
        g_preferences.reserved_36 = 9;
        copy_text(g_report_header.title1, "Smith family");
        copy_text(g_report_header.report_title, "Net Worth");
        g_report_header.use_title1 = 1;
    }

private:
    KeptGlobals kept_;   // everything above, as the test before left it
};

TEST_F(ScenarioReset, LeavesNoAccountsAndNoEvents) {
    reset_scenario();
    EXPECT_EQ(g_account_count, 0);
    EXPECT_EQ(+g_accounts_tail.next_account_id, 0);
    // A reader that took a file's event count and then rejected the file must not leave that count behind.
    EXPECT_EQ(g_event_count, 0);
    for (int slot = 0; slot < EVENT_COUNT_MAX; ++slot) {
        const EventRecord& e = g_events[slot];
        const EventExtension& x = g_event_extensions[slot];
        ASSERT_EQ(+e.kind, EVENT_FREE) << slot;
        EXPECT_EQ(+e.equity_account, -1);
        EXPECT_EQ(+e.amount, 0.0f);
        EXPECT_EQ(+e.name[0], '\0');
        EXPECT_EQ(+x.in_group[0], 1);
        for (int g = 1; g < SCENARIO_GROUP_COUNT; ++g) EXPECT_EQ(+x.in_group[g], 0);
        EXPECT_EQ(+x.baseline_only, 0);
        EXPECT_EQ(+g_itemized_lists[slot].item_count, 0);
    }
    // Every itemized list, spare slots too, is cleared.
    EXPECT_EQ(+(g_itemized_lists[EVENT_SLOT_COUNT - 1].total_income), 0.0f);
    EXPECT_EQ(+(g_itemized_lists[EVENT_SLOT_COUNT - 1].description[0]), '\0');
}

TEST_F(ScenarioReset, SettingsGetNewScenarioValues) {
    reset_scenario();
    const ScenarioSettings& s = g_scenario_settings;
    EXPECT_EQ(+s.start_age, 30.0f);
    EXPECT_EQ(+s.end_age, 84.0f);
    EXPECT_EQ(+s.inflation_rate, 4.0f);
    EXPECT_EQ(+s.tax_rate, 15.0f);
    EXPECT_EQ(+s.dividend_tax_rate, 15.0f);
    EXPECT_EQ(+s.reserved_rate, 3.0f);
    EXPECT_EQ(+s.investment_ror, 9.0f);
    EXPECT_EQ(+s.tax_free_ror, 6.0f);
    EXPECT_EQ(+s.retirement_ror, 9.0f);
    EXPECT_EQ(+(s.initial_investment_savings + s.initial_tax_free_savings + s.initial_retirement_savings +
                  s.initial_equity + s.initial_assets),
              0.0f);
    EXPECT_EQ(+s.average_equity_rate, 0.0f);
    EXPECT_EQ(+s.average_asset_rate, 0.0f);
    EXPECT_EQ(+s.todays_dollars, 0);
    // The birthday option and birth date stay with the user, the stored count is set again at the next save.
    EXPECT_EQ(+s.use_birthday, 1);
    EXPECT_EQ(+s.birth_month, 7);
    EXPECT_EQ(+s.birth_day, 23);
    EXPECT_EQ(+s.event_count, 12);
}

TEST_F(ScenarioReset, AccountRecordsAndSlotsAreEmpty) {
    reset_scenario();
    for (int i = 0; i < ACCOUNT_COUNT_MAX; ++i) {
        const AccountRecord& a = g_accounts[i];
        EXPECT_STREQ(a.name, "");
        EXPECT_STREQ(a.access_order, " ");
        EXPECT_EQ(+a.initial_amount, 0.0f);
        EXPECT_EQ(+a.account_type, ACCOUNT_ASSET);
        EXPECT_EQ(+a.account_id, 0);
        EXPECT_EQ(+a.group, 9);
        EXPECT_EQ(+a.slot, i);
        EXPECT_EQ(g_account_penalty_age[i], 59.0f);
        EXPECT_EQ(g_account_penalty_rate[i], 10.0f);
        EXPECT_EQ(g_account_aa_withdrawal[i], 0);
        EXPECT_EQ(g_account_rmd_table[i], 0);
        EXPECT_EQ(g_account_dividend_rate[i], 0.0f);
        EXPECT_EQ(g_account_allocation[3][i], 0.0f);
        EXPECT_EQ(g_account_alert_on[i], 0);
        EXPECT_EQ(g_account_original_rate[i], 0.0f);
    }
}

TEST_F(ScenarioReset, RmdDivisorsSurviveTheRestOfTheTablesDoNot) {
    reset_scenario();
    for (int t = 0; t < RMD_TABLE_COUNT; ++t) {
        EXPECT_EQ(+g_rmd_tables[t].values[0], 27.4f - t) << t;
        EXPECT_EQ(+g_rmd_tables[t].values[29], 27.4f - 14.5f - t) << t;
        EXPECT_STREQ(g_rmd_tables[t].description, "");
        EXPECT_EQ(+g_rmd_tables[t].start_age, 0);
        EXPECT_EQ(+g_rmd_tables[t].deposit_account_id, 0);
    }
}

TEST_F(ScenarioReset, GroupsBudgetsAndScenarioGroups) {
    reset_scenario();
    EXPECT_STREQ(g_group_names[0], "Group 1");
    for (int g = 1; g < GROUP_COUNT; ++g) EXPECT_STREQ(g_group_names[g], "") << g;
    EXPECT_EQ(g_group_random_min[4], -5.0f);
    EXPECT_EQ(g_group_random_max[4], 12.0f);

    const char* budget_names[] = {"Budget 1", "Budget 2", "Budget 3", "Budget 4", "Budget 5"};
    for (int b = 0; b < BUDGET_COUNT; ++b) {
        EXPECT_STREQ(g_budgets[b].name, budget_names[b]);
        EXPECT_EQ(+g_budgets[b].account_id, -1);
        EXPECT_EQ(+g_budgets[b].item_count, 0);
        EXPECT_EQ(+g_budgets[b].active, 0);
    }

    const char* group_names[] = {"Base Line", "Scenario Group 1", "Scenario Group 2",
                                 "Scenario Group 3", "Scenario Group 4", "Scenario Group 5"};
    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) EXPECT_STREQ(g_scenario_options.group_names[g], group_names[g]);
    EXPECT_EQ(+g_scenario_options.heloc_serial, 0);
    EXPECT_EQ(+g_scenario_options.currency_code, 0);
    EXPECT_EQ(+g_scenario_options.tax_withdrawal_account, 0);
    EXPECT_EQ(g_asset_class_names[0][0], '\0');
}

TEST_F(ScenarioReset, PreferencesAndReportHeader) {
    reset_scenario();
    EXPECT_EQ(+g_preferences.use_default_fonts, 1);
    EXPECT_EQ(+g_preferences.use_default_fonts_copy, 1);
    EXPECT_EQ(+g_preferences.reserved_36, 0);
    EXPECT_EQ(+g_preferences.backup_count, 4);
    EXPECT_STREQ(g_report_header.title1, "");
    EXPECT_EQ(+g_report_header.use_title1, 0);
    EXPECT_STREQ(g_report_header.report_title, "Net Worth");
}

TEST_F(ScenarioReset, EventSlotKeepsIdsButIsFree) {
    reset_scenario();
    EventRecord& e = g_events[5];
    e.kind = EVENT_MORTGAGE;
    e.event_id = 17;
    e.interest_only = 1;
    e.list_line = 6;
    e.amount = 250000.0f;
    e.equity_account = 3;
    copy_text(e.name, "House");
    g_event_extensions[5].in_group[3] = 1;
    g_event_extensions[5].in_group[0] = 0;
    g_event_extensions[5].loan_years = 30.0f;
    g_itemized_lists[5].item_count = 2;
    copy_text(g_itemized_lists[5].item_name[1], "Taxes");
    g_itemized_lists[5].item_amount[1] = 900.0f;
    g_event_extensions[5].item_account[1] = 4;

    reset_event_slot(5);
    EXPECT_EQ(+e.kind, EVENT_FREE);
    EXPECT_EQ(+e.event_id, 17);
    EXPECT_EQ(+e.interest_only, 1);
    EXPECT_EQ(+e.list_line, 6);
    EXPECT_EQ(+e.amount, 0.0f);
    EXPECT_EQ(+e.equity_account, -1);
    EXPECT_STREQ(e.name, "");
    EXPECT_EQ(+g_event_extensions[5].in_group[0], 1);
    EXPECT_EQ(+g_event_extensions[5].in_group[3], 0);
    EXPECT_EQ(+g_event_extensions[5].loan_years, 0.0f);
    EXPECT_EQ(+g_itemized_lists[5].item_count, 0);
    EXPECT_STREQ(g_itemized_lists[5].item_name[1], "");
    EXPECT_EQ(+g_itemized_lists[5].item_amount[1], 0.0f);
    EXPECT_EQ(+g_event_extensions[5].item_account[1], 0);

    reset_event_slot(-1);
    reset_event_slot(EVENT_SLOT_COUNT);
}

TEST_F(ScenarioReset, DamagedItemCountClearsOnlyItsOwnList) {
    reset_scenario();
    copy_text(g_itemized_lists[6].item_name[0], "Keep");
    g_itemized_lists[5].item_count = 500;
    copy_text(g_itemized_lists[5].description, "Trip");
    clear_itemized_list(5);
    EXPECT_EQ(+g_itemized_lists[5].item_count, 0);
    EXPECT_STREQ(g_itemized_lists[5].description, "Trip");
    EXPECT_STREQ(g_itemized_lists[6].item_name[0], "Keep");
}

TEST_F(ScenarioReset, DefaultAssetClassesOnlyWhenTheFirstFiveAreUnnamed) {
    reset_scenario();
    set_default_asset_groups();
    EXPECT_STREQ(g_asset_class_names[0], "Large Cap");
    EXPECT_STREQ(g_asset_class_names[4], "Inter. Term Bond");
    EXPECT_STREQ(g_asset_class_files[2], "cash.dat");
    EXPECT_STREQ(g_asset_class_names[5], "");

    reset_scenario();
    copy_text(g_asset_class_names[3], "Bonds");
    set_default_asset_groups();
    EXPECT_STREQ(g_asset_class_names[0], "");
    EXPECT_STREQ(g_asset_class_names[3], "Bonds");
}

TEST_F(ScenarioReset, PreferenceAndProdataDefaults) {
    g_incremental_rates_active = 1;
    g_backup_defaults_pending = 0;
    g_scenario_options.incremental_rate_step = 0.5f;
    g_preferences.backup_count = 0;
    reset_preference_defaults(6);
    EXPECT_EQ(+g_preferences.backup_count, 10);
    EXPECT_EQ(+g_scenario_options.graph_line_width, 2);
    EXPECT_EQ(+g_scenario_options.incremental_rate_step, 0.0f);
    EXPECT_EQ(g_incremental_rates_active, 0);
    EXPECT_EQ(g_backup_defaults_pending, 1);

    std::memset(&g_prodata, 0x5a, sizeof g_prodata);
    g_preferences.report_copies_off = 1;
    g_preferences.bitmap_copies_off = 1;
    reset_prodata_defaults();
    EXPECT_EQ(+g_prodata.value_0, 0);
    EXPECT_EQ(+g_prodata.value_8, 10);
    EXPECT_EQ(+g_prodata.reserved_12[7], 0);
    EXPECT_EQ(+g_preferences.report_copies_off, 0);
    EXPECT_EQ(+g_preferences.bitmap_copies_off, 0);
}

}  // namespace
