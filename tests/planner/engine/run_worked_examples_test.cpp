// Worked examples a user can check by hand, run end to end: each scenario is saved with the planner's writer,
// read back with its reader and projected (and, where the native build has made it, run through scenario_run).
#include "planner/model/account_totals.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/result_sink_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

bool has_line(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}
bool has_line(const std::string& part) { return has_line(results_list_lines(), part); }

// The balance of account row at the start of year row `year` (the last row is the end age).
float balance_at(int year, int row) { return g_account_year_balances[year][row]; }

// Saves the scenario built in memory as folder/name, empties the tables and reads the file back.
std::string save_and_reopen(const std::string& folder, const char* name) {
    sum_accounts_by_type();   // the initial values follow the accounts, as the Accounts pane keeps them
    g_scenario_settings.event_count = static_cast<int16_t>(g_event_count);   // as a save sets it
    std::vector<unsigned char> image(8u << 20);
    std::size_t size = build_scenario_image(image.data(), image.size(), 0);
    EXPECT_GT(size, 0u);
    std::string path = folder + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file) {
        std::fwrite(image.data(), 1, size, file);
        std::fclose(file);
    }
    reset_scenario();
    copy_text(g_scenario_path, path.c_str());
    EXPECT_EQ(read_scenario_file(), 1);
    return path;
}

// The result lines scenario_run writes for the scenario file, or nothing (with skipped set) where the tool is
// not beside the test program (it is built by native builds only).
std::vector<std::string> scenario_run_lines(const std::string& scenario, const std::string& folder, bool* skipped) {
    std::vector<std::string> lines;
    *skipped = true;
#if defined(__linux__)
    std::error_code error;
    std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "scenario_run";
    if (error || !std::filesystem::exists(tool, error)) return lines;
    *skipped = false;
    std::string out = folder + "out.txt";
    std::string command = "\"" + tool.string() + "\" --date 2024-06-01 \"" + scenario + "\" \"" + folder + "\" \"" +
                          out + "\" 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string text = read_file_text(out);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
#else
    (void)scenario;
    (void)folder;
#endif
    return lines;
}

// The net-worth line of whole age `age` holds `money` in one of its columns.
bool net_worth_line_shows(const std::vector<std::string>& lines, const char* age, const char* money) {
    for (const std::string& line : lines) {
        if (line.rfind(age, 0) == 0 && line.find('\t') != std::string::npos && line.find(money) != std::string::npos)
            return true;
    }
    return false;
}

// TFS, Tax Free Savings, 10,000 at 4 %, start 60, end 63; a deposit of 1,000 a year from 60 to 61, not taxed.
// A deposit is credited before the year's interest, and a Tax Free account's interest is not taxed:
//   60: (10,000 + 1,000) x 1.04 = 11,440.00
//   61: (11,440 + 1,000) x 1.04 = 12,937.60
//   62:  12,937.60 x 1.04       = 13,455.104 -> 13,455.10 (the deposit ended at 61)
void build_tax_free_example() {
    g_scenario_settings.end_age = 63.0f;
    int tfs = add_test_account("TFS", ACCOUNT_TAX_FREE_SAVINGS, 10000.0f, 4.0f);
    int deposit = add_test_event(EVENT_DEPOSIT, 60.0f, 61.0f, 1000.0f, "Savings");
    g_events[deposit].account = static_cast<int16_t>(g_accounts[tfs].account_id);
    g_events[deposit].from_account = 0;   // not taxed
}

// Inv, Investment Savings, 10,000 at 5 %, tax 20 %, start 60, end 62, no events. The interest is taxed and the
// tax drawn back out of the account at the year end:
//   60: 10,000 + 500 - 100 = 10,400.00
//   61: 10,400 + 520 - 104 = 10,816.00
void build_investment_example() {
    g_scenario_settings.tax_rate = 20.0f;
    add_test_account("Inv", ACCOUNT_INVESTMENT_SAVINGS, 10000.0f, 5.0f);
}

// RET, Retirement Savings, 10,000 at 0 %, tax 25 %, start 60, end 62; a one-time withdrawal "Cash" of 1,000 at
// 60. The withdrawal's tax is 250; paying it out of RET is itself a taxable withdrawal (62.50), and so on:
// 62.50 + 15.625 + 3.906 + 0.977 + 0.244 + 0.061 + 0.015 = 83.33 in seven passes; the next would be 0.0038, not
// above 0.01, so the passes stop. 10,000 - 1,000 - 250 - 83.33 = 8,666.67 at 61 (and at 62, rate 0).
void build_retirement_example() {
    g_scenario_settings.tax_rate = 25.0f;
    add_test_account("RET", ACCOUNT_RETIREMENT_SAVINGS, 10000.0f, 0.0f);
    int cash = add_test_event(EVENT_WITHDRAWAL, 60.0f, 60.0f, 1000.0f, "Cash");
    g_events[cash].one_time = 1;
}

