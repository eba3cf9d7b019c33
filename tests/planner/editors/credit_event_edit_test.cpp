// The credit card payoff walk and the credit card, reverse mortgage, line of credit and HELOC editors.
#include "planner/editors/credit_card_payoff.h"
#include "planner/editors/credit_event_edit.h"

#include "planner/engine/event_order.h"
#include "planner/model/event_editor_state.h"
#include "planner/model/event_slots.h"
#include "planner/model/loan_math.h"
#include "planner/model/command_state.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/window_messages_log.h"
#include "tests/run_test_support.h"
#include "tests/scenario_keeper.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x1612);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

std::string last_box() {
    return recorded_boxes().empty() ? "" : recorded_boxes().back().caption + ": " + recorded_boxes().back().text;
}

// Worked month by month in single precision: 1000 at 12 % with 100 a month pays 9.86 interest in the first month
// (1000 x 12 x 30/365 x 0.01) and ends in the tenth, when at most two payments are owed.
TEST(CardPayoff, MonthWalk) {
    struct Case {
        float balance, rate, payment, purchases;
        int months;
        float years, interest;
    } cases[] = {
        {1000.0f, 12.0f, 100.0f, 0.0f, 10, 10.0f / 12.0f, 57.55f},
        {0.0f, 12.0f, 100.0f, 0.0f, 1, 1.0f / 12.0f, 0.0f},
        {1000.0f, 12.0f, 5.0f, 0.0f, 1200, 100.0f, -1.0f},
        {100.0f, 12.0f, 100.0f, 0.0f, 1, 1.0f / 12.0f, 0.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance + c.payment);
        CardPayoff p = simulate_card_payoff(c.balance, c.rate, c.payment, c.purchases);
        EXPECT_EQ(p.months, c.months);
        EXPECT_NEAR(p.years, c.years, 1e-5f);
        if (c.interest >= 0.0f) {
            EXPECT_NEAR(p.total_interest, c.interest, 0.005f);
        }
    }
    CardPayoff first = simulate_card_payoff(1000.0f, 12.0f, 990.0f, 0.0f);   // paid off in the first month
    EXPECT_NEAR(first.total_interest, 9.86f, 0.005f);
}

