// The RMD options dialog (mrw) and the life-expectancy table dialog (mrdtable): what they show and store.
#include "planner/engine/rmd_options_edit.h"
#include "planner/engine/rmd_table_edit.h"

#include "planner/engine/account_combo_unsorted.h"
#include "planner/engine/rmd_tables.h"
#include "planner/engine/run_services.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_text.h"
#include "platform/headless/combo_box_log.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "tests/dialog_recorder.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x2111);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

std::vector<std::string> box_texts() {
    std::vector<std::string> texts;
    for (const RecordedBox& box : recorded_boxes()) texts.push_back(box.caption + ": " + box.text);
    return texts;
}

class RmdDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        clear_combo_boxes();
        start_recording_dialogs();
        for (RmdTable& t : g_rmd_tables) t = RmdTable{};   // new tables: every divisor 0
        set_default_rmd_tables();
        g_rmd_table_being_edited = 2;
        g_scenario_changed = 0;
        add_test_account("IRA", ACCOUNT_RETIREMENT_SAVINGS, 1000, 0);
        add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 1000, 0);
        add_test_account("Roth", ACCOUNT_TAX_FREE_SAVINGS, 1000, 0);
    }
    // The fields of a table as the template leaves them, the user's entries on top.
    void template_fields() {
        set_control_text(DIALOG, MRDTABLE_DESCRIPTION, "IRA");
        set_control_text(DIALOG, MRDTABLE_START_AGE, "70");
        set_control_text(DIALOG, MRDTABLE_BASIS, "0.00");
        for (int i = 0; i < RMD_AGE_COUNT; ++i)
            set_control_text(DIALOG, MRDTABLE_FIRST_VALUE + i, RMD_DEFAULT_VALUE_TEXTS[i]);
    }
};

}  // namespace

TEST_F(RmdDialogs, OptionsShowAndStoreTheMethodAndPenaltyRate) {
    g_accounts_tail.rmd_withdrawal_method = 2;
    g_rmd_penalty_rate = 50.0f;
    init_mrw_dialog(DIALOG);
    EXPECT_EQ(g_option_dialog_window, DIALOG);
    EXPECT_EQ(headless_button_checked(DIALOG, MRW_PROPORTIONAL), 0);
    EXPECT_EQ(headless_button_checked(DIALOG, MRW_EQUAL), 1);
    EXPECT_EQ(headless_button_checked(DIALOG, MRW_ACCESS_ORDER), 0);
    EXPECT_EQ(text_of(MRW_PENALTY_RATE), "50.00 ");

    platform_set_button_checked(DIALOG, MRW_PROPORTIONAL, 1);   // the user ticks 10
    mrw_method_clicked(DIALOG, MRW_PROPORTIONAL);
    EXPECT_EQ(headless_button_checked(DIALOG, MRW_EQUAL), 0) << "one choice at a time";
    platform_set_button_checked(DIALOG, MRW_PROPORTIONAL, 0);   // and clears it again: none is ticked
    mrw_method_clicked(DIALOG, MRW_PROPORTIONAL);

    g_option_dialog_open = 1;
    set_control_text(DIALOG, MRW_PENALTY_RATE, "150");
    EXPECT_EQ(apply_mrw_ok(DIALOG), 0);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"RATE ERROR: This rate must be greater than 0.00 and less than 100.00"}));
    EXPECT_EQ(g_accounts_tail.rmd_withdrawal_method, 2) << "nothing is stored while the dialog stays open";
    EXPECT_EQ(g_option_dialog_open, 1);

    set_control_text(DIALOG, MRW_PENALTY_RATE, "10");
    g_rmd_events_stale = 0;
    EXPECT_EQ(apply_mrw_ok(DIALOG), 1);
    EXPECT_EQ(g_accounts_tail.rmd_withdrawal_method, 3) << "no box ticked: access order";
    EXPECT_EQ(g_rmd_penalty_rate, 10.0f);
    EXPECT_EQ(g_rmd_events_stale, 1);
    EXPECT_EQ(g_scenario_changed, 1);
    EXPECT_EQ(g_option_dialog_open, 0);
}

