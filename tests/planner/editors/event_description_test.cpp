// The scenario description: the lines of each event kind, the initial-rates line, the side effects on stored
// figures and the map from list rows to event slots.
#include "planner/editors/event_description.h"
#include "planner/engine/result_lines.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/result_sink_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Accounts with ids 1 (Savings), 2 (IRA, RMD table 2), 3 (House, an Asset account).
void start_description_test() {
    start_run_test();
    add_test_account("Savings", ACCOUNT_INVESTMENT_SAVINGS, 1000.0f, 5.0f);
    int ira = add_test_account("IRA", ACCOUNT_RETIREMENT_SAVINGS, 1000.0f, 5.0f);
    add_test_account("House", ACCOUNT_ASSET, 1000.0f, 2.0f);
    g_account_rmd_table[ira] = 20;
    g_scenario_settings.tax_rate = 25.0f;
    g_scenario_settings.dividend_tax_rate = 15.0f;
    g_scenario_settings.inflation_rate = 3.0f;
    g_scenario_settings.end_age = 95.0f;
    g_capital_gains_tax_rate = 15.0f;
    clear_result_lists();
}

std::vector<std::string> listed_lines() {
    std::vector<std::string> lines;
    for (const RecordedListLine& row : event_list_lines()) lines.push_back(row.text);
    return lines;
}

