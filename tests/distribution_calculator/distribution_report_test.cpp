// The calculator's printed report on the headless print service: pages by the length of the schedule, the
// information block and table head on each page, and the files it refuses.
#include "distribution_calculator/distribution_report.h"
#include "distribution_calculator/withdrawal_schedule.h"
#include "plotters/graph_file.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/printing_log.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::unique_ptr<WithdrawalSchedule> ages(int from, int to) {
    auto s = std::make_unique<WithdrawalSchedule>();
    for (int a = from; a <= to; ++a) {
        s->age[s->year_count] = static_cast<float>(a);
        s->balance[s->year_count] = 1000.0f * static_cast<float>(to - a) - 500.0f;
        s->withdrawal[s->year_count] = 250.5f;
        ++s->year_count;
    }
    return s;
}

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class DistributionReport : public ::testing::Test {
protected:
    void SetUp() override {
        set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600});
        clear_printed_documents();
    }
    void TearDown() override {
        remove_headless_default_printer();
        clear_printed_documents();
        std::filesystem::remove(path);
    }
    std::string path = (std::filesystem::path(make_temp_folder()) / "nestward-report-rule72t.dat").string();
    CalculatorInputs inputs = default_calculator_inputs();
};

}  // namespace

TEST_F(DistributionReport, RowsRunOnOverPagesWithTheHeadRepeated) {
    struct Case {
        int from, to;
        std::vector<int> rows_per_page;
    };
    const Case cases[] = {{50, 59, {10}}, {45, 85, {33, 8}}, {10, 115, {33, 61, 12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        clear_printed_documents();
        ASSERT_EQ(print_rule72t_report(path.c_str(), *ages(c.from, c.to), inputs, DEFAULT_GRAPH_COLOURS),
                  ReportOutcome::printed);
        ASSERT_EQ(printed_documents().size(), 1u);
        const PrintedDocument& doc = printed_documents()[0];
        EXPECT_EQ(doc.name, "Printing Schedule");
        ASSERT_EQ(doc.pages.size(), c.rows_per_page.size());
        for (std::size_t p = 0; p < doc.pages.size(); ++p) {
            const std::string& page = doc.pages[p];
            EXPECT_NE(page.find("\"Page " + std::to_string(p + 1) + "\""), std::string::npos);
            EXPECT_EQ(count_of(page, "Distribution Information"), 1);
            EXPECT_EQ(count_of(page, "\" Account Balance \""), 1);
            // A row is its age "%3d" and two money cells; the graphs only on page 1.
            EXPECT_EQ(count_of(page, "$250.50\""), c.rows_per_page[p]);
            EXPECT_EQ(count_of(page, "\"Distributions\""), p == 0 ? 1 : 0);
        }
    }
    EXPECT_NE(printed_documents()[0].pages.back().find("\" $-500.00\""), std::string::npos)
        << "a negative balance: sign, minus, amount";
    const std::string first = printed_documents()[0].pages[0];
    EXPECT_NE(first.find("Age:              50"), std::string::npos);
    EXPECT_NE(first.find("Rate:              4.500%"), std::string::npos);
    EXPECT_NE(first.find("Initial Account Balance:  $400,000.00"), std::string::npos);
}

TEST_F(DistributionReport, NoPrinterOrAFileItCannotUsePrintsNothing) {
    remove_headless_default_printer();
    EXPECT_EQ(print_rule72t_report(path.c_str(), *ages(50, 59), inputs, DEFAULT_GRAPH_COLOURS),
              ReportOutcome::no_printer);
    set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600});
    EXPECT_EQ(print_rule72t_report("/no-such-folder/rule72t.dat", *ages(50, 59), inputs, DEFAULT_GRAPH_COLOURS),
              ReportOutcome::file_error);
    EXPECT_TRUE(printed_documents().empty());
}

TEST_F(DistributionReport, TheReaderStopsAtItsLimitsAndRefusesNonFiniteCells) {
    DrawSurface* s = make_recording_surface(100, 100, 96);
    auto table = std::make_unique<PrintTable>();
    {
        std::ofstream f(path);
        f << "A\tB\n";
        for (int i = 0; i < 200; ++i) f << i << "\t1.5\n";
    }
    ASSERT_EQ(read_distribution_table_file(path.c_str(), s, table.get()), 1);
    EXPECT_EQ(table->row_count, PRINT_TABLE_ROWS);
    EXPECT_EQ(table->column_count, 2);
    {
        std::ofstream f(path);
        f << "A\tB\n1\tinf\n";
    }
    EXPECT_EQ(read_distribution_table_file(path.c_str(), s, table.get()), 0);
    {
        std::ofstream f(path);
        f << std::string(40, 'x');
        for (int j = 0; j < 40; ++j) f << "\tcolumn" << j;
        f << "\n1\t2\n";
    }
    ASSERT_EQ(read_distribution_table_file(path.c_str(), s, table.get()), 1);
    EXPECT_EQ(table->column_count, PRINT_TABLE_COLUMNS);
    EXPECT_EQ(std::string(table->column_names[0]), std::string(29, 'x'));
    free_draw_surface(s);
}
