// The account dialogs' portable steps on the headless controls: Account Rate, which controls Account
// Information lets the user change for each type, the edits' limits, the "?" topics, and the one-account
// reports' chooser.
#include "planner/editors/account_dialogs.h"
#include "planner/model/account_edit_state.h"
#include "planner/editors/account_reports.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "common/helpers/folders.h"
#include "planner/model/open_dialogs.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_controls_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "tests/account_test_support.h"
#include "tests/test_support.h"

#include "planner/model/shell_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

char g_tag;
WindowHandle const DIALOG = &g_tag;

std::vector<std::string> g_opened;

std::intptr_t record_open(const char* name, void*, WindowHandle) {
    g_opened.push_back(name);
    return 1;
}

class AccountDialogSteps : public ::testing::Test {
protected:
    void SetUp() override {
        make_accounts({{"Alpha", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 4.0f}, {"Beta", ACCOUNT_RETIREMENT_SAVINGS, 300.0f, 8.0f}});
        clear_control_texts();
        clear_headless_controls();
        clear_recorded_boxes();
        clear_recorded_launches();
        g_opened.clear();
        for (const char* name : {"effective", "roptions", "div", "mrdtable", "popmenu", "reportschedule"})
            register_dialog(name, record_open);
    }
    void TearDown() override {
        g_account_rate_dialog_open = 0;
        g_account_rate_window = nullptr;
        g_accountinfo_open = 0;
        g_add_event_open = 0;
        g_account_edit_mode = ACCOUNT_EDIT_ADD;
        clear_recorded_boxes();
    }
    std::string text_of(int id) const {
        char text[64] = "";
        platform_read_control_text(DIALOG, id, text, sizeof text);
        return text;
    }
};

TEST_F(AccountDialogSteps, AccountRateStoresTheWorkingRateAndEndsClosedEveryWay) {
    g_selected_account_row = 1;
    g_accounts[1].rate = 7.25f;
    ACCOUNT_RATE_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(text_of(ACCOUNT_RATE_NAME), "Beta");
    EXPECT_EQ(text_of(ACCOUNT_RATE_RATE), "7.250   ");
    EXPECT_EQ(headless_control_text_limit(DIALOG, ACCOUNT_RATE_RATE), 12);
    EXPECT_EQ(g_account_rate_dialog_open, 1);
    EXPECT_EQ(g_account_rate_window, DIALOG);

    // The calculator opens over it and may write into field 3 while it is open.
    EXPECT_EQ(ACCOUNT_RATE_DIALOG_STEPS.command(DIALOG, ACCOUNT_RATE_EFFECTIVE, 0), DIALOG_STAYS_OPEN);
    EXPECT_EQ(g_opened, (std::vector<std::string>{"effective"}));

    for (const char* refused : {"201", "12x5", "-200.5"}) {
        set_control_text(DIALOG, ACCOUNT_RATE_RATE, refused);
        EXPECT_EQ(ACCOUNT_RATE_DIALOG_STEPS.command(DIALOG, ACCOUNT_RATE_OK, 0), DIALOG_STAYS_OPEN) << refused;
        EXPECT_EQ(recorded_boxes().back().caption, "RATE ERROR") << refused;
        EXPECT_EQ(g_accounts[1].rate, 7.25f) << refused;
        EXPECT_EQ(g_account_rate_dialog_open, 1) << "still open after " << refused;
    }
    set_control_text(DIALOG, ACCOUNT_RATE_RATE, "6.1678  ");
    EXPECT_EQ(ACCOUNT_RATE_DIALOG_STEPS.command(DIALOG, ACCOUNT_RATE_OK, 0), DIALOG_OK);
    EXPECT_FLOAT_EQ(g_accounts[1].rate, 6.1678f);
    EXPECT_EQ(g_accounts[1].initial_rate, 8.0f) << "only the working rate";
    EXPECT_EQ(g_account_rate_dialog_open, 0);
    EXPECT_EQ(g_account_rate_window, nullptr);

    // Cancel changes nothing, and the calculator can no longer write into a closed dialog.
    ACCOUNT_RATE_DIALOG_STEPS.init(DIALOG);
    set_control_text(DIALOG, ACCOUNT_RATE_RATE, "1");
    EXPECT_EQ(ACCOUNT_RATE_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, 0), DIALOG_OK);
    EXPECT_FLOAT_EQ(g_accounts[1].rate, 6.1678f);
    EXPECT_EQ(g_account_rate_dialog_open, 0);
}

