// What the Results pane does beside moving its list: a double click on an event's line opens that event's
// editor (and nothing while Initial Values, About or Account Information is open), "Edit inital values and run
// again" reruns only when the values changed, Help opens its topic, and a print job swallows the commands.
#include "planner/reports/results_pane_steps.h"

#include "planner/engine/result_lines.h"
#include "planner/host/main_window_state.h"
#include "planner/model/command_state.h"
#include "planner/model/event_editor_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/report_state.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/dialog_table.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/help_log.h"
#include "platform/headless/window_messages_log.h"
#include "tests/dialog_recorder.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

char g_main_tag, g_pane_tag;
int g_budget_opened = 0;

std::intptr_t record_budget(const char*, void*, WindowHandle) {
    ++g_budget_opened;
    return 1;
}
WindowHandle const PANE = &g_pane_tag;

std::vector<int> commands_to(WindowHandle window) {
    std::vector<int> ids;
    for (const RecordedWindowMessage& m : recorded_window_messages())
        if (m.kind == WindowMessageKind::Command && m.window == window) ids.push_back(m.id);
    return ids;
}

class ResultsPaneSteps : public ::testing::Test {
protected:
    int deposit = 0, budget = 0;
    void SetUp() override {
        start_run_test();
        g_main_window = &g_main_tag;
        g_results_window = PANE;
        deposit = add_test_event(EVENT_DEPOSIT, 61.0f, 62.0f, 500.0f, "Wages");
        budget = add_test_event(EVENT_WITHDRAWAL, 60.0f, 62.0f, 900.0f, "Household");
        g_events[budget].special = SPECIAL_BUDGET_WITHDRAWAL;
        g_events[budget].budget_index = 2;
        for (int32_t& e : g_result_line_event) e = -1;
        g_result_line_event[4] = deposit;
        g_result_line_event[5] = budget;
        g_result_line_event[6] = 8000;   // a rate-statistics line
        clear_recorded_window_messages();
        start_recording_dialogs();
        register_dialog("budget", record_budget);
        g_budget_opened = 0;
        g_no_recalc = 1;   // the runs after an edit are not what is looked at here
    }
    void TearDown() override {
        g_no_recalc = 0;
        g_main_window = nullptr;
        g_results_window = nullptr;
        g_initial_dialog_open = g_about_open = g_accountinfo_open = g_print_busy = 0;
        set_window_message_handler(nullptr, nullptr);
        g_help_file[0] = '\0';
        clear_dialog_table();
        start_recording_dialogs();
    }
    ResultsDoubleClick double_click(int row, const char* line) {
        std::int32_t age = -1;
        char field[16] = "";
        return results_double_click(PANE, row, line, 0, &age, field, sizeof field);
    }
};

TEST_F(ResultsPaneSteps, DoubleClickOnAnEventsLineOpensItsEditorAndPutsTheCountBack) {
    const int count = g_event_count;
    EXPECT_EQ(double_click(4, "        Deposit of $500.00 to Savings"), ResultsDoubleClick::event_edited);
    EXPECT_EQ(commands_to(&g_main_tag), std::vector<int>{106}) << "the deposit editor's command";
    EXPECT_EQ(g_event_count, count);
    EXPECT_EQ(g_editing_existing_event, 0);
    EXPECT_EQ(g_edit_from_event_list, 0);

    // A budget-driven withdrawal opens its budget, and the pane runs again afterwards.
    clear_recorded_window_messages();
    EXPECT_EQ(double_click(5, "        Budget Household"), ResultsDoubleClick::event_edited);
    EXPECT_EQ(g_budget_opened, 1);
    EXPECT_EQ(g_current_budget, 1);
    EXPECT_EQ(commands_to(PANE), std::vector<int>{111});
    EXPECT_EQ(g_event_count, count);

    // Lines of no event, rows past the table, and an age line (which moves the list) open nothing.
    clear_recorded_window_messages();
    g_budget_opened = 0;
    EXPECT_EQ(double_click(6, "Rate Statistics:"), ResultsDoubleClick::nothing);
    EXPECT_EQ(double_click(7, "        Net Worth"), ResultsDoubleClick::nothing);
    EXPECT_EQ(double_click(RESULT_LINE_TABLE_SIZE, "        Deposit"), ResultsDoubleClick::nothing);
    EXPECT_EQ(double_click(-1, "        Deposit"), ResultsDoubleClick::nothing);
    EXPECT_EQ(double_click(4, " 61.0   1,000.00"), ResultsDoubleClick::age);
    EXPECT_TRUE(commands_to(&g_main_tag).empty());
    EXPECT_EQ(g_budget_opened, 0);
}

