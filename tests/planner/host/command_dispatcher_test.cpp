// The command dispatcher's decisions: opening, saving and creating scenarios, the recent files, other
// programs and folders, help, display toggles, the busy check, and a redo that cannot recurse.
#include "planner/host/command_dispatcher.h"
#include "planner/editors/event_list_act.h"
#include "planner/model/command_line_switches.h"

#include "planner/engine/graph_files.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/recent_files.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/command_ids.h"
#include "planner/model/command_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/startup_state.h"
#include "common/helpers/text_copy.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/account_picker_state.h"
#include "tests/dialog_recorder.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/help_log.h"
#include "platform/headless/menu_items_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/message_box.h"
#include "platform/headless/program_launch_log.h"
#include "platform/headless/window_messages_log.h"
#include "platform/file_system.h"
#include "platform/shell_folders.h"
#include "tests/test_support.h"

#include "planner/editors/import_choosers.h"
#include "platform/dialog_buttons.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

char g_window_tag;
char g_menu_tag;
int g_about_calls = 0;

std::intptr_t record_about(const char*, void*, WindowHandle) {
    ++g_about_calls;
    return 1;
}

void write_scenario_image(const std::string& path) {
    std::vector<unsigned char> image(400000);
    std::size_t size = build_scenario_image(image.data(), image.size(), 0);
    ASSERT_GT(size, 0u);
    std::string bytes(reinterpret_cast<const char*>(image.data()), size);
    ASSERT_TRUE(write_file_text(path, bytes));
}

bool box_shown(const std::string& caption) {
    for (const RecordedBox& b : recorded_boxes())
        if (b.caption == caption) return true;
    return false;
}

std::vector<std::string> launch_lines() {
    std::vector<std::string> out;
    for (const RecordedLaunch& l : recorded_launches()) out.push_back(l.command_line);
    return out;
}

bool notification_sent(int tab, int code) {
    for (const RecordedWindowMessage& m : recorded_window_messages())
        if (m.kind == WindowMessageKind::Notification && m.id == tab && m.code == code) return true;
    return false;
}

bool command_sent(int id) {
    for (const RecordedWindowMessage& m : recorded_window_messages())
        if (m.kind == WindowMessageKind::Command && m.id == id) return true;
    return false;
}

// The new-scenario chooser answering with its third choice, "Create New Accounts By Hand".
std::intptr_t choose_new_by_hand(const char*, void*, WindowHandle) {
    WindowHandle chooser = reinterpret_cast<WindowHandle>(0x443);
    NEWTAB_DIALOG_STEPS.init(chooser);
    platform_set_button_checked(chooser, CHOOSER_FIRST, 0);
    platform_set_button_checked(chooser, CHOOSER_FIRST + 2, 1);
    return NEWTAB_DIALOG_STEPS.command(chooser, DIALOG_OK, CONTROL_CLICKED);
}

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = make_temp_folder();
        program_ = make_temp_folder();
        std::string scenarios = base_ + "scenarios";
        make_folder(scenarios);
        reset_scenario();
        copy_text(g_base_folder, base_.c_str());
        copy_text(g_data_folder, base_.c_str());
        copy_text(g_program_folder, program_.c_str());
        platform_current_folder(g_startup_folder, sizeof g_startup_folder);
        write_scenario_image(program_ + "dontdel.qar");
        first_ = scenarios + PATH_SEP "first.qar";
        second_ = scenarios + PATH_SEP "second.qar";
        write_scenario_image(first_);
        write_scenario_image(second_);
        copy_text(g_scenario_path, first_.c_str());
        copy_text(g_save_path, first_.c_str());
        clear_recent_paths();
        g_main_window = &g_window_tag;
        g_main_menu = &g_menu_tag;
        clear_menus();
        menu_items(g_main_menu).push_back({6, "About", false});
        clear_recorded_boxes();
        clear_recorded_file_dialogs();
        clear_recorded_launches();
        clear_recorded_window_messages();
        clear_recorded_help_calls();
        g_no_recalc = 1;
        g_agreement_state = 1;
        g_scenario_changed = 0;
        g_creating_scenario = 0;
        g_about_open = 0;
        g_report_viewer_open = 0;
        g_last_command = 0;
        g_about_calls = 0;
        start_recording_dialogs();
        register_dialog("about", record_about);
        g_edit_from_event_list = 0;
        g_dialog_cancelled = 0;
        g_event_list_open = 0;
        g_results_open = 0;
        g_accounts_pane_open = 0;
        g_results_window = nullptr;
    }
    void TearDown() override {
        g_no_recalc = 0;
        g_main_window = nullptr;
        g_main_menu = nullptr;
        clear_dialog_table();
        g_incremental_rates_active = 0;
        g_results_window = nullptr;
        g_event_list_open = 0;
        g_about_open = 0;   // the busy tests leave the About box "open"
        start_recording_dialogs();
        clear_menus();
    }
    static void make_folder(const std::string& path) { platform_create_folder(path.c_str()); }
    std::string base_, program_, first_, second_;
};

}  // namespace

