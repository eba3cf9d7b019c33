// The Equity Loan dialog's steps: its payment, checks and accounts, and the loan it adds.
#include "planner/calculators/equity_loan_edit.h"

#include "planner/model/command_state.h"
#include "common/helpers/folders.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x6105);

void type_loan(const char* amount, const char* rate, const char* years) {
    set_control_text(DIALOG, EQUITY_NAME, "Kitchen");
    set_control_text(DIALOG, EQUITY_START_AGE, "61");
    set_control_text(DIALOG, EQUITY_PAYOFF_AGE, "62");
    set_control_text(DIALOG, EQUITY_AMOUNT, amount);
    set_control_text(DIALOG, EQUITY_DOWN_PAYMENT, "0");
    set_control_text(DIALOG, EQUITY_RATE, rate);
    set_control_text(DIALOG, EQUITY_YEARS, years);
    set_control_text(DIALOG, EQUITY_COST, "0");
}

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

class EquityLoan : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        g_scenario_settings.end_age = 95.0f;
        add_test_account("Checking", 1, 1000, 2);
        mortgage_ = add_test_event(EVENT_MORTGAGE, 60, 120, 200000, "Home");
        g_events[mortgage_].event_id = 7;
        g_events[mortgage_].rate_or_age = 70.0f;
        g_edit_from_event_list = 0;
        g_equity_loan_mortgage_slot = mortgage_;
        g_saved_event_count = g_event_count;
        init_equity_loan_dialog(DIALOG);
    }
    void TearDown() override {
        g_equity_loan_open = 0;
        g_equity_loan_window = nullptr;
    }
    int mortgage_ = 0;
};

}  // namespace

// 70,000 at 7.25 % over 10 years: r = 0.0060417, 70000 r / (1 - 1.0060417^-120) = 821.81. Interest only:
// 50,000 x 6 % / 12 = 250.00 whatever the term.
TEST_F(EquityLoan, MonthlyPayments) {
    struct Case {
        const char *amount, *rate, *years;
        int interest_only;
        const char* shown;
    } const cases[] = {
        {"70000", "7.25", "10", 0, "821.81     "},
        {"50000", "6", "15", 0, "421.93     "},
        {"50000", "6", "15", 1, "250.00     "},
        {"50000", "6", "30", 1, "250.00     "},
    };
    for (const Case& c : cases) {
        clear_recorded_boxes();
        type_loan(c.amount, c.rate, c.years);
        platform_set_button_checked(DIALOG, EQUITY_INTEREST_ONLY, c.interest_only);
        EXPECT_EQ(calculate_equity_loan(DIALOG), 1) << c.amount;
        EXPECT_EQ(text_of(EQUITY_PAYMENT), c.shown) << c.amount << " " << c.years;
    }
}