// The lines of the one event in the scenario, without the initial-rates line.
std::vector<std::string> event_lines() {
    clear_result_lists();
    describe_scenario_events(nullptr, nullptr);
    std::vector<std::string> lines = listed_lines();
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

struct KindCase {
    const char* what;
    std::function<void()> make;
    std::vector<std::string> lines;
};

EventRecord& event_of(int kind, float start, float end, float amount, const char* name) {
    return g_events[add_test_event(kind, start, end, amount, name)];
}

const KindCase KIND_CASES[] = {
    {"one-time deposit entered monthly",
     [] {
         EventRecord& e = event_of(EVENT_DEPOSIT, 45.0f, 45.0f, 1200.0f, "Gift");
         e.one_time = 1, e.equity_account = 1, e.from_account = 0, e.account = 1;
     },
     {" 45.0 Gift - Deposit $1,200.00 ($100.00/month)  after taxes to Savings."}},
    {"yearly taxed deposit with every option",
     [] {
         EventRecord& e = event_of(EVENT_DEPOSIT, 50.0f, 65.5f, 5000.0f, "Pay");
         e.from_account = 1, e.account = 2, e.monthly_payment = 0.0f, e.rate_or_age = 2.0f, e.subtype = 1;
         e.todays_dollars = 1, e.growth_mode = 2, e.term_years = 1;
         g_event_extensions[0].withhold_taxes = 1;
     },
     {" 50.0 Pay - Deposit $5,000.00/yr. before taxes to IRA until age 65.50.",
      "        100.00% of the deposit will be taxed. The tax will be witheld from the deposit.",
      "        This deposit amount will be calculated using age 60.0 Dollars using the Applied Rate only.",
      "        This deposit will be adjusted each year by 2.000%.",
      "        This deposit will be adjusted each year by the current inflation rate.",
      "        This deposit is a non-deductible contribution to the retirement account(s) using table 2"}},
    {"monthly repeating deposit",
     [] {
         EventRecord& e = event_of(EVENT_DEPOSIT, 50.0f, 60.0f, 1200.0f, "Save");
         e.equity_account = 1, e.from_account = 0, e.account = 1;
     },
     {" 50.0 Save - Deposit $1,200.00/yr. ($100.00/month) after taxes to Savings until age 60.00."}},
    {"yearly withdrawal from a chosen account",
     [] {
         EventRecord& e = event_of(EVENT_WITHDRAWAL, 65.0f, 90.0f, 30000.0f, "Living");
         e.account = 1, e.term_years = ACCOUNT_CHOSEN_MARK, e.subtype = 1;
         g_event_extensions[0].includes_taxes = 1;
     },
     {" 65.0 Living - Withdraw $30,000.00/yr. until age 90.00.",
      "        This withdrawal amount will include all applicable taxes. ",
      "        This withdrawal will be adjusted each year by the current inflation rate.",
      "        The funds will be withdrawn from the Savings account."}},
    {"one-time withdrawal entered monthly",
     [] {
         EventRecord& e = event_of(EVENT_WITHDRAWAL, 70.0f, 70.0f, 2400.0f, "Car");
         e.one_time = 1, e.equity_account = 1;
     },
     {" 70.0 Car - Withdraw $2,400.00.  ($200.00/month)."}},
    {"budget-driven withdrawal",
     [] {
         EventRecord& e = event_of(EVENT_WITHDRAWAL, 65.0f, 80.0f, 12000.0f, "Food");
         e.special = SPECIAL_BUDGET_WITHDRAWAL, e.subtype = 1, e.rate_or_age = 3.0f, e.working_value = 55.0f;
         e.account = 1, e.term_years = ACCOUNT_CHOSEN_MARK;
     },
     {" 65.0 Budget - Food - Withdraw $12,000.00/yr. until age 80.00.",
      "        The funds will be withdrawn from the Savings account."}},
    {"percent withdrawal",
     [] {
         EventRecord& e = event_of(EVENT_WITHDRAWAL, 70.0f, 85.0f, 0.0f, "Draw");
         e.account = 2;
         g_event_extensions[0].percent_option = 1, g_event_extensions[0].percent = 4.0f;
     },
     {" 70.0 Draw - Withdraw  4.000 Percent from the IRA account each year until age 85.00."}},
    {"all funds to the line of credit",
     [] {
         EventRecord& e = event_of(EVENT_TRANSFER, 62.0f, 62.0f, 0.0f, "Pay down");
         e.from_account = 1, e.account = LINE_OF_CREDIT_KEY, e.all_funds = 1, e.one_time = 1;
     },
     {" 62.0 Pay down - All of the funds from Savings will be transferred to your line of credit."}},
    {"yearly percent transfer",
     [] {
         EventRecord& e = event_of(EVENT_TRANSFER, 62.0f, 70.0f, 0.0f, "Skim");
         e.from_account = 1, e.account = 2;
         g_event_extensions[0].percent_option = 1, g_event_extensions[0].percent = 3.0f;
     },
     {" 62.0 Skim - Transfer 3.000 Percent from Savings to IRA until age 70.00."}},
    {"Rule 72(t) transfer",
     [] {
         EventRecord& e = event_of(EVENT_TRANSFER, 55.0f, 60.0f, 9000.0f, "SEPP");
         e.from_account = 2, e.account = 1, e.special = SPECIAL_RULE_72T, e.subtype = 1;
     },
     {" 55.0 Rule 72T - SEPP - Transfer distribution from IRA to Savings until age 60.00."}},
    {"conditional transfer from a HELOC",
     [] {
         EventRecord& e = event_of(EVENT_TRANSFER, 60.0f, 70.0f, 6000.0f, "Top up");
         e.from_account = -1, e.account = 1, e.term_years = 1;
         EventExtension& x = g_event_extensions[0];
         x.heloc_number = 3, copy_text(x.linked_name, "HELOC 3");
         x.if_balance_below_on = 1, x.if_balance_below = 500.0f;
     },
     {" 60.0 Top up - Conditional Transfer $6,000.00/yr. from HELOC 3 to Savings until age 70.00.",
      "        This transfer will take place only if the Savings account balance is less than or equal to $500.00.",
      "        This transfer is a non-deductible contribution to the retirement account(s) associated by RMD table 0"}},
    {"mortgage that keeps its down payment",
     [] {
         EventRecord& e = event_of(EVENT_MORTGAGE, 40.0f, 70.0f, 200000.0f, "Home");
         e.down_payment = 40000.0f, e.interest_rate = 6.0f, e.term_years = 30, e.account = 1;
         e.appreciation_rate = 3.0f, e.rate_or_age = 0.0f;
     },
     {" 40.0 Home - $160,000.00 $40,000.00 down at 6.000% for 30 yrs. $959.28/Month.",
      "        $40,000.00 to equity -- no withdrawal.", "        Appreciation rate = 3.000%."}},
    {"mortgage paid off and sold",
     [] {
         EventRecord& e = event_of(EVENT_MORTGAGE, 40.0f, 60.0f, 200000.0f, "Home");
         e.down_payment = 40000.0f, e.interest_rate = 6.0f, e.term_years = 30, e.account = 0;
         e.equity_account = 3, e.appreciation_rate = 2.0f, e.rate_or_age = 80.0f, e.selling_expense_pct = 6.0f;
         e.property_taxes = 3000.0f, e.closing_costs = 4000.0f, e.special = 3, e.accel_payment_now = 100.0f;
         e.payment_account = 1, e.payment_account_chosen = ACCOUNT_CHOSEN_MARK;
         g_event_extensions[0].accel_yearly_change = -10.0f;
     },
     {" 40.0 Home - $200,000.00 $40,000.00 down at 6.000% for 30 yrs. $959.28/Month.",
      "        The equity is assigned to the House account.",
      "        An additional $100.00/Month will be applied to the principal.",
      "           Each year $-10.00/Month will be subtracted from this amount.",
      "        Appreciation rate = 2.000%.", "        Property Taxes = 3000.00    ", "        Closing Costs = $4,000.00.",
      "        Paying off property at age 60.00.",
      "        The payments and expenses will be withdrawn from the Savings account.",
      "        Selling property at age 80.00.", "        Selling expenses will be 6.000% of the selling price."}},
    {"equity loan into an Asset account",
     [] {
         EventRecord& e = event_of(EVENT_LOAN, 50.0f, 55.0f, 10000.0f, "Boat");
         e.subtype = LOAN_EQUITY, e.interest_rate = 0.0f, e.term_years = 5, e.account = 3, e.equity_account = 1;
         e.closing_costs = 250.0f, e.rate_or_age = 70.0f;
     },
     {" 50.0 Boat - $10,000.00 $0.00 down at 0.000% for  5 yrs. $166.67/Month.",
      "        The equity is assigned to the Savings account.", "        Loan amount deposited to House.",
      "        Loan Costs = 250.00     ", "        Paying loan off at age 55.00.", "        Selling asset at age 70.00."}},
    {"credit card",
     [] {
         EventRecord& e = event_of(EVENT_LOAN, 60.0f, 62.0f, 5000.0f, "Visa");
         e.subtype = LOAN_CREDIT_CARD, e.monthly_payment = 300.0f, e.property_taxes = 50.0f;
         e.account = 1, e.term_years = ACCOUNT_CHOSEN_MARK, e.appreciation_rate = 2.0f;
     },
     {" 60.0 Visa - Paying off $5,000.00 credit card debt with $300.00/month.",
      "        Additional purchases of $50.00/month added to debt.",
      "        The payments will be withdrawn from the Savings account.", "        Paying off Visa at age 62.00."}},
    {"reverse mortgage",
     [] {
         EventRecord& e = event_of(EVENT_LOAN, 70.0f, 95.0f, 100000.0f, "Reverse");
         e.subtype = LOAN_REVERSE_MORTGAGE, e.interest_rate = 5.0f, e.property_taxes = 800.0f;
         e.account = 1, e.term_years = ACCOUNT_CHOSEN_MARK;
         copy_text(g_event_extensions[0].linked_name, "Home");
     },
     {" 70.0 Reverse - $100,000.00 at 5.000%.", "        This loan is associated with the Home mortgage.",
      "        This loan provides an income of $800.00/month.",
      "        All income will be deposited the Savings account.", "        Paying off Reverse at age 95.00."}},
    {"line of credit with a credit line",
     [] {
         EventRecord& e = event_of(EVENT_LOAN, 70.0f, 95.0f, 0.0f, "Credit");
         e.subtype = LOAN_REVERSE_MORTGAGE, e.interest_rate = 4.5f, e.monthly_payment = 50000.0f;
         e.rate_or_age = 1.5f;
         g_event_extensions[0].line_is_heloc = 1;
         copy_text(g_event_extensions[0].linked_name, "Home");
     },
     {" 70.0 Credit - This loan provides a line of credit of $50,000.00 with a growth rate of 1.500%.",
      "        It is an interest-only loan with a rate of 4.500%.", "        This loan is associated with the Home mortgage.",
      "        Paying off Credit at age 95.00."}},
    {"itemized list",
     [] {
         EventRecord& e = event_of(EVENT_ITEMIZED_LIST, 60.0f, 70.0f, 0.0f, "Costs");
         e.payment_account = 1;
     },
     {" 60.0 Itemized List - Costs in effect until age  70.0.", "        The associated account is Savings."}},
    {"legacy budget",
     [] {
         EventRecord& e = event_of(EVENT_LEGACY_BUDGET, 60.0f, 75.0f, 9000.0f, "Old");
         e.todays_dollars = 1, e.growth_mode = 3;
     },
     {" 60.0 budget - Old - $9,000.00 will be withdrawn until age 75.00.",
      "        This withdrawal amount will be calculated using age 60.0 Dollars using both Inflation and the Applied Rate.",
      "        This withdrawal will be adjusted each year by the individual budget item's inflation rate."}},
    {"allocation withdrawal, equal amounts",
     [] {
         g_accounts_tail.aa_withdrawal_method = 2;
         event_of(EVENT_ASSET_ALLOCATION, 65.0f, 90.0f, 20000.0f, "Mix");
     },
     {" 65.0 Mix",
      "        Withdrawals over $20,000.00 will be withdrawn each year from the selected accounts in equal amounts."}},
    {"RMD event of table 2",
     [] {
         g_accounts_tail.rmd_withdrawal_method = 9;
         g_rmd_tables[1].deposit_account_id = 1;
         event_of(EVENT_RMD, 72.0f, 95.0f, 0.0f, "RMD using Table 2");
     },
     {" 72.0 RMD using Table 2", "        The funds will be transferred from the selected accounts in account access order.",
      "        The funds will be transferred each year to the Savings account. "}},
};

TEST(EventDescription, EachKindWritesItsHeadAndDetailLines) {
    for (const KindCase& c : KIND_CASES) {
        SCOPED_TRACE(c.what);
        start_description_test();
        c.make();
        EXPECT_EQ(event_lines(), c.lines);
        EXPECT_EQ(g_events[0].list_line, 1);
    }
}

TEST(EventDescription, InitialRatesLineNamesTheCurrentGroup) {
    start_description_test();
    event_of(EVENT_WITHDRAWAL, 65.0f, 90.0f, 100.0f, "W");
    for (int group : {2, 9}) {
        g_scenario_options.current_group = group;
        clear_result_lists();
        describe_scenario_events(nullptr, nullptr);
        ASSERT_FALSE(event_list_lines().empty());
        EXPECT_EQ(event_list_lines()[0].text,
                  std::string(group == 2 ? "   Scenario Group 2" : "   Base Line") +
                      " - Initial Rates:  Tax=25.000%  Dividend Tax=15.000%   Inflation=3.000%");
        EXPECT_EQ(event_list_lines()[0].event_index, EVENT_ROW_INITIAL_RATES);
    }
}

TEST(EventDescription, StoredFiguresAreBroughtUpToDateAndASecondPassRepeatsTheLines) {
    start_description_test();
    EventRecord& deposit = event_of(EVENT_DEPOSIT, 50.0f, 60.0f, 100.0f, "D");
    deposit.from_account = 1, deposit.account = 1, deposit.monthly_payment = 0.0f;
    EventRecord& budget = event_of(EVENT_WITHDRAWAL, 55.0f, 60.0f, 100.0f, "B");
    budget.special = SPECIAL_BUDGET_WITHDRAWAL, budget.working_value = 7.0f;
    EventRecord& home = event_of(EVENT_MORTGAGE, 56.0f, 86.0f, 200000.0f, "H");
    home.down_payment = 40000.0f, home.interest_rate = 6.0f, home.term_years = 30, home.monthly_payment = 1.0f;
    event_of(EVENT_RMD, 72.0f, 95.0f, 0.0f, "R using Table 1");
    g_accounts_tail.rmd_withdrawal_method = 0;
    std::vector<std::string> first = event_lines();
    EXPECT_FLOAT_EQ(g_events[0].monthly_payment, 100.0f);
    EXPECT_FLOAT_EQ(g_events[1].working_value, 0.0f);
    EXPECT_NEAR(g_events[2].monthly_payment, 959.28f, 0.01f);
    EXPECT_EQ(g_accounts_tail.rmd_withdrawal_method, 3);
    EXPECT_EQ(event_lines(), first);
}

TEST(EventDescription, EmptyScenarioAndUnlistedKindsGetNoLines) {
    start_description_test();
    describe_scenario_events(nullptr, nullptr);
    EXPECT_TRUE(event_list_lines().empty());
    EXPECT_EQ(g_event_row_count, 0);
    // Kinds without lines and an allocation withdrawal while no allocation method is set.
    g_accounts_tail.aa_withdrawal_method = 0;
    int plain = add_test_event(EVENT_INVALID, 50.0f, 60.0f, 1.0f);
    int aa = add_test_event(EVENT_ASSET_ALLOCATION, 51.0f, 60.0f, 1.0f);
    int old = add_test_event(EVENT_OLDER, 52.0f, 60.0f, 1.0f);
    std::vector<std::string> lines = event_lines();
    EXPECT_TRUE(lines.empty());
    for (int slot : {plain, aa, old}) EXPECT_EQ(g_events[slot].list_line, 1000);
}

TEST(EventDescription, SwitchedOffEventsShowTheirStoredAgeUnlessHidden) {
    start_description_test();
    event_of(EVENT_WITHDRAWAL, 65.0f, 90.0f, 100.0f, "On");
    event_of(EVENT_WITHDRAWAL, 1070.0f, 90.0f, 100.0f, "Off");
    std::vector<std::string> lines = event_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("1070.0 Off - Withdraw", 0), 0u);
    g_scenario_options.hide_disabled_events = 1;
    lines = event_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(g_events[1].list_line, 1000);
}

