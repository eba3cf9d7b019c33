// One year's required minimum distribution: the amount, the methods, the lines, the rows and the taxes.
#include "planner/engine/rmd_distribution.h"

#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rmd_tables.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_allocation_group.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/result_sink_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int RET = ACCOUNT_RETIREMENT_SAVINGS;

class RmdDistribution : public ::testing::Test {
protected:
    void SetUp() override {
        folder = start_run_test();
        clear_red_flags();
        reset_year_totals();
        g_year_withdrawal_taxes = 0.0f;
        g_investment_total = g_tax_free_total = g_retirement_total = g_equity_total = g_asset_total = 0.0f;
        g_current_tax_rate = 25.0f;
        g_current_age = 70.0f;
        g_first_report_age = 60.0f;
        g_accounts_tail.rmd_withdrawal_method = 3;
        RmdTable& t = g_rmd_tables[0];
        t = RmdTable{};
        t.start_age = 70;
        copy_text(t.description, "IRA 1");
        for (int i = 0; i < RMD_AGE_COUNT; ++i) t.values[i] = 27.4f - static_cast<float>(i) * 0.7f;
        t.values[29] = 6.7f;
    }
    void TearDown() override {
        g_bigfile = g_accfile = nullptr;
    }

    // An account in RMD table 1 holding balance.
    int table_account(const char* name, int type, float balance) {
        int row = add_test_account(name, type, balance, 0);
        g_accounts[row].balance = balance;
        g_account_rmd_table[g_accounts[row].slot] = 10;
        return row;
    }
    int deposit_account(const char* name, int type) {
        int row = add_test_account(name, type, 0, 0);
        g_rmd_tables[0].deposit_account_id = static_cast<int16_t>(g_accounts[row].account_id);
        return row;
    }
    void distribute(int age) {
        g_current_age = static_cast<float>(age);
        apply_rmd_distribution(age, nullptr, 3, nullptr, RUN_MODE_LIST, 1);
    }
    std::vector<std::string> lines() { return results_list_lines(); }

    std::string folder;
};

}  // namespace

TEST_F(RmdDistribution, DistributesTheBalanceOverTheDivisor) {
    int ira = table_account("IRA", RET, 274000.0f);
    int cash = deposit_account("Cash", ACCOUNT_INVESTMENT_SAVINGS);
    g_retirement_total = 274000.0f;
    distribute(70);

    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "  IRA 1 (using RMD Table 1) -  $10,000.00 Transferred to the Cash account.");
    EXPECT_FLOAT_EQ(g_accounts[ira].balance, 264000.0f);
    EXPECT_FLOAT_EQ(g_accounts[cash].balance, 10000.0f);
    EXPECT_FLOAT_EQ(g_retirement_total, 264000.0f);
    EXPECT_FLOAT_EQ(g_investment_total, 10000.0f);
    EXPECT_FLOAT_EQ(g_ie_year_income, 10000.0f) << "a distribution into Investment Savings is income";
    EXPECT_FLOAT_EQ(g_year_withdrawal_taxes, 2500.0f) << "no basis: all of it is taxed at 25 %";
    EXPECT_EQ(g_rmd_table_in_use, 1);
}

TEST_F(RmdDistribution, AgesOutsideTheTable) {
    int ira = table_account("IRA", RET, 67000.0f);
    deposit_account("Cash", ACCOUNT_INVESTMENT_SAVINGS);
    distribute(69);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "  Required Minimum Distribution - Detected a possible problem with the start age of the "
                          "distributions 69 70 0.");
    EXPECT_FLOAT_EQ(g_accounts[ira].balance, 67000.0f) << "nothing moves before the table";

    clear_result_lists();
    distribute(101);   // after the table the divisor of age 99 is used: 67,000 / 6.7
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[0], "  Required Minimum Distribution - Detected a possible problem with the end age of the "
                          "distributions 101 70 29.");
    EXPECT_EQ(lines()[1], "  IRA 1 (using RMD Table 1) -  $10,000.00 Transferred to the Cash account.");
    EXPECT_FLOAT_EQ(g_accounts[ira].balance, 57000.0f);
}

TEST_F(RmdDistribution, SkippedZeroAndDepletedYears) {
    int ira = table_account("IRA", RET, 50000.0f);
    deposit_account("Cash", ACCOUNT_INVESTMENT_SAVINGS);
    g_rmd_tables[0].values[1] = RMD_NO_DISTRIBUTION;   // age 71 typed "skip"
    distribute(71);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "  IRA 1 RMD Table 1 entry indicates there is no RMD distribution this year.");
    EXPECT_FALSE(g_flag_rmd_depleted);

    clear_result_lists();
    g_rmd_tables[0].values[2] = 0.0f;
    distribute(72);
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[0], "  Required Minimum Distribution - Detected a possible problem with the Life Expectancy "
                          "Values in Table 1.");
    EXPECT_EQ(lines()[1], "  IRA 1 (using RMD Table 1) - selected RMD accounts were depleted.");
    EXPECT_TRUE(g_flag_rmd_depleted);
    EXPECT_EQ(g_flag_rmd_depleted_age, 72);
    EXPECT_FLOAT_EQ(g_accounts[ira].balance, 50000.0f);

    clear_result_lists();
    g_accounts[ira].balance = 0.0f;
    distribute(73);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "  IRA 1 (using RMD Table 1) - selected RMD accounts were depleted.");
    EXPECT_EQ(g_flag_rmd_depleted_age, 72) << "the red flag keeps its first age";
}

