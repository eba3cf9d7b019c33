// The report table: header titles, rows, the totals row and terminator, the bounds, the line tests.
#include "planner/model/report_table.h"

#include "planner/model/report_ids.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ReportTable : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        g_print_code = 0;
        g_current_report_id = 0;
        g_keep_short_header_cells = 0;
    }
    void TearDown() override {
        g_print_code = 0;
        g_current_report_id = 0;
        g_keep_short_header_cells = 0;
    }
    void write(const char* name, const std::string& text) { ASSERT_TRUE(write_file_text(folder_ + name, text)); }
    static float value(int column, int row) { return g_report_values[column * REPORT_TABLE_ROWS + row]; }
    std::string folder_;
};

TEST_F(ReportTable, LayoutAPageLoadsItsRowsAndStopsAtTheTotals) {
    write("spage1", " Age\tIncoming\tX\tOutgoing\t\n---------------------------\n\n"
                    " 65.0\t  1000.50\t\t   250.00\n 66.0\t  2000.00\t7\t   500.25\n"
                    "-99.0\t  3000.50\t7\t   750.25\nDooone\n 67.0\t1\t1\t1\n");
    ASSERT_EQ(read_report_table("spage1"), 1);
    // The one-character "X" and the empty last title are dropped; each title keeps its separator's blank.
    ASSERT_EQ(g_report_column_count, 3);
    EXPECT_STREQ(g_report_column_names[0], " Age ");
    EXPECT_STREQ(g_report_column_names[1], "Incoming ");
    EXPECT_STREQ(g_report_column_names[2], "Outgoing ");
    EXPECT_EQ(g_report_row_count, 2);
    EXPECT_FLOAT_EQ(value(0, 1), 66.0f);
    EXPECT_FLOAT_EQ(value(1, 0), 1000.50f);
    EXPECT_FLOAT_EQ(value(2, 0), 0.0f);  // two tabs in a row store 0 and keep the order
    EXPECT_FLOAT_EQ(value(3, 1), 500.25f);

    g_keep_short_header_cells = 1;
    g_print_code = REPORT_DETAILED;  // the detailed results load their totals row
    ASSERT_EQ(read_report_table("spage1"), 1);
    EXPECT_EQ(g_report_column_count, 5);
    EXPECT_EQ(g_report_row_count, 3);
    EXPECT_FLOAT_EQ(value(0, 2), -99.0f);
}

TEST_F(ReportTable, MissingFileKeepsTheTableAndEmptyTableHasNoRows) {
    write("rspage1", " Age\tIncoming\n---------------------------\n 65.0\t1.0\n");
    ASSERT_EQ(read_report_table("rspage1"), 1);
    EXPECT_EQ(read_report_table("no such page"), 0);
    EXPECT_EQ(g_report_row_count, 1);
    write("rspage1", " Age\tIncoming\n---------------------------\nDooone");
    ASSERT_EQ(read_report_table("rspage1"), 1);
    EXPECT_EQ(g_report_row_count, 0);
}

TEST_F(ReportTable, CashFlowKeepsTextLabelsAndCompareGroupsKeepsEveryRow) {
    g_print_code = REPORT_CASH_FLOW;
    write("chort.tmp", "\tAge 65\tAge 66\nSalary\t100.00\t200.00\nDooone\n");
    ASSERT_EQ(read_report_table("chort.tmp"), 1);
    EXPECT_EQ(g_report_row_count, 1);
    EXPECT_STREQ(g_report_row_labels[0], "Salary ");
    EXPECT_FLOAT_EQ(value(1, 0), 100.0f);

    g_print_code = REPORT_COMPARE_GROUPS;
    g_current_report_id = REPORT_COMPARE_GROUPS;
    write("spage1", "Year\tBase Line\tGroup 1\n---------------------------\n2026\t1.0\t2.0\n2027\t3.0\t4.0\nDooone\n");
    ASSERT_EQ(read_report_table("spage1"), 1);
    EXPECT_STREQ(g_report_column_names[1], "BaseLine");
    ASSERT_EQ(g_report_row_count, 2);
    EXPECT_FLOAT_EQ(value(0, 0), 2026.0f);
}

TEST_F(ReportTable, BoundsCutTitlesAndDropColumnsAndRowsPastTheTable) {
    std::string header = "Age";
    for (int c = 1; c < 160; ++c) header += "\tColumn " + std::to_string(c);
    header += "\t" + std::string(100, 'T') + "\n";
    std::string row = "65.0";
    for (int c = 1; c < 170; ++c) row += "\t" + std::to_string(c);
    row += "\n";
    std::string text = header;
    for (int r = 0; r < 320; ++r) text += row;
    write("spage1", text);
    ASSERT_EQ(read_report_table("spage1"), 1);
    EXPECT_EQ(g_report_column_count, REPORT_TABLE_COLUMNS);
    EXPECT_EQ(g_report_row_count, REPORT_TABLE_ROWS);
    EXPECT_FLOAT_EQ(value(149, 299), 149.0f);
    EXPECT_EQ(parse_report_row(row.c_str(), REPORT_TABLE_ROWS), 0);

    parse_report_header((std::string(100, 'T') + "\n").c_str());
    EXPECT_EQ(g_report_column_count, 1);
    EXPECT_EQ(std::string(g_report_column_names[0]).size(), static_cast<std::size_t>(REPORT_COLUMN_NAME_SIZE - 1));
}

TEST(PageLines, DataRowsTotalsAndBlanks) {
    struct Case {
        const char* line;
        bool data_row;
        bool totals;
    } cases[] = {
        {" 65.0\t1\n", true, false}, {"2026\t1\n", true, false},  {"0.0\t1\n", false, false},
        {"-99.0\t1\n", true, false}, {"---------\n", false, false}, {"  07", true, false}, {"  0 7", false, false},
        {"\n", false, false},         {"", false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_page_data_row(c.line), c.data_row) << c.line;
    EXPECT_TRUE(is_totals_row("-99.0\t3000.50\n"));
    EXPECT_FALSE(is_totals_row(" 99.0\t-99.0\n"));
    EXPECT_FALSE(is_totals_row("-99.5\t1\n"));
    char text[32] = " a b  c ";
    strip_spaces(text);
    EXPECT_STREQ(text, "abc");
}

}  // namespace
