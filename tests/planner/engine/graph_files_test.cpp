// Graph files: the copy of the plot file, Save Graphs with its guards, and the scenario groups' graph files.
#include "planner/engine/graph_files.h"

#include "planner/model/group_graph_names.h"
#include "planner/model/run_state.h"
#include "common/helpers/folders.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/message_box.h"
#include "tests/run_test_support.h"
#include "tests/stopped_clock.h"
#include "tests/test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// A plot file of two years and one account whose year lines are longer than any line buffer.
std::string plot_text(const std::string& year_count = "2.00") {
    std::string long_line(400, '7');
    std::string text = "1 Groups\nNONENONE\nFile: plan.qar\nDate: March 1, 2012\nTime: 12:00:00 AM \n" + year_count +
                       "\n1\nCash\n";
    text += "100.00\n60.0 " + long_line + "\n";
    text += "110.00\n61.0 " + long_line + "\n";
    for (int g = 0; g < 10; ++g) text += g == 0 ? "Stocks\n" : "\n";
    text += "0\n100.000000\n110.000000\n";
    for (int c = 0; c < 16; ++c) text += "ff\n";
    return text + "Done\n";
}

class GraphFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = start_run_test();
        clear_recorded_boxes();
    }
    void write_plot(const std::string& text) { ASSERT_TRUE(write_file_text(folder + "plotinf01.tmp", text)); }
    std::string last_box_text() { return recorded_boxes().empty() ? "" : recorded_boxes().back().text; }
    std::string folder;
};

}  // namespace

TEST_F(GraphFiles, CopyKeepsLongLinesWholeAndEndsWithDone) {
    std::string plot = plot_text();
    write_plot(plot);
    std::string graph = folder + "mine.kqp";
    EXPECT_EQ(copy_plot_to_graph_file(graph.c_str()), 1);
    EXPECT_EQ(read_text_file(graph), plot.substr(0, plot.size() - 1)) << "the same lines, \"Done\" without a newline";
    EXPECT_TRUE(recorded_boxes().empty());
}

TEST_F(GraphFiles, CopyStopsAtAnEarlyDoneOrAnEarlyEnd) {
    std::string graph = folder + "mine.kqp";
    std::string plot = plot_text();
    std::size_t second_year = plot.find("110.00\n");
    write_plot(plot.substr(0, second_year) + "Done\n");
    EXPECT_EQ(copy_plot_to_graph_file(graph.c_str()), 1);
    EXPECT_EQ(read_text_file(graph), plot.substr(0, second_year) + "Done");

    write_plot(plot.substr(0, second_year));   // the file ends inside the yearly blocks
    EXPECT_EQ(copy_plot_to_graph_file(graph.c_str()), 1);
    EXPECT_EQ(read_text_file(graph), plot.substr(0, second_year) + "Done");
}

TEST_F(GraphFiles, CopyRefusesAYearCountOf100OrMore) {
    std::string graph = folder + "mine.kqp";
    for (const char* count : {"100.00", "-1.00", "lots"}) {
        clear_recorded_boxes();
        std::string plot = plot_text(count);
        write_plot(plot);
        EXPECT_EQ(copy_plot_to_graph_file(graph.c_str()), 1) << count;
        EXPECT_EQ(last_box_text(), "Problem saving graphs.\nPlease try again.") << count;
        std::size_t sixth_line_end = plot.find('\n', plot.find(count)) + 1;
        EXPECT_EQ(read_text_file(graph), plot.substr(0, sixth_line_end)) << "only the six header lines";
    }
}

TEST_F(GraphFiles, CopyThatCannotStart) {
    EXPECT_EQ(copy_plot_to_graph_file(""), 0);
    EXPECT_EQ(copy_plot_to_graph_file("x"), 0);
    EXPECT_TRUE(recorded_boxes().empty());

    std::string graph = folder + "mine.kqp";
    EXPECT_EQ(copy_plot_to_graph_file(graph.c_str()), 0) << "no plot file";
    EXPECT_EQ(last_box_text(), "Cannot open plotinf for reading!");

    write_plot(plot_text());
    std::string no_folder = folder + "missing" PATH_SEP "mine.kqp";
    g_file_dialog_open = 1;
    EXPECT_EQ(copy_plot_to_graph_file(no_folder.c_str()), 0);
    EXPECT_EQ(last_box_text(), "Cannot open " + no_folder + " for writing!");
    EXPECT_EQ(recorded_boxes().back().caption, "FILE ERROR");
    EXPECT_EQ(g_file_dialog_open, 0);
}

