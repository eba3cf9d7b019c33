// The Refinance Analysis dialog's steps: the refinanced amount while typing, the analysis' fields, and the
// refinance event made from an edited mortgage.
#include "planner/calculators/refinance_edit.h"

#include "planner/model/command_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x6113);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

// The template's texts, as the dialog opens from the menu.
void template_texts() {
    for (int id : {REFINANCE_START_AGE, REFINANCE_YEARS, REFINANCE_AGE, REFINANCE_NEW_YEARS})
        set_control_text(DIALOG, id, "0");
    for (int id : {REFINANCE_AMOUNT, REFINANCE_RATE, REFINANCE_NEW_AMOUNT, REFINANCE_CASH_OUT, REFINANCE_NEW_RATE,
                   REFINANCE_CLOSING_COSTS, REFINANCE_POINTS})
        set_control_text(DIALOG, id, "0.0");
}

void type_usual_refinancing() {
    set_control_text(DIALOG, REFINANCE_START_AGE, "40");
    set_control_text(DIALOG, REFINANCE_AMOUNT, "100000");
    set_control_text(DIALOG, REFINANCE_RATE, "8");
    set_control_text(DIALOG, REFINANCE_YEARS, "30");
    set_control_text(DIALOG, REFINANCE_AGE, "45");
    set_control_text(DIALOG, REFINANCE_NEW_RATE, "6");
    set_control_text(DIALOG, REFINANCE_NEW_YEARS, "30");
}

class RefinanceDialog : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        clear_recorded_launches();
        g_refinance_inputs = {};
        g_refinance_tax_rate = 15.0f;
        g_refinance_savings_rate = 5.0f;
        g_edit_from_event_list = 0;
        template_texts();
    }
    void TearDown() override {
        g_refinance_open = 0;
        g_refinance_window = nullptr;
        g_edit_from_event_list = 0;
        g_refinance_applied = 0;
    }
    // A mortgage of 100,000 bought at 40, 8 % over 30 years, 3 % appreciation, edited as the event list does.
    int edit_mortgage() {
        int slot = add_test_event(EVENT_MORTGAGE, 40, 120, 100000, "Home");
        EventRecord& e = g_events[slot];
        e.down_payment = 0.0f;
        e.interest_rate = 8.0f;
        e.term_years = 30;
        e.monthly_payment = 733.76f;
        e.appreciation_rate = 3.0f;
        e.rate_or_age = 0.0f;
        e.selling_expense_pct = 6.0f;
        e.event_id = 1;
        g_saved_event_count = g_event_count;
        g_event_count = slot;
        g_edit_from_event_list = 1;
        return slot;
    }
    std::string folder_;
};

}  // namespace

