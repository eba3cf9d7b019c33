// The account sorts reorder rows only: every account keeps its id, slot and per-slot values.
#include "planner/model/account_order.h"

#include "tests/account_test_support.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

class AccountOrder : public ::testing::Test {
protected:
    void SetUp() override {
        make_accounts({
            {"beta", ACCOUNT_RETIREMENT_SAVINGS, 500.0f, 6.0f},
            {"Alpha", ACCOUNT_ASSET, 900.0f, 2.0f},
            {"gamma", ACCOUNT_INVESTMENT_SAVINGS, 500.0f, 8.0f},
            {"Delta", ACCOUNT_EQUITY, 100.0f, 3.0f},
        });
        copy_text(g_group_names[0], "Stocks");
        copy_text(g_group_names[1], "bonds");
        g_accounts[0].group = 0;   // beta: Stocks
        g_accounts[1].group = 1;   // Alpha: bonds
        g_accounts[2].group = 42;  // gamma: no group, an empty name
        g_accounts[3].group = 9;   // Delta: group 9 has no name either
        copy_text(g_accounts[0].access_order, "b2");
        copy_text(g_accounts[1].access_order, "A1");
        copy_text(g_accounts[2].access_order, "c");
        copy_text(g_accounts[3].access_order, "B1");
        g_accounts[1].early_withdrawal_penalty = 1;
        g_account_rmd_table[10] = 20;  // beta
        g_account_rmd_table[12] = 10;  // gamma
        g_account_aa_withdrawal[13] = 1;  // Delta
        for (int row = 0; row < 4; ++row) g_account_penalty_rate[10 + row] = 1.0f + row;
    }
};

TEST_F(AccountOrder, EachSortGivesItsOrder) {
    struct Case {
        void (*sort)();
        int32_t* flag;
        int32_t direction;
        Names expected;
    };
    const Case cases[] = {
        {sort_accounts_by_name, &g_sort_asc_name, 1, {"Alpha", "beta", "Delta", "gamma"}},
        {sort_accounts_by_name, &g_sort_asc_name, 0, {"gamma", "Delta", "beta", "Alpha"}},
        {sort_accounts_by_group, &g_sort_asc_group, 1, {"gamma", "Delta", "Alpha", "beta"}},
        {sort_accounts_by_penalty_flag, &g_sort_asc_penalty, 0, {"Alpha", "beta", "gamma", "Delta"}},
        {sort_accounts_by_rmd_table, &g_sort_asc_rmd_table, 0, {"beta", "gamma", "Alpha", "Delta"}},
        {sort_accounts_by_allocation_flag, &g_sort_asc_allocation, 0, {"Delta", "beta", "Alpha", "gamma"}},
        {sort_accounts_by_type, &g_sort_asc_type, 1, {"Alpha", "Delta", "gamma", "beta"}},
        {sort_accounts_by_rate, &g_sort_asc_rate, 0, {"gamma", "beta", "Delta", "Alpha"}},
        // Equal amounts (beta and gamma) keep the order they had.
        {sort_accounts_by_amount, &g_sort_asc_amount, 0, {"Alpha", "beta", "gamma", "Delta"}},
        {sort_accounts_by_amount, &g_sort_asc_amount, 1, {"Delta", "beta", "gamma", "Alpha"}},
        {sort_accounts_by_access_order, &g_account_sort_by_access_order, 1, {"Alpha", "Delta", "beta", "gamma"}},
    };
    for (const Case& c : cases) {
        SetUp();
        int32_t kept = *c.flag;
        *c.flag = c.direction;
        c.sort();
        *c.flag = kept;
        EXPECT_EQ(account_names(), c.expected) << c.expected.front() << " first, direction " << c.direction;
    }
}

TEST_F(AccountOrder, AccountsKeepTheirSlotsAndIds) {
    int32_t kept = g_sort_asc_name;
    g_sort_asc_name = 1;
    sort_accounts_by_name();
    g_sort_asc_name = kept;
    const struct {
        const char* name;
        int id;
        int slot;
        float penalty_rate;
    } expected[] = {{"Alpha", 101, 11, 2.0f}, {"beta", 100, 10, 1.0f}, {"Delta", 103, 13, 4.0f}, {"gamma", 102, 12, 3.0f}};
    for (int row = 0; row < 4; ++row) {
        EXPECT_STREQ(g_accounts[row].name, expected[row].name);
        EXPECT_EQ(+g_accounts[row].account_id, expected[row].id);
        EXPECT_EQ(+g_accounts[row].slot, expected[row].slot);
        EXPECT_EQ(+g_account_penalty_rate[g_accounts[row].slot], expected[row].penalty_rate);
    }
}

TEST_F(AccountOrder, DamagedCountOrSlotSortsWithinTheTable) {
    g_accounts[0].slot = 900;  // beta: a slot outside the arrays reads as no RMD table
    g_account_count = 120;     // sorts the 50 rows there are
    sort_accounts_by_rmd_table();
    EXPECT_EQ(g_account_count, 120);
    EXPECT_EQ(+g_accounts[0].slot, 10);  // the unused row 10 keeps slot 10 and so table 20
    EXPECT_EQ(+g_accounts[1].slot, 12);  // gamma, table 10
}

}  // namespace
