// The Account Information dialog's tables: a new account's slot and id, every entry checked before any is
// stored, Cancel leaving the tables as they were, and the rate-component and dividend sub-dialogs.
#include "planner/editors/account_edit.h"

#include "planner/model/account_edit_state.h"
#include "planner/editors/account_list.h"
#include "planner/model/scenario_state.h"
#include "platform/headless/message_box_log.h"
#include "tests/account_test_support.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

AccountEntry entry_of(const char* name, const char* amount = "1000", const char* rate = "5") {
    AccountEntry e{};
    copy_text(e.name, name);
    copy_text(e.amount, amount);
    copy_text(e.rate, rate);
    copy_text(e.random_min, "0");
    copy_text(e.random_max, "0");
    copy_text(e.access_order, "A");
    copy_text(e.penalty_rate, "10");
    copy_text(e.penalty_age, "59.5");
    copy_text(e.fee_amount, "0.00");
    copy_text(e.fee_percent, "0.00");
    return e;
}

class AccountEdit : public ::testing::Test {
protected:
    void SetUp() override {
        make_accounts({{"Alpha", 2, 1.0f, 1.0f}, {"Beta", 3, 2.0f, 1.0f}});
        clear_recorded_boxes();
    }
    void TearDown() override {
        clear_recorded_boxes();
        g_account_edit_mode = ACCOUNT_EDIT_ADD;
    }
    std::string last_caption() const { return recorded_boxes().empty() ? "" : recorded_boxes().back().caption; }
};

TEST_F(AccountEdit, EntriesAreCheckedBeforeAnyIsStored) {
    struct Case {
        AccountEntry entry;
        int stored;
        const char* caption;
    } cases[] = {
        {entry_of("Ab"), 0, "Account Name Error"},
        {entry_of("Abc"), 1, ""},
        {entry_of("Abc", "100000000"), 1, ""},
        {entry_of("Abc", "-100000000"), 1, ""},
        {entry_of("Abc", "200000000"), 0, "AMOUNT ERROR"},
        {entry_of("Abc", "12x5"), 0, "AMOUNT ERROR"},
        {entry_of("Abc", "10", "201"), 0, "RATE ERROR"},
        {entry_of("Abc", "10", ""), 1, ""},  // an empty rate reads 0, which is in range
    };
    for (Case& c : cases) {
        make_accounts({{"Alpha", 2, 1.0f, 1.0f}});
        clear_recorded_boxes();
        g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
        g_selected_account_row = 0;
        ASSERT_EQ(begin_account_edit(), 1);
        AccountRecord before = g_accounts[0];
        EXPECT_EQ(store_account_entry(c.entry, nullptr), c.stored) << c.entry.name << " " << c.entry.amount;
        EXPECT_EQ(last_caption(), c.caption) << c.entry.amount;
        if (!c.stored) {
            EXPECT_EQ(std::memcmp(&before, &g_accounts[0], sizeof before), 0) << "nothing is stored";
        }
    }
}

TEST_F(AccountEdit, FeesAndPenaltyAgeAreTested) {
    g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
    g_selected_account_row = 1;
    ASSERT_EQ(begin_account_edit(), 1);
    AccountEntry e = entry_of("Beta");
    copy_text(e.penalty_age, "121");
    EXPECT_EQ(store_account_entry(e, nullptr), 0);
    EXPECT_EQ(last_caption(), "PENALTY AGE ERROR");
    e = entry_of("Beta");
    copy_text(e.fee_amount, "-1");
    EXPECT_EQ(store_account_entry(e, nullptr), 0);
    EXPECT_EQ(last_caption(), "Yearly Fee Amount Error");
    e = entry_of("Beta");
    copy_text(e.fee_percent, "100.5");
    EXPECT_EQ(store_account_entry(e, nullptr), 0);
    EXPECT_EQ(last_caption(), "Yearly Fee Percent Error");
    e = entry_of("Beta");
    EXPECT_EQ(store_account_entry(e, nullptr), 1);
    EXPECT_EQ(g_account_penalty_age[g_accounts[1].slot], 59.0f) << "whole years";
    EXPECT_EQ(g_account_count, 2) << "an edit adds no account";
}

