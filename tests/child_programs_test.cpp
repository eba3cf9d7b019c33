// The command lines that start the graph viewer, the Rule 72(t) calculator, the schedule printer and Explorer.
#include "planner/shell/child_programs.h"

#include "planner/shell/currency.h"
#include "planner/shell/display_state.h"
#include "planner/shell/folders.h"
#include "planner/shell/startup_state.h"
#include "planner/shell/text_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace {
void set_folders() {
    copy_text(g_program_folder, "C:\\Program Files\\Nestward\\");
    copy_text(g_data_folder, "C:\\Users\\Ann Lee\\Documents\\KQSoftware\\kqvault\\");
    copy_text(g_plot_file_name, "plotinf01.tmp");
    set_currency(CURRENCY_EUROS);
}
}  // namespace

TEST(ChildPrograms, EveryLineNamesItsProgramByFullPathAndQuotesItsPaths) {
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
    set_currency(CURRENCY_DOLLARS);
}

TEST(ChildPrograms, ALineThatDoesNotFitIsNotStartedCut) {
    set_folders();
    char small[40] = "old";
    EXPECT_EQ(graph_viewer_command_line("kqplot3.exe", 0, "", small, sizeof small), 0);
    EXPECT_STREQ(small, "");
    set_currency(CURRENCY_DOLLARS);
}
