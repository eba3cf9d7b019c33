// The hand-off to the graph viewer: two runs, the viewer only for a class or group with accounts.
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/host/graph_commands.h"
#include "planner/model/graph_state.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GraphPlotter : public ::testing::Test {
protected:
    void SetUp() override {
        folder = start_run_test();
        g_scenario_settings.start_age = 60.0f;
        g_scenario_settings.end_age = 70.0f;
        add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 10000, 0);
        add_test_account("House", ACCOUNT_ASSET, 5000, 0);
        g_scenario_settings.initial_investment_savings = 10000;
        copy_text(g_program_folder, "C:\\Nest Ward\\");
        set_currency(CURRENCY_DOLLARS);
        g_show_years = 0;
        g_year_range_zoomed = 0;
        clear_recorded_launches();
        clear_recorded_boxes();
    }
    void TearDown() override {
        g_show_years = 0;
        g_year_range_zoomed = 0;
        g_plot_account_class = PLOT_ALL_ACCOUNTS;
        clear_recorded_launches();
    }
    std::string plot_file_header() { return read_text_file(folder + "plotinf01.tmp").substr(0, 40); }
    std::string folder;
};

}  // namespace

TEST_F(GraphPlotter, AClassWithAccountsStartsTheViewerAndTheFullFileComesBack) {
    g_plot_account_class = ACCOUNT_ASSET;
    g_show_years = 1;
    g_birthday_ahead = 1;
    g_birth_year = 1950;
    start_graph_plotter(nullptr);
    ASSERT_EQ(recorded_launches().size(), 1u);
    const std::string& line = recorded_launches()[0].command_line;
    EXPECT_EQ(line.rfind("\"C:\\Nest Ward\\kqplot3.exe\" \"", 0), 0u) << line;
    // The run settles whether the birthday is still ahead; the line carries the flag it left.
    const std::string tail = "plotinf01.tmp\" Dollars year-" + std::to_string(g_birthday_ahead) + " 1950 general";
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    EXPECT_EQ(g_plot_account_class, PLOT_ALL_ACCOUNTS);
    EXPECT_EQ(g_plot_class_account_count, 0);
    // The second run lists both accounts again.
    EXPECT_NE(read_text_file(folder + "plotinf01.tmp").find("\n2\nCash\nHouse\n"), std::string::npos);
}

TEST_F(GraphPlotter, NoViewerForAnEmptyGroupOrANarrowedRange) {
    g_plot_account_class = 15;  // group 5 has no accounts
    start_graph_plotter(nullptr);
    EXPECT_TRUE(recorded_launches().empty());
    EXPECT_EQ(g_plot_account_class, PLOT_ALL_ACCOUNTS);

    g_plot_account_class = ACCOUNT_ASSET;
    g_year_range_zoomed = 1;
    g_zoom_from_age = 60;
    g_zoom_to_age = 65;
    start_graph_plotter(nullptr);
    EXPECT_TRUE(recorded_launches().empty());
    g_zoom_from_age = g_zoom_to_age = 0;
}

TEST_F(GraphPlotter, AFailedStartIsReported) {
    g_plot_account_class = ACCOUNT_INVESTMENT_SAVINGS;
    set_launch_result(2);
    start_graph_plotter(nullptr);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Execution Error");
    EXPECT_NE(recorded_boxes()[0].text.find("kqplot3.exe could not be found"), std::string::npos);
}
