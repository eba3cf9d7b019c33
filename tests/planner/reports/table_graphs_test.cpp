// The table graphs of printed pages: the value range and its labels, negative values, one row, the x-label
// stride, the one-account report's single series and the legend below in columns of four.
#include "planner/reports/table_graphs.h"

#include "planner/reports/report_page.h"
#include "common/helpers/folders.h"
#include "planner/model/working_options.h"
#include "tests/test_support.h"

#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines_starting(const std::string& recording, const std::string& start) {
    std::vector<std::string> out;
    std::istringstream in(recording);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) out.push_back(line);
    return out;
}

class TableGraphs : public ::testing::Test {
protected:
    void SetUp() override {
        set_currency(CURRENCY_DOLLARS);
        g_page_char_width = 10;
        g_page_line_height = 20;
        g_preview_open = 0;
        g_show_years = 0;
        g_percent_mode = 0;
        g_current_report_id = REPORT_NET_WORTH;
        g_scenario_options.graph_line_width = 1;
        surface_ = make_recording_surface(5100, 6600, 600);
    }
    void TearDown() override {
        free_draw_surface(surface_);
        g_current_report_id = 0;
    }
    // Rows ages 60.., columns 1..n of the given values per row.
    void table(const std::vector<std::vector<float>>& rows) {
        g_report_row_count = static_cast<int>(rows.size());
        g_report_column_count = rows.empty() ? 1 : static_cast<int>(rows[0].size()) + 1;
        for (int r = 0; r < g_report_row_count; ++r) {
            g_report_values[r] = static_cast<float>(60 + r);
            for (std::size_t c = 0; c < rows[static_cast<std::size_t>(r)].size(); ++c)
                g_report_values[(c + 1) * REPORT_TABLE_ROWS + r] = rows[static_cast<std::size_t>(r)][c];
        }
        for (int c = 1; c < g_report_column_count; ++c) {
            std::string name = "Series " + std::to_string(c) + " ";
            copy_text(g_report_column_names[c], name.c_str());
        }
    }
    std::string recording() { return recording_text(surface_); }
    DrawSurface* surface_ = nullptr;
};

TEST_F(TableGraphs, AllZeroValuesGiveARangeOfOneLabelledInWholeMoney) {
    table({{0, 0}, {0, 0}});
    draw_report_bar_graph(surface_, 100, 1100, 400, 100, "Net Worth", 0);
    std::string r = recording();
    // Eleven value labels from 0 to 1 in steps of 0.1: cut to whole money every one below 1 reads "0".
    std::vector<std::string> zeros = lines_starting(r, "text ");
    int zero_labels = 0;
    for (const std::string& line : zeros)
        if (line.find(" \"0\"") != std::string::npos || line.find(" \"$0\"") != std::string::npos) ++zero_labels;
    EXPECT_EQ(zero_labels, 10) << r;
    EXPECT_NE(r.find("\"$1\""), std::string::npos) << r;
    EXPECT_NE(r.find("\"Net Worth\""), std::string::npos);
}

TEST_F(TableGraphs, NegativeValuesHangBarsBelowALiftedZeroLine) {
    table({{-50}, {-100}});
    draw_report_bar_graph(surface_, 100, 1100, 400, 100, "Debt", 0);
    std::vector<std::string> bars = lines_starting(recording(), "rectangle ");
    ASSERT_EQ(bars.size(), 2u);
    // The zero line sits above the x axis at 1100, so each bar runs from it downwards.
    int zero = 0, bottom = 0, top = 0;
    ASSERT_EQ(std::sscanf(bars[1].c_str(), "rectangle %*d,%d %*d,%d", &top, &bottom), 2) << bars[1];
    zero = top;
    EXPECT_LT(zero, 1100);
    EXPECT_GT(bottom, zero);
}