TEST_F(RmdDialogs, ATableThatMetAZeroOpensOnceMore) {
    int opened = 0;
    set_dialog_action([&opened](const std::string&) {
        if (++opened == 1) g_rmd_zero_value_found = 1;
    });
    edit_rmd_table(nullptr, DIALOG, 3);
    EXPECT_EQ(g_rmd_table_being_edited, 3);
    EXPECT_EQ(recorded_dialogs(), (std::vector<std::string>{"mrdtable", "mrdtable"}));
    start_recording_dialogs();
    edit_rmd_table(nullptr, DIALOG, 1);
    EXPECT_EQ(recorded_dialogs().size(), 1u);
}

TEST_F(RmdDialogs, TableDialogShowsTheTable) {
    RmdTable& t = g_rmd_tables[1];
    copy_text(t.description, "Inherited");
    t.start_age = 8;
    t.basis = 1234.5f;
    t.annuity_taxation = 1;
    t.deposit_account_id = static_cast<int16_t>(g_accounts[1].account_id);
    t.values[0] = 81.5f;
    t.values[3] = RMD_NO_DISTRIBUTION;
    template_fields();
    init_mrdtable_dialog(DIALOG);
    EXPECT_EQ(text_of(MRDTABLE_TABLE_NAME), "Table  2");
    EXPECT_EQ(text_of(MRDTABLE_DESCRIPTION), "Inherited");
    EXPECT_EQ(text_of(MRDTABLE_START_AGE), "8  ");
    EXPECT_EQ(text_of(MRDTABLE_BASIS), "1234.50      ");
    EXPECT_EQ(headless_button_checked(DIALOG, MRDTABLE_ANNUITY_TAXATION), 1);
    EXPECT_EQ(combo_items(DIALOG, MRDTABLE_DEPOSIT_ACCOUNT), (std::vector<std::string>{"IRA", "Cash", "Roth"}))
        << "table order: the entry index is the row";
    EXPECT_EQ(platform_get_combo_selection(DIALOG, MRDTABLE_DEPOSIT_ACCOUNT), 1);
    EXPECT_EQ(text_of(MRDTABLE_FIRST_AGE), "8");
    EXPECT_EQ(text_of(MRDTABLE_FIRST_AGE + 2), "10");
    EXPECT_EQ(text_of(MRDTABLE_FIRST_AGE + 29), "37");
    EXPECT_EQ(text_of(MRDTABLE_FIRST_VALUE), "81.5");
    EXPECT_EQ(text_of(MRDTABLE_FIRST_VALUE + 3), "skip");
    EXPECT_EQ(text_of(MRDTABLE_FIRST_VALUE + 1), "26.5") << "a value of 0 keeps the template's text";
}

TEST_F(RmdDialogs, TableDialogOkStoresTheTemplateValues) {
    template_fields();
    init_mrdtable_dialog(DIALOG);
    EXPECT_EQ(apply_mrdtable_ok(DIALOG), 0) << "no deposit account chosen";
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"RMD Problem: You have not selected a \"Deposit distribution to account:\""}));
    EXPECT_EQ(g_scenario_changed, 1);

    clear_recorded_boxes();
    platform_set_combo_selection(DIALOG, MRDTABLE_DEPOSIT_ACCOUNT, 1);
    mrdtable_deposit_chosen(DIALOG);
    set_control_text(DIALOG, MRDTABLE_FIRST_VALUE + 5, "Skip");
    set_control_text(DIALOG, MRDTABLE_FIRST_VALUE + 6, "SK it");
    EXPECT_EQ(apply_mrdtable_ok(DIALOG), 1);
    EXPECT_TRUE(recorded_boxes().empty()) << box_texts()[0];
    const RmdTable& t = g_rmd_tables[1];
    EXPECT_EQ(t.deposit_account_id, g_accounts[1].account_id);
    EXPECT_STREQ(t.description, "IRA 2") << "shown from the table, over the template's text";
    EXPECT_EQ(+t.start_age, 70);
    EXPECT_FLOAT_EQ(t.values[0], 27.4f);
    EXPECT_FLOAT_EQ(t.values[29], 6.7f);
    EXPECT_EQ(t.values[5], RMD_NO_DISTRIBUTION);
    EXPECT_EQ(t.values[6], RMD_NO_DISTRIBUTION);
    EXPECT_EQ(t.annuity_taxation, 0);
    EXPECT_EQ(g_rmd_zero_value_found, 0);

    // The next opening shows the stored values.
    clear_control_texts();
    init_mrdtable_dialog(DIALOG);
    EXPECT_EQ(text_of(MRDTABLE_FIRST_VALUE), "27.4");
    EXPECT_EQ(text_of(MRDTABLE_FIRST_VALUE + 29), "6.7 ");
}