TEST_F(RmdDistribution, NoMoneyLeavesForADepositAccountThatIsGone) {
    int ira = table_account("IRA", RET, 27400.0f);
    g_rmd_tables[0].deposit_account_id = 777;
    distribute(70);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_NE(lines()[0].find("no longer exists"), std::string::npos) << lines()[0];
    EXPECT_FLOAT_EQ(g_accounts[ira].balance, 27400.0f);
}

TEST_F(RmdDistribution, MethodsShareTheAmount) {
    struct {
        int method;
        float first, second, divisor;
        int second_type;
        float first_moves, second_moves;
        const char* what;
    } cases[] = {
        {3, 5000, 20000, 3.125f, RET, 5000, 3000, "access order: the first gives all it has"},
        {1, 30000, 10000, 10.0f, RET, 3000, 1000, "proportional"},
        {2, 30000, 10000, 10.0f, RET, 2000, 2000, "equal"},
        {2, 1000, 50000, 8.5f, RET, 1000, 5000, "equal: the first carries 2,000 to the second"},
        {3, 5000, 20000, 3.125f, ACCOUNT_TAX_FREE_SAVINGS, 5000, 3000, "access order: Tax Free gives its part"},
        {1, 30000, 10000, 10.0f, ACCOUNT_TAX_FREE_SAVINGS, 3000, 0, "proportional: a Tax Free share stays"},
    };
    for (const auto& c : cases) {
        SetUp();
        g_accounts_tail.rmd_withdrawal_method = static_cast<int16_t>(c.method);
        g_rmd_tables[0].values[0] = c.divisor;
        int a = table_account("A", RET, c.first);
        int b = table_account("B", c.second_type, c.second);
        int cash = deposit_account("Cash", ACCOUNT_ASSET);
        distribute(70);
        EXPECT_NEAR(c.first - g_accounts[a].balance, c.first_moves, 0.01f) << c.what;
        EXPECT_NEAR(c.second - g_accounts[b].balance, c.second_moves, 0.01f) << c.what;
        EXPECT_NEAR(g_accounts[cash].balance, c.first_moves + c.second_moves, 0.01f) << c.what;
        EXPECT_NEAR(g_asset_total, c.first_moves + c.second_moves, 0.01f) << c.what;
        // Only what leaves a Retirement Savings account is taxed.
        float taxed = c.first_moves + (c.second_type == RET ? c.second_moves : 0.0f);
        EXPECT_NEAR(g_year_withdrawal_taxes, taxed * 0.25f, 0.01f) << c.what;
    }
}

TEST_F(RmdDistribution, RowsOfTheTempFiles) {
    RunFile big, acc;
    g_bigfile = start_run_file(big, "bigfile.tmp");
    g_accfile = start_run_file(acc, "accfile.tmp");
    table_account("IRA", RET, 27400.0f);
    deposit_account("Cash", ACCOUNT_INVESTMENT_SAVINGS);
    distribute(70);
    TearDown();
    EXPECT_EQ(run_file_text(big), " 70.0\tRMD: From IRA\t4\t      1000.00\t5\n"
                                   " 70.0\tRMD: To Cash\t3\t      1000.00\t6\n"
                                   " 70.0\tRMD: To Cash\t102\t      1000.00\t0\n");
    EXPECT_EQ(run_file_text(acc), " 70.0\tIRA\t5\t1\t      1000.00\n 70.0\tCash\t4\t1\t      1000.00\n");

    // Proportional and equal write the income row before the transfer-in row; another deposit type has none.
    SetUp();
    g_bigfile = start_run_file(big, "bigfile.tmp");
    g_accounts_tail.rmd_withdrawal_method = 1;
    table_account("IRA", RET, 27400.0f);
    deposit_account("Cash", ACCOUNT_INVESTMENT_SAVINGS);
    distribute(70);
    TearDown();
    EXPECT_EQ(run_file_text(big), " 70.0\tRMD: From IRA\t4\t      1000.00\t5\n"
                                   " 70.0\tRMD: To Cash\t102\t      1000.00\t0\n"
                                   " 70.0\tRMD: To Cash\t3\t      1000.00\t6\n");
    SetUp();
    g_bigfile = start_run_file(big, "bigfile.tmp");
    table_account("IRA", RET, 27400.0f);
    deposit_account("House", ACCOUNT_ASSET);
    distribute(70);
    TearDown();
    EXPECT_EQ(run_file_text(big).find("\t102\t"), std::string::npos);
    EXPECT_FLOAT_EQ(g_ie_year_income, 0.0f);
}

TEST_F(RmdDistribution, WeightsOfTheProportionalAndEqualMethods) {
    g_accounts_tail.rmd_withdrawal_method = 1;
    int a = table_account("A", RET, 30000.0f);
    int b = table_account("B", RET, 10000.0f);
    int empty = table_account("C", RET, 0.0f);
    add_test_account("Other", RET, 5000.0f, 0);
    EXPECT_FLOAT_EQ(compute_rmd_weights(1), 40000.0f);
    EXPECT_FLOAT_EQ(g_allocation_weights[a], 0.75f);
    EXPECT_FLOAT_EQ(g_allocation_weights[b], 0.25f);
    EXPECT_FLOAT_EQ(g_allocation_weights[empty], 0.0f);
    g_accounts_tail.rmd_withdrawal_method = 2;
    compute_rmd_weights(1);
    EXPECT_FLOAT_EQ(g_allocation_weights[a], 0.5f);
    g_accounts[a].balance = g_accounts[b].balance = 0.0f;
    EXPECT_FLOAT_EQ(compute_rmd_weights(1), 0.0f);
    EXPECT_FLOAT_EQ(g_allocation_weights[3], 0.0f) << "no money: every row's weight is 0";
}
