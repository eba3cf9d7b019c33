// The Transfer editor's logic: the ends it stores for accounts, the line of credit and a HELOC, its balance
// conditions, the non-deductible contribution's target and the all-funds form.
#include "planner/editors/money_event_edit.h"
#include "planner/editors/transfer_edit.h"
#include "planner/model/event_editor_state.h"
#include "planner/model/command_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x150A);

std::string last_caption() { return recorded_boxes().empty() ? "" : recorded_boxes().back().caption; }

class TransferEditor : public ::testing::Test {
protected:
    int cash = 0, ira = 0, roth = 0;
    void SetUp() override {
        start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        clear_recorded_boxes();
        // fill_account_combo sorts by name: Cash, IRA, Roth.
        cash = add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.0f);
        ira = add_test_account("IRA", ACCOUNT_RETIREMENT_SAVINGS, 100.0f, 1.0f);
        roth = add_test_account("Roth", ACCOUNT_TAX_FREE_SAVINGS, 100.0f, 1.0f);
        g_editing_existing_event = 0;
        g_dialog_cancelled = 0;
    }
    void TearDown() override {
        g_transfer_dialog_open = 0;
        g_transfer_dialog_window = nullptr;
    }
    // A new transfer filled in (from and to as combo entries); OK pressed.
    int transfer(int from, int to, const char* end = "70", const char* amount = "500") {
        init_transfer_dialog(DIALOG);
        set_control_text(DIALOG, TRANSFER_NAME, "Move");
        set_control_text(DIALOG, TRANSFER_START_AGE, "60.5");
        set_control_text(DIALOG, TRANSFER_END_AGE, end);
        set_control_text(DIALOG, TRANSFER_AMOUNT, amount);
        set_control_text(DIALOG, TRANSFER_RATE, "0");
        platform_set_combo_selection(DIALOG, TRANSFER_FROM, from);
        transfer_dialog_command(DIALOG, TRANSFER_FROM, CONTROL_SELECTION_CHANGED);
        platform_set_combo_selection(DIALOG, TRANSFER_TO, to);
        transfer_dialog_command(DIALOG, TRANSFER_TO, CONTROL_SELECTION_CHANGED);
        return transfer_dialog_command(DIALOG, TRANSFER_OK, CONTROL_CLICKED);
    }
    int add_loan(int subtype, const char* name) {
        int slot = add_test_event(EVENT_LOAN, 60.0f, 80.0f, 50000.0f, name);
        g_events[slot].subtype = static_cast<int16_t>(subtype);
        return slot;
    }
    int edited_slot() const { return g_event_count - 1; }
};

TEST_F(TransferEditor, BetweenAccountsKeepsAFractionalEndAge) {
    ASSERT_EQ(transfer(cash, ira, "65.5"), DIALOG_OK);
    const EventRecord& e = g_events[edited_slot()];
    EXPECT_EQ(+e.kind, EVENT_TRANSFER);
    EXPECT_EQ(+e.from_account, g_accounts[cash].account_id);
    EXPECT_EQ(+e.account, g_accounts[ira].account_id);
    EXPECT_FLOAT_EQ(e.start_age, 60.0f);
    EXPECT_FLOAT_EQ(e.end_age, 65.5f);
    EXPECT_FLOAT_EQ(e.amount, 500.0f);
    EXPECT_EQ(g_transfer_dialog_open, 0);
}