TEST_F(EquityLoan, RefusalsKeepTheDialogOpen) {
    struct Case {
        int control;
        const char* text;
        const char* caption;
        const char* message;
    } const cases[] = {
        {EQUITY_YEARS, "0", "NO OF YEARS ERROR", "The number of years must be between 1 and 100."},
        {EQUITY_YEARS, "101", "NO OF YEARS ERROR", nullptr},
        {EQUITY_START_AGE, "71", "START AGE ERROR", "The Start Age cannot be greater than the Home mortgage Sell Age!"},
        {EQUITY_RATE, "nan", "RATE ERROR", nullptr},
        {EQUITY_COST, "1000000", "COST ERROR", nullptr},
    };
    for (const Case& c : cases) {
        clear_recorded_boxes();
        type_loan("70000", "7.25", "10");
        set_control_text(DIALOG, c.control, c.text);
        EXPECT_EQ(equity_loan_dialog_command(DIALOG, EQUITY_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        ASSERT_EQ(recorded_boxes().size(), 1u) << c.caption;
        EXPECT_EQ(recorded_boxes()[0].caption, c.caption);
        if (c.message) {
            EXPECT_EQ(recorded_boxes()[0].text, c.message);
        }
    }
}

TEST_F(EquityLoan, OkWantsADepositAccountAndAddsTheLoan) {
    type_loan("70000", "7.25", "10");
    platform_set_combo_selection(DIALOG, EQUITY_DEPOSIT_ACCOUNT, -1);
    equity_loan_dialog_command(DIALOG, EQUITY_DEPOSIT_ACCOUNT, CONTROL_SELECTION_CHANGED);
    int slot = g_event_count;
    EXPECT_EQ(equity_loan_dialog_command(DIALOG, EQUITY_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Please select the account that receives the loan.");
    EXPECT_EQ(recorded_boxes()[0].caption, "Account Warning");

    platform_set_combo_selection(DIALOG, EQUITY_DEPOSIT_ACCOUNT, 0);
    equity_loan_dialog_command(DIALOG, EQUITY_DEPOSIT_ACCOUNT, CONTROL_SELECTION_CHANGED);
    EXPECT_EQ(equity_loan_dialog_command(DIALOG, EQUITY_OK, CONTROL_CLICKED), DIALOG_OK);
    const EventRecord& e = g_events[slot];
    EXPECT_EQ(e.kind, EVENT_LOAN);
    EXPECT_EQ(e.subtype, LOAN_EQUITY);
    EXPECT_EQ(e.assigned_mortgage_id, 7);
    EXPECT_EQ(e.account, g_accounts[0].account_id);
    EXPECT_EQ(e.payment_account, -1);
    EXPECT_NEAR(e.monthly_payment, 821.81f, 0.006f) << e.interest_only << " " << e.term_years << " " << e.down_payment << " " << e.interest_rate;
    EXPECT_EQ(g_equity_loan_open, 0);
}

// With 150 events a new loan would be dropped by the next save: OK refuses it and adds nothing, opened from the
// menu (the loan takes the next slot) or from the mortgage editor (which kept the count).
TEST_F(EquityLoan, ANewLoanAtTheEventLimitIsRefused) {
    // The dialog works on the spare slot past the limit: the tests that follow find it as it was.
    KeptGlobals kept;
    kept.keep(g_events[EVENT_COUNT_MAX]);
    kept.keep(g_event_extensions[EVENT_COUNT_MAX]);
    kept.keep(g_itemized_lists[EVENT_COUNT_MAX]);
    for (int from_editor : {0, 1}) {
        SetUp();
        g_event_count = EVENT_COUNT_MAX;
        g_saved_event_count = EVENT_COUNT_MAX;
        g_mortgage_dialog_open = from_editor;
        init_equity_loan_dialog(DIALOG);
        type_loan("70000", "7.25", "10");
        platform_set_combo_selection(DIALOG, EQUITY_DEPOSIT_ACCOUNT, 0);
        equity_loan_dialog_command(DIALOG, EQUITY_DEPOSIT_ACCOUNT, CONTROL_SELECTION_CHANGED);
        clear_recorded_boxes();
        EXPECT_EQ(equity_loan_dialog_command(DIALOG, EQUITY_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN) << from_editor;
        g_mortgage_dialog_open = 0;
        ASSERT_EQ(recorded_boxes().size(), 1u) << from_editor;
        EXPECT_EQ(recorded_boxes()[0].caption, "EVENT LIMIT");
        EXPECT_NE(g_events[EVENT_COUNT_MAX].kind, EVENT_LOAN) << from_editor;
        EXPECT_EQ(g_saved_event_count, EVENT_COUNT_MAX) << from_editor;
        EXPECT_EQ(g_equity_loan_open, 1) << "the dialog stays open";
        TearDown();
    }
}

// "?" opens the help viewer of the program folder on its topic; a viewer that is missing is said.
TEST_F(EquityLoan, QuestionMarkOpensTheHelpViewerOrSaysItIsMissing) {
    char kept[sizeof g_program_folder];
    copy_text(kept, g_program_folder);
    copy_text(g_program_folder, "C:\\Nestward\\");
    for (int launch_result : {33, 2}) {
        clear_recorded_launches();
        clear_recorded_boxes();
        set_launch_result(launch_result);
        EXPECT_EQ(equity_loan_dialog_command(DIALOG, EQUITY_QUESTION, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        ASSERT_EQ(recorded_launches().size(), 1u);
        EXPECT_EQ(recorded_launches()[0].command_line, "\"C:\\Nestward\\kqviewer.exe\" #Interest Only Loan");
        EXPECT_FALSE(recorded_launches()[0].hidden);
        if (launch_result > 31) {
            EXPECT_TRUE(recorded_boxes().empty());
            continue;
        }
        ASSERT_EQ(recorded_boxes().size(), 1u);
        EXPECT_EQ(recorded_boxes()[0].caption, "Execution Error");
        EXPECT_NE(recorded_boxes()[0].text.find("kqviewer.exe could not be found"), std::string::npos)
            << recorded_boxes()[0].text;
    }
    set_launch_result(33);
    copy_text(g_program_folder, kept);
}

TEST_F(EquityLoan, WithoutItsMortgageTheSellAgeIsNotTested) {
    g_equity_loan_mortgage_slot = -1;
    type_loan("70000", "7.25", "10");
    set_control_text(DIALOG, EQUITY_START_AGE, "71");
    clear_recorded_boxes();
    EXPECT_EQ(calculate_equity_loan(DIALOG), 1);
    EXPECT_TRUE(recorded_boxes().empty());
}