TEST_F(Dispatcher, OpenAsksForAScenarioAndMakesTheOldOneRecent) {
    queue_file_dialog_answer(second_);
    EXPECT_EQ(dispatch_main_command(2), 0);
    ASSERT_EQ(recorded_file_dialogs().size(), 1u);
    const RecordedFileDialog& d = recorded_file_dialogs()[0];
    EXPECT_EQ(d.title, "Open a Scenario");
    EXPECT_EQ(d.save, 0);
    EXPECT_EQ(d.default_extension, "qar");
    EXPECT_EQ(d.first_pattern, "*.qar");
    EXPECT_EQ(d.start_name, base_ + "scenarios" PATH_SEP "first.qar") << "the dialog starts in the scenarios folder";
    EXPECT_EQ(d.may_change_folder, 1);
    EXPECT_STREQ(g_scenario_path, second_.c_str());
    EXPECT_STREQ(g_recent_paths[0], first_.c_str());
    EXPECT_EQ(g_file_dialog_open, 0);
    EXPECT_EQ(g_scenario_changed, 0);
}

TEST_F(Dispatcher, CancelledOpenKeepsTheScenario) {
    queue_file_dialog_cancel();
    dispatch_main_command(2);
    EXPECT_STREQ(g_scenario_path, first_.c_str());
    EXPECT_STREQ(g_recent_paths[0], "");
    EXPECT_EQ(g_file_dialog_open, 0);
}

TEST_F(Dispatcher, OpenAsksAboutUnsavedChangesAndCancelStops) {
    g_scenario_changed = 1;
    queue_box_answer(BOX_ANSWER_CANCEL);
    dispatch_main_command(2);
    EXPECT_TRUE(box_shown("Tolvern Nestward"));
    EXPECT_TRUE(recorded_file_dialogs().empty());
    EXPECT_EQ(g_scenario_changed, 1);
}

TEST_F(Dispatcher, OverLongChosenPathIsRefusedWithAMessage) {
    queue_file_dialog_answer(base_ + std::string(600, 'x') + ".qar");
    dispatch_main_command(2);
    EXPECT_TRUE(box_shown("File Name Too Long"));
    EXPECT_STREQ(g_scenario_path, first_.c_str());
}

// Read Accounts while a scenario is being made takes cashacc.dat of the program folder; a missing one is named and
// nothing else happens.
TEST_F(Dispatcher, ReadAccountsForANewScenarioNamesAMissingCashaccDat) {
    g_creating_scenario = 1;
    g_recalc_needed = 0;
    dispatch_main_command(9);
    g_creating_scenario = 0;
    ASSERT_FALSE(recorded_boxes().empty());
    EXPECT_EQ(recorded_boxes().back().caption, "Read Error");
    EXPECT_EQ(recorded_boxes().back().text, "Cannot read " + program_ + "cashacc.dat accounts file!");
    EXPECT_EQ(g_recalc_needed, 0);
    EXPECT_EQ(g_scenario_changed, 0);
    EXPECT_TRUE(recorded_file_dialogs().empty()) << "no file dialog";
}

TEST_F(Dispatcher, SaveAsThatWritesNothingKeepsTheScenarioItsFileAndItsChangedMark) {
    g_scenario_changed = 1;
    queue_file_dialog_answer(second_);   // exists: the overwrite question follows
    queue_box_answer(BOX_ANSWER_NO);
    dispatch_main_command(4);
    ASSERT_EQ(recorded_file_dialogs().size(), 1u);
    EXPECT_EQ(recorded_file_dialogs()[0].title, "Save Scenario With a New Name");
    EXPECT_EQ(recorded_file_dialogs()[0].start_name, first_);
    EXPECT_STREQ(g_scenario_path, first_.c_str());
    EXPECT_EQ(g_scenario_changed, 1) << "an exit must still ask about the unsaved changes";
}

TEST_F(Dispatcher, SaveAsWritesTheNewFileAndMakesItCurrent) {
    std::string third = base_ + "scenarios" PATH_SEP "third.qar";
    queue_file_dialog_answer(third);
    g_event_list_click_state = 4;   // sorted by a column click
    dispatch_main_command(4);
    EXPECT_EQ(g_event_list_click_state, 0) << "the copy is listed by start age";
    EXPECT_TRUE(file_exists(third));
    EXPECT_STREQ(g_scenario_path, third.c_str());
    EXPECT_STREQ(g_recent_paths[0], first_.c_str());
}

