// The withdrawal and deposit editors' logic: what OK stores, what it refuses, and that every way out leaves the
// event count and the edited event as they should be.
#include "planner/editors/money_event_edit.h"
#include "planner/model/event_editor_state.h"
#include "planner/model/command_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_controls_state.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x1508);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

std::string last_box() { return recorded_boxes().empty() ? "" : recorded_boxes().back().caption + ": " + recorded_boxes().back().text; }

class MoneyEventEditors : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        clear_headless_controls();
        add_test_account("Checking", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.0f);
        add_test_account("IRA", ACCOUNT_RETIREMENT_SAVINGS, 100.0f, 1.0f);
        g_editing_existing_event = 0;
        g_dialog_cancelled = 0;
    }
    void TearDown() override {
        g_withdrawal_dialog_open = g_income_dialog_open = g_fundamentals_dialog_open = 0;
        g_withdrawal_dialog_window = g_income_dialog_window = g_fundamentals_dialog_window = nullptr;
    }
    // A new withdrawal filled in and OK pressed; returns what OK answered.
    int withdrawal(const char* start, const char* end, const char* amount, bool monthly, const char* rate = "0") {
        init_withdrawal_dialog(DIALOG);
        set_control_text(DIALOG, WITHDRAWAL_NAME, "Living");
        set_control_text(DIALOG, WITHDRAWAL_START_AGE, start);
        set_control_text(DIALOG, WITHDRAWAL_END_AGE, end);
        set_control_text(DIALOG, WITHDRAWAL_AMOUNT, amount);
        set_control_text(DIALOG, WITHDRAWAL_RATE, rate);
        platform_set_button_checked(DIALOG, EVENT_MONTHLY, monthly);
        platform_set_combo_selection(DIALOG, WITHDRAWAL_ACCOUNT, 1);
        return withdrawal_dialog_command(DIALOG, WITHDRAWAL_OK, CONTROL_CLICKED);
    }
    // The withdrawal in slot opened from the list, as an existing event.
    void open_existing_withdrawal(int slot) {
        g_saved_event_count = g_event_count;
        g_editing_existing_event = 1;
        g_event_count = slot;
        init_withdrawal_dialog(DIALOG);
    }
    int deposit(const char* start, const char* end, const char* amount, bool taxed, const char* percent) {
        init_deposit_dialog(DIALOG);
        set_control_text(DIALOG, DEPOSIT_NAME, "Pay");
        set_control_text(DIALOG, DEPOSIT_START_AGE, start);
        set_control_text(DIALOG, DEPOSIT_END_AGE, end);
        set_control_text(DIALOG, DEPOSIT_AMOUNT, amount);
        set_control_text(DIALOG, DEPOSIT_RATE, "0");
        set_control_text(DIALOG, DEPOSIT_TAX_PERCENT, percent);
        platform_set_button_checked(DIALOG, DEPOSIT_TAXED, taxed);
        platform_set_combo_selection(DIALOG, DEPOSIT_ACCOUNT, 1);
        return deposit_dialog_command(DIALOG, DEPOSIT_OK, CONTROL_CLICKED);
    }
};

TEST_F(MoneyEventEditors, WithdrawalOkStoresWhatWasEntered) {
    ASSERT_EQ(withdrawal("45.7", "65.5", "100", true, "2.5"), DIALOG_OK);
    EXPECT_EQ(g_event_count, 1);
    const EventRecord& e = g_events[0];
    EXPECT_EQ(e.kind, EVENT_WITHDRAWAL);
    EXPECT_STREQ(e.name, "Living");
    EXPECT_FLOAT_EQ(e.start_age, 45.0f);
    EXPECT_FLOAT_EQ(e.end_age, 65.5f);
    EXPECT_FLOAT_EQ(e.amount, 1200.0f);
    EXPECT_EQ(e.equity_account, 1);
    EXPECT_FLOAT_EQ(e.rate_or_age, 2.5f);
    EXPECT_EQ(e.account, g_accounts[0].account_id);
    EXPECT_EQ(e.term_years, ACCOUNT_CHOSEN_MARK);
    EXPECT_EQ(g_event_extensions[0].in_group[0], 1);
    EXPECT_EQ(g_withdrawal_dialog_open, 0);
    EXPECT_TRUE(recorded_boxes().empty()) << last_box();

    // Opened again from the list: the monthly amount is shown as entered.
    open_existing_withdrawal(0);
    EXPECT_EQ(text_of(WITHDRAWAL_AMOUNT), "100.00      ");
    EXPECT_EQ(headless_button_checked(DIALOG, EVENT_MONTHLY), 1);
    EXPECT_EQ(platform_get_combo_selection(DIALOG, WITHDRAWAL_ACCOUNT), 1);
}

