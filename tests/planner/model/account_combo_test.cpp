// Account combos list the accounts in name order, with the optional first entry and the lines of credit.
#include "planner/model/account_combo.h"

#include "planner/model/account_order.h"
#include "platform/headless/combo_box_log.h"
#include "tests/account_test_support.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x1234);
constexpr int COMBO = 112;

class AccountCombo : public ::testing::Test {
protected:
    void SetUp() override {
        clear_combo_boxes();
        make_accounts({{"Savings", 2, 1.0f, 1.0f}, {"brokerage", 2, 5.0f, 1.0f}, {"House", 1, 9.0f, 1.0f}});
        g_sort_asc_amount = 0;
        sort_accounts_by_amount();  // House, brokerage, Savings
    }
};

TEST_F(AccountCombo, ModesListTheAccountsInNameOrder) {
    fill_account_combo(DIALOG, COMBO, ACCOUNT_COMBO_ACCOUNTS);
    EXPECT_EQ(combo_items(DIALOG, COMBO), (Names{"brokerage", "House", "Savings"}));
    // The table is left in the combo's order, so an entry index is a row.
    EXPECT_EQ(account_names(), (Names{"brokerage", "House", "Savings"}));
    EXPECT_EQ(g_sort_asc_name, 1);

    g_sort_asc_name = 0;
    fill_account_combo(DIALOG, COMBO, ACCOUNT_COMBO_NO_SELECTION);
    EXPECT_EQ(combo_items(DIALOG, COMBO), (Names{"No Selection", "brokerage", "House", "Savings"}));
    EXPECT_EQ(g_sort_asc_name, 0);  // the pane's direction comes back
    g_sort_asc_name = 1;
}

TEST_F(AccountCombo, LinesOfCreditFollowTheAccounts) {
    g_events[5].kind = EVENT_LOAN;
    g_events[5].subtype = LOAN_REVERSE_MORTGAGE;
    g_event_extensions[5].line_is_heloc = 0;   // a reverse mortgage, whatever the slot held before
    g_events[9].kind = EVENT_LOAN;
    g_events[9].subtype = LOAN_REVERSE_MORTGAGE;  // only the first line of credit is listed
    g_events[7].kind = EVENT_LOAN;
    g_events[7].subtype = LOAN_HELOC;
    copy_text(g_events[7].name, "Kitchen");
    g_events[3].kind = EVENT_LOAN;
    g_events[3].subtype = LOAN_HELOC;
    copy_text(g_events[3].name, "Roof");
    g_event_count = 10;

    fill_account_combo(DIALOG, COMBO, ACCOUNT_COMBO_LINES_OF_CREDIT);
    EXPECT_EQ(combo_items(DIALOG, COMBO), (Names{"brokerage", "House", "Savings", "Rev. Mortgage Line of Credit",
                                                 "HELOC Roof", "HELOC Kitchen"}));
    EXPECT_EQ(g_scenario_options.line_of_credit_listed, 1);
    EXPECT_EQ(g_scenario_options.heloc_entry_count, 2);

    g_event_extensions[5].line_is_heloc = 1;
    g_events[3].subtype = LOAN_PLAIN;
    g_events[7].subtype = LOAN_PLAIN;
    fill_account_combo(DIALOG, COMBO, ACCOUNT_COMBO_LINES_OF_CREDIT);
    EXPECT_EQ(combo_items(DIALOG, COMBO).back(), "HELOC Line of Credit");
    EXPECT_EQ(g_scenario_options.heloc_entry_count, 0);

    g_events[5].subtype = LOAN_PLAIN;
    g_events[9].subtype = LOAN_PLAIN;
    fill_account_combo(DIALOG, COMBO, ACCOUNT_COMBO_LINES_OF_CREDIT);
    EXPECT_EQ(combo_items(DIALOG, COMBO).size(), 3u);
    EXPECT_EQ(g_scenario_options.line_of_credit_listed, 0);

    // What a cancelled new HELOC editor left in the free slot past the events is no entry.
    g_events[10].kind = EVENT_LOAN;
    g_events[10].subtype = LOAN_HELOC;
    copy_text(g_events[10].name, "Cancelled");
    fill_account_combo(DIALOG, COMBO, ACCOUNT_COMBO_LINES_OF_CREDIT);
    EXPECT_EQ(combo_items(DIALOG, COMBO).size(), 3u);
    EXPECT_EQ(heloc_slot_of_combo_entry(0), -1);
    g_events[10] = EventRecord{};
}

TEST_F(AccountCombo, DamagedCountIsAnEmptyTable) {
    g_account_count = 51;
    fill_account_combo(DIALOG, COMBO, ACCOUNT_COMBO_NO_SELECTION);
    EXPECT_EQ(combo_items(DIALOG, COMBO), (Names{"No Selection"}));
    EXPECT_EQ(g_account_count, 0);
    EXPECT_EQ(g_accounts_tail.next_account_id, 0);
}

}  // namespace