TEST_F(Dispatcher, SaveWarnsOncePerMovedAccountRateAndNoStops) {
    g_account_count = 2;
    g_accounts[0].slot = 0;
    g_accounts[1].slot = 1;
    g_accounts[0].initial_rate = 6.0f;
    g_accounts[1].initial_rate = 7.0f;
    g_account_original_rate[0] = 5.0f;
    g_account_original_rate[1] = 5.0f;
    g_incremental_rates_active = 1;
    queue_box_answer(BOX_ANSWER_YES);
    queue_box_answer(BOX_ANSWER_NO);
    std::string before = read_file_text(first_);
    EXPECT_EQ(dispatch_main_command(3), 1);
    EXPECT_EQ(recorded_boxes().size(), 2u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Account Rate Warning");
    EXPECT_EQ(read_file_text(first_), before) << "nothing was saved";

    clear_recorded_boxes();
    g_incremental_rates_active = 0;
    EXPECT_EQ(dispatch_main_command(3), 0);
    EXPECT_TRUE(box_shown("Saving Scenario"));
}

TEST_F(Dispatcher, RecentItemOpensItsEntry) {
    copy_text(g_recent_paths[0], first_.c_str());
    copy_text(g_recent_paths[1], second_.c_str());
    g_event_list_click_state = 4;
    dispatch_main_command(603);
    EXPECT_EQ(g_event_list_click_state, 4) << "an opened scenario keeps the column sort";
    g_event_list_click_state = 0;
    EXPECT_STREQ(g_scenario_path, second_.c_str());
    EXPECT_STREQ(g_recent_paths[0], first_.c_str());
    dispatch_main_command(609);  // the sixth entry is empty: nothing happens
    EXPECT_STREQ(g_scenario_path, second_.c_str());
}

TEST_F(Dispatcher, NewScenarioByHandCopiesTheTemplateIntoTheNextTempFile) {
    g_temp_scenario_counter = 9;
    register_dialog("newtab", choose_new_by_hand);
    g_event_list_click_state = 4;
    dispatch_main_command(1);
    EXPECT_EQ(g_event_list_click_state, 0) << "a new scenario is listed by start age";
    std::string temp = base_ + "scenarios" PATH_SEP "temp11.qar";
    EXPECT_EQ(g_temp_scenario_counter, 1) << "a counter past 9 starts again at 1";
    EXPECT_TRUE(file_exists(temp));
    EXPECT_STREQ(g_scenario_path, temp.c_str());
    ASSERT_TRUE(box_shown("Creating a Scenario by Hand"));
    EXPECT_TRUE(command_sent(7)) << "the Initial Values dialog is asked for";
    EXPECT_EQ(g_creating_scenario, 0) << "New clears the mark once its chooser's work is done";
    EXPECT_STREQ(g_recent_paths[0], first_.c_str());
}

// Without the shipped template a scenario by hand is not made: the message names the template, and an older
// temp file of the next name is not opened in its place.
TEST_F(Dispatcher, NewScenarioByHandWithoutTheTemplateNamesItAndOpensNothing) {
    g_temp_scenario_counter = 9;
    ASSERT_EQ(std::remove((program_ + "dontdel.qar").c_str()), 0);
    const std::string old_temp = base_ + "scenarios" PATH_SEP "temp11.qar";
    write_scenario_image(old_temp);
    register_dialog("newtab", choose_new_by_hand);
    dispatch_main_command(1);
    ASSERT_TRUE(box_shown("Read Error"));
    EXPECT_NE(recorded_boxes().back().text.find(program_ + "dontdel.qar"), std::string::npos)
        << recorded_boxes().back().text;
    EXPECT_STREQ(g_scenario_path, first_.c_str()) << "the old temp file is not opened";
    EXPECT_FALSE(box_shown("Creating a Scenario by Hand"));
    EXPECT_FALSE(command_sent(7));
    EXPECT_EQ(g_creating_scenario, 0);
    EXPECT_EQ(g_file_dialog_open, 0);
}

TEST_F(Dispatcher, OtherProgramsAndFoldersStartWithTheirCommandLines) {
    dispatch_main_command(904);
    dispatch_main_command(966);
    dispatch_main_command(952);
    dispatch_main_command(955);
    std::vector<std::string> lines = launch_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "\"" + program_ + "kqrule12.exe\" Dollars");
    EXPECT_EQ(lines[1], "\"" + program_ + "kqviewer.exe\" #Keyboard Key Assignments");
    EXPECT_EQ(lines[2], "explorer.exe \"" + base_ + "reports\"");
    EXPECT_EQ(lines[3], "explorer.exe \"" + base_ + "\"");

    set_launch_result(2);
    dispatch_main_command(884);
    EXPECT_TRUE(box_shown("Execution Error"));

    // The graph window's run is made with the rate statistics collected and the run files written.
    g_collect_rate_statistics = 0;
    g_quiet = 1;
    dispatch_main_command(501);
    EXPECT_EQ(g_collect_rate_statistics, 1);
    EXPECT_EQ(g_quiet, 0);
    g_collect_rate_statistics = 0;
}

TEST_F(Dispatcher, BusyCheckRefusesCommandsThatOpenWindows) {
    g_about_open = 1;
    dispatch_main_command(952);
    dispatch_main_command(2);
    dispatch_main_command(884);
    EXPECT_TRUE(recorded_launches().empty());
    EXPECT_TRUE(recorded_file_dialogs().empty());
    dispatch_main_command(904);  // the Rule 72(t) calculator starts without the busy check
    EXPECT_EQ(recorded_launches().size(), 1u);
}

TEST_F(Dispatcher, HelpCommandsOpenTheirTopics) {
    const std::string help = program_ + "finance.chm";
    ASSERT_TRUE(write_file_text(help, "help"));
    copy_text(g_help_file, help.c_str());
    dispatch_main_command(104);
    dispatch_main_command(916);
    dispatch_main_command(964);
    ASSERT_EQ(recorded_help_calls().size(), 3u);
    EXPECT_EQ(recorded_help_calls()[0].command, 0u);
    EXPECT_EQ(recorded_help_calls()[0].data, 0u);
    EXPECT_EQ(recorded_help_calls()[1].command, 15u);
    EXPECT_EQ(recorded_help_calls()[1].data, 1592u);
    EXPECT_EQ(recorded_help_calls()[2].data, 1611u);
    EXPECT_TRUE(recorded_boxes().empty());
    g_help_file[0] = '\0';
}

