// The plot file a run leaves for the graph viewer: header, counts, yearly blocks, tail, and the age range.
#include "planner/engine/plot_file.h"

#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/graph_state.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

class PlotFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = start_run_test();
        g_scenario_settings.start_age = 45.0f;
        g_scenario_settings.end_age = 85.0f;
        g_graph_kind = 1;
        g_group_word[0] = '\0';
        g_plot_age_range_on = g_plot_age_from = g_plot_age_to = 0;
        g_plot_account_selection = PLOT_ALL_ACCOUNTS;
        copy_text(g_group_names[0], "Stocks");
        for (int c = 0; c < GRAPH_COLOUR_COUNT; ++c) g_graph_colours[c] = 0x00102030u + static_cast<uint32_t>(c);
        int cash = add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 10000, 0);
        g_accounts[cash].group = 0;
        add_test_account("House", ACCOUNT_ASSET, 5000, 0);
        g_scenario_settings.initial_investment_savings = 10000;
    }
    void TearDown() override {
        g_plot_age_range_on = g_plot_age_from = g_plot_age_to = 0;
        g_todays_dollars = 0;
    }
    std::vector<std::string> run_and_read() {
        EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
        return split_lines(read_text_file(folder + "plotinf01.tmp"));
    }
    std::string folder;
};

}  // namespace

TEST_F(PlotFile, ARunFrom45To85) {
    std::vector<std::string> lines = run_and_read();
    const int accounts = 2, years = 41;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(7 + accounts + years * (accounts + 1) + 10 + accounts + years +
                                                     16 + 1));
    EXPECT_EQ(lines[0], "1 Groups") << "a group word of fewer than three characters";
    EXPECT_EQ(lines[1], "NONENONE");
    EXPECT_EQ(lines[2].rfind("File: ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("Date: ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("Time: ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5], "41.00");
    EXPECT_EQ(lines[6], "2");
    EXPECT_EQ(lines[7], "Cash");
    EXPECT_EQ(lines[8], "House");

    // One block per year from 45 to 84 and the end-age block of 85: the balances, then 20 values.
    std::size_t at = 9;
    for (int year = 0; year < years; ++year) {
        EXPECT_EQ(lines[at], "10000.00") << "age " << 45 + year;
        EXPECT_EQ(lines[at + 1], "5000.00");
        std::vector<std::string> values = words_of(lines[at + 2]);
        ASSERT_EQ(values.size(), 20u) << lines[at + 2];
        std::ostringstream age;
        age << 45 + year << ".0";
        EXPECT_EQ(values[0], age.str());
        EXPECT_EQ(values[1], "10000.00") << "Investment Savings";
        EXPECT_EQ(values[4], "5000.00") << "the Asset accounts";
        at += 3;
    }
    EXPECT_EQ(lines[at], "Stocks");
    for (int g = 1; g < 10; ++g) EXPECT_EQ(lines[at + g], "") << "empty group names are empty lines";
    at += 10;
    EXPECT_EQ(lines[at], "0") << "Cash is in group 0";
    at += accounts;
    for (int year = 0; year < years; ++year) EXPECT_EQ(lines[at + year].substr(0, 8), "10000.00");
    at += years;
    EXPECT_EQ(lines[at], "102030");
    EXPECT_EQ(lines[at + 15], "10203f");
    EXPECT_EQ(lines[at + 16], "Done");
}

TEST_F(PlotFile, HeaderWordsAndTodaysMoney) {
    copy_text(g_group_word, "Funds");
    g_todays_dollars = 1;
    g_scenario_settings.start_age = 45.25f;
    g_scenario_settings.use_birthday = 1;
    std::vector<std::string> lines = run_and_read();
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1 Funds");
    EXPECT_EQ(lines[1], "Values Are In Age 45 Dollars");
    g_todays_dollars = 0;

    // With the birthday option and nominal amounts the first year line starts with the start age (the whole age
    // and the birthday's share of the year, as the run computes it) to 0.001.
    lines = run_and_read();
    ASSERT_GT(lines.size(), 11u);
    char start[16];
    std::snprintf(start, sizeof start, "%.3f", g_scenario_settings.start_age);
    EXPECT_EQ(words_of(lines[11])[0], start);
    EXPECT_EQ(words_of(lines[14])[0], "46.0");

    g_plot_account_selection = ACCOUNT_ASSET;
    copy_text(g_plot_selection_label, "Assets");
    lines = run_and_read();
    EXPECT_EQ(lines[0], "1 Assets");
    EXPECT_EQ(lines[6], "1") << "the selection lists the Asset account only";
    EXPECT_EQ(lines[7], "House");
    g_plot_account_selection = PLOT_ALL_ACCOUNTS;
}

TEST_F(PlotFile, AShortAgeRangeIsWidened) {
    g_plot_age_range_on = 1;
    g_plot_age_from = 50;
    g_plot_age_to = 51;
    std::vector<std::string> lines = run_and_read();
    EXPECT_EQ(g_plot_age_to, 52);
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[5], "3.00");
    const int accounts = 2, years = 3;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(7 + accounts + years * (accounts + 1) + 10 + accounts + years +
                                                     16 + 1))
        << "as many blocks and purchasing-power lines as the year count says";
    EXPECT_EQ(words_of(lines[11])[0], "50.0");
    EXPECT_EQ(words_of(lines[17])[0], "52.0");
    EXPECT_EQ(lines.back(), "Done");
}

TEST_F(PlotFile, AQuietRunWritesNoPlotFile) {
    g_quiet = 1;
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    g_quiet = 0;
    EXPECT_FALSE(file_exists(folder + "plotinf01.tmp"));
}

TEST_F(PlotFile, TheEndAgeRowHasItsOwnPurchasingPower) {
    run_and_read();   // leaves the end row's value of a run without inflation in the table
    g_scenario_settings.inflation_rate = 3.0f;
    std::vector<std::string> lines = run_and_read();
    ASSERT_GT(lines.size(), 18u);
    std::string last_power = lines[lines.size() - 18];   // before the 16 colours and "Done"
    char expected[64];
    std::snprintf(expected, sizeof expected, "%f", g_final_purchasing_power);
    EXPECT_EQ(last_power, expected);
    EXPECT_LT(g_final_purchasing_power, 15000.0f) << "40 years of 3 % inflation";
}
