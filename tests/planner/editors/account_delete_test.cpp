// Deleting an account: the events that keep it, and the table and its slot after it goes.
#include "planner/editors/account_delete.h"

#include "planner/editors/account_edit.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/run_state.h"
#include "tests/account_test_support.h"

#include <gtest/gtest.h>

namespace {

void add_event(int kind, int account, int from_account) {
    EventRecord& e = g_events[g_event_count++];
    e.kind = static_cast<int16_t>(kind);
    e.account = static_cast<int16_t>(account);
    e.from_account = static_cast<int16_t>(from_account);
}

TEST(AccountDelete, DepositAndTransferFromKeepTheAccountButAWithdrawalDoesNot) {
    make_accounts({{"Alpha", 2, 1.0f, 1.0f}, {"Beta", 2, 1.0f, 1.0f}});
    add_event(EVENT_WITHDRAWAL, 101, -1);
    add_event(EVENT_DEPOSIT, 101, -1);
    add_event(EVENT_TRANSFER, 100, 101);
    add_event(EVENT_DEPOSIT, 100, -1);
    int events[EVENT_SLOT_COUNT];
    ASSERT_EQ(events_needing_account(1, events), 2);
    EXPECT_EQ(events[0], 1);
    EXPECT_EQ(events[1], 2);
    g_event_count = 1;
    EXPECT_EQ(events_needing_account(1, events), 0) << "a withdrawal alone does not block";
    EXPECT_EQ(events_needing_account(5, events), 0);
}

TEST(AccountDelete, RowsMoveUpAndTheFreedSlotIsReusedClean) {
    make_accounts({{"Alpha", 2, 1.0f, 1.0f}, {"Beta", 3, 2.0f, 1.0f}, {"Gamma", 4, 3.0f, 1.0f}});
    const int freed = g_accounts[0].slot;  // 10
    g_account_penalty_rate[freed] = 3.0f;
    g_account_rate_increment[freed] = 1.5f;
    g_account_alert_on[freed] = 1;
    g_account_gain_tax_share[freed] = 0;
    g_rate_increments_set = 1;
    g_recalc_needed = 0;
    remove_account_row(0);
    EXPECT_EQ(g_account_count, 2);
    EXPECT_STREQ(g_accounts[0].name, "Beta");
    EXPECT_EQ(g_accounts[0].slot, 11);
    EXPECT_STREQ(g_accounts[1].name, "Gamma");
    EXPECT_EQ(g_accounts[1].slot, 12);
    EXPECT_EQ(g_accounts[2].slot, freed) << "the freed row keeps no live account's slot";
    EXPECT_EQ(g_account_aa_withdrawal[freed], ACCOUNT_SLOT_FREE);
    EXPECT_EQ(g_account_penalty_rate[freed], 10.0f);
    EXPECT_EQ(g_account_penalty_age[freed], 59.0f);
    EXPECT_EQ(g_account_gain_tax_share[freed], 5000);
    EXPECT_EQ(g_account_basis_tax_share[freed], 5000);
    EXPECT_EQ(g_account_rate_increment[freed], 0.0f);
    EXPECT_EQ(g_account_alert_on[freed], 0);
    EXPECT_EQ(g_rate_increments_set, 0);
    EXPECT_EQ(g_recalc_needed, 1);

    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    ASSERT_EQ(begin_account_edit(), 1);
    EXPECT_EQ(g_account_edit_row, 2);
    EXPECT_EQ(g_accounts[2].slot, freed) << "the next add takes the freed slot";
    cancel_account_edit();
}

TEST(AccountDelete, LastRowOnlyShrinksTheCount) {
    make_accounts({{"Alpha", 2, 1.0f, 1.0f}, {"Beta", 2, 1.0f, 1.0f}});
    remove_account_row(1);
    EXPECT_EQ(g_account_count, 1);
    EXPECT_STREQ(g_accounts[0].name, "Alpha");
    EXPECT_EQ(g_accounts[0].slot, 10);
    EXPECT_EQ(g_account_aa_withdrawal[11], ACCOUNT_SLOT_FREE);
    remove_account_row(1);
    EXPECT_EQ(g_account_count, 1) << "a row past the table is no selection";
}

}  // namespace