class CreditEditors : public ::testing::Test {
protected:
    void SetUp() override {
        keep_scenario_state(kept_);
        start_run_test();
        g_scenario_settings.end_age = 90.0f;
        clear_control_texts();
        clear_headless_buttons();
        clear_recorded_boxes();
        add_test_account("Checking", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.5f);
        g_editing_existing_event = 0;
        g_dialog_cancelled = 0;
        g_credit_card_calculator_mode = 0;
        g_mortgage_slot = -1;
        g_heloc_dialog_cancelled = 0;
    }
    void TearDown() override {
        g_loan_dialog_open = g_heloc_dialog_open = g_mortgage_dialog_open = 0;
        g_loan_dialog_window = g_heloc_dialog_window = nullptr;
        g_credit_card_calculator_mode = 0;
    }
    KeptGlobals kept_;   // the scenario the editors change, slot marks such as the line-of-credit flag included
    void card_entries(const char* balance, const char* rate, const char* payment) {
        set_control_text(DIALOG, CREDIT_NAME, "Visa");
        set_control_text(DIALOG, CREDIT_START_AGE, "60");
        set_control_text(DIALOG, CREDIT_END_AGE, "70");
        set_control_text(DIALOG, CARD_BALANCE, balance);
        set_control_text(DIALOG, CREDIT_RATE, rate);
        set_control_text(DIALOG, CARD_PAYMENTS, payment);
        set_control_text(DIALOG, CARD_PURCHASES, "0");
    }
    int mortgage(const char* name, int id, float sell_age) {
        int slot = add_test_event(EVENT_MORTGAGE, 60.0f, 70.0f, 100000.0f, name);
        g_events[slot].event_id = static_cast<int16_t>(id);
        g_events[slot].rate_or_age = sell_age;
        g_events[slot].equity_account = 4;
        return slot;
    }
    void edit_existing(int slot) {
        g_saved_event_count = g_event_count;
        g_event_count = slot;
        g_editing_existing_event = 1;
    }
    // A reverse mortgage from 65 to 90 with 2 in each amount and rate; the combos are left as they are.
    void type_reverse_mortgage() {
        for (int id : {CREDIT_RATE, REVERSE_AMOUNT, REVERSE_PAYOUT, REVERSE_LUMP_SUM, REVERSE_CREDIT_AMOUNT,
                       REVERSE_GROWTH_RATE, REVERSE_FIXED_FEES, REVERSE_MONTHLY_FEES})
            set_control_text(DIALOG, id, "2");
        set_control_text(DIALOG, CREDIT_NAME, "Reverse");
        set_control_text(DIALOG, CREDIT_START_AGE, "65");
        set_control_text(DIALOG, CREDIT_END_AGE, "90");
    }
    // A HELOC from 62 to 72 of `amount` at `rate` % with no draw period, deposited to the first account.
    void type_heloc(const char* rate, const char* amount) {
        set_control_text(DIALOG, CREDIT_NAME, "HELOC");
        set_control_text(DIALOG, CREDIT_START_AGE, "62");
        set_control_text(DIALOG, CREDIT_END_AGE, "72");
        set_control_text(DIALOG, CREDIT_RATE, rate);
        set_control_text(DIALOG, HELOC_AMOUNT, amount);
        set_control_text(DIALOG, HELOC_RATE_OF_ACCOUNT, "0");
        set_control_text(DIALOG, HELOC_SELLING, "1");
        set_control_text(DIALOG, HELOC_CLOSING_COSTS, "0");
        set_control_text(DIALOG, HELOC_MONTHLY_FEE, "0");
        set_control_text(DIALOG, HELOC_DRAW_YEARS, "0");
        set_control_text(DIALOG, HELOC_REPAY_YEARS, "10");
        platform_set_combo_selection(DIALOG, HELOC_DEPOSIT_ACCOUNT, 0);
        heloc_dialog_command(DIALOG, HELOC_DEPOSIT_ACCOUNT, CONTROL_SELECTION_CHANGED);
    }
};

