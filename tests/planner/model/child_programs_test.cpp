// The command lines that start the graph viewer, the Rule 72(t) calculator, the schedule printer and Explorer.
#include "planner/model/child_programs.h"

#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/startup_state.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "platform/message_box.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {
void set_folders() {
    copy_text(g_program_folder, "C:\\Program Files\\Nestward\\");
    copy_text(g_data_folder, "C:\\Users\\Ann Lee\\Documents\\KQSoftware\\kqvault\\");
    copy_text(g_plot_file_name, "plotinf01.tmp");
    set_currency(CURRENCY_EUROS);
}

// The folders and the currency of the tests are put back as the tests before left them.
class ChildPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        kept_.keep(g_program_folder);
        kept_.keep(g_data_folder);
        kept_.keep(g_plot_file_name);
        kept_.keep(g_currency_symbol);
        kept_.keep(g_currency_name);
        kept_.keep(g_currency_code);
        kept_.keep(g_currency_is_rands);
        kept_.keep(g_birthday_ahead);
        kept_.keep(g_birth_year);
    }

private:
    KeptGlobals kept_;
};
}  // namespace

TEST_F(ChildPrograms, EveryLineNamesItsProgramByFullPathAndQuotesItsPaths) {
    set_folders();
    char line[600];
    ASSERT_EQ(graph_viewer_command_line("kqplot3.exe", 0, "", line, sizeof line), 1);
    EXPECT_STREQ(line, "\"C:\\Program Files\\Nestward\\kqplot3.exe\" "
                       "\"C:\\Users\\Ann Lee\\Documents\\KQSoftware\\kqvault\\plotinf01.tmp\" Euros");
    g_birthday_ahead = 1;
    g_birth_year = 1952;
    ASSERT_EQ(graph_viewer_command_line("kqcomp.exe", 1, " QARVERS", line, sizeof line), 1);
    EXPECT_STREQ(line, "\"C:\\Program Files\\Nestward\\kqcomp.exe\" "
                       "\"C:\\Users\\Ann Lee\\Documents\\KQSoftware\\kqvault\\plotinf01.tmp\" Euros year-1 1952 "
                       "QARVERS");
    ASSERT_EQ(rule72_command_line(line, sizeof line), 1);
    EXPECT_STREQ(line, "\"C:\\Program Files\\Nestward\\kqrule12.exe\" Euros");
    ASSERT_EQ(help_viewer_command_line("Keyboard Key Assignments", line, sizeof line), 1);
    EXPECT_STREQ(line, "\"C:\\Program Files\\Nestward\\kqviewer.exe\" #Keyboard Key Assignments");
    ASSERT_EQ(explorer_command_line("C:\\My Base\\reports", line, sizeof line), 1);
    EXPECT_STREQ(line, "explorer.exe \"C:\\My Base\\reports\"");
    ASSERT_EQ(schedule_printer_command_line(line, sizeof line), 1);
    EXPECT_STREQ(line, "\"C:\\Program Files\\Nestward\\plotter.exe\" "
                       "\"C:\\Users\\Ann Lee\\Documents\\KQSoftware\\kqvault\\plotter.dat\"");
}

TEST_F(ChildPrograms, ALineThatDoesNotFitIsNotStartedCut) {
    set_folders();
    char small[40] = "old";
    EXPECT_EQ(graph_viewer_command_line("kqplot3.exe", 0, "", small, sizeof small), 0);
    EXPECT_STREQ(small, "");
}

// A program that is not there is named in the message; the line it was started with is the one built.
TEST_F(ChildPrograms, AFailedStartNamesTheProgram) {
    set_folders();
    struct Case {
        const char* line;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {"\"C:\\Program Files\\Nestward\\kqcomp.exe\" \"C:\\data\\plotinf01.tmp\" Euros", 2,
         "The program kqcomp.exe could not be found.\nC:\\Program Files\\Nestward\\kqcomp.exe"},
        {"\"C:\\Program Files\\Nestward\\kqviewer.exe\" #Scenario Groups", 3,
         "The program kqviewer.exe could not be found.\nC:\\Program Files\\Nestward\\kqviewer.exe"},
        {"kqshow C:\\data\\", 11, "The program kqshow could not be started.\nkqshow"},
        {"kqtplot.exe C:\\data\\trade.tmp Euros", 0, "The program kqtplot.exe could not be started.\nkqtplot.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        clear_recorded_boxes();
        clear_recorded_launches();
        set_launch_result(c.result);
        EXPECT_EQ(start_child_program(c.line), 0);
        ASSERT_EQ(recorded_launches().size(), 1u);
        EXPECT_EQ(recorded_launches()[0].command_line, c.line);
        ASSERT_EQ(recorded_boxes().size(), 1u);
        EXPECT_EQ(recorded_boxes()[0].caption, "Execution Error");
        EXPECT_EQ(recorded_boxes()[0].text, c.text);
        EXPECT_EQ(recorded_boxes()[0].flags & BOX_ICONERROR, BOX_ICONERROR);
    }
    clear_recorded_boxes();
    set_launch_result(33);
    EXPECT_EQ(start_child_program("\"C:\\Program Files\\Nestward\\kqplot3.exe\" x Euros"), 1);
    EXPECT_TRUE(recorded_boxes().empty()) << "a started program says nothing";
    clear_recorded_launches();
}