// A budget's withdrawal shows no inflation box: its OK keeps the stored choice, either way.
TEST_F(MoneyEventEditors, BudgetWithdrawalOkKeepsItsStoredInflationChoice) {
    for (int16_t stored : {int16_t{1}, int16_t{0}}) {
        start_run_test();
        clear_headless_buttons();
        add_test_account("Checking", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.0f);
        int slot = add_test_event(EVENT_WITHDRAWAL, 50.0f, 80.0f, 1200.0f, "Budget");
        EventRecord& e = g_events[slot];
        e.special = SPECIAL_BUDGET_WITHDRAWAL;
        e.budget_index = 1;
        e.subtype = stored;
        e.account = g_accounts[0].account_id;
        e.term_years = ACCOUNT_CHOSEN_MARK;
        g_budgets[0].account_id = g_accounts[0].account_id;
        open_existing_withdrawal(slot);
        platform_set_button_checked(DIALOG, WITHDRAWAL_INFLATION, stored == 0);   // a box left in any state
        ASSERT_EQ(withdrawal_dialog_command(DIALOG, WITHDRAWAL_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
        EXPECT_EQ(g_events[slot].subtype, stored);
    }
}

TEST_F(MoneyEventEditors, RefusalsKeepTheEditorOpenAndAddNoEvent) {
    struct Case {
        const char* what;
        const char *start, *end, *amount, *rate;
        const char* box;
    } cases[] = {
        {"start age 0", "0", "70", "100", "0", "START AGE ERROR: An age must be between 1.0 and 120.0."},
        {"start age no number", "4O", "70", "100", "0", "START AGE ERROR: An age must be between 1.0 and 120.0."},
        {"end age 121", "60", "121", "100", "0", "END AGE ERROR: An age must be between 1.0 and 120.0."},
        {"end before start", "60", "59", "100", "0", "Age Error: The End Age must be greater or equal to the Start Age."},
        {"zero amount", "60", "70", "0", "0", "Withdrawal Amount Error!: You have not included a withdrawal amount for this event."},
        {"amount no number", "60", "70", "1O0", "0", "AMOUNT ERROR: This amount must be greater than 0.00 and less than 99999999.00."},
        {"rate 101", "60", "70", "100", "101", "APPLY RATE ERROR: The Applied Rate must be between -100.0% and 100.0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_recorded_boxes();
        EXPECT_EQ(withdrawal(c.start, c.end, c.amount, false, c.rate), DIALOG_STAYS_OPEN);
        EXPECT_EQ(last_box(), c.box);
        EXPECT_EQ(g_event_count, 0);
        EXPECT_EQ(withdrawal_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
        EXPECT_EQ(g_event_count, 0);
        EXPECT_EQ(g_dialog_cancelled, 1);
        g_dialog_cancelled = 0;
    }
}

TEST_F(MoneyEventEditors, DepositOkAndItsRefusals) {
    struct Case {
        const char* what;
        const char *end, *amount;
        bool taxed;
        const char* percent;
        const char* box;   // empty: accepted
    } cases[] = {
        {"taxed half", "65.5", "500", true, "50", ""},
        {"untaxed", "70", "500", false, "0", ""},
        {"zero amount", "70", "0", false, "0", "AMOUNT ERROR: This amount must be greater than 0.00 and less than 99999999.00."},
        {"taxed 0", "70", "500", true, "0", "Deposit Percentage Error: You must enter a percentage between 1.0% and 100.0%."},
        {"taxed 101", "70", "500", true, "101", "Deposit Percentage Error: You must enter a percentage between 1.0% and 100.0%."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        int answer = deposit("45.7", c.end, c.amount, c.taxed, c.percent);
        if (c.box[0]) {
            EXPECT_EQ(answer, DIALOG_STAYS_OPEN);
            EXPECT_EQ(last_box(), c.box);
            EXPECT_EQ(g_event_count, 0);
            continue;
        }
        ASSERT_EQ(answer, DIALOG_OK) << last_box();
        const EventRecord& e = g_events[0];
        EXPECT_EQ(e.kind, EVENT_DEPOSIT);
        EXPECT_FLOAT_EQ(e.start_age, 45.0f);
        EXPECT_FLOAT_EQ(e.end_age, c.taxed ? 65.0f : 70.0f);
        EXPECT_EQ(e.from_account, c.taxed ? 1 : 0);
        EXPECT_FLOAT_EQ(e.monthly_payment, c.taxed ? 50.0f : 100.0f);
        EXPECT_EQ(e.account, g_accounts[1].account_id);
    }
}

TEST_F(MoneyEventEditors, AnExistingDepositShowsItsWholeAges) {
    int slot = add_test_event(EVENT_DEPOSIT, 61.0f, 64.0f, 500.0f, "Wages");
    g_saved_event_count = g_event_count;
    g_editing_existing_event = 1;
    g_event_count = slot;
    init_deposit_dialog(DIALOG);
    EXPECT_EQ(text_of(DEPOSIT_START_AGE), "61");
    EXPECT_EQ(text_of(DEPOSIT_END_AGE), "64");
    deposit_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
}

TEST_F(MoneyEventEditors, DepositWithoutAccountIsRefused) {
    init_deposit_dialog(DIALOG);
    set_control_text(DIALOG, DEPOSIT_START_AGE, "60");
    set_control_text(DIALOG, DEPOSIT_END_AGE, "70");
    set_control_text(DIALOG, DEPOSIT_AMOUNT, "10");
    set_control_text(DIALOG, DEPOSIT_RATE, "0");
    platform_set_combo_selection(DIALOG, DEPOSIT_ACCOUNT, -1);
    EXPECT_EQ(deposit_dialog_command(DIALOG, DEPOSIT_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "Deposit To Error: You must enter a Deposit To account");
}

TEST_F(MoneyEventEditors, CancelOfAnExistingEventPutsItBackAndOkSwitchesItOn) {
    int slot = add_test_event(EVENT_WITHDRAWAL, 1065.0f, 80.0f, 500.0f, "Off");
    g_event_extensions[slot].switched_off = 1;
    g_events[slot].growth_mode = 1;
    open_existing_withdrawal(slot);
    EXPECT_EQ(text_of(WITHDRAWAL_START_AGE), "65.00 ");
    platform_set_button_checked(DIALOG, EVENT_GROWTH_BOTH, 1);
    withdrawal_dialog_command(DIALOG, EVENT_GROWTH_BOTH, CONTROL_CLICKED);
    EXPECT_EQ(g_events[slot].growth_mode, 3);
    EXPECT_EQ(withdrawal_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_FLOAT_EQ(g_events[slot].start_age, 1065.0f);
    EXPECT_EQ(g_events[slot].growth_mode, 1);

    g_event_count = slot;
    init_withdrawal_dialog(DIALOG);
    EXPECT_EQ(withdrawal_dialog_command(DIALOG, WITHDRAWAL_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    EXPECT_FLOAT_EQ(g_events[slot].start_age, 65.0f);
    EXPECT_EQ(g_event_extensions[slot].switched_off, 0);
    EXPECT_EQ(g_event_count, slot + 1);
}

TEST_F(MoneyEventEditors, OneTimeAndTodaysMoneyGreyTheirControls) {
    init_withdrawal_dialog(DIALOG);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, EVENT_GROWTH_RATE), 0);
    platform_set_button_checked(DIALOG, EVENT_TODAYS_DOLLARS, 1);
    withdrawal_dialog_command(DIALOG, EVENT_TODAYS_DOLLARS, CONTROL_CLICKED);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, EVENT_GROWTH_RATE), 1);
    EXPECT_EQ(g_events[0].todays_dollars, 1);
    platform_set_button_checked(DIALOG, WITHDRAWAL_ONE_TIME, 1);
    withdrawal_dialog_command(DIALOG, WITHDRAWAL_ONE_TIME, CONTROL_CLICKED);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, WITHDRAWAL_END_AGE), 0);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, WITHDRAWAL_INFLATION), 0);
    EXPECT_EQ(text_of(EVENT_TODAYS_DOLLARS), "Use amount in age 60.0 Dollars");
}

// With the percent option a withdrawal takes a yearly percent of its account's balance: an amount of 0 is
// accepted, the percent must lie in 0..100 and not be 0, an account must be chosen, and a refusal stores nothing.
TEST_F(MoneyEventEditors, PercentOptionTakesAPercentOfTheAccountInsteadOfTheAmount) {
    struct Case {
        const char* what;
        const char* percent;
        bool flag;
        int account_entry;   // 0: "No Selection"
        const char* box;     // empty: accepted
    } cases[] = {
        {"12.5 flagged", "12.5", true, 2, ""},
        {"percent 0", "0", false, 1, "PERCENT RATE ERROR!: You have not included a percentage rate for this event."},
        {"percent 100.5", "100.5", false, 1, "PERCENT RATE ERROR: This rate must be between 1.0% and 100.0%."},
        {"percent no number", "4O", false, 1, "PERCENT RATE ERROR: This rate must be between 1.0% and 100.0%."},
        {"no account", "5", false, 0,
         "Withdrawal Percentage Error!: You must select a Withdrawal Account with the Withdraw Percentage Option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_recorded_boxes();
        init_withdrawal_dialog(DIALOG);
        const int slot = g_event_count;
        EXPECT_EQ(platform_is_control_enabled(DIALOG, WITHDRAWAL_PERCENT), 0) << "off for a new withdrawal";
        set_control_text(DIALOG, WITHDRAWAL_NAME, "Skim");
        set_control_text(DIALOG, WITHDRAWAL_START_AGE, "62");
        set_control_text(DIALOG, WITHDRAWAL_END_AGE, "85");
        set_control_text(DIALOG, WITHDRAWAL_RATE, "0");
        platform_set_combo_selection(DIALOG, WITHDRAWAL_ACCOUNT, c.account_entry);
        platform_set_button_checked(DIALOG, WITHDRAWAL_PERCENT_OPTION, 1);
        withdrawal_dialog_command(DIALOG, WITHDRAWAL_PERCENT_OPTION, CONTROL_CLICKED);
        EXPECT_EQ(platform_is_control_enabled(DIALOG, WITHDRAWAL_PERCENT), 1);
        EXPECT_EQ(platform_is_control_enabled(DIALOG, WITHDRAWAL_PERCENT_FLAG), 1);
        for (int id : {WITHDRAWAL_AMOUNT, EVENT_MONTHLY, WITHDRAWAL_RATE})
            EXPECT_EQ(platform_is_control_enabled(DIALOG, id), 0) << id;
        EXPECT_EQ(text_of(WITHDRAWAL_AMOUNT), "0.00        ");
        set_control_text(DIALOG, WITHDRAWAL_PERCENT, c.percent);
        platform_set_button_checked(DIALOG, WITHDRAWAL_PERCENT_FLAG, c.flag);
        const int answer = withdrawal_dialog_command(DIALOG, WITHDRAWAL_OK, CONTROL_CLICKED);
        const EventExtension& x = g_event_extensions[slot];
        EXPECT_EQ(last_box(), c.box);
        if (*c.box) {
            EXPECT_EQ(answer, DIALOG_STAYS_OPEN);
            EXPECT_EQ(x.percent_option, 0);
            EXPECT_EQ(g_event_count, slot);
            withdrawal_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
            continue;
        }
        ASSERT_EQ(answer, DIALOG_OK);
        EXPECT_EQ(x.percent_option, 1);
        EXPECT_FLOAT_EQ(x.percent, 12.5f);
        EXPECT_EQ(x.percent_flag, 1);
        EXPECT_FLOAT_EQ(g_events[slot].amount, 0.0f);
        EXPECT_EQ(g_events[slot].account, g_accounts[1].account_id);
    }
}

// Opened again, a stored percent withdrawal shows its percent with the amount greyed; turned off, OK asks for an
// amount again and then stores neither flag.
TEST_F(MoneyEventEditors, AStoredPercentWithdrawalOpensWithItsPercent) {
    const int slot = add_test_event(EVENT_WITHDRAWAL, 62.0f, 85.0f, 0.0f, "Skim");
    g_events[slot].account = static_cast<int16_t>(g_accounts[0].account_id);
    g_events[slot].term_years = ACCOUNT_CHOSEN_MARK;
    g_event_extensions[slot].percent_option = 1;
    g_event_extensions[slot].percent = 4.25f;
    g_event_extensions[slot].percent_flag = 1;
    open_existing_withdrawal(slot);
    EXPECT_EQ(headless_button_checked(DIALOG, WITHDRAWAL_PERCENT_OPTION), 1);
    EXPECT_EQ(headless_button_checked(DIALOG, WITHDRAWAL_PERCENT_FLAG), 1);
    EXPECT_EQ(text_of(WITHDRAWAL_PERCENT), "4.250  ");
    EXPECT_EQ(platform_is_control_enabled(DIALOG, WITHDRAWAL_PERCENT), 1);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, WITHDRAWAL_AMOUNT), 0);

    platform_set_button_checked(DIALOG, WITHDRAWAL_PERCENT_OPTION, 0);
    withdrawal_dialog_command(DIALOG, WITHDRAWAL_PERCENT_OPTION, CONTROL_CLICKED);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, WITHDRAWAL_AMOUNT), 1);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, WITHDRAWAL_PERCENT), 0);
    EXPECT_EQ(withdrawal_dialog_command(DIALOG, WITHDRAWAL_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "Withdrawal Amount Error!: You have not included a withdrawal amount for this event.");
    set_control_text(DIALOG, WITHDRAWAL_AMOUNT, "3000");
    ASSERT_EQ(withdrawal_dialog_command(DIALOG, WITHDRAWAL_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    EXPECT_EQ(g_event_extensions[slot].percent_option, 0);
    EXPECT_EQ(g_event_extensions[slot].percent_flag, 0);
    EXPECT_FLOAT_EQ(g_events[slot].amount, 3000.0f);
}

TEST_F(MoneyEventEditors, NoEditorWorksOnASlotPastTheLimit) {
    g_event_count = EVENT_COUNT_MAX;
    init_deposit_dialog(DIALOG);
    EXPECT_EQ(deposit_dialog_command(DIALOG, DEPOSIT_OK, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_event_count, EVENT_COUNT_MAX);
    EXPECT_EQ(g_events[EVENT_COUNT_MAX].kind, 0);
}

TEST_F(MoneyEventEditors, FundamentalsStartFromThePreviousEventAndCheckTheirRanges) {
    g_scenario_settings.tax_rate = 25.0f;
    g_scenario_settings.inflation_rate = 3.0f;
    g_scenario_settings.dividend_tax_rate = 15.0f;
    // The capital-gains rate the Initial Values dialog edits, not the older copy in the stored block's image.
    g_capital_gains_tax_rate = 12.0f;
    g_groups_block.capital_gains_tax_rate = 30.0f;
    init_fundamentals_dialog(DIALOG);
    EXPECT_EQ(text_of(FUNDAMENTALS_TAX), "25.000 ");
    EXPECT_EQ(text_of(FUNDAMENTALS_GAINS_TAX), "12.000 ");
    set_control_text(DIALOG, FUNDAMENTALS_NAME, "Lower taxes");
    set_control_text(DIALOG, FUNDAMENTALS_START_AGE, "66.5");
    set_control_text(DIALOG, FUNDAMENTALS_TAX, "20");
    ASSERT_EQ(fundamentals_dialog_command(DIALOG, FUNDAMENTALS_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    const EventRecord& first = g_events[0];
    EXPECT_EQ(first.kind, EVENT_FUNDAMENTALS);
    EXPECT_FLOAT_EQ(first.start_age, 66.0f);
    EXPECT_FLOAT_EQ(first.end_age, 66.0f);
    EXPECT_FLOAT_EQ(first.amount, 20.0f);
    EXPECT_FLOAT_EQ(first.down_payment, 3.0f);
    EXPECT_EQ(first.account, -1);

    // The next one starts with the first one's rates, and its refusals name the range they check.
    init_fundamentals_dialog(DIALOG);
    EXPECT_EQ(text_of(FUNDAMENTALS_TAX), "20.000 ");
    struct Case {
        int control;
        const char* text;
        const char* box;
    } cases[] = {
        {FUNDAMENTALS_TAX, "1001", "TAX RATE ERROR: This rate must be between 0.0% and 1000.0%."},
        {FUNDAMENTALS_INFLATION, "4O", "INFLATION RATE ERROR: The inflation rate must be between -1000.0% and 1000.0%."},
        {FUNDAMENTALS_DIVIDEND_TAX, "-1", "DIVIDEND RATE ERROR: This rate must be between 0.0% and 1000.0%."},
        {FUNDAMENTALS_GAINS_TAX, "-1", "CAPITAL GAINS RATE ERROR: This rate must be between 0.0% and 1000.0%."},
    };
    set_control_text(DIALOG, FUNDAMENTALS_START_AGE, "70");
    for (const Case& c : cases) {
        char kept[64];
        platform_read_control_text(DIALOG, c.control, kept, sizeof kept);
        set_control_text(DIALOG, c.control, c.text);
        EXPECT_EQ(fundamentals_dialog_command(DIALOG, FUNDAMENTALS_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        EXPECT_EQ(last_box(), c.box);
        set_control_text(DIALOG, c.control, kept);
    }
    EXPECT_EQ(g_event_count, 1);
    EXPECT_EQ(fundamentals_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_event_count, 1);
}

// A check box writes its field into the edited slot when clicked: an OK refused afterwards (a start age out of
// range) leaves the ticks there.
TEST_F(MoneyEventEditors, CheckBoxesWriteTheirFieldAtOnce) {
    auto click = [](int (*command)(WindowHandle, int, int), int id) {
        platform_set_button_checked(DIALOG, id, 1);
        command(DIALOG, id, CONTROL_CLICKED);
    };
    init_withdrawal_dialog(DIALOG);
    click(withdrawal_dialog_command, WITHDRAWAL_ONE_TIME);
    click(withdrawal_dialog_command, WITHDRAWAL_INFLATION);
    set_control_text(DIALOG, WITHDRAWAL_START_AGE, "500");
    EXPECT_EQ(withdrawal_dialog_command(DIALOG, WITHDRAWAL_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(g_events[0].one_time, 1);
    EXPECT_EQ(g_events[0].subtype, 1);
    withdrawal_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);

    clear_headless_buttons();
    init_deposit_dialog(DIALOG);
    for (int id : {DEPOSIT_ONE_TIME, DEPOSIT_INFLATION, DEPOSIT_TAXED, DEPOSIT_WITHHOLD}) click(deposit_dialog_command, id);
    set_control_text(DIALOG, DEPOSIT_START_AGE, "500");
    EXPECT_EQ(deposit_dialog_command(DIALOG, DEPOSIT_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(g_events[0].one_time, 1);
    EXPECT_EQ(g_events[0].subtype, 1);
    EXPECT_EQ(g_events[0].from_account, 1);
    EXPECT_EQ(g_event_extensions[0].withhold_taxes, 1);
    EXPECT_EQ(g_event_count, 0);
}

// Once the Account Rate dialog was used, OK takes the account chosen then with its rate as it is now (even when
// the rate dialog was opened for another one); without the dialog the event keeps its account and rate.
TEST_F(MoneyEventEditors, FundamentalsTakeTheChosenAccountsRateOnceTheRateDialogWasUsed) {
    g_accounts[1].rate = 4.5f;
    struct Case {
        int rate_row;   // combo row the rate dialog opens for, 0 none
        int account, stored;
        float rate;
    } cases[] = {
        {2, 2, g_accounts[1].account_id, 4.5f},
        {1, 2, g_accounts[1].account_id, 4.5f},
        {0, 2, -1, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate_row);
        g_event_count = 0;
        init_fundamentals_dialog(DIALOG);
        g_events[0].interest_rate = 7.0f;
        set_control_text(DIALOG, FUNDAMENTALS_NAME, "Rates");
        set_control_text(DIALOG, FUNDAMENTALS_START_AGE, "66");
        if (c.rate_row) {
            platform_set_combo_selection(DIALOG, FUNDAMENTALS_ACCOUNT, c.rate_row);
            fundamentals_dialog_command(DIALOG, FUNDAMENTALS_ACCOUNT_RATE, CONTROL_CLICKED);
        }
        platform_set_combo_selection(DIALOG, FUNDAMENTALS_ACCOUNT, c.account);
        ASSERT_EQ(fundamentals_dialog_command(DIALOG, FUNDAMENTALS_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
        EXPECT_EQ(g_events[0].account, c.stored);
        EXPECT_FLOAT_EQ(g_events[0].interest_rate, c.rate);
    }
}

}  // namespace

// A new withdrawal cancelled with its percent option ticked leaves nothing for the next new event in its slot.
TEST_F(MoneyEventEditors, ACancelledNewEventLeavesNoPercentOptionBehind) {
    init_withdrawal_dialog(DIALOG);
    const int slot = g_event_count;
    platform_set_combo_selection(DIALOG, WITHDRAWAL_ACCOUNT, 1);
    platform_set_button_checked(DIALOG, WITHDRAWAL_PERCENT_OPTION, 1);
    withdrawal_dialog_command(DIALOG, WITHDRAWAL_PERCENT_OPTION, CONTROL_CLICKED);
    g_event_extensions[slot].withhold_taxes = 1;
    withdrawal_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    g_withdrawal_dialog_open = 0;
    clear_headless_buttons();
    init_withdrawal_dialog(DIALOG);
    EXPECT_EQ(g_event_count, slot);
    EXPECT_EQ(g_event_extensions[slot].percent_option, 0);
    EXPECT_EQ(g_event_extensions[slot].withhold_taxes, 0);
    EXPECT_EQ(headless_button_checked(DIALOG, WITHDRAWAL_PERCENT_OPTION), 0);
    withdrawal_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
}