// Help with nothing to open says which file is missing: the help file for the help commands, the manual for
// "Open the PDF version of the manual".
TEST_F(Dispatcher, MissingHelpFileAndManualAreNamed) {
    const std::string help = program_ + "finance.chm";
    copy_text(g_help_file, help.c_str());
    for (int command : {104, 916, 776}) {
        clear_recorded_boxes();
        dispatch_main_command(command);
        ASSERT_EQ(recorded_boxes().size(), 1u) << command;
        EXPECT_EQ(recorded_boxes()[0].caption, "Help Error");
        EXPECT_EQ(recorded_boxes()[0].text, "The help file finance.chm could not be found.\n" + help);
    }
    EXPECT_TRUE(recorded_help_calls().empty());
    g_help_file[0] = '\0';

    clear_recorded_boxes();
    dispatch_main_command(671);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Open Error");
    EXPECT_NE(recorded_boxes()[0].text.find("kqplan16.pdf could not be found."), std::string::npos)
        << recorded_boxes()[0].text;
}

TEST_F(Dispatcher, DisplayTogglesKeepTheirLimits) {
    g_scenario_options.graph_line_width = 1;
    dispatch_main_command(950);
    EXPECT_EQ(g_scenario_options.graph_line_width, 1);
    EXPECT_EQ(g_scenario_changed, 1) << "pressed past its limit the width marks the scenario changed";
    g_scenario_changed = 0;
    g_scenario_options.graph_line_width = 5;
    dispatch_main_command(951);
    EXPECT_EQ(g_scenario_options.graph_line_width, 6);
    EXPECT_EQ(g_scenario_changed, 0);
    dispatch_main_command(951);
    EXPECT_EQ(g_scenario_options.graph_line_width, 6);

    g_show_years = 0;
    g_birth_year = 1899;
    dispatch_main_command(935);
    EXPECT_EQ(g_show_years, 0);
    EXPECT_TRUE(box_shown("Birth Year Warning"));
    g_birth_year = 1950;
    dispatch_main_command(935);
    EXPECT_EQ(g_show_years, 1);
    EXPECT_EQ(g_scenario_options.show_years, 1);
    dispatch_main_command(935);
    EXPECT_EQ(g_show_years, 0);

    g_no_recalc = 1;
    dispatch_main_command(911);
    EXPECT_EQ(g_no_recalc, 0);
    g_no_recalc = 1;
}

TEST_F(Dispatcher, ExitPostsCloseAndAboutOpensItsDialog) {
    dispatch_main_command(5);
    ASSERT_FALSE(recorded_window_messages().empty());
    EXPECT_EQ(recorded_window_messages().back().kind, WindowMessageKind::Close);
    dispatch_main_command(6);
    EXPECT_EQ(g_about_calls, 1);
}

TEST_F(Dispatcher, CommandsOfWindowsNotBuiltYetDoNothing) {
    for (int id : {13, 461, 881, 891, 1004, 12345}) dispatch_main_command(id);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_TRUE(recorded_file_dialogs().empty());
    EXPECT_TRUE(recorded_launches().empty());
    EXPECT_EQ(g_scenario_changed, 0);
}

// After OK Initial Values has the open Results pane run again (command 111) in place, or runs the projection
// again and lays out the open Scenario pane; nothing after Cancel. 10 opens the Add Event chooser; both are
// refused while a dialog is open.
int g_initial_scenario_layouts = 0;
char g_results_pane_tag;
TEST_F(Dispatcher, InitialValuesRunsTheOpenPaneAgainAfterOkAndTheChooserOpens) {
    set_scenario_pane_layout_step([] { ++g_initial_scenario_layouts; });
    struct Case {
        bool cancelled;
        int32_t* open_pane;
        bool results_again;   // command 111 to the Results pane
        int layouts;          // of the Scenario pane
    } cases[] = {{false, &g_event_list_open, false, 1}, {false, &g_results_open, true, 0},
                 {true, &g_event_list_open, false, 0}, {true, &g_results_open, false, 0}};
    for (const Case& c : cases) {
        start_recording_dialogs();
        clear_recorded_window_messages();
        g_initial_scenario_layouts = 0;
        *c.open_pane = 1;
        g_results_window = &g_results_pane_tag;
        set_dialog_action([&](const std::string&) { g_dialog_cancelled = c.cancelled ? 1 : 0; });
        dispatch_main_command(7);
        *c.open_pane = 0;
        g_results_window = nullptr;
        EXPECT_EQ(recorded_dialogs(), std::vector<std::string>{"initial"});
        bool notified = false, again = false;
        for (const RecordedWindowMessage& m : recorded_window_messages()) {
            notified = notified || m.kind == WindowMessageKind::Notification;
            again = again || (m.kind == WindowMessageKind::Command && m.id == 111 && m.window == &g_results_pane_tag);
        }
        EXPECT_FALSE(notified) << "no pane is made anew";
        EXPECT_EQ(again, c.results_again);
        EXPECT_EQ(g_initial_scenario_layouts, c.layouts);
        EXPECT_EQ(g_dialog_cancelled, 0);
    }
    set_scenario_pane_layout_step(nullptr);
    start_recording_dialogs();
    dispatch_main_command(10);
    EXPECT_EQ(recorded_dialogs(), std::vector<std::string>{"oevents"});

    // Opened for an edit of the event list (the edited slot in the count), Cancel puts the real count back.
    start_recording_dialogs();
    g_edit_from_event_list = 1;
    g_saved_event_count = 3;
    g_event_count = 1;
    set_dialog_action([](const std::string&) { g_dialog_cancelled = 1; });
    dispatch_main_command(7);
    EXPECT_EQ(g_event_count, 3);
    EXPECT_EQ(g_edit_from_event_list, 0);
    EXPECT_EQ(g_dialog_cancelled, 0);
    g_event_count = g_saved_event_count = 0;

    // Both make the busy check: an open dialog is brought forward and neither opens.
    start_recording_dialogs();
    g_about_open = 1;
    dispatch_main_command(7);
    dispatch_main_command(10);
    g_about_open = 0;
    EXPECT_TRUE(recorded_dialogs().empty());
}