TEST_F(RmdDialogs, TableDialogRefusesAndWarns) {
    g_rmd_tables[1].deposit_account_id = static_cast<int16_t>(g_accounts[2].account_id);   // Roth
    struct {
        int control;
        const char* entry;
        int closes;
        std::vector<std::string> boxes;
    } cases[] = {
        {MRDTABLE_START_AGE, "121", 0,
         {"Probable RMD Account Error: You probably cannot transfer RMD funds to another Tax Free or Retirement "
          "account.\nPlease check the RMD regulations.",
          "AGE ERROR: The age must be greater than 0 and less than 121"}},
        {MRDTABLE_BASIS, "-5", 0,
         {"Probable RMD Account Error: You probably cannot transfer RMD funds to another Tax Free or Retirement "
          "account.\nPlease check the RMD regulations.",
          "Basis Amount Value Error: Illegal value for Basis Amount"}},
        {MRDTABLE_FIRST_VALUE + 5, "21.0", 1,
         {"Probable RMD Account Error: You probably cannot transfer RMD funds to another Tax Free or Retirement "
          "account.\nPlease check the RMD regulations.",
          "Probable RMD Value Error: Possible incorrect value 21.0 at age 75.\nPlease check the IRS RMD Life "
          "Expectancy Tables."}},
        {MRDTABLE_FIRST_VALUE + 2, "60", 1,
         {"Probable RMD Account Error: You probably cannot transfer RMD funds to another Tax Free or Retirement "
          "account.\nPlease check the RMD regulations.",
          "Probable RMD Value Error: The value 60.0 for age 72 seems out of range. Please check your Life "
          "Expectancy Tables.",
          "Probable RMD Value Error: Possible incorrect value 26.5 at age 71.\nPlease check the IRS RMD Life "
          "Expectancy Tables."}},
    };
    for (const auto& c : cases) {
        clear_recorded_boxes();
        for (float& v : g_rmd_tables[1].values) v = 0.0f;
        template_fields();
        init_mrdtable_dialog(DIALOG);
        set_control_text(DIALOG, c.control, c.entry);
        EXPECT_EQ(apply_mrdtable_ok(DIALOG), c.closes) << c.entry;
        EXPECT_EQ(box_texts(), c.boxes) << c.entry;
    }
    EXPECT_FLOAT_EQ(g_rmd_tables[1].values[2], 60.0f) << "a doubtful value is stored all the same";

    // A zero is reported once, and marks the table for another look.
    clear_recorded_boxes();
    for (float& v : g_rmd_tables[1].values) v = 0.0f;
    template_fields();
    init_mrdtable_dialog(DIALOG);
    platform_set_combo_selection(DIALOG, MRDTABLE_DEPOSIT_ACCOUNT, 1);
    mrdtable_deposit_chosen(DIALOG);
    set_control_text(DIALOG, MRDTABLE_FIRST_VALUE + 10, "0");
    set_control_text(DIALOG, MRDTABLE_FIRST_VALUE + 12, "0");
    EXPECT_EQ(apply_mrdtable_ok(DIALOG), 1);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"Probable RMD Value Error: Possible incorrect value  0.0 at age 80."
                                                     "\nPlease check the IRS RMD Life Expectancy Tables."}));
    EXPECT_EQ(g_rmd_zero_value_found, 1);
}

TEST_F(RmdDialogs, UnsortedComboAndHelpTopics) {
    g_account_count = 60;
    fill_account_combo_unsorted(DIALOG, 16, 1);
    EXPECT_EQ(combo_items(DIALOG, 16), (std::vector<std::string>{"No Selection"})) << "a damaged count empties the table";
    EXPECT_EQ(g_account_count, 0);
    EXPECT_STREQ(mrdtable_topic(MRDTABLE_BASIS_TOPIC), "Basis");
    EXPECT_STREQ(mrdtable_topic(MRDTABLE_START_AGE_TOPIC), "RMD Table Withdrawal Start Age");
    EXPECT_STREQ(mrdtable_topic(MRDTABLE_ANNUITY_TOPIC), "Annuity Taxation Option");
    EXPECT_EQ(mrdtable_topic(1), nullptr);
}