TEST_F(GraphFiles, SaveGraphsGuardsThePlotFileAndAsksBeforeOverwriting) {
    StoppedClock clock;   // the two saves compared below write the same time
    add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 1000, 0);
    g_scenario_settings.initial_investment_savings = 1000;
    g_graph_kind = 1;   // the plot file's first line names the graph kind and the group word
    g_group_word[0] = '\0';

    // No file whose name begins with "plotinf", in any letter case, is overwritten: the plot file is the source.
    std::string system_file = folder + "PLOTINF02.kqp";
    ASSERT_TRUE(write_file_text(system_file, "kept"));
    copy_text(g_graph_file_path, system_file.c_str());
    EXPECT_FALSE(save_graph_file());
    EXPECT_EQ(last_box_text(), "Cannot overwrite the system file plotinf. \nChoose another file name.");
    EXPECT_EQ(recorded_boxes().back().caption, "FILE WARNING");
    EXPECT_EQ(read_text_file(system_file), "kept");
    copy_text(g_graph_file_path, (folder + "plotinf01.tmp").c_str());
    EXPECT_FALSE(save_graph_file()) << "the plot file itself";

    std::string graph = folder + "plan.kqp";
    ASSERT_TRUE(write_file_text(graph, "old"));
    copy_text(g_graph_file_path, graph.c_str());
    clear_recorded_boxes();
    queue_box_answer(BOX_ANSWER_NO);
    EXPECT_FALSE(save_graph_file());
    EXPECT_EQ(last_box_text(), graph + " exists - Overwrite anyway?");
    EXPECT_EQ(recorded_boxes().back().flags & 0xF, BOX_YESNO);
    EXPECT_EQ(read_text_file(graph), "old");

    queue_box_answer(BOX_ANSWER_YES);
    EXPECT_TRUE(save_graph_file());
    std::string saved = read_text_file(graph);
    EXPECT_EQ(saved.rfind("1 Groups\nNONENONE\n", 0), 0u) << saved.substr(0, 40);
    EXPECT_EQ(saved.substr(saved.size() - 5), "\nDone");

    std::string fresh = folder + "new.kqp";
    copy_text(g_graph_file_path, fresh.c_str());
    clear_recorded_boxes();
    EXPECT_TRUE(save_graph_file());
    EXPECT_TRUE(recorded_boxes().empty()) << "a new file is written without a question";
    EXPECT_EQ(read_text_file(fresh), saved);
}

TEST_F(GraphFiles, GroupNamesStayInsideTheDataFolder) {
    struct {
        const char* group_name;
        const char* file_name;
    } cases[] = {
        {"Base Line", "Base Line.kqp"},
        {"Plan v1.2", "Plan v1.2.kqp"},
        {"..\\..\\Windows\\win", "______Windows_win.kqp"},
        {"../up", "___up.kqp"},
        {"C:\\x", "C__x.kqp"},
        {"a...b", "a___b.kqp"},
    };
    char name[64];
    for (const auto& c : cases) {
        copy_text(g_scenario_options.group_names[1], c.group_name);
        EXPECT_STREQ(group_graph_file_name(1, name, sizeof name), c.file_name) << c.group_name;
    }
}

TEST_F(GraphFiles, DeletingGroupGraphFilesTouchesOnlyTheDataFolder) {
    std::string base = make_temp_folder();
    std::string data = base + "data" PATH_SEP;
    ASSERT_TRUE(std::filesystem::create_directory(data));
    copy_text(g_data_folder, data.c_str());
    ASSERT_TRUE(write_file_text(base + "keep.kqp", "outside"));
    copy_text(g_scenario_options.group_names[0], "Base Line");
    copy_text(g_scenario_options.group_names[2], ".." PATH_SEP "keep");
    char name[64];
    ASSERT_TRUE(write_file_text(data + "Base Line.kqp", "x"));
    ASSERT_TRUE(write_file_text(data + group_graph_file_name(2, name, sizeof name), "x"));

    delete_group_graph_files();
    EXPECT_FALSE(file_exists(data + "Base Line.kqp"));
    EXPECT_FALSE(file_exists(data + name));
    EXPECT_TRUE(file_exists(base + "keep.kqp")) << "a group name cannot reach outside the data folder";
}