TEST(EventDescription, FundamentalsCompareWithTheEventBefore) {
    start_description_test();
    EventRecord& first = event_of(EVENT_FUNDAMENTALS, 60.0f, 60.0f, 25.0f, "F1");
    first.down_payment = 4.0f, first.closing_costs = 15.0f, first.property_taxes = 15.0f, first.account = -1;
    EventRecord& second = event_of(EVENT_FUNDAMENTALS, 65.0f, 65.0f, 20.0f, "F2");
    second.down_payment = 4.0f, second.closing_costs = 10.0f, second.property_taxes = 20.0f, second.account = 1;
    second.interest_rate = 6.5f;
    std::vector<std::string> lines = event_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " 60.0 F1 - Rate Change(s):   Inf.=4.000%    ");
    EXPECT_EQ(lines[1], " 65.0 F2 - Rate Change(s):  Tax=20.000%   Div. Tax=10.000%   CG Tax=20.000%  Savings=6.500%");
}

// Saving or printing the description writes the event lines and the note into the file and leaves the list the
// pane shows, its line map and the events' head lines as the list made them.
TEST(EventDescription, FileGetsEventLinesAndTheNoteAndTheListStaysAsItWas) {
    start_description_test();
    EventRecord& e = event_of(EVENT_WITHDRAWAL, 65.0f, 90.0f, 100.0f, "W");
    e.one_time = 1;
    EventRecord& d = event_of(EVENT_DEPOSIT, 70.0f, 80.0f, 50.0f, "D");
    d.account = 1, d.from_account = 0;
    describe_scenario_events(nullptr, nullptr);
    const std::vector<std::string> shown = listed_lines();
    ASSERT_EQ(shown.size(), 3u);
    const int rows = g_event_row_count;
    const int16_t heads[2] = {g_events[0].list_line, g_events[1].list_line};
    std::string path = std::string(g_data_folder) + "description.txt";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    describe_scenario_events(nullptr, file);
    std::fclose(file);
    EXPECT_EQ(read_text_file(path),
              " 65.0 W - Withdraw $100.00.\n 70.0 D - Deposit $50.00/yr. after taxes to Savings until age 80.00.\n"
              "    \n    \n    Note: (No) This number or numbers represent the scenario group or groups which this "
              "event is included.\n");
    EXPECT_EQ(listed_lines(), shown);
    EXPECT_EQ(g_event_row_count, rows);
    EXPECT_EQ(g_events[0].list_line, heads[0]);
    EXPECT_EQ(g_events[1].list_line, heads[1]);
    EXPECT_EQ(event_slot_of_row(2, true), 1);
}

