// The schedule file for the schedule printer: its layout, its rows and its end marker.
#include "planner/model/plotter_schedule.h"

#include "common/helpers/currency.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

class PlotterSchedule : public ::testing::Test {
protected:
    void SetUp() override {
        kept_.keep(g_preferences);
        kept_.keep(g_graph_colours);
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        set_currency(CURRENCY_DOLLARS);
        g_preferences.print_banner = 1;
        g_preferences.print_logo = 1;
        g_preferences.print_watermark = 1;
        g_preferences.print_graphs = 1;
        for (int i = 0; i < GRAPH_COLOUR_COUNT; ++i) g_graph_colours[i] = 0x10203u * static_cast<uint32_t>(i + 1);
    }

    // Writes the schedule as the Mortgage Calculator does and returns the file's lines.
    std::vector<std::string> write(float principal, float years, float rate, int32_t interest_only = 0,
                                   int32_t first_row = 1) {
        copy_text(info_3_, "Monthly Payment: (caller's own)");
        result_ = write_plotter_schedule(PLOTTER_SCHEDULE_FILE, first_row, principal, years, rate,
                                         "Tolvern Software Nestward", "Mortgage Schedule", "DATE",
                                         "Loan Amount: $200,000.00", "Rate: 8.000%", info_3_, "Term: 30.00 Years",
                                         interest_only);
        std::string text = read_file_text(folder_ + PLOTTER_SCHEDULE_FILE);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // The cells of a row line.
    static std::vector<std::string> cells(const std::string& row) {
        std::vector<std::string> out;
        std::istringstream in(row);
        for (std::string cell; std::getline(in, cell, '\t');) out.push_back(cell);
        return out;
    }

    KeptGlobals kept_;   // the preferences and colours above, put back
    std::string folder_;
    char info_3_[80] = "";
    int result_ = -2;
};

constexpr std::size_t HEAD_LINES = 31;

TEST_F(PlotterSchedule, ThirtyYearMortgageFileLayout) {
    std::vector<std::string> lines = write(200000.0f, 30.0f, 8.0f);
    EXPECT_EQ(result_, 0);
    ASSERT_EQ(lines.size(), HEAD_LINES + 30 + 1);
    std::vector<std::string> head = {"BANNER", "COLOR"};
    for (int i = 0; i < GRAPH_COLOUR_COUNT; ++i) {
        char colour[16];
        std::snprintf(colour, sizeof colour, "%lx", static_cast<unsigned long>(g_graph_colours[i]));
        head.push_back(colour);
    }
    for (const char* line : {"LOGO", "WATERMARK", "Tolvern Software Nestward", "Mortgage Schedule", "DATE", "PLOT",
                             "DATA", "Loan Amount: $200,000.00", "Rate: 8.000%", "Monthly Payment: $1,467.53",
                             "Term: 30.00 Years", "         ",
                             " Year \t Yearly Principal \t Yearly Interest \t Total Interest \t Loan Balance "}) {
        head.push_back(line);
    }
    ASSERT_EQ(head.size(), HEAD_LINES);
    for (std::size_t i = 0; i < HEAD_LINES; ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
    EXPECT_EQ(lines[2], "10203");
    // The payment line is the writer's own, also in the caller's text.
    EXPECT_STREQ(info_3_, "Monthly Payment: $1,467.53");

    std::vector<std::string> first = cells(lines[HEAD_LINES]);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0], "1");
    EXPECT_NEAR(std::stod(first[1]) + std::stod(first[2]), 12 * 1467.53, 0.1);  // a year of payments
    EXPECT_NEAR(std::stod(first[2]), 15939.6, 1.0);
    EXPECT_EQ(first[2], first[3]);  // total interest after the first year
    for (int year = 1; year <= 30; ++year) {
        EXPECT_EQ(cells(lines[HEAD_LINES + year - 1])[0], std::to_string(year));
    }
    std::vector<std::string> last = cells(lines[HEAD_LINES + 29]);
    EXPECT_LE(std::stod(last[4]), 0.05);
    EXPECT_GE(std::stod(last[4]), 0.0);
    EXPECT_EQ(lines.back(), PLOTTER_SCHEDULE_END);
}

TEST_F(PlotterSchedule, OnlyWholeYearsGetRows) {
    struct Case {
        float years;
        std::size_t rows;
    } cases[] = {{2.5f, 2}, {0.5f, 0}, {1.0f, 1}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = write(10000.0f, c.years, 6.0f, 0, 64);
        ASSERT_EQ(lines.size(), HEAD_LINES + c.rows + 1) << c.years << " years";
        if (c.rows > 0) {
            EXPECT_EQ(cells(lines[HEAD_LINES])[0], "64");  // labelled from the first row on
        }
        EXPECT_EQ(lines.back(), PLOTTER_SCHEDULE_END);
    }
}

TEST_F(PlotterSchedule, PrintOptionsOff) {
    g_preferences.print_banner = g_preferences.print_logo = 0;
    g_preferences.print_watermark = g_preferences.print_graphs = 0;
    std::vector<std::string> lines = write(200000.0f, 30.0f, 8.0f);
    ASSERT_GT(lines.size(), HEAD_LINES);
    EXPECT_EQ(lines[0], "NOBANNER");
    EXPECT_EQ(lines[18], "NOLOGO");
    EXPECT_EQ(lines[19], "NOWATERMARK");
    EXPECT_EQ(lines[23], "NOPLOT");
}

TEST_F(PlotterSchedule, InterestOnlyRowsRepayNothing) {
    std::vector<std::string> lines = write(120000.0f, 3.0f, 5.0f, 1);
    ASSERT_EQ(lines.size(), HEAD_LINES + 3 + 1);
    EXPECT_EQ(lines[29], "This is an interest-only loan.");
    for (int year = 1; year <= 3; ++year) {
        std::vector<std::string> row = cells(lines[HEAD_LINES + year - 1]);
        EXPECT_EQ(row[1], "0.00");
        EXPECT_EQ(row[2], "6000.00");
        EXPECT_EQ(row[4], "120000.00");
    }
}

// Without interest the payment spreads the principal evenly; no division by zero reaches the file.
TEST_F(PlotterSchedule, ZeroRateSpreadsThePrincipal) {
    std::vector<std::string> lines = write(12000.0f, 2.0f, 0.0f);
    ASSERT_EQ(lines.size(), HEAD_LINES + 2 + 1);
    EXPECT_EQ(lines[27], "Monthly Payment: $500.00");
    EXPECT_EQ(lines[HEAD_LINES], "1\t6000.00\t0.00\t0.00\t6000.00");
    EXPECT_EQ(lines[HEAD_LINES + 1], "2\t6000.00\t0.00\t0.00\t0.00");
}

TEST_F(PlotterSchedule, UnwritableFolderWritesNothing) {
    std::string missing = folder_ + "missing" PATH_SEP;
    copy_text(g_data_folder, missing.c_str());
    copy_text(info_3_, "");
    int result = write_plotter_schedule(PLOTTER_SCHEDULE_FILE, 1, 1000.0f, 1.0f, 6.0f, "a", "b", "DATE", "1", "2",
                                        info_3_, "4", 0);
    EXPECT_EQ(result, EOF);
    EXPECT_FALSE(file_exists(missing + PLOTTER_SCHEDULE_FILE));
    EXPECT_STREQ(info_3_, "Monthly Payment: $86.07");
}

}  // namespace