TEST_F(TransferEditor, TheLineOfCreditComesFirstOnlyWhenThereIsOne) {
    int heloc = add_loan(LOAN_HELOC, "Home");
    g_event_extensions[heloc].heloc_number = 7;
    // Without a line of credit the entry after the accounts is the HELOC.
    ASSERT_EQ(transfer(3, cash), DIALOG_OK) << last_caption();
    const EventExtension& x = g_event_extensions[edited_slot()];
    EXPECT_EQ(+g_events[edited_slot()].from_account, -1);
    EXPECT_EQ(+x.heloc_number, 7);
    EXPECT_STREQ(x.linked_name, "Home");

    int line = add_loan(LOAN_REVERSE_MORTGAGE, "Reverse");
    g_events[line].monthly_payment = 300.0f;
    init_transfer_dialog(DIALOG);
    platform_set_combo_selection(DIALOG, TRANSFER_FROM, 3);
    transfer_dialog_command(DIALOG, TRANSFER_FROM, CONTROL_SELECTION_CHANGED);
    for (int id : {TRANSFER_ABOVE, TRANSFER_ABOVE_AMOUNT, TRANSFER_BELOW, TRANSFER_BELOW_AMOUNT, TRANSFER_NON_DEDUCTIBLE})
        EXPECT_EQ(platform_is_control_enabled(DIALOG, id), 0) << id;
    transfer_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);

    ASSERT_EQ(transfer(3, 4), DIALOG_OK) << last_caption();
    const EventRecord& e = g_events[edited_slot()];
    EXPECT_EQ(+e.from_account, LINE_OF_CREDIT_KEY);
    EXPECT_EQ(+e.account, -1) << "a HELOC end keeps key -1, never its combo index";
    EXPECT_EQ(+g_event_extensions[edited_slot()].to_heloc_number, 7);
    EXPECT_STREQ(g_event_extensions[edited_slot()].to_linked_name, "Home");
}

// Re-opened from the event list and left with OK unchanged, a transfer keeps its credit-line end even when the
// line of credit or the HELOC lies in a later slot than the transfer: the editor looks at every stored event,
// not only those before the slot it edits.
TEST_F(TransferEditor, ReopenedTransferKeepsACreditLineInALaterSlot) {
    struct Case {
        int16_t from_key;
        int32_t heloc_number;
    } cases[] = {{LINE_OF_CREDIT_KEY, 0}, {-1, 7}};
    for (const Case& c : cases) {
        SetUp();
        const int slot = add_test_event(EVENT_TRANSFER, 62.0f, 70.0f, 2000.0f, "Draw");
        EventRecord& t = g_events[slot];
        t.from_account = c.from_key;
        t.account = static_cast<int16_t>(g_accounts[cash].account_id);
        g_event_extensions[slot].heloc_number = c.heloc_number;
        const int line = add_loan(LOAN_REVERSE_MORTGAGE, "Reverse");
        g_events[line].monthly_payment = 300.0f;
        const int heloc = add_loan(LOAN_HELOC, "Home");
        g_event_extensions[heloc].heloc_number = 7;
        const int count = g_event_count;
        // As the event list opens it: the slot being edited in the count, the real count saved.
        g_editing_existing_event = 1;
        g_saved_event_count = count;
        g_event_count = slot;
        init_transfer_dialog(DIALOG);
        EXPECT_EQ(transfer_dialog_command(DIALOG, TRANSFER_OK, CONTROL_CLICKED), DIALOG_OK) << last_caption();
        g_event_count = g_saved_event_count;
        g_editing_existing_event = 0;
        EXPECT_EQ(+g_events[slot].from_account, c.from_key) << c.heloc_number;
        EXPECT_EQ(+g_event_extensions[slot].heloc_number, c.heloc_number);
        EXPECT_EQ(g_event_count, count);
    }
}