TEST(EventDescription, RowsMapToTheirEventsPastAThousandLines) {
    start_description_test();
    g_accounts_tail.aa_withdrawal_method = 0;
    // 150 mortgages of seven lines each, an unlisted allocation withdrawal among them.
    for (int i = 0; i < EVENT_COUNT_MAX; ++i) {
        float start = 30.0f + static_cast<float>(i) * 0.1f;
        EventRecord& e = event_of(i == 3 ? EVENT_ASSET_ALLOCATION : EVENT_MORTGAGE, start, start + 20.0f,
                                  100000.0f, "M");
        e.rate_or_age = 100.0f;
        e.down_payment = 1000.0f, e.interest_rate = 5.0f, e.term_years = 30, e.appreciation_rate = 1.0f;
        e.property_taxes = 10.0f, e.closing_costs = 10.0f, e.equity_account = 1, e.account = 0;
        e.payment_account = 1, e.payment_account_chosen = ACCOUNT_CHOSEN_MARK;
    }
    describe_scenario_events(nullptr, nullptr);
    ASSERT_GT(g_event_row_count, 1000);
    EXPECT_EQ(event_slot_of_row(0, false), -1);
    int unlisted = 0;
    while (unlisted < g_event_count && g_events[unlisted].kind != EVENT_ASSET_ALLOCATION) ++unlisted;
    ASSERT_LT(unlisted, g_event_count);
    EXPECT_EQ(g_events[unlisted].list_line, 1000);
    for (int slot : {unlisted - 1, unlisted + 1, 149}) {
        int head = g_events[slot].list_line;
        EXPECT_EQ(event_slot_of_row(head, true), slot);
        EXPECT_EQ(event_slot_of_row(head + 1, false), slot);
        EXPECT_EQ(event_slot_of_row(head + 1, true), -1);
    }
    EXPECT_EQ(event_slot_of_row(g_event_row_count, false), -1);
    EXPECT_GT(g_events[149].list_line, 1000);
}

}  // namespace
