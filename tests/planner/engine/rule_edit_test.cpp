// The Rule 72T Distribution dialog's logic: a new event, the checks of a click and of OK, Calculate's balance
// probe, an existing event and Cancel.
#include "planner/engine/rule_edit.h"

#include "planner/model/event_editor_state.h"
#include "planner/engine/rule_72t.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/host/command_dispatcher.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_text.h"
#include "platform/headless/combo_box_log.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef NESTWARD_SHIPPED_FOLDER
#error "tools/CMakeLists.txt names the folder where the build leaves mort.dat and jointtab.dat"
#endif

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x2112);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

int find_row(const char* name) {
    for (int row = 0; row < g_account_count; ++row)
        if (std::string(g_accounts[row].name) == name) return row;
    return -1;
}

std::vector<std::string> box_texts() {
    std::vector<std::string> texts;
    for (const RecordedBox& box : recorded_boxes()) texts.push_back(box.caption + ": " + box.text);
    return texts;
}

class RuleDialog : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        g_scenario_settings.start_age = 50.0f;
        g_scenario_settings.end_age = 90.0f;
        clear_control_texts();
        clear_headless_buttons();
        clear_combo_boxes();
        g_editing_existing_event = 0;
        g_dialog_cancelled = 0;
        add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 1000, 0);
        ira = add_test_account("IRA", ACCOUNT_RETIREMENT_SAVINGS, 400000, 0);
        g_scenario_settings.initial_investment_savings = 1000;
        g_scenario_settings.initial_retirement_savings = 400000;
        add_test_event(EVENT_DEPOSIT, 50, 60, 100, "Pay");
    }
    void type(const char* start, const char* end, const char* beneficiary, const char* rate) {
        set_control_text(DIALOG, RULE_DESCRIPTION, "Early IRA income");
        set_control_text(DIALOG, RULE_START_AGE, start);
        set_control_text(DIALOG, RULE_END_AGE, end);
        set_control_text(DIALOG, RULE_BENEFICIARY_AGE, beneficiary);
        set_control_text(DIALOG, RULE_RATE, rate);
    }
    // The combo entry of an account, after the dialog filled its combos in name order.
    int entry_of(const char* name) {
        const std::vector<std::string>& items = combo_items(DIALOG, RULE_FROM_ACCOUNT);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == name) return static_cast<int>(i);
        return -1;
    }
    int ira = 0;
};

}  // namespace

TEST_F(RuleDialog, ANewEventWithoutAFromAccountNamesNoAccount) {
    init_rule_dialog(DIALOG);
    EXPECT_EQ(headless_button_checked(DIALOG, RULE_ANNUITY), 1);
    EXPECT_EQ(headless_button_checked(DIALOG, RULE_SINGLE_LIFE), 1);
    EXPECT_EQ(combo_items(DIALOG, RULE_FROM_ACCOUNT), (std::vector<std::string>{"Cash", "IRA"}));
    EXPECT_EQ(platform_get_combo_selection(DIALOG, RULE_FROM_ACCOUNT), -1);

    type("55.7", "60", "50", "5");
    set_control_text(DIALOG, RULE_AMOUNT, "1234.00");
    EXPECT_EQ(apply_rule_fields(DIALOG, 0), 1);
    EXPECT_TRUE(recorded_boxes().empty()) << box_texts()[0];
    ASSERT_EQ(g_event_count, 2);
    const EventRecord& e = g_events[1];
    EXPECT_EQ(e.from_account, -1) << "not the account whose id is 0";
    EXPECT_EQ(e.account, -1);
    EXPECT_EQ(e.term_years, 0);
    EXPECT_EQ(e.kind, EVENT_TRANSFER);
    EXPECT_EQ(e.special, SPECIAL_RULE_72T);
    EXPECT_EQ(+e.start_age, 55.0f);
    EXPECT_EQ(+e.end_age, 60.0f);
    EXPECT_EQ(+e.rate_or_age, 50.0f);
    EXPECT_EQ(+e.interest_rate, 5.0f);
    EXPECT_EQ(+e.amount, 1234.0f);
    EXPECT_STREQ(e.name, "Early IRA income");
}