TEST_F(AccountEdit, NewAccountIds) {
    struct Case {
        int next;
        std::vector<int> taken;
        int id, next_after;
    } cases[] = {
        {32765, {}, 10, 11},
        {5, {5, 6}, 7, 8},
        {40, {100, 101}, 40, 41},
    };
    for (const Case& c : cases) {
        make_accounts({});
        for (int id : c.taken) {
            g_accounts[g_account_count].account_id = static_cast<uint16_t>(id);
            ++g_account_count;
        }
        g_accounts_tail.next_account_id = c.next;
        uint16_t id = 0;
        int32_t next_after = 0;
        next_new_account_id(id, next_after);
        EXPECT_EQ(id, c.id) << c.next;
        EXPECT_EQ(next_after, c.next_after) << c.next;
    }
}

TEST_F(AccountEdit, AddStoresANewAccountOnceItsEntriesPass) {
    g_accounts_tail.next_account_id = 100;  // 100 and 101 are taken
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    ASSERT_EQ(begin_account_edit(), 1);
    EXPECT_EQ(g_account_edit_row, 2);
    EXPECT_EQ(g_accounts[2].account_type, ACCOUNT_INVESTMENT_SAVINGS);
    EXPECT_EQ(store_account_entry(entry_of("Ab"), nullptr), 0);
    EXPECT_EQ(g_account_count, 2) << "a refused add counts nothing";
    g_scenario_changed = 0;
    EXPECT_EQ(store_account_entry(entry_of("Gamma"), nullptr), 1);
    EXPECT_EQ(g_account_count, 3);
    EXPECT_EQ(g_accounts[2].account_id, 102);
    EXPECT_EQ(g_accounts_tail.next_account_id, 103);
    EXPECT_STREQ(g_accounts[2].name, "Gamma");
    EXPECT_EQ(static_cast<float>(g_accounts[2].initial_amount), 1000.0f);
    EXPECT_EQ(g_scenario_changed, 1);
    EXPECT_NE(g_accounts[2].slot, g_accounts[0].slot);
    EXPECT_NE(g_accounts[2].slot, g_accounts[1].slot);
}

TEST_F(AccountEdit, CancelLeavesTheTablesAsTheyWere) {
    g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
    g_selected_account_row = 1;
    ASSERT_EQ(begin_account_edit(), 1);
    EXPECT_EQ(change_account_type(1, ACCOUNT_ASSET), -1);
    EXPECT_EQ(g_accounts[1].account_type, ACCOUNT_ASSET);
    cancel_account_edit();
    EXPECT_EQ(g_accounts[1].account_type, ACCOUNT_RETIREMENT_SAVINGS);

    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    ASSERT_EQ(begin_account_edit(), 1);
    EXPECT_EQ(store_account_entry(entry_of("X"), nullptr), 0);
    cancel_account_edit();
    EXPECT_EQ(g_account_count, 2) << "a cancelled add leaves no account";
    EXPECT_EQ(g_accounts[2].slot, 2) << "nor takes a slot";
}

