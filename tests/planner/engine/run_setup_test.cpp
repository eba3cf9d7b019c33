// The run set-up: per-event run fields, first-year balances, the plot selection count and the initial rates.
#include "planner/engine/run_setup.h"

#include "planner/engine/plot_file.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/graph_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/result_sink_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RunSetup, EventRunFieldsAreClearedButWhatSomeKindsKeepThere) {
    start_run_test();
    int transfer = add_test_event(EVENT_TRANSFER, 60, 70, 100);
    int rates = add_test_event(EVENT_FUNDAMENTALS, 60, 70, 100);
    int deposit = add_test_event(EVENT_DEPOSIT, 60, 70, 100);
    for (int slot : {transfer, rates, deposit}) {
        EventRecord& e = g_events[slot];
        e.working_amount = e.working_value = e.working_balance = e.working_total = 5;
        e.all_funds = 1;
        e.run_state = 2;
    }
    clear_event_run_fields();
    EXPECT_EQ(+g_events[transfer].all_funds, 1);        // "transfer all funds"
    EXPECT_EQ(+g_events[rates].working_balance, 5.0f);  // the rates a rate change holds
    EXPECT_EQ(+g_events[rates].working_total, 5.0f);
    EXPECT_EQ(+g_events[deposit].all_funds, 0);
    EXPECT_EQ(+g_events[deposit].working_balance, 0.0f);
    for (int slot : {transfer, rates, deposit}) {
        EXPECT_EQ(+g_events[slot].working_amount, 0.0f);
        EXPECT_EQ(+g_events[slot].run_state, 0);
    }
}

TEST(RunSetup, FirstYearBalancesCountEquityNotHeldByAMortgage) {
    start_run_test();
    g_scenario_settings.initial_retirement_savings = 300;
    g_scenario_settings.initial_assets = 50;
    add_test_account("Shares", ACCOUNT_EQUITY, 1000, 4);
    int house = add_test_account("House equity", ACCOUNT_EQUITY, 7000, 0);
    int mortgage = add_test_event(EVENT_MORTGAGE, 60, 90, 200000);
    g_events[mortgage].equity_account = static_cast<int16_t>(g_accounts[house].account_id);
    g_equity_total = 0;
    g_asset_total = 10;
    init_first_year_balances();
    EXPECT_EQ(g_equity_total, 1000.0f);
    EXPECT_EQ(g_asset_total, 60.0f);
    EXPECT_EQ(g_retirement_total, 300.0f);
    EXPECT_EQ(+g_accounts[0].balance, 1000.0f);
    EXPECT_EQ(+g_accounts[0].rate, 4.0f);
    EXPECT_EQ(g_account_year_rate[0], 4.0f);
}

TEST(RunSetup, ThePlotSelectionCountsItsAccounts) {
    start_run_test();
    add_test_account("A", ACCOUNT_ASSET, 1, 0);
    add_test_account("B", ACCOUNT_INVESTMENT_SAVINGS, 1, 0);
    add_test_account("C", ACCOUNT_INVESTMENT_SAVINGS, 1, 0);
    g_accounts[2].group = 3;
    struct Case {
        int selection;
        int count;
    } cases[] = {{PLOT_ALL_ACCOUNTS, 0}, {ACCOUNT_INVESTMENT_SAVINGS, 2}, {ACCOUNT_TAX_FREE_SAVINGS, 0},
                 {13, 1}, {10, 2}, {25, 0}};
    for (const Case& c : cases) {
        g_plot_account_selection = c.selection;
        ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
        EXPECT_EQ(g_plot_listed_account_count, c.count) << c.selection;
        EXPECT_EQ(g_plot_class_account_count, c.count);
    }
    g_plot_account_selection = PLOT_ALL_ACCOUNTS;
}

TEST(RunSetup, InitialRatesAtDetailLevelFour) {
    start_run_test();
    int row = add_test_account("Inv", ACCOUNT_INVESTMENT_SAVINGS, 10000, 5);
    add_test_account("Cash", ACCOUNT_TAX_FREE_SAVINGS, 10, 1.5f);
    g_account_rate_components_on[row] = 1;
    g_account_interest_rate[row] = 2;
    g_account_realized_rate[row] = 1;
    g_account_unrealized_rate[row] = 3;
    g_account_dividend_rate[1] = 0.5f;
    g_scenario_settings.tax_rate = 20;
    g_scenario_options.detail_level = 4;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    std::vector<std::string> head(results_list_lines().begin(), results_list_lines().begin() + 6);
    std::vector<std::string> expected = {
        "Initial Rates:",
        " Inv = 6.000% (  Interest = 2.000%  Realized Gains = 1.000%  Unrealized Gains = 3.000%  )",
        " Cash = 2.000% (  Interest = 1.500%  Dividend = 0.500% )",
        " Tax = 20.000%",
        " Dividend Tax = 15.000%",
        " Inflation = 0.000%",
    };
    EXPECT_EQ(head, expected);
    const int events[] = {LINE_OF_SETUP, LINE_OF_RATE_STATISTICS, LINE_OF_RATE_STATISTICS, LINE_OF_INITIAL_RATES,
                          LINE_OF_INITIAL_RATES, LINE_OF_INITIAL_RATES};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g_result_line_event[i], events[i]) << i;

    start_run_test();
    add_test_account("Inv", ACCOUNT_INVESTMENT_SAVINGS, 10000, 5);
    g_detailed_lines = 0;
    g_scenario_options.detail_level = 3;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(results_list_lines().front().substr(0, 4), "60.0");
}

TEST(RunSetup, EquityLoansFollowTheirMortgageAndCardsStartWithTheirBalance) {
    start_run_test();
    add_test_account("Inv", ACCOUNT_INVESTMENT_SAVINGS, 10000, 0);
    int mortgage = add_test_event(EVENT_MORTGAGE, 65, 90, 200000, "House");
    g_events[mortgage].rate_or_age = 80;   // sell age
    g_events[mortgage].equity_account = 1;
    int loan = add_test_event(EVENT_LOAN, 62, 85, 20000, "Equity loan");
    g_events[loan].subtype = LOAN_EQUITY;
    g_events[loan].assigned_mortgage_id = g_events[mortgage].event_id;
    int card = add_test_event(EVENT_LOAN, 61, 70, 3000, "Card");
    g_events[card].subtype = LOAN_CREDIT_CARD;
    g_events[card].one_time = 1;
    g_quiet = 1;   // the set-up alone: no file is opened
    ASSERT_EQ(begin_projection_run(nullptr, RUN_MODE_LIST), 1);
    g_quiet = 0;
    for (int i = 0; i < g_event_count; ++i) {
        const EventRecord& e = g_events[i];
        if (e.subtype == LOAN_EQUITY) {
            EXPECT_EQ(+e.start_age, 65.0f);
            EXPECT_EQ(+e.end_age, 80.0f);
            EXPECT_EQ(+e.equity_account, 1);
        }
        if (e.subtype == LOAN_CREDIT_CARD) {
            EXPECT_EQ(+e.working_amount, 3000.0f);
            EXPECT_EQ(+e.one_time, 0);
        }
    }
    EXPECT_EQ(g_first_whole_age, 60.0f);
    EXPECT_EQ(g_run_end_age, 62.0f);
}
