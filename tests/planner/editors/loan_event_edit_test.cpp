// The mortgage, loan and Today's Dollars editors: the store sequences, their refusals, the loan's printed
// schedule and the mortgage's hand-overs to the editors it opens.
#include "planner/editors/loan_event_edit.h"

#include "planner/model/event_editor_state.h"
#include "planner/model/report_state.h"
#include "planner/model/command_state.h"
#include "common/helpers/folders.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x1611);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

std::string last_box() {
    return recorded_boxes().empty() ? "" : recorded_boxes().back().caption + ": " + recorded_boxes().back().text;
}

// A text file's lines end in "\r\n" on Windows.
std::string without_returns(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

int row_named(const char* name) {
    for (int row = 0; row < g_account_count; ++row)
        if (std::string(g_accounts[row].name) == name) return row;
    return -1;
}

// What a dialog opened from an editor does in these tests: recorded, and answered as the test says.
std::string g_opened;
int (*g_open_answer)(WindowHandle owner) = nullptr;
std::intptr_t record_open(const char* name, void*, WindowHandle owner) {
    g_opened += std::string(name) + ";";
    return g_open_answer ? g_open_answer(owner) : DIALOG_CANCEL;
}

class LoanEditors : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = start_run_test();
        copy_text(g_program_folder, folder_.c_str());
        g_scenario_settings.end_age = 90.0f;
        clear_control_texts();
        clear_headless_buttons();
        clear_recorded_boxes();
        clear_recorded_launches();
        add_test_account("Checking", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.0f);
        add_test_account("House", ACCOUNT_EQUITY, 0.0f, 3.0f);
        add_test_account("Car", ACCOUNT_ASSET, 0.0f, 2.0f);
        g_editing_existing_event = 0;
        g_dialog_cancelled = 0;
        g_refinance_applied = 0;
        g_mortgage_calculator_handover = 0;
        g_opened.clear();
        g_open_answer = nullptr;
        for (const char* name : {"maa1", "helocrev", "second", "refinance", "accel"}) register_dialog(name, record_open);
    }
    void TearDown() override {
        g_mortgage_dialog_open = g_loan_dialog_open = g_option_dialog_open = 0;
        g_mortgage_dialog_window = g_loan_dialog_window = g_option_dialog_window = nullptr;
        g_accel_open = 0;   // the recorded analysis never closes itself
        g_accel_window = nullptr;
        clear_dialog_table();
    }

    void fill_mortgage(const char* price, const char* down, const char* years, const char* start = "60",
                       const char* sell = "80", const char* accel = "0") {
        init_mortgage_dialog(DIALOG);
        set_control_text(DIALOG, MORTGAGE_NAME, "Home");
        set_control_text(DIALOG, MORTGAGE_START_AGE, start);
        set_control_text(DIALOG, MORTGAGE_END_AGE, "85");
        set_control_text(DIALOG, MORTGAGE_RATE, "6");
        set_control_text(DIALOG, MORTGAGE_PRICE, price);
        set_control_text(DIALOG, MORTGAGE_TAXES, "0");
        set_control_text(DIALOG, MORTGAGE_CLOSING_COSTS, "0");
        set_control_text(DIALOG, MORTGAGE_DOWN_PAYMENT, down);
        set_control_text(DIALOG, MORTGAGE_YEARS, years);
        set_control_text(DIALOG, MORTGAGE_APPRECIATION, "2");
        set_control_text(DIALOG, MORTGAGE_SELL_AGE, sell);
        set_control_text(DIALOG, MORTGAGE_SELLING_PERCENT, "6");
        set_control_text(DIALOG, MORTGAGE_ACCELERATED_AMOUNT, accel);
    }
    void fill_loan(const char* amount, const char* down, const char* years, const char* sell = "80") {
        init_loan_dialog(DIALOG);
        set_control_text(DIALOG, LOAN_NAME, "Boat");
        set_control_text(DIALOG, LOAN_START_AGE, "60");
        set_control_text(DIALOG, LOAN_END_AGE, "75");
        set_control_text(DIALOG, LOAN_RATE, "6");
        set_control_text(DIALOG, LOAN_AMOUNT, amount);
        set_control_text(DIALOG, LOAN_DOWN_PAYMENT, down);
        set_control_text(DIALOG, LOAN_SELL_AGE, sell);
        set_control_text(DIALOG, LOAN_YEARS, years);
        platform_set_combo_selection(DIALOG, LOAN_DEPOSIT_ACCOUNT, row_named("Car"));   // an Asset account
        loan_dialog_command(DIALOG, LOAN_DEPOSIT_ACCOUNT, CONTROL_SELECTION_CHANGED);
    }
    // An existing mortgage in slot 0 opened from the event list.
    int stored_mortgage() {
        int slot = add_test_event(EVENT_MORTGAGE, 60.0f, 85.0f, 200000.0f, "Home");
        g_events[slot].event_id = 7;
        g_events[slot].interest_rate = 6.0f;
        g_events[slot].term_years = 30;
        g_events[slot].rate_or_age = 80.0f;
        g_saved_event_count = g_event_count;
        g_event_count = slot;
        g_editing_existing_event = 1;
        return slot;
    }
    std::string folder_;
};

