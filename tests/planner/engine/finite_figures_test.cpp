// A run whose figures grow past what a float holds stops with a message naming the age and the step, before any
// line could show "inf" or "nan".
#include "planner/engine/finite_figures.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/result_sink_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NonFiniteText, OnlyFormattedNumbersCount) {
    const struct {
        const char* text;
        int shows;
    } cases[] = {
        {"Total Incoming = $nan", 1},          {"  Rate = -nan%", 1},
        {"Balance = $inf", 1},                 {"Balance = -INF", 1},
        {"x = infinity", 1},                   {"NaN", 1},
        {"  Inflation Rate = 3.000%", 0},      {"Financial Events:", 0},
        {"Info: nanny costs", 0},              {"Total Incoming = $1,000.00", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(text_shows_non_finite_number(c.text), c.shows) << c.text;
}

bool no_line_shows_a_non_finite_number() {
    for (const std::string& line : results_list_lines())
        if (text_shows_non_finite_number(line.c_str())) return false;
    return true;
}

TEST(RunOverflow, GrowthPastAnySenseStopsTheRunAtTheYearEnd) {
    start_run_test();
    g_scenario_settings.end_age = 100.0f;
    // 1e28 growing 900 % a year (ten-fold) is 1e29 after the year end of 60, 1e30 after 61, 1e31 after 62.
    add_test_account("Hoard", ACCOUNT_INVESTMENT_SAVINGS, 1.0e28f, 900.0f);
    g_scenario_settings.initial_investment_savings = 1.0e28f;
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 0);
    EXPECT_EQ(g_run_overflowed, 1);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Calculation Error");
    EXPECT_EQ(recorded_boxes()[0].text,
              "The projection stopped at age 62: the year end made a figure too large to calculate.");
    EXPECT_TRUE(no_line_shows_a_non_finite_number());
}

TEST(RunOverflow, AnEventThatOverflowsIsNamed) {
    start_run_test();
    int cash = add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 0, 0);
    int big = add_test_event(EVENT_DEPOSIT, 60, 62, 9.0e29f, "Windfall");
    g_events[big].account = static_cast<int16_t>(g_accounts[cash].account_id);
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 0);
    ASSERT_FALSE(recorded_boxes().empty());
    EXPECT_EQ(recorded_boxes().back().text,
              "The projection stopped at age 61: Windfall made a figure too large to calculate.");
    EXPECT_TRUE(no_line_shows_a_non_finite_number());
}

TEST(RunOverflow, AnEventWhoseOwnAmountOutgrowsTheLimitIsNamed) {
    start_run_test();
    int cash = add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 0, 0);
    // 9.8e29 deposited at 60 keeps the account sound; the amount's 10 % growth after it makes 1.078e30.
    int raise = add_test_event(EVENT_DEPOSIT, 60, 70, 9.8e29f, "Raise");
    g_events[raise].account = static_cast<int16_t>(g_accounts[cash].account_id);
    g_events[raise].rate_or_age = 10.0f;
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "The projection stopped at age 60: Raise made a figure too large to calculate.");
    EXPECT_TRUE(no_line_shows_a_non_finite_number());
}

TEST(RunOverflow, ATransferAmountTheYearEndGrowsIsCaughtThere) {
    start_run_test();
    int from = add_test_account("Empty", ACCOUNT_INVESTMENT_SAVINGS, 0, 0);
    int to = add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 0, 0);
    // Other events before it, so that the transfer's slot is not the first. Its amount of 5e29 moves nothing out
    // of the empty account; growing 900 % (ten-fold) after the year of 60 it is 5e30, past the limit.
    add_test_event(EVENT_DEPOSIT, 60, 100, 10.0f, "Gift");
    add_test_event(EVENT_DEPOSIT, 60, 100, 20.0f, "Pension");
    int move = add_test_event(EVENT_TRANSFER, 60, 100, 5.0e29f, "Sweep");
    g_events[move].from_account = static_cast<int16_t>(g_accounts[from].account_id);
    g_events[move].account = static_cast<int16_t>(g_accounts[to].account_id);
    g_events[move].rate_or_age = 900.0f;
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text,
              "The projection stopped at age 60: the year end made a figure too large to calculate.");
    EXPECT_TRUE(no_line_shows_a_non_finite_number());
}

TEST(RunOverflow, ANewRunAfterAStopStartsClean) {
    start_run_test();
    add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 1000, 5);
    g_run_overflowed = 1;
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(g_run_overflowed, 0);
    EXPECT_TRUE(recorded_boxes().empty());
}

}  // namespace