TEST_F(TransferEditor, NonDeductibleContributionsGoToRetirementAccounts) {
    struct Case {
        int to;
        const char* box;   // the last box's caption
        int answer;
        bool heloc;        // a HELOC stands after the accounts (entry 3)
    } cases[] = {
        {1, "", DIALOG_OK, false},
        {2, "Non-deductible Contribution", DIALOG_OK, false},
        {0, "Non-deductible Contribution Error", DIALOG_STAYS_OPEN, false},
        {3, "", DIALOG_OK, true},   // no account as TO: nothing to check
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.heloc) g_event_extensions[add_loan(LOAN_HELOC, "Home")].heloc_number = 7;
        init_transfer_dialog(DIALOG);
        platform_set_button_checked(DIALOG, TRANSFER_NON_DEDUCTIBLE, 1);
        const int count = g_event_count;
        set_control_text(DIALOG, TRANSFER_START_AGE, "60");
        set_control_text(DIALOG, TRANSFER_END_AGE, "70");
        set_control_text(DIALOG, TRANSFER_AMOUNT, "100");
        set_control_text(DIALOG, TRANSFER_RATE, "0");
        platform_set_combo_selection(DIALOG, TRANSFER_FROM, 0);
        platform_set_combo_selection(DIALOG, TRANSFER_TO, c.to);
        EXPECT_EQ(transfer_dialog_command(DIALOG, TRANSFER_OK, CONTROL_CLICKED), c.answer) << c.to;
        EXPECT_EQ(last_caption(), c.box) << c.to;
        EXPECT_EQ(g_event_count, count + (c.answer == DIALOG_OK ? 1 : 0));
        if (c.answer == DIALOG_OK) {
            EXPECT_EQ(+g_events[edited_slot()].term_years, 1);
        }
    }
}

// The transfer's check boxes write their fields when clicked: a refused OK leaves the ticks in the slot.
TEST_F(TransferEditor, CheckBoxesWriteTheirFieldAtOnce) {
    init_transfer_dialog(DIALOG);
    for (int id : {TRANSFER_ONE_TIME, TRANSFER_INFLATION, TRANSFER_ALL_FUNDS, TRANSFER_NON_DEDUCTIBLE}) {
        platform_set_button_checked(DIALOG, id, 1);
        transfer_dialog_command(DIALOG, id, CONTROL_CLICKED);
    }
    set_control_text(DIALOG, TRANSFER_START_AGE, "500");
    EXPECT_EQ(transfer_dialog_command(DIALOG, TRANSFER_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    const EventRecord& e = g_events[g_event_count];
    EXPECT_EQ(e.one_time, 1);
    EXPECT_EQ(e.subtype, 1);
    EXPECT_EQ(e.all_funds, 1);
    EXPECT_EQ(e.term_years, 1);
}

TEST_F(TransferEditor, ConditionsAllFundsAndCancel) {
    init_transfer_dialog(DIALOG);
    platform_set_button_checked(DIALOG, TRANSFER_ABOVE, 1);
    transfer_dialog_command(DIALOG, TRANSFER_ABOVE, CONTROL_CLICKED);
    set_control_text(DIALOG, TRANSFER_ABOVE_AMOUNT, "-1");
    EXPECT_EQ(transfer_dialog_command(DIALOG, TRANSFER_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_caption(), "Conditional Transfer Amount Error");
    EXPECT_EQ(recorded_boxes().back().text, "The greater than amount must be greater than or equal to  0.00)");
    EXPECT_EQ(transfer_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_event_count, 0);

    // All funds: no amount or rate is read, the end age is cut whole.
    init_transfer_dialog(DIALOG);
    platform_set_button_checked(DIALOG, TRANSFER_ALL_FUNDS, 1);
    transfer_dialog_command(DIALOG, TRANSFER_ALL_FUNDS, CONTROL_CLICKED);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, TRANSFER_AMOUNT), 0);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, TRANSFER_END_AGE), 0);
    set_control_text(DIALOG, TRANSFER_START_AGE, "62");
    set_control_text(DIALOG, TRANSFER_END_AGE, "62.7");
    set_control_text(DIALOG, TRANSFER_AMOUNT, "4O");
    platform_set_combo_selection(DIALOG, TRANSFER_FROM, cash);
    platform_set_combo_selection(DIALOG, TRANSFER_TO, roth);
    ASSERT_EQ(transfer_dialog_command(DIALOG, TRANSFER_OK, CONTROL_CLICKED), DIALOG_OK) << last_caption();
    EXPECT_EQ(+g_events[0].all_funds, 1);
    EXPECT_FLOAT_EQ(g_events[0].end_age, 62.0f);

    // A text that is no number is refused where an amount is read.
    clear_recorded_boxes();
    EXPECT_EQ(transfer(cash, ira, "70", "4O"), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_caption(), "AMOUNT ERROR");
    EXPECT_EQ(g_event_count, 1);
}

}  // namespace