TEST_F(RefinanceDialog, FromTheMenuTheTemplateTextsStay) {
    init_refinance_dialog(DIALOG);
    EXPECT_EQ(g_refinance_open, 1);
    EXPECT_EQ(g_refinance_window, DIALOG);
    EXPECT_EQ(text_of(REFINANCE_START_AGE), "0");
    EXPECT_EQ(text_of(REFINANCE_AMOUNT), "0.0");
    EXPECT_EQ(text_of(REFINANCE_TAX_RATE), "15.00  ");
    EXPECT_EQ(text_of(REFINANCE_SAVINGS_RATE), "5.00   ");
    EXPECT_EQ(refinance_dialog_command(DIALOG, REFINANCE_CREATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(g_refinance_event_created, 0) << "no event to refinance";
    EXPECT_EQ(refinance_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_refinance_open, 0);
}

TEST_F(RefinanceDialog, LeavingTheAgeFillsTheRefinancedAmount) {
    init_refinance_dialog(DIALOG);
    type_usual_refinancing();
    refinance_dialog_command(DIALOG, REFINANCE_AGE, CONTROL_LOST_FOCUS);
    EXPECT_EQ(text_of(REFINANCE_NEW_AMOUNT), "95069.85    ");
    EXPECT_EQ(text_of(REFINANCE_REFINANCED_AMOUNT), "95069.85    ");
    set_control_text(DIALOG, REFINANCE_CASH_OUT, "5000");
    refinance_dialog_command(DIALOG, REFINANCE_CASH_OUT, CONTROL_LOST_FOCUS);
    EXPECT_EQ(text_of(REFINANCE_NEW_AMOUNT), "100069.85   ");
    // An age before the loan's start walks nothing; a bad age is refused and changes nothing.
    set_control_text(DIALOG, REFINANCE_AGE, "130");
    refinance_dialog_command(DIALOG, REFINANCE_AGE, CONTROL_LOST_FOCUS);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "AGE ERROR");
    EXPECT_EQ(text_of(REFINANCE_NEW_AMOUNT), "100069.85   ");
}

TEST_F(RefinanceDialog, DoAnalysisShowsTheFigures) {
    init_refinance_dialog(DIALOG);
    type_usual_refinancing();
    EXPECT_EQ(refinance_dialog_command(DIALOG, REFINANCE_DO_ANALYSIS, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_EQ(text_of(REFINANCE_NEW_AMOUNT), "95069.85    ");
    EXPECT_EQ(text_of(REFINANCE_PAYMENT), "$733.76");
    EXPECT_EQ(text_of(REFINANCE_NEW_PAYMENT), "$569.99");
    EXPECT_EQ(text_of(REFINANCE_BREAK_EVEN), "0  ");
    EXPECT_EQ(text_of(REFINANCE_REFINANCED_AMOUNT), "$95,069.85");

    set_control_text(DIALOG, REFINANCE_TAX_RATE, "0");
    refinance_dialog_command(DIALOG, REFINANCE_DO_ANALYSIS, CONTROL_CLICKED);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "The Tax Rate must be between 1.00   % and 100.00 %.");
}

TEST_F(RefinanceDialog, GraphStartsThePlotterOnlyOnAWrittenFile) {
    init_refinance_dialog(DIALOG);
    type_usual_refinancing();
    refinance_dialog_command(DIALOG, REFINANCE_GRAPH_BUTTON, CONTROL_CLICKED);
    ASSERT_EQ(recorded_launches().size(), 1u);
    EXPECT_NE(recorded_launches()[0].command_line.find("kqref.exe\" \""), std::string::npos);
    EXPECT_NE(recorded_launches()[0].command_line.find("ref.tmp\" Dollars"), std::string::npos)
        << recorded_launches()[0].command_line;
    EXPECT_FALSE(recorded_launches()[0].hidden);

    // A plotter that is missing is said, with the file written for it.
    set_launch_result(2);
    refinance_dialog_command(DIALOG, REFINANCE_GRAPH_BUTTON, CONTROL_CLICKED);
    set_launch_result(33);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Execution Error");
    EXPECT_NE(recorded_boxes()[0].text.find("kqref.exe could not be found"), std::string::npos);
    EXPECT_NE(recorded_boxes()[0].text.find("ref.tmp"), std::string::npos) << recorded_boxes()[0].text;

    clear_recorded_boxes();
    clear_recorded_launches();
    set_control_text(DIALOG, REFINANCE_NEW_RATE, "0.5");
    refinance_dialog_command(DIALOG, REFINANCE_GRAPH_BUTTON, CONTROL_CLICKED);
    EXPECT_TRUE(recorded_launches().empty()) << "a refused entry starts nothing";
}

TEST_F(RefinanceDialog, CreateSellsTheMortgageAndStartsTheRefinancedOne) {
    struct Case {
        const char* points;
        int points_in_loan;
        float down_payment, payment;
    } const cases[] = {
        {"0.0", 0, 20857.55f, 569.99f},
        {"1", 1, 115927.41f - 96020.55f, 575.69f},
    };
    for (const Case& c : cases) {
        SetUp();
        int slot = edit_mortgage();
        int count = g_saved_event_count;
        init_refinance_dialog(DIALOG);
        EXPECT_EQ(text_of(REFINANCE_START_AGE), "40.00 ");
        EXPECT_EQ(text_of(REFINANCE_AMOUNT), "100000.00   ");
        EXPECT_EQ(text_of(REFINANCE_YEARS), "30");
        set_control_text(DIALOG, REFINANCE_AGE, "45");
        set_control_text(DIALOG, REFINANCE_NEW_RATE, "6");
        set_control_text(DIALOG, REFINANCE_NEW_YEARS, "30");
        set_control_text(DIALOG, REFINANCE_POINTS, c.points);
        platform_set_button_checked(DIALOG, REFINANCE_POINTS_IN_LOAN, c.points_in_loan);
        refinance_dialog_command(DIALOG, REFINANCE_AGE, CONTROL_LOST_FOCUS);
        EXPECT_EQ(refinance_dialog_command(DIALOG, REFINANCE_CREATE, CONTROL_CLICKED), DIALOG_OK) << c.points;
        EXPECT_TRUE(recorded_boxes().empty());
        ASSERT_EQ(g_saved_event_count, count + 1);
        EXPECT_EQ(g_refinance_event_created, 1);
        EXPECT_EQ(g_refinance_new_event, count);
        EXPECT_EQ(g_refinance_edited_event, slot);
        const EventRecord& made = g_events[count];
        EXPECT_STREQ(made.name, "RF-Home");
        EXPECT_EQ(+made.start_age, 45.0f);
        EXPECT_EQ(+made.rate_or_age, 120.0f);
        EXPECT_EQ(made.term_years, 30);
        EXPECT_NEAR(made.amount, 115927.41f, 0.02f) << "100,000 grown 3 % for five years";
        EXPECT_NEAR(made.down_payment, c.down_payment, 0.03f) << c.points;
        EXPECT_NEAR(made.monthly_payment, c.payment, 0.006f) << c.points;
        EXPECT_NE(made.event_id, g_events[slot].event_id) << "the copy gets an id of its own";
        EXPECT_EQ(+g_event_extensions[count].loan_years, 30.0f);
        EXPECT_EQ(+g_events[slot].rate_or_age, 45.0f) << "the old mortgage sells at the refinancing";
        EXPECT_EQ(+g_events[slot].selling_expense_pct, 0.0f);
        EXPECT_EQ(g_refinance_saved_selling_expense, 6.0f);
        EXPECT_EQ(g_refinance_saved_sell_age, 0.0f);
        TearDown();
    }
}

// The property's value at the refinancing keeps only the grown value of each year as a float: 150,000 at 3 %
// from 40 to 45 is 150,000 x 1.03^5 = 173,891.11 (not the 173,891.09 of rounding each year's growth too).
TEST_F(RefinanceDialog, CreateGrowsThePropertyValueToTheCent) {
    int slot = edit_mortgage();
    g_events[slot].amount = 150000.0f;
    int count = g_saved_event_count;
    init_refinance_dialog(DIALOG);
    set_control_text(DIALOG, REFINANCE_AGE, "45");
    set_control_text(DIALOG, REFINANCE_NEW_RATE, "6");
    set_control_text(DIALOG, REFINANCE_NEW_YEARS, "30");
    refinance_dialog_command(DIALOG, REFINANCE_AGE, CONTROL_LOST_FOCUS);
    ASSERT_EQ(refinance_dialog_command(DIALOG, REFINANCE_CREATE, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_NEAR(g_events[count].amount, 173891.11f, 0.005f);
}

// A mortgage switched off, hidden by the group view, or both, is analysed at its real age.
TEST_F(RefinanceDialog, ASwitchedOffOrHiddenMortgageStartsAtItsRealAge) {
    for (float start : {1040.0f, 2040.0f, 3040.0f}) {
        SetUp();
        int slot = edit_mortgage();
        g_events[slot].start_age = start;
        init_refinance_dialog(DIALOG);
        EXPECT_EQ(text_of(REFINANCE_START_AGE), "40.00 ") << start;
        TearDown();
    }
}

TEST_F(RefinanceDialog, CreateThatFailsAChangesNothing) {
    struct Case {
        int control;
        const char* text;
        const char* caption;
    } const cases[] = {
        {REFINANCE_AGE, "39", "Age Error!"},
        {REFINANCE_NEW_RATE, "0", "RATE ERROR"},
        {REFINANCE_NEW_YEARS, "51", "Number of Years Error!"},
        {REFINANCE_CLOSING_COSTS, "-1", "Closing Costs Error!"},
        {REFINANCE_POINTS, "-1", "Mortgage points Error!"},
    };
    for (const Case& c : cases) {
        SetUp();
        int slot = edit_mortgage();
        int count = g_saved_event_count;
        EventRecord before = g_events[slot];
        init_refinance_dialog(DIALOG);
        set_control_text(DIALOG, REFINANCE_AGE, "45");
        set_control_text(DIALOG, REFINANCE_NEW_RATE, "6");
        set_control_text(DIALOG, REFINANCE_NEW_YEARS, "30");
        set_control_text(DIALOG, REFINANCE_CLOSING_COSTS, "3000");
        platform_set_button_checked(DIALOG, REFINANCE_COSTS_IN_LOAN, 1);
        refinance_dialog_command(DIALOG, REFINANCE_AGE, CONTROL_LOST_FOCUS);
        float stored = g_refinance_inputs.refinanced_amount;
        set_control_text(DIALOG, c.control, c.text);
        EXPECT_EQ(refinance_dialog_command(DIALOG, REFINANCE_CREATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        ASSERT_EQ(recorded_boxes().size(), 1u) << c.caption;
        EXPECT_EQ(recorded_boxes()[0].caption, c.caption);
        EXPECT_EQ(g_saved_event_count, count);
        EXPECT_EQ(g_refinance_event_created, 0);
        EXPECT_EQ(std::memcmp(&before, &g_events[slot], sizeof before), 0) << c.caption;
        EXPECT_EQ(g_refinance_inputs.refinanced_amount, stored) << "no costs added by a refused create";
        TearDown();
    }
}

TEST_F(RefinanceDialog, CreateAtTheEventLimitIsRefused) {
    edit_mortgage();
    g_saved_event_count = EVENT_COUNT_MAX;
    init_refinance_dialog(DIALOG);
    set_control_text(DIALOG, REFINANCE_AGE, "45");
    set_control_text(DIALOG, REFINANCE_NEW_RATE, "6");
    set_control_text(DIALOG, REFINANCE_NEW_YEARS, "30");
    EXPECT_EQ(refinance_dialog_command(DIALOG, REFINANCE_CREATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "EVENT LIMIT");
    EXPECT_EQ(g_saved_event_count, EVENT_COUNT_MAX);
}