// Withdrawal and Deposit while the other one stands open bring that one forward and open nothing.
TEST_F(Dispatcher, WithdrawalAndDepositBringTheOtherOpenEditorForward) {
    char other_tag = 0;
    WindowHandle const other = &other_tag;
    struct Case {
        int command;
        int32_t* open;
        WindowHandle* window;
    } cases[] = {{101, &g_income_dialog_open, &g_income_dialog_window},
                 {106, &g_withdrawal_dialog_open, &g_withdrawal_dialog_window}};
    for (const Case& c : cases) {
        start_recording_dialogs();
        clear_recorded_window_messages();
        *c.open = 1;
        *c.window = other;
        dispatch_main_command(c.command);
        *c.open = 0;
        *c.window = nullptr;
        EXPECT_TRUE(recorded_dialogs().empty()) << c.command;
        bool raised = false;
        for (const RecordedWindowMessage& m : recorded_window_messages())
            raised = raised || (m.kind == WindowMessageKind::ToTop && m.window == other);
        EXPECT_TRUE(raised) << c.command;
    }
}

// Add Account opens the Account Information dialog, then shows the Accounts tab; a full table is refused before
// the dialog, and every request leaves the next one an add.
TEST_F(Dispatcher, AddAccountOpensTheDialogUnlessTheTableIsFull) {
    struct Case {
        int count;
        int mode;
        bool opens;
    } cases[] = {{0, ACCOUNT_EDIT_ADD, true}, {49, ACCOUNT_EDIT_IMPORTED, true}, {50, ACCOUNT_EDIT_ADD, false},
                 {50, ACCOUNT_EDIT_IMPORTED, false}, {50, ACCOUNT_EDIT_EXISTING, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + " mode " + std::to_string(c.mode));
        reset_scenario();
        g_account_count = static_cast<int16_t>(c.count);
        g_account_edit_mode = c.mode;
        clear_recorded_boxes();
        clear_recorded_window_messages();
        start_recording_dialogs();
        dispatch_main_command(200);
        EXPECT_EQ(recorded_dialogs().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(notification_sent(1, 1015), c.opens);
        if (!c.opens) {
            ASSERT_EQ(recorded_boxes().size(), 1u);
            EXPECT_EQ(recorded_boxes()[0].text, "Maximum number of accounts reached!");
            EXPECT_EQ(recorded_boxes()[0].caption, "Account Warning");
        }
        EXPECT_EQ(g_account_edit_mode, ACCOUNT_EDIT_ADD);
    }
    g_account_count = 0;
}

// The Accounts and Scenario panes as modal forms: each opens after the busy check, and afterwards the other
// list panes no longer count as open (the form's changes rebuilt the tabs beneath it).
TEST_F(Dispatcher, ModalListFormsOpenAfterTheBusyCheckAndLeaveNoOtherPaneOpen) {
    struct Case {
        int command;
        const char* dialog;
        std::int32_t* kept;  // the flag of the form's own pane, left alone
    } cases[] = {{885, "oeditaccounts", &g_accounts_pane_open}, {887, "oevent_list", &g_event_list_open}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        g_about_open = 1;
        start_recording_dialogs();
        register_dialog(c.dialog, [](const char* name, void*, WindowHandle) -> std::intptr_t {
            recorded_dialogs().push_back(name);
            return 1;
        });
        dispatch_main_command(static_cast<std::uintptr_t>(c.command));
        EXPECT_TRUE(recorded_dialogs().empty()) << "refused while a dialog is open";
        g_about_open = 0;
        g_results_open = g_event_list_open = g_accounts_pane_open = 1;
        dispatch_main_command(static_cast<std::uintptr_t>(c.command));
        EXPECT_EQ(recorded_dialogs(), std::vector<std::string>{c.dialog});
        EXPECT_EQ(g_results_open, 0);
        EXPECT_EQ(*c.kept, 1);
        EXPECT_EQ(g_event_list_open + g_accounts_pane_open, 1);
    }
    g_event_list_open = g_accounts_pane_open = 0;
}

TEST_F(Dispatcher, ScenarioGroupChangeRedoesTheReportOnceAndNeverRecurses) {
    g_report_viewer_open = 1;
    g_last_command = 936;
    select_scenario_group(3);
    EXPECT_EQ(g_scenario_options.current_group, 3);
    EXPECT_EQ(g_scenario_changed, 1);
    EXPECT_EQ(g_scenario_options.include_transfers, 1) << "the last command ran again, once";

    // The last command was itself a group change: redoing it would start over without end.
    g_last_command = 975;
    EXPECT_EQ(dispatch_main_command(975), 0);
    EXPECT_EQ(g_scenario_options.current_group, 2);
    EXPECT_EQ(g_scenario_options.include_transfers, 1);
    g_report_viewer_open = 0;
}

TEST_F(Dispatcher, ScenarioGroupChangeReselectsTheResultsTab) {
    g_results_open = 1;
    select_scenario_group(1);
    bool reselected = false;
    for (const RecordedWindowMessage& m : recorded_window_messages())
        if (m.kind == WindowMessageKind::Notification && m.id == 3 && m.code == 1060) reselected = true;
    EXPECT_TRUE(reselected);
    EXPECT_EQ(g_results_view_mode, 0);
    g_results_open = 0;
}

namespace {
int g_accounts_layouts = 0, g_scenario_layouts = 0;
}  // namespace

// Today's money (1002) and a scenario group (Alt+0..5) lay out the open Accounts or Scenario pane again, so that
// its "Age NN Net Worth", "Todays" and "Using" lines show the new run's figures.
TEST_F(Dispatcher, TodaysMoneyAndScenarioGroupsLayOutTheOpenListPaneAgain) {
    set_accounts_pane_layout_step([] { ++g_accounts_layouts; });
    set_scenario_pane_layout_step([] { ++g_scenario_layouts; });
    char pane_tag;
    struct Case {
        int command;
        int32_t* open_pane;
        int accounts, scenario;   // the layouts asked for
    } cases[] = {{1002, &g_accounts_pane_open, 1, 0}, {1002, &g_event_list_open, 0, 1},
                 {976, &g_accounts_pane_open, 1, 0}, {974, &g_event_list_open, 0, 1}};
    for (const Case& c : cases) {
        g_accounts_layouts = g_scenario_layouts = 0;
        *c.open_pane = 1;
        if (c.open_pane == &g_event_list_open) g_event_list_pane = &pane_tag;
        dispatch_main_command(c.command);
        *c.open_pane = 0;
        g_event_list_pane = nullptr;
        EXPECT_EQ(g_accounts_layouts, c.accounts) << c.command;
        EXPECT_EQ(g_scenario_layouts, c.scenario) << c.command;
    }
    set_accounts_pane_layout_step(nullptr);
    set_scenario_pane_layout_step(nullptr);
    g_scenario_options.current_group = 0;
}

// Under QMODE a tab-delimited statement is looked for as "txt" in the current folder; only the update offers the
// text filter, a new scenario keeps the tab import filter.
TEST_F(Dispatcher, TabStatementDialogsUnderQmode) {
    const struct {
        int command, qmode;
        const char *filter, *extension, *folder;
    } cases[] = {{441, 0, "Import From Text File (*.TXT)", "kqi", ""},
                 {441, 1, "Import From Text File (*.TXT)", "txt", "."},
                 {444, 0, "Import From Text File (*.TXT)", "kqi", ""},
                 {444, 1, "Text Files (*.TXT)", "txt", "."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command * 10 + c.qmode);
        clear_recorded_file_dialogs();
        g_open_in_current_folder = c.qmode;
        dispatch_main_command(static_cast<std::uintptr_t>(c.command));   // the dialog is cancelled
        g_open_in_current_folder = 0;
        ASSERT_FALSE(recorded_file_dialogs().empty());
        const RecordedFileDialog& d = recorded_file_dialogs()[0];
        EXPECT_EQ(d.first_filter_name, c.filter);
        EXPECT_EQ(d.default_extension, c.extension);
        EXPECT_EQ(d.start_folder, c.folder);
    }
    g_creating_scenario = 0;
}

TEST_F(Dispatcher, SaveGraphsAsksForTheFileAndStartsWithTheLastOne) {
    std::string graphs = base_ + "net worth.kqp";
    queue_file_dialog_answer(graphs);
    dispatch_main_command(11);
    ASSERT_EQ(recorded_file_dialogs().size(), 1u);
    EXPECT_EQ(recorded_file_dialogs()[0].title, "Save Graphs To a File");
    EXPECT_EQ(recorded_file_dialogs()[0].default_extension, "kqp");
    EXPECT_EQ(recorded_file_dialogs()[0].first_pattern, "*.kqp");
    EXPECT_STREQ(g_graph_file_path, graphs.c_str());
    queue_file_dialog_cancel();
    dispatch_main_command(11);
    EXPECT_EQ(recorded_file_dialogs()[1].start_name, graphs);
}

namespace {
char g_results_tag;

// Fills the first `count` event slots with deposits and puts `kind` into `kind_slot` (none for -1).
void make_events(int count, int kind_slot, int kind) {
    for (int slot = 0; slot < count; ++slot) g_events[slot].kind = EVENT_DEPOSIT;
    if (kind_slot >= 0) g_events[kind_slot].kind = static_cast<std::int16_t>(kind);
    g_event_count = count;
}
}  // namespace

// The asset-allocation option (888) and the RMD options (889) edit the first event of their kind from slot 1 on
// (slot 0 is never searched), else they add one; OK runs the Results again only for an edited event.
TEST_F(Dispatcher, OptionDialogsEditTheFirstEventOfTheirKindOrAddOne) {
    struct Case {
        int command;
        const char* dialog;
        int kind;
        int kind_slot;       // -1: none
        int cancel;
        int slot_seen;       // g_event_count while the dialog is open
        bool results_again;  // command 111 to the Results pane
    };
    const Case cases[] = {
        {888, "aa", EVENT_ASSET_ALLOCATION, 3, 0, 3, true},
        {888, "aa", EVENT_ASSET_ALLOCATION, -1, 0, 5, false},
        {888, "aa", EVENT_ASSET_ALLOCATION, 0, 0, 5, false},   // slot 0 is not searched
        {888, "aa", EVENT_ASSET_ALLOCATION, 3, 1, 3, false},
        {889, "mrw", EVENT_RMD, 1, 0, 1, true},
        {889, "mrw", EVENT_RMD, -1, 0, 5, false},
        {889, "mrw", EVENT_RMD, 4, 1, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " kind slot " + std::to_string(c.kind_slot) +
                     (c.cancel ? " cancelled" : " OK"));
        reset_scenario();
        make_events(5, c.kind_slot, c.kind);
        g_results_window = &g_results_tag;
        clear_recorded_window_messages();
        start_recording_dialogs();
        int seen = -1;
        set_dialog_action([&](const std::string&) {
            seen = g_event_count;
            if (c.cancel) g_dialog_cancelled = 1;
        });
        dispatch_main_command(static_cast<std::uintptr_t>(c.command));
        EXPECT_EQ(recorded_dialogs(), (std::vector<std::string>{c.dialog}));
        EXPECT_EQ(seen, c.slot_seen);
        EXPECT_EQ(g_event_count, 5) << "the true count is back";
        EXPECT_EQ(g_edit_from_event_list, 0);
        EXPECT_EQ(g_dialog_cancelled, 0);
        bool again = false;
        for (const RecordedWindowMessage& m : recorded_window_messages())
            if (m.kind == WindowMessageKind::Command && m.id == 111 && m.window == &g_results_tag) again = true;
        EXPECT_EQ(again, c.results_again);
    }
}

TEST_F(Dispatcher, OptionDialogsShowTheirChangesInThePaneThatIsOpen) {
    make_events(2, -1, 0);
    g_event_list_open = 1;
    dispatch_main_command(889);
    EXPECT_TRUE(notification_sent(2, 1047)) << "the Scenario tab shows the rebuilt events";
    clear_recorded_window_messages();
    dispatch_main_command(888);
    EXPECT_TRUE(notification_sent(2, 1130)) << "the option reselects the tab that is open";
    g_event_list_open = 0;
    g_accounts_pane_open = 1;
    clear_recorded_window_messages();
    g_accounts_sort_kind = 3;
    static int refilled_kind;
    refilled_kind = -1;
    set_accounts_refill_step([](int kind) { refilled_kind = kind; });
    dispatch_main_command(889);
    set_accounts_refill_step(nullptr);
    EXPECT_EQ(refilled_kind, 3) << "the Accounts list is filled again in its sort order";
    EXPECT_FALSE(notification_sent(1, 1132)) << "the tab is not built again";
    g_accounts_sort_kind = 0;
    g_accounts_pane_open = 0;
    g_event_list_open = 1;

    // The event list chose the event itself: the dialog edits it and the list's count comes back.
    start_recording_dialogs();
    g_edit_from_event_list = 1;
    g_saved_event_count = 2;
    g_event_count = 1;
    int seen = -1;
    set_dialog_action([&](const std::string&) { seen = g_event_count; });
    dispatch_main_command(889);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(g_event_count, 1) << "an edit the event list started is ended by the event list";
    g_edit_from_event_list = 0;
}

TEST_F(Dispatcher, RuleEditorProjectsFirstAndSelectsTheScenarioTabOnOk) {
    make_events(2, -1, 0);
    dispatch_main_command(794);
    EXPECT_EQ(recorded_dialogs(), (std::vector<std::string>{"rule"}));
    EXPECT_TRUE(notification_sent(2, 1022));

    // Edited from the event list: the true count comes back and the Results run again.
    clear_recorded_window_messages();
    g_results_window = &g_results_tag;
    g_edit_from_event_list = 1;
    g_saved_event_count = 2;
    g_event_count = 1;
    dispatch_main_command(794);
    EXPECT_EQ(g_event_count, 2);
    EXPECT_EQ(g_edit_from_event_list, 0);
    EXPECT_TRUE(command_sent(111));
    EXPECT_FALSE(notification_sent(2, 1022));

    // Cancelled: nothing is selected and the cancel mark is cleared.
    clear_recorded_window_messages();
    set_dialog_action([](const std::string&) { g_dialog_cancelled = 1; });
    dispatch_main_command(794);
    EXPECT_EQ(g_dialog_cancelled, 0);
    EXPECT_FALSE(notification_sent(2, 1022));
}

// With 150 events a new one would be dropped by the next save: the editors that add one are refused with a
// message, while an option dialog that edits its existing event still opens.
TEST_F(Dispatcher, FullEventTableRefusesEditorsThatAddAnEvent) {
    for (int id : {794, 888, 889}) {
        make_events(EVENT_COUNT_MAX, -1, 0);
        clear_recorded_boxes();
        start_recording_dialogs();
        dispatch_main_command(static_cast<std::uintptr_t>(id));
        EXPECT_TRUE(recorded_dialogs().empty()) << id;
        ASSERT_EQ(recorded_boxes().size(), 1u) << id;
        EXPECT_EQ(recorded_boxes()[0].caption, "EVENT LIMIT");
        EXPECT_EQ(g_event_count, EVENT_COUNT_MAX);
    }
    make_events(EVENT_COUNT_MAX, 4, EVENT_ASSET_ALLOCATION);
    clear_recorded_boxes();
    dispatch_main_command(888);
    EXPECT_EQ(recorded_dialogs(), (std::vector<std::string>{"aa"}));
    EXPECT_TRUE(recorded_boxes().empty());
}

// The payoff calculator works on the free slot past the events: while it is up the true count waits in
// g_saved_event_count (also with the table full), and afterwards the count and a Cancel are as before.
TEST_F(Dispatcher, CreditCardPayoffKeepsTheTrueCountWhileItWorks) {
    for (int count : {5, EVENT_COUNT_MAX}) {
        SCOPED_TRACE(count);
        make_events(count, -1, 0);
        g_saved_event_count = -1;
        start_recording_dialogs();
        record_dialog_too("ccard");
        int saved_seen = -1, mode_seen = -1;
        set_dialog_action([&](const std::string&) {
            saved_seen = g_saved_event_count;
            mode_seen = g_credit_card_calculator_mode;
            g_event_count += 1;   // the calculator's working slot
            g_dialog_cancelled = 1;
        });
        dispatch_main_command(CMD_CREDIT_CARD_PAYOFF);
        EXPECT_EQ(recorded_dialogs(), (std::vector<std::string>{"ccard"}));
        EXPECT_EQ(saved_seen, count);
        EXPECT_EQ(mode_seen, 1);
        EXPECT_EQ(g_credit_card_calculator_mode, 0);
        EXPECT_EQ(g_event_count, count);
        EXPECT_EQ(g_dialog_cancelled, 0);
    }
}

TEST_F(Dispatcher, BusyCheckRefusesTheRuleAndOptionDialogs) {
    g_about_open = 1;
    for (int id : {794, 888, 889}) dispatch_main_command(static_cast<std::uintptr_t>(id));
    EXPECT_TRUE(recorded_dialogs().empty());
    EXPECT_EQ(g_edit_from_event_list, 0);
}

// The account-rate steps: up and down by each account's step, back to the entered rates while steps moved
// them, and the steps cleared; each reruns and repaints the pane the options show in.
TEST_F(Dispatcher, AccountRateStepsMoveRestoreAndClearTheRates) {
    g_account_count = 2;
    g_accounts[0].slot = 1;
    g_accounts[1].slot = 0;
    g_accounts[0].initial_rate = 5.0f;
    g_accounts[1].initial_rate = 7.0f;
    g_account_rate_increment[1] = 0.5f;
    g_account_rate_increment[0] = 1.0f;
    g_account_original_rate[1] = 5.0f;
    g_account_original_rate[0] = 7.0f;
    dispatch_main_command(988);
    dispatch_main_command(988);
    EXPECT_FLOAT_EQ(g_accounts[0].initial_rate, 6.0f);
    EXPECT_FLOAT_EQ(g_accounts[1].initial_rate, 9.0f);
    dispatch_main_command(989);
    EXPECT_FLOAT_EQ(g_accounts[0].initial_rate, 5.5f);
    EXPECT_FLOAT_EQ(g_accounts[1].initial_rate, 8.0f);
    dispatch_main_command(991);   // no steps in effect: the rates stay
    EXPECT_FLOAT_EQ(g_accounts[0].initial_rate, 5.5f);
    g_incremental_rates_active = 1;
    g_scenario_options.incremental_rate_step = 0.5f;
    dispatch_main_command(991);
    EXPECT_FLOAT_EQ(g_accounts[0].initial_rate, 5.0f);
    EXPECT_FLOAT_EQ(g_accounts[1].initial_rate, 7.0f);
    EXPECT_FLOAT_EQ(g_scenario_options.incremental_rate_step, 0.0f);
    g_rate_increments_set = 1;
    dispatch_main_command(1004);
    EXPECT_EQ(g_rate_increments_set, 0);
    EXPECT_FLOAT_EQ(g_account_rate_increment[0], 0.0f);
    EXPECT_FLOAT_EQ(g_account_rate_increment[1], 0.0f);
    EXPECT_EQ(g_quiet, 0);
}