TEST_F(AccountDialogSteps, AccountInformationEnablesWhatTheTypeAllows) {
    g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
    g_selected_account_row = 1;
    g_selected_account_type = ACCOUNT_RETIREMENT_SAVINGS;
    ACCOUNTINFO_DIALOG_STEPS.init(DIALOG);
    auto enabled = [](int id) { return platform_is_control_enabled(DIALOG, id) != 0; };
    EXPECT_TRUE(enabled(ACCOUNTINFO_PENALTY));
    EXPECT_TRUE(enabled(ACCOUNTINFO_RMD_4));
    EXPECT_FALSE(enabled(ACCOUNTINFO_PENALTY_AGE)) << "no penalty yet";
    EXPECT_FALSE(enabled(ACCOUNTINFO_COMPONENTS)) << "components are for Investment Savings";
    EXPECT_TRUE(enabled(ACCOUNTINFO_ALLOCATION));
    EXPECT_EQ(headless_control_text_limit(DIALOG, ACCOUNTINFO_NAME), 28);
    EXPECT_EQ(headless_control_text_limit(DIALOG, ACCOUNTINFO_AMOUNT), 12);
    EXPECT_EQ(headless_control_text_limit(DIALOG, ACCOUNTINFO_ORDER), 3);

    platform_set_button_checked(DIALOG, ACCOUNTINFO_PENALTY, 1);
    ACCOUNTINFO_DIALOG_STEPS.command(DIALOG, ACCOUNTINFO_PENALTY, CONTROL_CLICKED);
    EXPECT_TRUE(enabled(ACCOUNTINFO_PENALTY_AGE));
    EXPECT_TRUE(enabled(ACCOUNTINFO_PENALTY_RATE));

    // Asset: no penalty, tables, allocation or components.
    platform_set_combo_selection(DIALOG, ACCOUNTINFO_TYPE, ACCOUNT_ASSET);
    ACCOUNTINFO_DIALOG_STEPS.command(DIALOG, ACCOUNTINFO_TYPE, CONTROL_SELECTION_CHANGED);
    for (int id : {ACCOUNTINFO_PENALTY, ACCOUNTINFO_PENALTY_AGE, ACCOUNTINFO_PENALTY_RATE, ACCOUNTINFO_RMD_1,
                   ACCOUNTINFO_ALLOCATION, ACCOUNTINFO_COMPONENTS})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_EQ(g_accounts[1].early_withdrawal_penalty, 0);

    // Investment Savings with active components: the rate is their sum and is not typed.
    g_account_rate_components_on[g_accounts[1].slot] = 1;
    g_account_interest_rate[g_accounts[1].slot] = 1.0f;
    g_account_realized_rate[g_accounts[1].slot] = 2.0f;
    g_account_unrealized_rate[g_accounts[1].slot] = 3.5f;
    platform_set_combo_selection(DIALOG, ACCOUNTINFO_TYPE, ACCOUNT_INVESTMENT_SAVINGS);
    ACCOUNTINFO_DIALOG_STEPS.command(DIALOG, ACCOUNTINFO_TYPE, CONTROL_SELECTION_CHANGED);
    EXPECT_TRUE(enabled(ACCOUNTINFO_COMPONENTS));
    EXPECT_FALSE(enabled(ACCOUNTINFO_RATE));
    EXPECT_EQ(text_of(ACCOUNTINFO_RATE), "6.500   ");
    EXPECT_EQ(text_of(ACCOUNTINFO_COMPONENTS_STATE), "Optional rates are active.");

    EXPECT_EQ(ACCOUNTINFO_DIALOG_STEPS.command(DIALOG, ACCOUNTINFO_EFFECTIVE_RATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(g_opened, (std::vector<std::string>{"effective"}));
    ACCOUNTINFO_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    EXPECT_EQ(g_accounts[1].account_type, ACCOUNT_RETIREMENT_SAVINGS) << "Cancel puts the type back";
}

TEST_F(AccountDialogSteps, ANewAccountChoosesItsWithdrawalOptionAfterItsType) {
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    ACCOUNTINFO_DIALOG_STEPS.init(DIALOG);
    EXPECT_FALSE(platform_is_control_enabled(DIALOG, ACCOUNTINFO_ALLOCATION));
    EXPECT_FALSE(platform_is_control_enabled(DIALOG, ACCOUNTINFO_PENALTY));
    EXPECT_TRUE(platform_is_control_enabled(DIALOG, ACCOUNTINFO_COMPONENTS));
    platform_set_combo_selection(DIALOG, ACCOUNTINFO_TYPE, ACCOUNT_TAX_FREE_SAVINGS);
    ACCOUNTINFO_DIALOG_STEPS.command(DIALOG, ACCOUNTINFO_TYPE, CONTROL_SELECTION_CHANGED);
    EXPECT_TRUE(platform_is_control_enabled(DIALOG, ACCOUNTINFO_ALLOCATION));
    EXPECT_TRUE(platform_is_control_enabled(DIALOG, ACCOUNTINFO_RMD_2));
    ACCOUNTINFO_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    EXPECT_EQ(g_account_count, 2) << "Cancel leaves no account";
}

TEST_F(AccountDialogSteps, QuestionButtonsStartTheHelpViewerOnTheirTopics) {
    copy_text(g_program_folder, "C:\\Nestward\\");
    struct Case {
        const DialogSteps* steps;
        int button;
        const char* topic;
    } cases[] = {
        {&ROPTIONS_DIALOG_STEPS, 555, "#Default Capital Gains Taxation"},
        {&ROPTIONS_DIALOG_STEPS, 556, "#Assigning Rate Components"},
        {&ROPTIONS_DIALOG_STEPS, 557, "#Initial Cost Basis"},
        {&ACCOUNTINFO_DIALOG_STEPS, 561, "#Groups"},
        {&ACCOUNTINFO_DIALOG_STEPS, 555, "#Access Order"},
    };
    g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
    g_selected_account_row = 0;
    g_selected_account_type = ACCOUNT_INVESTMENT_SAVINGS;
    for (const Case& c : cases) {
        clear_recorded_launches();
        c.steps->init(DIALOG);
        EXPECT_EQ(c.steps->command(DIALOG, c.button, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        ASSERT_EQ(recorded_launches().size(), 1u) << c.topic;
        EXPECT_EQ(recorded_launches()[0].command_line, std::string("\"C:\\Nestward\\kqviewer.exe\" ") + c.topic);
        c.steps->command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    }
}

TEST_F(AccountDialogSteps, ReportChooserAnswersItsButtons) {
    struct Case {
        int button;
        int choice;
    } cases[] = {{101, ACCOUNT_REPORT_IN_OUT}, {102, ACCOUNT_REPORT_GAINS_TAXES}, {100, ACCOUNT_REPORT_PRINT_DETAIL},
                 {DIALOG_CANCEL, ACCOUNT_REPORT_NONE}};
    for (const Case& c : cases) {
        g_account_report_choice = 3;
        g_add_event_open = 1;
        POPMENU_DIALOG_STEPS.init(DIALOG);
        EXPECT_EQ(g_account_report_choice, ACCOUNT_REPORT_NONE);
        EXPECT_EQ(g_add_event_window, DIALOG);
        EXPECT_EQ(POPMENU_DIALOG_STEPS.command(DIALOG, c.button, CONTROL_CLICKED), DIALOG_OK);
        EXPECT_EQ(g_account_report_choice, c.choice) << c.button;
        EXPECT_EQ(g_add_event_open, 0);
    }
    // With the add-event chooser open the report chooser does not open.
    g_add_event_open = 1;
    EXPECT_EQ(show_popmenu_dialog(nullptr, nullptr), 0);
    EXPECT_TRUE(g_opened.empty());
    g_add_event_open = 0;
    EXPECT_EQ(show_popmenu_dialog(nullptr, nullptr), 1);
    EXPECT_EQ(g_opened, (std::vector<std::string>{"popmenu"}));
    EXPECT_EQ(g_add_event_open, 0);
}

TEST_F(AccountDialogSteps, ReportsAreForTheSelectedAccountOrTheFirst) {
    char name[30];
    struct Case {
        int selected;
        int row;
    } cases[] = {{1, 1}, {-1, 0}, {2, 0}, {50, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(choose_account_report_row(c.selected, name, sizeof name), c.row) << c.selected;
        EXPECT_EQ(g_drill_account_id, g_accounts[c.row].account_id);
        EXPECT_EQ(g_selected_account_row, c.row);
        EXPECT_EQ(g_account_report_row, c.row);
        EXPECT_STREQ(name, g_accounts[c.row].name);
    }
    g_account_count = 0;
    EXPECT_EQ(choose_account_report_row(0, name, sizeof name), -1) << "no accounts, no report";
}

int g_layouts = 0;
int g_report_id_at_layout = -1;
void record_layout() {
    ++g_layouts;
    g_report_id_at_layout = g_current_report_id;
}

TEST_F(AccountDialogSteps, ChosenReportSetsItsIdsAndShowsOnlyWrittenPages) {
    g_account_report_choice = ACCOUNT_REPORT_PRINT_DETAIL;
    g_report_from_menu = 1;
    g_current_report_id = 0;
    copy_text(g_data_folder, make_temp_folder().c_str());   // no run files: the gains report writes no pages
    g_layouts = 0;
    g_report_id_at_layout = -1;
    set_accounts_pane_layout_step(record_layout);
    run_chosen_account_report("Alpha", nullptr, nullptr);
    set_accounts_pane_layout_step(nullptr);
    EXPECT_EQ(g_layouts, 1) << "the pane is laid out before its pages print";
    EXPECT_EQ(g_report_id_at_layout, 0);
    EXPECT_EQ(g_current_report_id, REPORT_ACCOUNT_LIST);
    EXPECT_EQ(g_print_code, REPORT_ACCOUNT_LIST);
    EXPECT_EQ(g_report_page_count, 4);
    EXPECT_EQ(g_report_from_menu, 0);

    // Without pages (the writer said why) there is nothing for the viewer to show.
    g_account_report_choice = ACCOUNT_REPORT_GAINS_TAXES;
    run_chosen_account_report("Alpha", nullptr, nullptr);
    EXPECT_EQ(g_current_report_id, REPORT_ACCOUNT_GAINS_TAXES);
    EXPECT_EQ(g_print_code, REPORT_ACCOUNT_GAINS_TAXES);
    EXPECT_TRUE(g_opened.empty());

    g_account_report_choice = ACCOUNT_REPORT_NONE;
    g_current_report_id = 0;
    run_chosen_account_report("Alpha", nullptr, nullptr);
    EXPECT_EQ(g_current_report_id, 0);
    g_print_code = 0;
}

}  // namespace