TEST_F(AccountEdit, AFiftyFirstAccountIsRefused) {
    make_accounts({});
    g_account_count = ACCOUNT_COUNT_MAX;
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    EXPECT_EQ(begin_account_edit(), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Maximum number of accounts reached!");
    EXPECT_EQ(recorded_boxes()[0].caption, "Account Warning");
    EXPECT_EQ(g_account_count, ACCOUNT_COUNT_MAX);
}

TEST_F(AccountEdit, NewSlotIsNeverALiveAccountsSlot) {
    make_accounts({{"Alpha", 2, 1.0f, 1.0f}, {"Beta", 2, 1.0f, 1.0f}});
    g_accounts[0].slot = 2;        // the row an add would use holds slot 2 as "slot equals the row"
    g_account_aa_withdrawal[0] = ACCOUNT_SLOT_FREE;
    g_account_aa_withdrawal[2] = ACCOUNT_SLOT_FREE;  // stale free mark on a live account's slot
    EXPECT_EQ(choose_new_account_slot(), 0);
    g_account_aa_withdrawal[0] = 0;
    EXPECT_EQ(choose_new_account_slot(), 49) << "no free slot: the highest no live account holds";
}

TEST_F(AccountEdit, AllocationRefusals) {
    g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
    g_selected_account_row = 1;  // Retirement Savings, id 101
    ASSERT_EQ(begin_account_edit(), 1);
    AccountEntry e = entry_of("Beta");
    e.allocation_checked = 1;
    g_scenario_options.tax_withdrawal_account = 101;
    EXPECT_EQ(store_account_entry(e, nullptr), 0);
    EXPECT_EQ(last_caption(), "Asset Allocation Error");
    g_scenario_options.tax_withdrawal_account = -1;
    g_event_count = 1;
    g_events[0].account = 101;
    g_events[0].term_years = 438;
    int uncheck = 0;
    EXPECT_EQ(store_account_entry(e, &uncheck), 0);
    EXPECT_EQ(last_caption(), "Asset Allocation Problem");
    EXPECT_EQ(uncheck, 1);
    e.allocation_checked = 0;
    e.rmd_table = 2;
    g_rmd_tables[1].deposit_account_id = 999;
    EXPECT_EQ(store_account_entry(e, nullptr), 0);
    EXPECT_EQ(last_caption(), "RMD Problem");
    g_rmd_tables[1].deposit_account_id = 100;
    EXPECT_EQ(store_account_entry(e, nullptr), 1);
    EXPECT_EQ(g_account_rmd_table[g_accounts[1].slot], 20);
}

RateComponentsEntry components(const char* gain, const char* basis) {
    RateComponentsEntry e{};
    copy_text(e.cost_basis, "1000");
    copy_text(e.realized, "1.0");
    copy_text(e.unrealized, "2.0");
    copy_text(e.interest, "3.5");
    copy_text(e.gain_share, gain);
    copy_text(e.basis_share, basis);
    e.active = 1;
    return e;
}

TEST_F(AccountEdit, RateComponentSharesMustSumToNothingOrAll) {
    const int s = g_accounts[0].slot;
    struct Case {
        const char *gain, *basis;
        int stored;
        const char* message;
        int gain_share, basis_share;
    } cases[] = {
        {"60", "50", 0, "The sum of the Capital Gains Taxation Percentages cannot be greater than 100.0%", 5000, 5000},
        {"20", "30", 0, "The sum of the Capital Gains Taxation Percentages must equal 0.0% or 100.0%", 5000, 5000},
        {"29.9", "70.1", 1, "", 2990, 7010},
        {"0", "0", 1, "", 0, 0},
        {"101", "0", 0, "This amount must be greater than 0.00 and less than 100.00.", 5000, 5000},
    };
    for (const Case& c : cases) {
        make_accounts({{"Alpha", 2, 1.0f, 4.0f}});
        g_account_gain_tax_share[s] = g_account_basis_tax_share[s] = 5000;
        clear_recorded_boxes();
        EXPECT_EQ(store_rate_components(0, components(c.gain, c.basis)), c.stored) << c.gain;
        EXPECT_EQ(recorded_boxes().empty() ? "" : recorded_boxes()[0].text, c.message);
        EXPECT_EQ(g_account_gain_tax_share[s], c.gain_share) << c.gain;
        EXPECT_EQ(g_account_basis_tax_share[s], c.basis_share) << c.gain;
        EXPECT_EQ(g_account_rate_components_on[s], c.stored) << "a refusal stores nothing";
    }
}

TEST_F(AccountEdit, ActiveComponentsMakeTheRate) {
    make_accounts({{"Alpha", 2, 1.0f, 4.0f}});
    ASSERT_EQ(store_rate_components(0, components("50", "50")), 1);
    char cells[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE];
    account_row_cells(0, cells);
    EXPECT_STREQ(cells[6], "   6.500%");
    g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
    g_selected_account_row = 0;
    ASSERT_EQ(begin_account_edit(), 1);
    EXPECT_EQ(store_account_entry(entry_of("Alpha", "10", "ignored"), nullptr), 1) << "the rate edit is not read";
    EXPECT_EQ(static_cast<float>(g_accounts[0].initial_rate), 4.0f) << "the entered rate is kept for when the components go off";
}

TEST_F(AccountEdit, DividendEntries) {
    const int s = g_accounts[0].slot;
    EXPECT_EQ(store_dividend_entry(0, "201", "10", 1), 0);
    EXPECT_EQ(last_caption(), "RATE ERROR");
    EXPECT_EQ(store_dividend_entry(0, "2", "101", 1), 0);
    EXPECT_EQ(last_caption(), "PERCENT ERROR");
    EXPECT_EQ(g_account_dividend_rate[s], 0.0f);
    EXPECT_EQ(store_dividend_entry(0, "2.5", "40", 1), 1);
    EXPECT_EQ(g_account_dividend_rate[s], 2.5f);
    EXPECT_EQ(g_account_dividend_taxable[s], 40.0f);
    EXPECT_EQ(g_account_dividend_deposit_id[s], 101);
    EXPECT_EQ(store_dividend_entry(0, "2.5", "40", -1), 1);
    EXPECT_EQ(g_account_dividend_deposit_id[s], -1) << "no account chosen is none, not id 0";
}

}  // namespace