TEST_F(LoanEditors, StoreSequencesOfBothEditors) {
    struct Case {
        const char* what;
        bool mortgage;
        const char *amount, *down, *years, *start, *sell, *accel;
        const char* box;   // empty: stored
        int term_years;
        float loan_years, payment, sell_age;
    } cases[] = {
        {"mortgage 12.5 years", true, "10000", "0", "12.5", "60", "80", "0", "", 12, 12.5f, 94.92f, 80.0f},
        {"loan 12.5 years", false, "10000", "0", "12.5", "60", "80", "0", "", 12, 12.5f, 94.92f, 80.0f},
        {"mortgage 0.5 years", true, "10000", "0", "0.5", "60", "80", "0",
         "NO OF YEARS ERROR: The number of years must be between 1 and 100.", 0, 0, 0, 0},
        {"loan 0.5 years", false, "10000", "0", "0.5", "60", "80", "0",
         "NO OF YEARS ERROR: The number of years must be between 1 and 100.", 0, 0, 0, 0},
        {"mortgage all down", true, "10000", "10000", "10", "60", "80", "0", "", 10, 10.0f, 0.0f, 80.0f},
        {"mortgage sold at its start", true, "10000", "0", "10", "60", "60", "0", "", 10, 10.0f, 111.02f, 90.0f},
        {"loan sold before its start", false, "10000", "0", "10", "60", "59", "0", "", 10, 10.0f, 111.02f, 91.0f},
        {"accelerated 100000", true, "10000", "0", "10", "60", "80", "100000", "", 10, 10.0f, 111.02f, 80.0f},
        {"accelerated -1", true, "10000", "0", "10", "60", "80", "-1",
         "Additional Monthly Amount Error: This amount must be greater than or equal to  0.00 and less than 99999.99",
         0, 0, 0, 0},
        {"mortgage down above price", true, "10000", "10001", "10", "60", "80", "0",
         "Purchase Amount/Down Payment Error: The Purchase Price must be greater or equal to the Down Payment!", 0, 0,
         0, 0},
        {"loan down above amount", false, "10000", "10001", "10", "60", "80", "0",
         "AMOUNT ERROR: The Amount must be greater or equal to the Down Payment!", 0, 0, 0, 0},
        {"price no number", true, "1e99", "0", "10", "60", "80", "0",
         "AMOUNT ERROR: This amount must be greater than 0.00 and less than 99999999.00.", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        int answer;
        if (c.mortgage) {
            fill_mortgage(c.amount, c.down, c.years, c.start, c.sell, c.accel);
            answer = mortgage_dialog_command(DIALOG, MORTGAGE_OK, CONTROL_CLICKED);
        } else {
            fill_loan(c.amount, c.down, c.years, c.sell);
            answer = loan_dialog_command(DIALOG, LOAN_OK, CONTROL_CLICKED);
        }
        if (c.box[0]) {
            EXPECT_EQ(answer, DIALOG_STAYS_OPEN);
            EXPECT_EQ(last_box(), c.box);
            EXPECT_EQ(g_event_count, 0);
            continue;
        }
        ASSERT_EQ(answer, DIALOG_OK) << last_box();
        const EventRecord& e = g_events[0];
        EXPECT_EQ(g_event_count, 1);
        EXPECT_EQ(e.kind, c.mortgage ? EVENT_MORTGAGE : EVENT_LOAN);
        EXPECT_EQ(e.term_years, c.term_years);
        EXPECT_FLOAT_EQ(g_event_extensions[0].loan_years, c.loan_years);
        EXPECT_NEAR(e.monthly_payment, c.payment, 0.005f);
        EXPECT_FLOAT_EQ(e.rate_or_age, c.sell_age);
    }
}

TEST_F(LoanEditors, LoanAccountsMustNameAccounts) {
    fill_loan("10000", "0", "10");
    platform_set_combo_selection(DIALOG, LOAN_DEPOSIT_ACCOUNT, -1);   // no selection at all
    loan_dialog_command(DIALOG, LOAN_DEPOSIT_ACCOUNT, CONTROL_SELECTION_CHANGED);
    EXPECT_EQ(loan_dialog_command(DIALOG, LOAN_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "Account Warning: You have not selected a \"Deposit to\" account.");
    platform_set_combo_selection(DIALOG, LOAN_DEPOSIT_ACCOUNT, row_named("Checking"));
    loan_dialog_command(DIALOG, LOAN_DEPOSIT_ACCOUNT, CONTROL_SELECTION_CHANGED);
    platform_set_combo_selection(DIALOG, LOAN_PAYMENT_ACCOUNT, row_named("House") + 1);
    loan_dialog_command(DIALOG, LOAN_PAYMENT_ACCOUNT, CONTROL_SELECTION_CHANGED);
    EXPECT_EQ(loan_dialog_command(DIALOG, LOAN_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "Account Warning: You cannot withdraw payments from an Equity or Asset type account.");
    platform_set_combo_selection(DIALOG, LOAN_PAYMENT_ACCOUNT, 0);
    loan_dialog_command(DIALOG, LOAN_PAYMENT_ACCOUNT, CONTROL_SELECTION_CHANGED);
    ASSERT_EQ(loan_dialog_command(DIALOG, LOAN_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    // Not an Asset account: the asset is never sold within the run.
    EXPECT_FLOAT_EQ(g_events[0].rate_or_age, 91.0f);
    EXPECT_FLOAT_EQ(g_events[0].appreciation_rate, 1.0f);
    EXPECT_EQ(g_events[0].payment_account, -1);
    EXPECT_EQ(g_events[0].payment_account_chosen, 0);
}

TEST_F(LoanEditors, CalculateShowsThePaymentAndAddsNoEvent) {
    fill_mortgage("10000", "0", "12.5");
    EXPECT_EQ(mortgage_dialog_command(DIALOG, MORTGAGE_CALCULATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(text_of(MORTGAGE_PAYMENT), "$94.92");
    EXPECT_EQ(g_event_count, 0);
    EXPECT_EQ(mortgage_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_mortgage_dialog_open, 0);
}

TEST_F(LoanEditors, TodaysDollarsCancelLeavesTheEditorsOkCounting) {
    g_open_answer = [](WindowHandle) -> int {
        g_dialog_cancelled = 1;   // what the dialog's Cancel leaves
        return DIALOG_CANCEL;
    };
    fill_loan("10000", "0", "10");
    loan_dialog_command(DIALOG, LOAN_TODAYS_DOLLARS, CONTROL_CLICKED);
    EXPECT_EQ(g_opened, "maa1;");
    EXPECT_EQ(g_dialog_cancelled, 0);
    EXPECT_EQ(loan_dialog_command(DIALOG, LOAN_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    EXPECT_EQ(g_event_count, 1);
    EXPECT_EQ(g_dialog_cancelled, 0);
}

TEST_F(LoanEditors, TodaysDollarsStoresOnlyAFiniteRateInItsRange) {
    g_event_count = 0;
    g_events[0].growth_mode = 7;
    struct Case {
        const char* rate;
        int button;
        int answer;
        int growth_mode;
    } cases[] = {
        {"2.5", TODAYS_RATE_ONLY, DIALOG_OK, GROWTH_RATE_ONLY},
        {"-1000", TODAYS_BOTH, DIALOG_OK, GROWTH_BOTH},
        {"nan", TODAYS_BOTH, DIALOG_STAYS_OPEN, GROWTH_INFLATION_ONLY},
        {"1e39", TODAYS_BOTH, DIALOG_STAYS_OPEN, GROWTH_INFLATION_ONLY},
        {"1000.5", TODAYS_BOTH, DIALOG_STAYS_OPEN, GROWTH_INFLATION_ONLY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        g_events[0].growth_mode = GROWTH_INFLATION_ONLY;
        g_event_extensions[0].todays_dollars_rate = 0.0f;
        clear_recorded_boxes();
        init_todays_dollars_dialog(DIALOG);
        EXPECT_EQ(headless_button_checked(DIALOG, TODAYS_INFLATION_ONLY), 1);
        set_control_text(DIALOG, TODAYS_RATE, c.rate);
        platform_set_button_checked(DIALOG, TODAYS_INFLATION_ONLY, 0);
        platform_set_button_checked(DIALOG, c.button, 1);
        platform_set_button_checked(DIALOG, TODAYS_USE, 1);
        EXPECT_EQ(todays_dollars_dialog_command(DIALOG, DIALOG_OK, CONTROL_CLICKED), c.answer);
        EXPECT_EQ(g_events[0].growth_mode, c.growth_mode);
        if (c.answer == DIALOG_STAYS_OPEN) {
            EXPECT_EQ(last_box(), "RATE ERROR: The rate must be between -1000.0% and 1000.0%.");
        }
    }
}

TEST_F(LoanEditors, PrintScheduleWritesTheFileAndStartsThePrinterHidden) {
    fill_loan("10000", "0", "12.5");
    g_events[0].todays_dollars = 0;
    // No printer in the program folder: the file is written and the user told where.
    EXPECT_EQ(loan_dialog_command(DIALOG, LOAN_PRINT_SCHEDULE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    std::string file = folder_ + "plotter.dat";
    EXPECT_EQ(last_box(), "Print Schedule: The schedule printer plotter.exe is not installed; the schedule was written to " +
                              file + ".");
    EXPECT_TRUE(recorded_launches().empty());
    std::string text = without_returns(read_file_text(file));
    for (const char* line : {"Loan Amount: $10,000.00\n", "Rate: 6.000%\n", "Term: 12.50 Years\n", "Loan Schedule\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("\n60\t"), std::string::npos) << "the rows begin at the whole start age";

    ASSERT_TRUE(write_file_text(folder_ + "plotter.exe", "MZ"));
    clear_recorded_boxes();
    EXPECT_EQ(loan_dialog_command(DIALOG, LOAN_PRINT_SCHEDULE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    ASSERT_EQ(recorded_launches().size(), 1u) << last_box();
    EXPECT_TRUE(recorded_launches()[0].hidden);
    EXPECT_EQ(recorded_launches()[0].command_line, "\"" + folder_ + "plotter.exe\" \"" + file + "\"");
    set_launch_result(2);
    EXPECT_EQ(loan_dialog_command(DIALOG, LOAN_PRINT_SCHEDULE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(recorded_boxes().back().caption, "Execution Error");
    set_launch_result(33);
    EXPECT_EQ(g_event_count, 0);
}

TEST_F(LoanEditors, PrintScheduleStartsNothingWhenTheFileCannotBeWritten) {
    ASSERT_TRUE(write_file_text(folder_ + "plotter.exe", "MZ"));
    std::filesystem::create_directory(folder_ + "plotter.dat");   // a folder in the way of the file
    fill_loan("10000", "0", "10");
    EXPECT_EQ(loan_dialog_command(DIALOG, LOAN_PRINT_SCHEDULE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "FILE ERROR: The schedule could not be written to " + folder_ + "plotter.dat.");
    EXPECT_TRUE(recorded_launches().empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ + "plotter.dat.~sv")) << "no temporary file is left";
}

// The list dialog as these tests see it: it works on slot g_event_count and adds one item there.
std::string g_list_seen;
std::intptr_t record_list_edit(const char* name, void*, WindowHandle) {
    ItemizedList& list = g_itemized_lists[g_event_count];
    char event_name[sizeof g_events[0].name + 1] = {};
    std::memcpy(event_name, g_events[g_event_count].name, sizeof g_events[0].name);
    g_list_seen += std::string(name) + " kind " + std::to_string(g_itemized_list_kind) + " slot " +
                   std::to_string(g_event_count) + " " + event_name + ";";
    copy_text(list.item_name[list.item_count], "Rent");
    ++list.item_count;
    return DIALOG_OK;
}

TEST_F(LoanEditors, PropertyListOpensOnTheEditedSlotAndTheEditorsCancelRestoresIt) {
    for (bool mortgage : {true, false}) {
        SCOPED_TRACE(mortgage ? "mortgage" : "loan");
        SetUp();
        register_dialog("expenses", record_list_edit);
        g_list_seen.clear();
        int slot = stored_mortgage();
        if (!mortgage) {
            g_events[slot].kind = EVENT_LOAN;
            g_events[slot].account = static_cast<int16_t>(g_accounts[row_named("Car")].account_id);
        }
        ItemizedList& list = g_itemized_lists[slot];
        copy_text(list.item_name[0], "Roof");
        list.item_count = 1;
        g_itemized_list_kind = 1;
        int (*command)(WindowHandle, int, int) = mortgage ? mortgage_dialog_command : loan_dialog_command;
        int button = mortgage ? MORTGAGE_PROPERTY_LIST : LOAN_PROPERTY_LIST;
        if (mortgage)
            init_mortgage_dialog(DIALOG);
        else
            init_loan_dialog(DIALOG);

        set_control_text(DIALOG, mortgage ? MORTGAGE_START_AGE : LOAN_START_AGE, "0");   // refused: no list
        EXPECT_EQ(command(DIALOG, button, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        EXPECT_EQ(recorded_boxes().back().caption, "START AGE ERROR");
        EXPECT_EQ(g_list_seen, "");

        set_control_text(DIALOG, mortgage ? MORTGAGE_START_AGE : LOAN_START_AGE, "61");
        set_control_text(DIALOG, mortgage ? MORTGAGE_NAME : LOAN_NAME, "Cabin");
        EXPECT_EQ(command(DIALOG, button, CONTROL_CLICKED), DIALOG_STAYS_OPEN) << last_box();
        EXPECT_EQ(g_list_seen, "expenses kind 0 slot 0 Cabin;") << "the entries are stored before the list opens";
        EXPECT_EQ(list.item_count, 2);
        EXPECT_EQ(g_dialog_cancelled, 0);

        EXPECT_EQ(command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
        EXPECT_EQ(list.item_count, 1) << "the list is put back with the event";
        EXPECT_STREQ(list.item_name[1], "");
        EXPECT_STREQ(g_events[slot].name, "Home");
        EXPECT_FLOAT_EQ(g_events[slot].start_age, 60.0f);
    }
}

TEST_F(LoanEditors, TodaysDollarsGrowTheScheduledAmountByTheEventsOwnRate) {
    fill_loan("10000", "0", "10");
    set_control_text(DIALOG, LOAN_START_AGE, "62");
    g_events[0].todays_dollars = 1;
    g_events[0].growth_mode = GROWTH_RATE_ONLY;
    g_event_extensions[0].todays_dollars_rate = 10.0f;
    loan_dialog_command(DIALOG, LOAN_PRINT_SCHEDULE, CONTROL_CLICKED);
    // Two years (60 and 61) at 10 %: 10,000 x 1.1 x 1.1.
    EXPECT_NE(without_returns(read_file_text(folder_ + "plotter.dat")).find("Loan Amount: $12,100.00\n"),
              std::string::npos);
}

TEST_F(LoanEditors, FreeSlotToolsAreRefusedAtTheEventLimit) {
    int slot = stored_mortgage();
    g_saved_event_count = EVENT_COUNT_MAX;
    init_mortgage_dialog(DIALOG);
    for (int button : {MORTGAGE_EQUITY_LOAN, MORTGAGE_LINE_OF_CREDIT}) {
        SCOPED_TRACE(button);
        clear_recorded_boxes();
        mortgage_dialog_command(DIALOG, button, CONTROL_CLICKED);
        EXPECT_EQ(recorded_boxes().back().caption, "EVENT LIMIT");
        EXPECT_EQ(g_opened, "");
        EXPECT_EQ(g_event_count, slot);
    }
}

TEST_F(LoanEditors, OnlyTheMortgageThatMadeTheLineOfCreditOwnsIt) {
    int other = add_test_event(EVENT_MORTGAGE, 60.0f, 85.0f, 100000.0f, "Cabin");
    g_events[other].interest_rate = 5.0f;
    g_events[other].term_years = 20;
    g_events[other].rate_or_age = 80.0f;
    int slot = stored_mortgage();
    int line = g_saved_event_count;
    // The line-of-credit editor stores the line in the free slot and counts it.
    g_open_answer = [](WindowHandle) -> int {
        int s = g_event_count;
        g_events[s].kind = EVENT_LOAN;
        g_events[s].subtype = LOAN_REVERSE_MORTGAGE;
        g_event_extensions[s].line_is_heloc = 1;
        g_saved_event_count += 1;
        return DIALOG_OK;
    };
    init_mortgage_dialog(DIALOG);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, MORTGAGE_LINE_OF_CREDIT), 1);
    mortgage_dialog_command(DIALOG, MORTGAGE_LINE_OF_CREDIT, CONTROL_CLICKED);
    EXPECT_EQ(g_opened, "helocrev;");
    EXPECT_EQ(g_event_count, slot);
    EXPECT_EQ(g_mortgage_slot, slot);
    ASSERT_EQ(mortgage_dialog_command(DIALOG, MORTGAGE_OK, CONTROL_CLICKED), DIALOG_OK)
        << last_box() << " years " << text_of(MORTGAGE_YEARS);
    EXPECT_EQ(g_event_extensions[slot].has_line_of_credit, 1);
    EXPECT_STREQ(g_event_extensions[line].linked_name, "Home");

    // The other mortgage's OK leaves the line with its owner.
    g_event_count = other;
    g_saved_event_count = line + 1;
    init_mortgage_dialog(DIALOG);
    ASSERT_EQ(mortgage_dialog_command(DIALOG, MORTGAGE_OK, CONTROL_CLICKED), DIALOG_OK) << last_box();
    EXPECT_EQ(g_event_extensions[other].has_line_of_credit, 0);
    EXPECT_STREQ(g_event_extensions[line].linked_name, "Home");

    // A second line is refused while the first exists.
    g_event_count = slot;
    g_opened.clear();
    init_mortgage_dialog(DIALOG);
    mortgage_dialog_command(DIALOG, MORTGAGE_LINE_OF_CREDIT, CONTROL_CLICKED);
    EXPECT_EQ(last_box(),
              "REVERSE MORTGAGE LIMITATION: At this time only one Reverse Mortgage and/or HELOC may be assigned per scenario.");
    EXPECT_EQ(g_opened, "");
}

TEST_F(LoanEditors, OnlyAnExistingMortgageOffersItsTools) {
    init_mortgage_dialog(DIALOG);
    for (int id : {MORTGAGE_EQUITY_LOAN, MORTGAGE_ACCELERATED_ANALYSIS, MORTGAGE_REFINANCE, MORTGAGE_LINE_OF_CREDIT})
        EXPECT_EQ(platform_is_control_enabled(DIALOG, id), 0) << id;
    mortgage_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);

    stored_mortgage();
    init_mortgage_dialog(DIALOG);
    for (int id : {MORTGAGE_EQUITY_LOAN, MORTGAGE_ACCELERATED_ANALYSIS, MORTGAGE_REFINANCE, MORTGAGE_LINE_OF_CREDIT})
        EXPECT_EQ(platform_is_control_enabled(DIALOG, id), 1) << id;
    mortgage_dialog_command(DIALOG, MORTGAGE_ACCELERATED_ANALYSIS, CONTROL_CLICKED);
    EXPECT_EQ(g_opened, "accel;");
    // A refinancing that added its mortgage closes the editor as a cancel.
    g_open_answer = [](WindowHandle) -> int {
        g_refinance_applied = 1;
        return DIALOG_OK;
    };
    EXPECT_EQ(mortgage_dialog_command(DIALOG, MORTGAGE_REFINANCE, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_dialog_cancelled, 1);
    EXPECT_EQ(g_mortgage_dialog_open, 0);
}

TEST_F(LoanEditors, EquityAccountChoicesAreCheckedAndTheOldOneCleared) {
    int slot = stored_mortgage();
    g_events[slot].equity_account = -1;
    int house = row_named("House");
    g_accounts[house].initial_amount = 500.0f;   // cleared on opening: a mortgaged property's equity is computed
    g_events[slot].equity_account = static_cast<int16_t>(g_accounts[house].account_id);
    init_mortgage_dialog(DIALOG);   // the combos list the accounts by name: rows move
    house = row_named("House");
    EXPECT_FLOAT_EQ(g_accounts[house].initial_amount, 0.0f);
    EXPECT_EQ(platform_get_combo_selection(DIALOG, MORTGAGE_EQUITY_ACCOUNT), house + 1);
    platform_set_combo_selection(DIALOG, MORTGAGE_EQUITY_ACCOUNT, row_named("Checking") + 1);   // not Equity
    mortgage_dialog_command(DIALOG, MORTGAGE_EQUITY_ACCOUNT, CONTROL_SELECTION_CHANGED);
    EXPECT_EQ(recorded_boxes().back().caption, "Account Warning");
    EXPECT_EQ(platform_get_combo_selection(DIALOG, MORTGAGE_EQUITY_ACCOUNT), house + 1);
}

TEST_F(LoanEditors, CalculatorHandOverFillsTheNewMortgage) {
    g_mortgage_calculator_handover = 1;
    copy_text(g_mortgage_calculator_texts.amount, "250000");
    copy_text(g_mortgage_calculator_texts.rate, "7.5");
    copy_text(g_mortgage_calculator_texts.years, "15");
    copy_text(g_mortgage_calculator_texts.down_payment, "50000");
    copy_text(g_mortgage_calculator_texts.payment, "1854.02");
    init_mortgage_dialog(DIALOG);
    EXPECT_EQ(g_mortgage_calculator_handover, 0);
    EXPECT_EQ(text_of(MORTGAGE_PRICE), "250000");
    EXPECT_EQ(text_of(MORTGAGE_YEARS), "15");
    EXPECT_EQ(text_of(MORTGAGE_PAYMENT), "$1,854.02");
}

}  // namespace