TEST(RunWorkedExamples, TaxFreeSavingsWithTwoDeposits) {
    std::string folder = start_run_test();
    build_tax_free_example();
    save_and_reopen(folder, "tfs.qar");
    int tfs = 0;
    ASSERT_EQ(run_scenario(nullptr, 0), 1);
    ASSERT_EQ(g_year_row, 3);
    EXPECT_FLOAT_EQ(balance_at(0, tfs), 10000.0f);
    EXPECT_NEAR(balance_at(1, tfs), 11440.00f, 0.005f);
    EXPECT_NEAR(balance_at(2, tfs), 12937.60f, 0.005f);
    EXPECT_NEAR(balance_at(3, tfs), 13455.10f, 0.005f);
    EXPECT_TRUE(has_line("  Savings - Deposit $1,000.00 to TFS"));
    EXPECT_TRUE(net_worth_line_shows(results_list_lines(), "63.0", "$13,455.10"));
}

TEST(RunWorkedExamples, InvestmentSavingsPaysTaxOnItsInterest) {
    std::string folder = start_run_test();
    build_investment_example();
    save_and_reopen(folder, "inv.qar");
    int inv = 0;
    ASSERT_EQ(run_scenario(nullptr, 0), 1);
    ASSERT_EQ(g_year_row, 2);
    EXPECT_NEAR(balance_at(1, inv), 10400.00f, 0.005f);
    EXPECT_NEAR(balance_at(2, inv), 10816.00f, 0.005f);
    EXPECT_TRUE(has_line("  Pay $100.00 Tax on Savings Interest."));
    EXPECT_TRUE(has_line("  Pay $104.00 Tax on Savings Interest."));
    EXPECT_NEAR(g_year_summary[0].taxes, 100.0f, 0.005f);
    EXPECT_NEAR(g_year_summary[1].taxable_income, 520.0f, 0.005f);
}

TEST(RunWorkedExamples, RetirementWithdrawalPaysItsTaxInFurtherPasses) {
    std::string folder = start_run_test();
    build_retirement_example();
    save_and_reopen(folder, "ret.qar");
    int ret = 0;
    ASSERT_EQ(run_scenario(nullptr, 0), 1);
    EXPECT_NEAR(balance_at(1, ret), 8666.67f, 0.005f);
    EXPECT_NEAR(balance_at(2, ret), 8666.67f, 0.005f);
    EXPECT_TRUE(has_line("  Cash - Withdraw $1,000.00"));
    EXPECT_TRUE(has_line("  Withdrawal Taxes = $250.00."));
    EXPECT_TRUE(has_line("  Additional withdrawal taxes = $83.33."));
    EXPECT_TRUE(has_line("Your scenario withdrew taxes and/or penalties from a Retirement Account."));
}

TEST(RunWorkedExamples, TheSameFiguresThroughScenarioRun) {
    struct Case {
        const char* file;
        void (*build)();
        std::vector<std::pair<const char*, const char*>> net_worth;   // age, money shown in its line
    };
    const Case cases[] = {
        {"tfs.qar", build_tax_free_example, {{"61.0", "$11,440.00"}, {"62.0", "$12,937.60"}, {"63.0", "$13,455.10"}}},
        {"inv.qar", build_investment_example, {{"61.0", "$10,400.00"}, {"62.0", "$10,816.00"}}},
        {"ret.qar", build_retirement_example, {{"61.0", "$8,666.67"}, {"62.0", "$8,666.67"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string folder = start_run_test();
        c.build();
        std::string scenario = save_and_reopen(folder, c.file);
        bool skipped = false;
        std::vector<std::string> lines = scenario_run_lines(scenario, folder, &skipped);
        if (skipped) GTEST_SKIP() << "scenario_run is built by native builds only, beside the tests";
        for (const auto& [age, money] : c.net_worth) EXPECT_TRUE(net_worth_line_shows(lines, age, money)) << age;
    }
}

TEST(RunWorkedExamples, NegativeNetWorthShowsItsRedFlags) {
    // 5,000 taken from an account of 1,000: the cascade empties it and overdraws it by the 4,000 no account holds.
    std::string folder = start_run_test();
    int inv = add_test_account("Savings", ACCOUNT_INVESTMENT_SAVINGS, 1000.0f, 0.0f);
    int cash = add_test_event(EVENT_WITHDRAWAL, 60.0f, 60.0f, 5000.0f, "Trip");
    g_events[cash].one_time = 1;
    save_and_reopen(folder, "negative.qar");
    ASSERT_EQ(run_scenario(nullptr, 0), 1);
    EXPECT_FLOAT_EQ(balance_at(1, inv), -4000.0f);
    EXPECT_EQ(g_flag_net_worth_negative_age, 61);
    EXPECT_EQ(g_flag_liquid_depleted_age, 60);
    EXPECT_TRUE(has_line("Red flags at age(s):  (Double click on the red flag to go to that age.)"));
    EXPECT_TRUE(has_line(" 60.0   Liquid accounts were depleted."));
    EXPECT_TRUE(has_line(" 61.0   Your net worth went negative."));
}

}  // namespace