TEST_F(ResultsPaneSteps, DoubleClicksAreIgnoredWhileInitialValuesAboutOrAccountInformationIsOpen) {
    for (int32_t* open : {&g_initial_dialog_open, &g_about_open, &g_accountinfo_open}) {
        *open = 1;
        EXPECT_EQ(double_click(4, " 61.0   1,000.00"), ResultsDoubleClick::ignored);
        EXPECT_EQ(double_click(4, "        Deposit"), ResultsDoubleClick::ignored);
        *open = 0;
    }
    EXPECT_TRUE(commands_to(&g_main_tag).empty());
}

TEST_F(ResultsPaneSteps, EditInitialValuesKeepsThePaneAndRerunsOnlyAfterAChange) {
    static bool changed;
    static int kept_during_dialog;
    set_window_message_handler(
        [](int command) {
            if (command == 7) kept_during_dialog = g_results_pane_built;
            if (command == 7 && changed) g_recalc_needed = 1;
        },
        nullptr);
    for (bool c : {false, true}) {
        changed = c;
        kept_during_dialog = 0;
        g_recalc_needed = 0;
        clear_recorded_window_messages();
        EXPECT_EQ(results_edit_initial_values(), c ? 1 : 0);
        EXPECT_EQ(commands_to(&g_main_tag), std::vector<int>{7});
        EXPECT_EQ(kept_during_dialog, 1) << "the main window keeps this pane while the dialog runs";
        EXPECT_EQ(g_results_pane_built, 0);
        EXPECT_EQ(g_recalc_needed, 0);
    }
}

// Save runs the projection into the text file the user names, with the saving mark set only while it runs.
int g_saving_seen = -1;
TEST_F(ResultsPaneSteps, SaveWritesTheResultFileWithTheSavingMarkWhileItRuns) {
    g_no_recalc = 0;
    const std::string path = make_temp_folder() + "results.txt";
    queue_file_dialog_answer(path);
    set_file_dialog_probe([] { g_saving_seen = g_saving_results; });
    save_results(PANE);
    set_file_dialog_probe(nullptr);
    EXPECT_EQ(g_saving_seen, 1) << "set when the run asks for the file";
    EXPECT_EQ(g_saving_results, 0);
    EXPECT_NE(read_text_file(path).find("Wages"), std::string::npos) << read_text_file(path);
}

TEST_F(ResultsPaneSteps, HelpClickTextAndThePrintGuard) {
    const std::string help = make_temp_folder() + "finance.chm";
    ASSERT_TRUE(write_file_text(help, "help"));
    copy_text(g_help_file, help.c_str());
    clear_recorded_help_calls();
    show_results_help(PANE);
    ASSERT_EQ(recorded_help_calls().size(), 1u);
    EXPECT_EQ(recorded_help_calls()[0].data, 515u);

    results_line_clicked(" 61.0 Wages - Deposit $500.00/yr. after taxes to Savings");
    EXPECT_STREQ(g_results_click_text, " 61.0 Wages - Deposit $500.00");

    EXPECT_FALSE(results_pane_busy());
    g_print_busy = 1;
    EXPECT_TRUE(results_pane_busy());
}

}  // namespace