namespace {

struct PercentCase {
    const char* percent;
    bool flag;
    int answer;
    const char* caption;  // of the refusal
    const char* end_age = "70";
};

}  // namespace

// With the percent option the transfer is a yearly percent of the FROM balance: the amount is not read, the
// percent must lie in 0..100 and not be 0, and a refusal stores nothing. The end age is checked as a repeating
// transfer's first (1..120), then kept as a whole age.
TEST_F(TransferEditor, PercentOptionTakesAPercentOfTheBalanceInsteadOfTheAmount) {
    const PercentCase cases[] = {
        {"12.5", true, DIALOG_OK, ""},
        {"0", false, DIALOG_STAYS_OPEN, "PERCENT RATE ERROR!"},
        {"4O", false, DIALOG_STAYS_OPEN, "PERCENT RATE ERROR"},
        {"100.5", false, DIALOG_STAYS_OPEN, "PERCENT RATE ERROR"},
        {"12.5", true, DIALOG_OK, "", "70.6"},
        {"12.5", true, DIALOG_STAYS_OPEN, "END AGE ERROR", "130"},
        {"12.5", true, DIALOG_STAYS_OPEN, "END AGE ERROR", "0"},
    };
    for (const PercentCase& c : cases) {
        clear_recorded_boxes();
        init_transfer_dialog(DIALOG);
        const int slot = g_event_count;
        g_event_extensions[slot].percent_option = 0;   // so that a refused entry shows as nothing stored
        set_control_text(DIALOG, TRANSFER_NAME, "Skim");
        set_control_text(DIALOG, TRANSFER_START_AGE, "60");
        set_control_text(DIALOG, TRANSFER_END_AGE, c.end_age);
        set_control_text(DIALOG, TRANSFER_AMOUNT, "0");
        platform_set_combo_selection(DIALOG, TRANSFER_FROM, cash);
        platform_set_combo_selection(DIALOG, TRANSFER_TO, ira);
        EXPECT_FALSE(platform_is_control_enabled(DIALOG, TRANSFER_PERCENT)) << "off for a new transfer";
        platform_set_button_checked(DIALOG, TRANSFER_PERCENT_OPTION, true);
        transfer_dialog_command(DIALOG, TRANSFER_PERCENT_OPTION, CONTROL_CLICKED);
        EXPECT_TRUE(platform_is_control_enabled(DIALOG, TRANSFER_PERCENT));
        EXPECT_FALSE(platform_is_control_enabled(DIALOG, TRANSFER_AMOUNT));
        EXPECT_FALSE(platform_is_control_enabled(DIALOG, TRANSFER_RATE));
        set_control_text(DIALOG, TRANSFER_PERCENT, c.percent);
        platform_set_button_checked(DIALOG, TRANSFER_PERCENT_FLAG, c.flag);
        ASSERT_EQ(transfer_dialog_command(DIALOG, TRANSFER_OK, CONTROL_CLICKED), c.answer) << c.percent;
        const EventExtension& x = g_event_extensions[slot];
        if (c.answer == DIALOG_OK) {
            EXPECT_EQ(x.percent_option, 1);
            EXPECT_FLOAT_EQ(x.percent, 12.5f);
            EXPECT_EQ(x.percent_flag, 1);
            EXPECT_FLOAT_EQ(g_events[slot].end_age, 70.0f);
            EXPECT_TRUE(recorded_boxes().empty()) << last_caption();
        } else {
            EXPECT_EQ(last_caption(), c.caption) << c.percent;
            EXPECT_EQ(x.percent_option, 0) << c.percent;
            transfer_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
        }
    }
}