TEST_F(RuleDialog, ChecksKeepTheDialogOpen) {
    struct {
        const char *start, *end, *beneficiary, *rate;
        std::vector<std::string> boxes;
    } cases[] = {
        {"58", "62", "50", "5",
         {"Penalty Warning: To avoid a penalty, the End Age should be 5 years greater than the Start Age or 60.\n"
          "Whichever is longer."}},
        {"50", "58", "50", "5",
         {"Penalty Warning: To avoid a penalty, the End Age should be 5 years greater than the Start Age or 60.\n"
          "Whichever is longer."}},
        {"55", "60", "50", "0.5", {"Rate Error: The Rate must be greater than 1.0 and less than 20.0"}},
        {"55", "60", "50", "25", {"Rate Error: The Rate must be greater than 1.0 and less than 20.0"}},
        {"121", "130", "50", "5", {"AGE ERROR: An age must be between 1.0 and 120.0."}},
        {"55", "60", "0", "5", {"BENEFICIARY AGE ERROR: An age must be between 1.0 and 120.0."}},
    };
    for (const auto& c : cases) {
        init_rule_dialog(DIALOG);
        clear_recorded_boxes();
        type(c.start, c.end, c.beneficiary, c.rate);
        EXPECT_EQ(apply_rule_fields(DIALOG, 0), 0) << c.start << " " << c.rate;
        EXPECT_EQ(box_texts(), c.boxes);
        EXPECT_EQ(g_event_count, 1) << "nothing is committed";
    }
}

TEST_F(RuleDialog, ClickChecksAndAmounts) {
    copy_text(g_program_folder, NESTWARD_SHIPPED_FOLDER);
    init_rule_dialog(DIALOG);
    struct {
        int box;
        const char *start, *beneficiary, *rate, *end;
        const char* box_text;
        const char* amount;
    } cases[] = {
        {RULE_UNIFORM_LIFE, "50", "8", "5", "60",
         "Age Error: Ages cannot be less than 10 when using the Uniform Life Table.", ""},
        {RULE_SINGLE_LIFE, "116", "50", "5", "120", "Age Error: Ages cannot be more than 115.", ""},
        {RULE_SINGLE_LIFE, "50", "50", "0", "60", "Rate Error: Rates must be between 0.0% and 100.0%", ""},
        {RULE_SINGLE_LIFE, "60", "50", "5", "55", "Age Error: The End Age must be greater than the Age.", ""},
        {RULE_MINIMUM, "50", "50", "25", "60", nullptr, "11050.00    "},   // the click accepts rates up to 100
    };
    for (const auto& c : cases) {
        clear_recorded_boxes();
        set_control_text(DIALOG, RULE_AMOUNT, "");
        set_control_text(DIALOG, RULE_BALANCE, "400000.00");
        set_control_text(DIALOG, RULE_START_AGE, c.start);
        set_control_text(DIALOG, RULE_BENEFICIARY_AGE, c.beneficiary);
        set_control_text(DIALOG, RULE_RATE, c.rate);
        set_control_text(DIALOG, RULE_END_AGE, c.end);
        rule_choice_clicked(DIALOG, c.box);
        EXPECT_EQ(headless_button_checked(DIALOG, c.box), 1);
        if (c.box_text) {
            EXPECT_EQ(box_texts(), std::vector<std::string>{c.box_text});
        } else {
            EXPECT_TRUE(recorded_boxes().empty());
        }
        EXPECT_EQ(text_of(RULE_AMOUNT), c.amount) << c.start << " " << c.beneficiary;
    }
    EXPECT_EQ(headless_button_checked(DIALOG, RULE_ANNUITY), 0) << "one method at a time";
    EXPECT_EQ(headless_button_checked(DIALOG, RULE_UNIFORM_LIFE), 0) << "one table at a time";
}

TEST_F(RuleDialog, CalculateProbesTheFromAccountAndOkCommits) {
    copy_text(g_program_folder, NESTWARD_SHIPPED_FOLDER);
    init_rule_dialog(DIALOG);
    type("50", "60", "50", "5");
    platform_set_button_checked(DIALOG, RULE_ANNUITY, 0);
    platform_set_button_checked(DIALOG, RULE_MINIMUM, 1);
    platform_set_combo_selection(DIALOG, RULE_FROM_ACCOUNT, entry_of("IRA"));
    platform_set_combo_selection(DIALOG, RULE_TO_ACCOUNT, entry_of("Cash"));
    EXPECT_EQ(apply_rule_fields(DIALOG, 1), 0) << "Calculate keeps the dialog open";
    EXPECT_EQ(text_of(RULE_BALANCE), "400000.00    ");
    EXPECT_EQ(text_of(RULE_AMOUNT), "11050.00    ") << "400,000 / S(50) = 11,049.72, rounded";
    EXPECT_EQ(text_of(123), "$11,050.00");
    EXPECT_EQ(g_event_count, 1);

    EXPECT_EQ(apply_rule_fields(DIALOG, 0), 1);
    ASSERT_EQ(g_event_count, 2);
    const EventRecord& e = g_events[1];
    EXPECT_EQ(e.from_account, static_cast<int16_t>(g_accounts[find_row("IRA")].account_id));
    EXPECT_EQ(e.account, static_cast<int16_t>(g_accounts[find_row("Cash")].account_id));
    EXPECT_EQ(e.term_years, 72);
    EXPECT_EQ(e.subtype, METHOD_MINIMUM);
    EXPECT_EQ(e.one_time, LIFE_TABLE_SINGLE);
    // OK stored 11,050 and ran the projection, which recomputes a minimum-method amount every year from that
    // year's balance and ages; the event keeps the last year's amount, rounded.
    EXPECT_GT(+e.amount, 0.0f);
    EXPECT_EQ(+e.amount, round_half_up(e.amount));
}

