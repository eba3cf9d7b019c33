// After the repair every account row has a slot of its own inside the per-account arrays.
#include "planner/model/account_slots.h"

#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"

#include <gtest/gtest.h>
#include <set>

namespace {

std::set<int> distinct_slots() {
    std::set<int> slots;
    for (const AccountRecord& a : g_accounts) slots.insert(a.slot);
    return slots;
}

TEST(AccountSlots, DuplicatesGetTheHighestFreeSlots) {
    reset_scenario();
    g_accounts[3].slot = 1;   // rows 1 and 3 share slot 1
    g_accounts[49].slot = 2;  // rows 2 and 49 share slot 2
    g_accounts[5].slot = 7;   // rows 5 and 7 share slot 7; slots 3, 5 and 49 are held by nobody
    repair_account_slots();
    // A later row's slot counts as free until that row takes it, so row 7 takes 48 and row 48 moves on.
    const struct {
        int row, slot;
    } expected[] = {{1, 1}, {2, 2}, {3, 49}, {5, 7}, {7, 48}, {48, 5}, {49, 3}, {6, 6}};
    for (const auto& e : expected) EXPECT_EQ(g_accounts[e.row].slot, e.slot) << "row " << e.row;
    EXPECT_EQ(distinct_slots().size(), 50u);
}

TEST(AccountSlots, SlotsOutsideTheArraysAreReplaced) {
    reset_scenario();
    g_accounts[4].slot = -3;
    g_accounts[0].slot = 9999;
    repair_account_slots();
    EXPECT_EQ(g_accounts[0].slot, 49);
    EXPECT_EQ(g_accounts[4].slot, 48);
    EXPECT_EQ(g_accounts[48].slot, 4);
    // Slots 1..49 are all taken when row 49 comes: it gets slot 0 rather than keep sharing 49 with row 0.
    EXPECT_EQ(g_accounts[49].slot, 0);
    EXPECT_EQ(distinct_slots().size(), 50u);
}

TEST(AccountSlots, LiveAccountsKeepTheirSlotsBeforeDuplicatesMove) {
    reset_scenario();
    g_account_count = 3;
    g_accounts[0].slot = 5;
    g_accounts[1].slot = 5;
    g_accounts[2].slot = 49;  // a live account: the duplicate must not take its slot
    repair_account_slots();
    EXPECT_EQ(g_accounts[0].slot, 5);
    EXPECT_EQ(g_accounts[1].slot, 48);
    EXPECT_EQ(g_accounts[2].slot, 49);
    EXPECT_EQ(distinct_slots().size(), 50u);
    g_account_count = 0;
}

}  // namespace