TEST_F(CreditEditors, CardCalculateStoresTheResultsAndOkTheEvent) {
    init_ccard_dialog(DIALOG);
    card_entries("1000", "12", "100");
    EXPECT_EQ(ccard_dialog_command(DIALOG, CARD_CALCULATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(text_of(CARD_YEARS), "0.83 ");
    EXPECT_EQ(text_of(CARD_MONTHS), " 10");
    EXPECT_EQ(text_of(CARD_INTEREST), "        57.55");
    EXPECT_EQ(g_event_count, 0);
    platform_set_combo_selection(DIALOG, CARD_ACCOUNT, 1);
    ASSERT_EQ(ccard_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    const EventRecord& e = g_events[0];
    EXPECT_EQ(g_event_count, 1);
    EXPECT_EQ(e.kind, EVENT_LOAN);
    EXPECT_EQ(e.subtype, LOAN_CREDIT_CARD);
    EXPECT_EQ(e.payoff_months, 10);
    EXPECT_FLOAT_EQ(e.rate_or_age, 121.0f);
    EXPECT_EQ(e.account, g_accounts[0].account_id);
    EXPECT_EQ(e.term_years, ACCOUNT_CHOSEN_MARK);
}

TEST_F(CreditEditors, CardCalculatorTakesAnyFiniteNumberAndAddsNoEvent) {
    while (g_event_count < EVENT_COUNT_MAX) add_test_event(EVENT_WITHDRAWAL, 60.0f, 70.0f, 1.0f);
    EventRecord spare = g_events[EVENT_COUNT_MAX];
    g_credit_card_calculator_mode = 1;
    struct Case {
        const char *balance, *rate, *payment;
        int answer;
    } cases[] = {
        {"1000", "0", "-5", DIALOG_OK},
        {"1000", "12", "100", DIALOG_OK},
        {"1000", "twelve", "100", DIALOG_STAYS_OPEN},
        {"inf", "12", "100", DIALOG_STAYS_OPEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        clear_recorded_boxes();
        init_ccard_dialog(DIALOG);
        EXPECT_EQ(platform_is_control_enabled(DIALOG, CARD_ACCOUNT), 0);
        card_entries(c.balance, c.rate, c.payment);
        EXPECT_EQ(ccard_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), c.answer);
        EXPECT_EQ(recorded_boxes().empty(), c.answer == DIALOG_OK) << last_box();
        EXPECT_EQ(g_event_count, EVENT_COUNT_MAX);
        EXPECT_EQ(std::memcmp(&g_events[EVENT_COUNT_MAX], &spare, sizeof spare), 0);
        ccard_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    }
}

// An emptied field reads 0 (no purchases), in the editor as in the calculator; a text that is no number is
// still refused in the editor's range-checked fields.
TEST_F(CreditEditors, CardEmptyFieldsReadAsZero) {
    init_ccard_dialog(DIALOG);
    card_entries("1000", "12", "100");
    set_control_text(DIALOG, CARD_PURCHASES, "12x5");
    EXPECT_EQ(ccard_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "AMOUNT ERROR: This amount must be greater than 0.00 and less than 99999999.00.");
    clear_recorded_boxes();
    g_events[0].property_taxes = 50.0f;
    set_control_text(DIALOG, CARD_PURCHASES, "");
    ASSERT_EQ(ccard_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    EXPECT_FLOAT_EQ(g_events[0].property_taxes, 0.0f);
    EXPECT_EQ(g_events[0].payoff_months, 10);

    g_credit_card_calculator_mode = 1;
    init_ccard_dialog(DIALOG);
    card_entries("", "12", "100");
    set_control_text(DIALOG, CARD_PURCHASES, " ");
    EXPECT_EQ(ccard_dialog_command(DIALOG, CARD_CALCULATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_TRUE(recorded_boxes().empty()) << last_box();
    EXPECT_EQ(text_of(CARD_MONTHS), "  1");   // a balance of 0 is paid in its first month
    EXPECT_EQ(text_of(CARD_INTEREST), "         0.00");
    ccard_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
}

// A stored card names its account even without the chosen mark: the combo shows it and OK keeps it.
TEST_F(CreditEditors, StoredCardShowsItsAccount) {
    add_test_account("Savings", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.5f);
    int card = add_test_event(EVENT_LOAN, 60.0f, 70.0f, 1000.0f, "Visa");
    g_events[card].subtype = LOAN_CREDIT_CARD;
    g_events[card].interest_rate = 12.0f;
    g_events[card].monthly_payment = 100.0f;
    g_events[card].account = static_cast<int16_t>(g_accounts[1].account_id);
    g_events[card].term_years = 0;
    edit_existing(card);
    init_ccard_dialog(DIALOG);
    EXPECT_EQ(platform_get_combo_selection(DIALOG, CARD_ACCOUNT), 2);   // "No Selection", Checking, Savings
    ASSERT_EQ(ccard_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    EXPECT_EQ(g_events[card].account, g_accounts[1].account_id);
    EXPECT_EQ(g_events[card].term_years, ACCOUNT_CHOSEN_MARK);
}

// Entries whose payoff walk outgrows the float (a balance near the float's top; a negative payment at 1000 %,
// where the debt grows by 1 + 1000 x 30/365 x 0.01 = 1.82 a month, 1.82^1200 being far past 3.4e38) are refused
// with the calculators' message; the results shown and kept stay as they were.
TEST_F(CreditEditors, CardPayoffTooLargeToShowIsRefused) {
    struct Case {
        int calculator;
        const char *balance, *rate, *payment;
    } cases[] = {
        {1, "3e38", "12", "100"},
        {1, "1000", "1000", "-5"},
        {0, "99999999", "1000", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        g_credit_card_calculator_mode = c.calculator;
        clear_recorded_boxes();
        init_ccard_dialog(DIALOG);
        card_entries(c.balance, c.rate, c.payment);
        EXPECT_EQ(ccard_dialog_command(DIALOG, CARD_CALCULATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        EXPECT_EQ(last_box(), "Calculation Error!: The result is too large to show. Please check your entries.");
        EXPECT_EQ(text_of(CARD_INTEREST), "0.00       ");
        EXPECT_EQ(text_of(CARD_MONTHS), "0  ");
        EXPECT_EQ(ccard_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        EXPECT_EQ(g_event_count, 0);
        ccard_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    }
    EXPECT_FLOAT_EQ(g_events[0].down_payment, 0.0f);
}

TEST_F(CreditEditors, OneReverseMortgageOrLineOfCreditPerScenario) {
    int first = add_test_event(EVENT_LOAN, 65.0f, 90.0f, 1.0f, "Reverse");
    g_events[first].subtype = LOAN_REVERSE_MORTGAGE;
    EventRecord before = g_events[g_event_count];
    for (auto init : {init_ccard1_dialog, init_helocrev_dialog}) {
        clear_recorded_boxes();
        g_scenario_changed = 0;
        g_dialog_cancelled = 0;
        init(DIALOG);
        EXPECT_EQ(last_box(), "REVERSE MORTGAGE LIMITATION: At this time only one Reverse Mortgage and/or HELOC may be "
                              "assigned per scenario.");
        EXPECT_EQ(ccard1_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
        EXPECT_EQ(g_dialog_cancelled, 1);
        EXPECT_EQ(g_scenario_changed, 0);
        EXPECT_EQ(g_event_count, 1);
        EXPECT_EQ(g_loan_dialog_open, 0);
        EXPECT_EQ(std::memcmp(&g_events[1], &before, sizeof before), 0);
    }
    // Editing the existing one is allowed.
    edit_existing(first);
    clear_recorded_boxes();
    init_ccard1_dialog(DIALOG);
    EXPECT_TRUE(recorded_boxes().empty()) << last_box();
    EXPECT_EQ(g_loan_dialog_open, 1);
}

TEST_F(CreditEditors, ReverseMortgageNeedsAnAccountAndAMortgage) {
    mortgage("Home", 5, 80.0f);
    g_events[0].end_age = 70.0f;
    g_event_extensions[1].line_is_heloc = 1;   // left by the line of credit that held the slot before
    init_ccard1_dialog(DIALOG);
    type_reverse_mortgage();
    platform_set_combo_selection(DIALOG, REVERSE_DEPOSIT_ACCOUNT, -1);
    EXPECT_EQ(ccard1_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "Deposit Payouts To Account Missing: You have not selected an \"Deposit Payouts To\" account.");
    platform_set_combo_selection(DIALOG, REVERSE_DEPOSIT_ACCOUNT, 0);
    platform_set_combo_selection(DIALOG, REVERSE_MORTGAGE, -1);   // no selection at all: never entry -1
    EXPECT_EQ(ccard1_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "ASSIGNED MORTGAGE WARNING: You must assign an existing mortgage to this event.");
    platform_set_combo_selection(DIALOG, REVERSE_MORTGAGE, 1);
    ASSERT_EQ(ccard1_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    // Paid off at 70, the mortgage outlives the start at 65: a warning only.
    EXPECT_EQ(recorded_boxes().back().caption, "ASSIGNED MORTGAGE WARNING");
    EXPECT_EQ(g_events[1].assigned_mortgage_id, 5);
    EXPECT_STREQ(g_event_extensions[1].linked_name, "Home");
    EXPECT_EQ(g_event_extensions[1].line_is_heloc, 0);
    EXPECT_EQ(g_event_count, 2);
}

// The first account a scenario makes has key 0, and a mortgage read from an older file may be numbered 0; the
// emptied slot of a new event holds 0 in both links. A new editor still starts with nothing chosen, and OK asks
// for the account rather than taking the first one.
TEST_F(CreditEditors, NewLineStartsWithNoAccountOrMortgageChosen) {
    g_accounts[0].account_id = 0;
    g_mortgage_slot = mortgage("Home", 0, 80.0f);
    struct Editor {
        void (*init)(WindowHandle);
        int (*command)(WindowHandle, int, int);
        int deposit, chooser, chooser_row;   // chooser: the mortgage or payments combo and the row it starts on
    };
    const Editor editors[] = {
        {init_ccard1_dialog, ccard1_dialog_command, REVERSE_DEPOSIT_ACCOUNT, REVERSE_MORTGAGE, 0},
        {init_helocrev_dialog, helocrev_dialog_command, REVERSE_DEPOSIT_ACCOUNT, 0, 0},
        {init_heloc_dialog, heloc_dialog_command, HELOC_DEPOSIT_ACCOUNT, HELOC_PAYMENT_ACCOUNT, 0},
    };
    for (const Editor& ed : editors) {
        SCOPED_TRACE(ed.deposit);
        ed.init(DIALOG);
        EXPECT_EQ(platform_get_combo_selection(DIALOG, ed.deposit), -1);
        if (ed.chooser) EXPECT_EQ(platform_get_combo_selection(DIALOG, ed.chooser), ed.chooser_row);
        EXPECT_EQ(g_events[1].account, -1);
        ed.command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    }
    init_ccard1_dialog(DIALOG);
    type_reverse_mortgage();
    EXPECT_EQ(ccard1_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "Deposit Payouts To Account Missing: You have not selected an \"Deposit Payouts To\" account.");
    ccard1_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    EXPECT_EQ(g_event_count, 1);
}

// A new reverse mortgage or line of credit opens with its fields as the template has them (no zeros); a stored
// one shows what it holds.
TEST_F(CreditEditors, ReverseMortgageFieldsComeFromTheSlotOnlyWhenItIsStored) {
    const int fields[] = {CREDIT_NAME,           CREDIT_START_AGE,    CREDIT_END_AGE,       CREDIT_RATE,
                          REVERSE_AMOUNT,        REVERSE_PAYOUT,      REVERSE_LUMP_SUM,     REVERSE_CREDIT_AMOUNT,
                          REVERSE_GROWTH_RATE,   REVERSE_FIXED_FEES,  REVERSE_MONTHLY_FEES};
    int home = mortgage("Home", 5, 80.0f);
    g_mortgage_slot = home;
    for (auto init : {init_ccard1_dialog, init_helocrev_dialog}) {
        clear_control_texts();
        init(DIALOG);
        for (int id : fields) EXPECT_EQ(text_of(id), "") << id;
        EXPECT_FALSE(platform_is_button_checked(DIALOG, REVERSE_FIXED_IN_LOAN));
        ccard1_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    }
    EXPECT_EQ(g_event_count, 1);
    int line = add_test_event(EVENT_LOAN, 65.0f, 90.0f, 0.0f, "Line");
    g_events[line].subtype = LOAN_REVERSE_MORTGAGE;
    g_events[line].monthly_payment = 25000.0f;
    g_events[line].closing_costs = 300.0f;
    g_event_extensions[line].fixed_fees_in_loan = 1;
    g_event_extensions[line].line_is_heloc = 1;
    edit_existing(line);
    clear_control_texts();
    init_helocrev_dialog(DIALOG);
    EXPECT_EQ(text_of(CREDIT_NAME), "Line");
    EXPECT_EQ(text_of(CREDIT_START_AGE), "65.00 ");
    EXPECT_EQ(text_of(REVERSE_CREDIT_AMOUNT), "25000.00    ");
    EXPECT_EQ(text_of(REVERSE_FIXED_FEES), "300.00      ");
    EXPECT_TRUE(platform_is_button_checked(DIALOG, REVERSE_FIXED_IN_LOAN));
    helocrev_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
}

// The mortgages are listed as the Scenario pane lists the events: by whole start age and then by name in its
// first order, by start age from the oldest in its second; the table itself keeps its order.
TEST_F(CreditEditors, MortgageComboListsTheMortgagesInTheScenarioPaneOrder) {
    mortgage("Home", 5, 80.0f);
    add_test_event(EVENT_WITHDRAWAL, 60.0f, 70.0f, 1.0f);
    mortgage("Cabin", 9, 80.0f);
    int barn = mortgage("Barn", 7, 80.0f);
    g_events[barn].start_age = 55.0f;
    int kept_mode = g_event_sort_mode;
    struct Case {
        int mode;
        int ids[3];
    } cases[] = {{0, {7, 9, 5}}, {1, {5, 9, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        g_event_sort_mode = c.mode;
        fill_mortgage_combo(DIALOG, REVERSE_MORTGAGE, EVENT_MORTGAGE, g_event_count);
        EXPECT_EQ(g_mortgage_combo_ids[0], -1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g_mortgage_combo_ids[i + 1], c.ids[i]) << i;
            EXPECT_EQ(find_mortgage_combo_index(EVENT_MORTGAGE, c.ids[i], g_event_count), i + 1);
        }
        EXPECT_EQ(g_events[0].event_id, 5) << "the table is not reordered";
        EXPECT_EQ(g_events[barn].event_id, 7);
    }
    g_event_sort_mode = kept_mode;
    EXPECT_EQ(find_mortgage_combo_index(EVENT_MORTGAGE, 9, 2), 0);
    EXPECT_EQ(find_mortgage_combo_index(EVENT_MORTGAGE, 5, 2), 1);
}

TEST_F(CreditEditors, LineOfCreditFromItsMortgageCountsInTheScenario) {
    int home = mortgage("Home", 5, 80.0f);
    g_mortgage_slot = home;
    g_mortgage_dialog_open = 1;
    g_saved_event_count = g_event_count;
    init_helocrev_dialog(DIALOG);
    EXPECT_EQ(text_of(REVERSE_MORTGAGE), "Home");
    for (int id : {CREDIT_RATE, REVERSE_CREDIT_AMOUNT, REVERSE_GROWTH_RATE, REVERSE_FIXED_FEES, REVERSE_MONTHLY_FEES})
        set_control_text(DIALOG, id, "5");
    set_control_text(DIALOG, CREDIT_START_AGE, "65");
    set_control_text(DIALOG, CREDIT_END_AGE, "90");
    set_control_text(DIALOG, REVERSE_LUMP_SUM, "0");   // no initial withdrawal: no deposit account needed
    platform_set_combo_selection(DIALOG, REVERSE_DEPOSIT_ACCOUNT, -1);
    ASSERT_EQ(helocrev_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    EXPECT_EQ(g_saved_event_count, 2);
    EXPECT_EQ(g_events[1].account, -1);
    EXPECT_EQ(g_event_extensions[1].line_is_heloc, 1);
    EXPECT_FLOAT_EQ(g_events[1].accel_payment_now, 5.0f);
}

// A stored line of credit shows the mortgage that marks it as its line; when none does, the mortgage field keeps
// its own text and the name the line remembers stays as it was.
TEST_F(CreditEditors, StoredLineOfCreditShowsOnlyAMortgageItFinds) {
    int home = mortgage("Home", 5, 80.0f);
    int line = add_test_event(EVENT_LOAN, 65.0f, 90.0f, 0.0f, "Line");
    g_events[line].subtype = LOAN_REVERSE_MORTGAGE;
    g_event_extensions[line].line_is_heloc = 1;
    for (bool marked : {true, false}) {
        g_event_extensions[home].has_line_of_credit = marked ? 1 : 0;
        std::strcpy(g_event_extensions[line].linked_name, "Gone");
        edit_existing(line);
        clear_control_texts();
        set_control_text(DIALOG, REVERSE_MORTGAGE, "Text");
        init_helocrev_dialog(DIALOG);
        EXPECT_EQ(text_of(REVERSE_MORTGAGE), marked ? "Home" : "Text") << marked;
        EXPECT_STREQ(g_event_extensions[line].linked_name, marked ? "Home" : "Gone") << marked;
        helocrev_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
        g_event_count = g_saved_event_count;
        g_editing_existing_event = 0;
    }
}

TEST_F(CreditEditors, HelocWithoutItsMortgageOpensAndItsCancelLeavesNothingOpen) {
    mortgage("Old", 3, 80.0f);
    int heloc = add_test_event(EVENT_LOAN, 62.0f, 80.0f, 20000.0f, "Line");
    g_events[heloc].subtype = LOAN_HELOC;
    g_events[heloc].assigned_mortgage_id = 44;   // its mortgage is gone
    g_events[151].kind = EVENT_MORTGAGE;          // a stale slot past the scenario is never taken for it
    g_events[151].event_id = 44;
    edit_existing(heloc);
    g_mortgage_slot = 0;
    init_heloc_dialog(DIALOG);
    EXPECT_EQ(last_box(), "ASSIGNED MORGAGE ALERT: This HELOC appears to have no associated mortgage!");
    EXPECT_EQ(g_mortgage_slot, -1);
    EXPECT_EQ(text_of(HELOC_MORTGAGE_NAME), "");
    EXPECT_EQ(g_heloc_dialog_open, 1);
    EXPECT_EQ(heloc_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_heloc_dialog_open, 0);
    EXPECT_EQ(g_heloc_dialog_cancelled, 1);
}

TEST_F(CreditEditors, HelocStoresItsDrawPeriodAndPayment) {
    int home = mortgage("Home", 5, 80.0f);
    int serial = g_scenario_options.heloc_serial;
    auto fill = [this] { type_heloc("12", "1000"); };
    // Asked for with a stale mortgage slot past the scenario, a new HELOC names no mortgage and is refused.
    g_mortgage_slot = 20;
    g_events[20].kind = EVENT_MORTGAGE;
    g_events[1].interest_only = 1;   // left by the interest-only line that held the slot before
    init_heloc_dialog(DIALOG);
    EXPECT_EQ(text_of(HELOC_MORTGAGE_NAME), "");
    EXPECT_FALSE(platform_is_button_checked(DIALOG, HELOC_INTEREST_ONLY)) << "a new line is not interest-only";
    fill();
    EXPECT_EQ(heloc_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "ASSIGNED MORTGAGE WARNING: You must assign an existing mortgage to this event.");
    heloc_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);

    g_mortgage_slot = home;
    init_heloc_dialog(DIALOG);
    EXPECT_EQ(text_of(HELOC_MORTGAGE_NAME), "Home");
    fill();
    ASSERT_EQ(heloc_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    const EventRecord& e = g_events[1];
    // A draw period of 0 pays the whole in a single period: 1000 x 1.01.
    EXPECT_NEAR(e.monthly_payment, 1010.0f, 0.01f);
    EXPECT_EQ(e.subtype, LOAN_HELOC);
    EXPECT_EQ(e.assigned_mortgage_id, 5);
    EXPECT_FLOAT_EQ(e.appreciation_rate, 1.5f);
    EXPECT_EQ(g_event_extensions[1].heloc_number, serial + 1);
    EXPECT_EQ(g_heloc_dialog_open, 0);
}

// The draw and repayment periods are whole numbers of years up to 100: 100.5 is refused, not cut to 100.
TEST_F(CreditEditors, HelocPeriodsAreWholeYearsUpTo100) {
    int home = mortgage("Home", 5, 80.0f);
    const struct {
        int field;
        const char* text;
        bool taken;
        const char* box;
    } cases[] = {
        {HELOC_DRAW_YEARS, "100.5", false, "DRAW PERIOD ERROR: The number of years must be between 1 and 100."},
        {HELOC_REPAY_YEARS, "100.5", false, "REPAYMENT PERIOD ERROR: The number of years must be between 1 and 100."},
        {HELOC_DRAW_YEARS, "100", true, ""},
        {HELOC_REPAY_YEARS, "100", true, ""},
    };
    for (const auto& c : cases) {
        g_mortgage_slot = home;
        clear_recorded_boxes();
        init_heloc_dialog(DIALOG);
        type_heloc("12", "1000");
        set_control_text(DIALOG, c.field, c.text);
        const int end = heloc_dialog_command(DIALOG, CREDIT_OK, CONTROL_CLICKED);
        EXPECT_EQ(end, c.taken ? DIALOG_OK : DIALOG_STAYS_OPEN) << c.text << " " << last_box();
        if (c.taken) {
            EXPECT_EQ(c.field == HELOC_DRAW_YEARS ? g_events[1].term_years : g_events[1].special, 100);
            remove_event_slot(1);
        } else {
            EXPECT_EQ(last_box(), c.box);
            heloc_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
        }
    }
}

// A draw period of 0 pays in one period: 50,000 borrowed at 7 % pays 50,000 x (1 + 0.07 / 12) = 50,000 x
// 1.0058333 = 50,291.67, to the cent.
TEST_F(CreditEditors, HelocWithoutDrawPeriodPaysTheCreditAndOneMonthsInterest) {
    int home = mortgage("Home", 5, 80.0f);
    g_mortgage_slot = home;
    init_heloc_dialog(DIALOG);
    type_heloc("7", "50000");
    heloc_dialog_command(DIALOG, HELOC_CALCULATE, CONTROL_CLICKED);
    EXPECT_EQ(text_of(HELOC_PAYMENT), "50291.67   ");
    EXPECT_NEAR(g_events[g_event_count].monthly_payment, 50291.67f, 0.005f);
    heloc_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
}

// 100,000 at 5 % over a draw period of 10 years: r = 5 / 1200 = 0.0041667 a month, 1.0041667^120 = 1.647009, so
// the payment is 100,000 x 0.0041667 x 1.647009 / 0.647009 = 1,060.66 a month; the loan math's power of 120
// single-precision products comes out a little high and shows 1,060.64. The monthly rate is the loan math's own
// (5 x 0.01 / 12 rounded once), which here is not the float of 5 x 0.01f / 12.
TEST_F(CreditEditors, HelocPaymentUsesTheLoanMathsMonthlyRate) {
    int home = mortgage("Home", 5, 80.0f);
    g_mortgage_slot = home;
    init_heloc_dialog(DIALOG);
    type_heloc("5", "100000");
    set_control_text(DIALOG, HELOC_DRAW_YEARS, "10");
    heloc_dialog_command(DIALOG, HELOC_CALCULATE, CONTROL_CLICKED);
    EXPECT_EQ(text_of(HELOC_PAYMENT), "1060.64    ");
    float rate = 5.0f;
    volatile float stepwise = rate * 0.01f;
    stepwise = stepwise / 12.0f;
    ASSERT_NE(stepwise, monthly_loan_rate(rate));
    EXPECT_EQ(g_events[g_event_count].monthly_payment, compute_loan_payment(100000.0f, monthly_loan_rate(rate), 120.0f));
    EXPECT_NE(g_events[g_event_count].monthly_payment, compute_loan_payment(100000.0f, stepwise, 120.0f));
    heloc_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
}

// The editors' show functions: while one of a family is open its window comes to the top and nothing opens;
// otherwise the editor's template runs and its end code is returned.
TEST_F(CreditEditors, ShowFunctionsOpenOneEditorOfAFamilyAtATime) {
    static std::string opened;
    opened.clear();
    auto record = [](const char* name, void*, WindowHandle) -> std::intptr_t {
        opened += std::string(name) + ";";
        return DIALOG_OK;
    };
    WindowHandle const OPEN = reinterpret_cast<WindowHandle>(0x77);
    struct Case {
        std::intptr_t (*show)(void*, WindowHandle);
        const char* name;
        int32_t* flag;
        WindowHandle* window;
    } cases[] = {
        {show_ccard_dialog, "ccard", &g_loan_dialog_open, &g_loan_dialog_window},
        {show_ccard1_dialog, "ccard1", &g_loan_dialog_open, &g_loan_dialog_window},
        {show_helocrev_dialog, "helocrev", &g_loan_dialog_open, &g_loan_dialog_window},
        {show_heloc_dialog, "heloc", &g_heloc_dialog_open, &g_heloc_dialog_window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        register_dialog(c.name, record);
        opened.clear();
        clear_recorded_window_messages();
        *c.flag = 1;
        *c.window = OPEN;
        EXPECT_EQ(c.show(nullptr, nullptr), 0);
        EXPECT_EQ(opened, "");
        ASSERT_EQ(recorded_window_messages().size(), 1u);
        EXPECT_EQ(recorded_window_messages()[0].kind, WindowMessageKind::ToTop);
        EXPECT_EQ(recorded_window_messages()[0].window, OPEN);
        *c.flag = 0;
        *c.window = nullptr;
        EXPECT_EQ(c.show(nullptr, nullptr), DIALOG_OK);
        EXPECT_EQ(opened, std::string(c.name) + ";");
        register_dialog(c.name, nullptr);
    }
}

}  // namespace