TEST_F(TableGraphs, OneRowDrawsNoSegment) {
    table({{10, 20}});
    draw_report_line_graph(surface_, 100, 1100, 400, 100, "One", 1);
    std::string r = recording();
    EXPECT_TRUE(lines_starting(r, "polyline").empty());
    EXPECT_NE(r.find("\"Series 1 \""), std::string::npos);
}

TEST_F(TableGraphs, LabelStridesGrowByTwoWhileTheCountHalves) {
    struct Case {
        int r, chars, c, w, expected;
    } cases[] = {
        {40, 3, 10, 500, 5},  // 1200 > 500, 600 > 500, 300 fits: every 5th age
        {10, 3, 10, 500, 1},
        {40, 4, 10, 350, 7},  // calendar years take 4 characters a label
        {40, 3, 10, 0, 13},   // no width: the halving ends at no labels left
    };
    for (const Case& c : cases)
        EXPECT_EQ(table_graph_label_stride(c.r, c.chars, c.c, c.w), c.expected) << c.r << " " << c.w;
}

TEST_F(TableGraphs, TheOneAccountReportDrawsOnlyItsFirstColumn) {
    table({{10, 30}, {20, 40}});
    g_current_report_id = REPORT_ACCOUNT_IN_OUT;
    draw_report_line_graph(surface_, 100, 1100, 400, 100, "Account", 1);
    EXPECT_EQ(lines_starting(recording(), "polyline").size(), 1u);
    clear_recording(surface_);
    draw_report_bar_graph(surface_, 100, 1100, 400, 100, "Account", 0);
    EXPECT_EQ(lines_starting(recording(), "rectangle ").size(), 2u);  // the larger value of each row
}

TEST_F(TableGraphs, NineSeriesLegendBelowLaysOutColumnsOfFourFourAndOne) {
    table({std::vector<float>(9, 5.0f), std::vector<float>(9, 6.0f)});
    draw_report_line_graph(surface_, 300, 1100, 400, 100, "Many", 2);
    std::vector<std::string> boxes = lines_starting(recording(), "rectangle ");
    ASSERT_EQ(boxes.size(), 9u);
    std::vector<int> lefts;
    for (const std::string& b : boxes) {
        int left = 0;
        std::sscanf(b.c_str(), "rectangle %d", &left);
        lefts.push_back(left);
    }
    std::vector<int> counts;
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        if (i == 0 || lefts[i] != lefts[i - 1]) counts.push_back(0);
        ++counts.back();
    }
    EXPECT_EQ(counts, (std::vector<int>{4, 4, 1}));
    // The names were trimmed in the table, as a later reader of it sees them.
    EXPECT_STREQ(g_report_column_names[1], "Series 1");
}

TEST_F(TableGraphs, NoRowsOrNoWidthDrawNothing) {
    table({});
    draw_report_bar_graph(surface_, 100, 1100, 400, 100, "None", 1);
    table({{1}});
    draw_report_line_graph(surface_, 100, 1100, 0, 100, "None", 1);
    EXPECT_TRUE(lines_starting(recording(), "line ").empty());
}

TEST_F(TableGraphs, AReportPageWithGraphsOnDrawsBothAboveItsTable) {
    std::string folder = make_temp_folder();
    copy_text(g_data_folder, folder.c_str());
    ASSERT_TRUE(write_file_text(folder + "rpage1", "Age\tNet Worth\n60\t100.00\n61\t200.00\n62\t300.00\nDooooone"));
    for (int i = 0; i < 4; ++i) g_page_margins_device[i] = 600;
    g_report_font = FontRecord{};
    g_report_graphs_allowed = 1;
    g_preferences.print_graphs = 1;
    ASSERT_TRUE(draw_report_page(surface_, "rpage1", 1, 1));
    std::string r = recording();
    EXPECT_EQ(lines_starting(r, "polyline").size(), 1u);  // the line graph's one series
    EXPECT_GE(lines_starting(r, "rectangle ").size(), 3u);  // a bar a row
    g_report_graphs_allowed = 0;
    g_preferences.print_graphs = 0;
}

}  // namespace