TEST_F(RuleDialog, AnExistingSwitchedOffEventAndCancel) {
    copy_text(g_program_folder, NESTWARD_SHIPPED_FOLDER);
    int slot = add_test_event(EVENT_TRANSFER, 1050, 60, 9999, "72t");
    EventRecord& e = g_events[slot];
    e.special = SPECIAL_RULE_72T;
    e.from_account = static_cast<int16_t>(g_accounts[ira].account_id);
    e.rate_or_age = 50;
    e.interest_rate = 5;
    e.subtype = METHOD_MINIMUM;
    e.one_time = 5;   // no such table: shown and kept as the single-life table
    g_saved_event_count = g_event_count;
    g_event_count = slot;
    g_editing_existing_event = 1;

    init_rule_dialog(DIALOG);
    EXPECT_EQ(text_of(RULE_START_AGE), "50.00 ") << "edited switched on";
    EXPECT_EQ(text_of(RULE_BALANCE), "400000.00    ");
    EXPECT_EQ(headless_button_checked(DIALOG, RULE_MINIMUM), 1);
    EXPECT_EQ(headless_button_checked(DIALOG, RULE_SINGLE_LIFE), 1);
    EXPECT_EQ(text_of(RULE_AMOUNT), "11050.00    ");
    EXPECT_EQ(platform_get_combo_selection(DIALOG, RULE_FROM_ACCOUNT), entry_of("IRA"));

    set_control_text(DIALOG, RULE_RATE, "7");
    apply_rule_fields(DIALOG, 1);
    EXPECT_EQ(+g_events[slot].interest_rate, 7.0f);
    cancel_rule_dialog();
    EXPECT_EQ(g_dialog_cancelled, 1);
    EXPECT_EQ(+g_events[slot].interest_rate, 5.0f) << "the kept record is back";
    EXPECT_EQ(+g_events[slot].start_age, 1050.0f) << "and switched off again";
    g_event_count = g_saved_event_count;
    g_editing_existing_event = 0;
}

// Without readable life tables the dialog and the run say so, naming the file, once per action or run.
TEST_F(RuleDialog, AnUnreadableLifeTableIsNamedOncePerActionAndRun) {
    std::string folder = make_temp_folder();
    copy_text(g_program_folder, folder.c_str());
    init_rule_dialog(DIALOG);
    type("50", "60", "50", "5");
    platform_set_button_checked(DIALOG, RULE_ANNUITY, 0);
    platform_set_button_checked(DIALOG, RULE_MINIMUM, 1);
    platform_set_combo_selection(DIALOG, RULE_FROM_ACCOUNT, entry_of("IRA"));
    platform_set_combo_selection(DIALOG, RULE_TO_ACCOUNT, entry_of("Cash"));
    const std::string missing =
        "FILE ERROR: Cannot open the life expectancy table -- " + folder + "mort.dat\n"
        "The Rule 72(t) distribution cannot be computed.";
    clear_recorded_boxes();
    EXPECT_EQ(apply_rule_fields(DIALOG, 1), 0);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{missing})) << "Calculate: one box";
    clear_recorded_boxes();
    rule_choice_clicked(DIALOG, RULE_MINIMUM);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{missing})) << "a click: one box";
    clear_recorded_boxes();
    EXPECT_EQ(apply_rule_fields(DIALOG, 0), 1);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{missing})) << "OK and its run: one box";
    clear_recorded_boxes();
    g_recalc_needed = 1;
    run_scenario(nullptr, RUN_MODE_LIST);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{missing})) << "a run of the 72(t) event: one box";

    // A damaged table: a line that holds no number.
    std::string mort;
    for (int i = 0; i < 334; ++i) mort += i == 200 ? "n/a\n" : "20.0\n";
    ASSERT_TRUE(write_file_text(folder + "mort.dat", mort));
    clear_recorded_boxes();
    run_scenario(nullptr, RUN_MODE_LIST);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"FILE ERROR: The life expectancy table is damaged -- " + folder +
                                                     "mort.dat\nThe Rule 72(t) distribution cannot be computed."}));
    copy_text(g_program_folder, NESTWARD_SHIPPED_FOLDER);
    clear_recorded_boxes();
    run_scenario(nullptr, RUN_MODE_LIST);
    EXPECT_TRUE(box_texts().empty()) << "the shipped tables read cleanly";
}
