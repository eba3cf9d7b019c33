// The drill-down's lines: which offered lines are kept, how they read, heading removal and the printed list.
#include "planner/reports/drill_lines.h"

#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/reports/drill_print.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/reports/text_padding.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/working_options.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/printing_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DrillLines : public ::testing::Test {
protected:
    void SetUp() override {
        clear_drill_lines();
        g_drill_active = 1;
        g_drill_category = DRILL_OUTGOING;
        g_drill_column = 5;
        g_drill_year = 65;
        g_drill_total = 0.0f;
        g_drill_from_results = 0;
        g_show_years = 0;
        g_percent_mode = 0;
        g_todays_dollars = 0;
        g_quiet = 0;
        g_birth_year = 1960;
        g_birthday_ahead = 0;
    }
    void TearDown() override {
        g_drill_active = 0;
        g_show_years = 0;
        g_percent_mode = 0;
        g_todays_dollars = 0;
        clear_drill_lines();
    }
    static std::vector<std::string> lines() { return {g_drill_lines, g_drill_lines + g_drill_line_count}; }
};

TEST_F(DrillLines, AmountLinesOfTheDrilledCellAndYearOnly) {
    add_drill_down_line(9, 5, 1234.5f, 65.5f, "Pension", "(Deposit Tax)", 0, DRILL_AMOUNT);
    add_drill_down_line(9, 4, 10.0f, 65.0f, "Other column", " ", 0, DRILL_AMOUNT);
    add_drill_down_line(8, 5, 10.0f, 65.0f, "Other category", " ", 0, DRILL_AMOUNT);
    add_drill_down_line(9, 5, 10.0f, 66.0f, "Other year", " ", 0, DRILL_AMOUNT);
    add_drill_down_line(9, 5, 0.0f, 65.0f, "Zero dropped", " ", 0, DRILL_AMOUNT);
    add_drill_down_line(9, 5, -250.0f, 65.0f, "Zero mode 1", " ", 1, DRILL_AMOUNT);
    add_drill_down_line(9, 5, 0.0f, 65.0f, "Zero kept", " ", 1, DRILL_AMOUNT);
    add_drill_down_line(9, 5, -5.0f, 65.0f, "As it is", " ", 2, DRILL_DETAIL);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Pension (Deposit Tax)\t      $1,234.50",
                           "Zero mode 1  \t        $250.00",
                           "Zero kept  \t          $0.00",
                           "  As it is  \t         $-5.00",
                       }));
    g_drill_active = 0;
    add_drill_down_line(9, 5, 1.0f, 65.0f, "Idle", " ", 0, DRILL_AMOUNT);
    g_drill_active = 1;
    g_quiet = 1;
    add_drill_down_line(9, 5, 1.0f, 65.0f, "Quiet", " ", 0, DRILL_AMOUNT);
    g_quiet = 0;
    EXPECT_EQ(g_drill_line_count, 4);
}

TEST_F(DrillLines, PercentAmountsCarryARealPercentSign) {
    g_percent_mode = 1;
    add_drill_down_line(9, 5, 0.125f, 65.0f, "Share", " ", 0, DRILL_AMOUNT);
    ASSERT_EQ(g_drill_line_count, 1);
    EXPECT_EQ(lines()[0], "Share  \t         12.50%");
    char amount[64];
    format_drill_amount(0.125f, 65.0f, amount, sizeof amount);
    EXPECT_EQ(std::string(amount), "         12.50%");
    EXPECT_EQ(std::string(amount).size(), 15u);
}

TEST_F(DrillLines, TodaysDollarsDeflateTheShownAmountNotTheTotal) {
    // Start age 63, 10% inflation at 63 and 64: 1210 at 65 is 1000 of start-age money.
    g_scenario_settings.start_age = 63.0f;
    g_inflation_by_age[63] = 10.0f;
    g_inflation_by_age[64] = 10.0f;
    g_todays_dollars = 1;
    g_drill_category = DRILL_ONE_ACCOUNT_OUTGOING;
    g_drill_column = 4;
    add_drill_down_line(15, 4, 1210.0f, 65.0f, "Rent", " ", 0, DRILL_AMOUNT);
    add_drill_down_line(11, 4, g_drill_total, 65.0f, "Total", " ", 0, DRILL_TOTAL);
    EXPECT_FLOAT_EQ(g_drill_total, 1210.0f);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Rent  \t      $1,000.00", "Total  \t      $1,000.00"}));
    g_inflation_by_age[63] = 0.0f;
    g_inflation_by_age[64] = 0.0f;
}

TEST_F(DrillLines, TotalsOnlyForTheDrilledCell) {
    // The year end offers the Taxable, Non-taxable and Taxes totals; drilling Taxes keeps only its own.
    add_drill_down_line(8, 3, 100.0f, 65.0f, "Total", " ", 0, DRILL_TOTAL);
    add_drill_down_line(8, 4, 200.0f, 65.0f, "Total", " ", 0, DRILL_TOTAL);
    add_drill_down_line(9, 5, 300.0f, 65.0f, "Total", " ", 0, DRILL_TOTAL);
    add_drill_down_line(9, 5, 300.0f, 66.0f, "Total", " ", 0, DRILL_TOTAL);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Total  \t        $300.00"}));
}

TEST_F(DrillLines, HeadingsAndNotesFollowTheYearTestOfTheirKind) {
    struct Case {
        int show_years, from_results, drill_year;
        float age;
        bool kept;
    } cases[] = {
        {0, 0, 65, 65.9f, true},   {0, 0, 65, 66.0f, false}, {1, 0, 2025, 65.0f, true},
        {1, 0, 65, 65.0f, false},  {1, 1, 65, 65.0f, true},  {1, 1, 2025, 65.0f, false},
    };
    for (const Case& c : cases) {
        clear_drill_lines();
        g_show_years = static_cast<std::int16_t>(c.show_years);
        g_drill_from_results = c.from_results;
        g_drill_year = c.drill_year;
        add_drill_down_line(0, 0, 0.0f, c.age, "Withdrawals", "From:", 0, DRILL_HEADING);
        add_drill_down_line(0, 0, 0.0f, c.age, " ", "_____", 0, DRILL_NOTE);
        EXPECT_EQ(g_drill_line_count, c.kept ? 2 : 0) << c.show_years << c.from_results << c.drill_year;
    }
    clear_drill_lines();
    g_show_years = 0;
    g_drill_year = 65;
    add_drill_down_line(0, 0, 0.0f, 65.0f, "Withdrawals", "From:", 0, DRILL_HEADING);
    add_drill_down_line(0, 0, 0.0f, 65.0f, " ", "_____", 0, DRILL_NOTE);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Withdrawals From:\t ", "   \t_____"}));
    // Amount lines accept the whole age as well as the calendar year while years are shown: 65 + 1960.
    clear_drill_lines();
    g_drill_from_results = 0;
    g_show_years = 1;
    g_birthday_ahead = 1;
    g_drill_year = 2026;
    add_drill_down_line(9, 5, 1.0f, 65.0f, "Year", " ", 0, DRILL_AMOUNT);
    g_drill_year = 65;
    add_drill_down_line(9, 5, 1.0f, 65.0f, "Age", " ", 0, DRILL_AMOUNT);
    EXPECT_EQ(g_drill_line_count, 2);
}

TEST_F(DrillLines, AccountAmountsAddToTheRunningTotal) {
    g_drill_category = DRILL_ACCOUNT_INCOMING;
    g_drill_column = 3;
    add_drill_down_line(12, 3, 40.0f, 65.0f, "A", " ", 0, DRILL_AMOUNT);
    add_drill_down_line(12, 3, 2.5f, 65.0f, "B", " ", 0, DRILL_AMOUNT);
    add_drill_down_line(12, 3, 99.0f, 64.0f, "Other year", " ", 0, DRILL_AMOUNT);
    add_drill_down_line(12, 2, 99.0f, 65.0f, "Other column", " ", 0, DRILL_AMOUNT);
    EXPECT_FLOAT_EQ(g_drill_total, 42.5f);
    // The year end offers the total under the outgoing category; the account categories count as one.
    add_drill_down_line(11, 3, g_drill_total, 65.0f, "Total", " ", 0, DRILL_TOTAL);
    EXPECT_EQ(lines().back(), "Total  \t         $42.50");
}

TEST_F(DrillLines, EmptyHeadingsGoInThreePasses) {
    auto run = [](int headings, bool detail) {
        clear_drill_lines();
        append_drill_line("Amount line \t $1.00");
        for (int i = 0; i < headings; ++i) append_drill_line(("Heading" + std::to_string(i) + " From:\t ").c_str());
        if (detail) append_drill_line("  Detail \t $2.00");
        append_drill_line("   \t_______________ ");
        remove_empty_drill_headings();
        return g_drill_line_count - 2 - (detail ? 1 : 0);
    };
    EXPECT_EQ(run(1, false), 0);
    EXPECT_EQ(run(7, false), 0);
    EXPECT_EQ(run(8, false), 1);
    EXPECT_EQ(run(1, true), 1);  // a heading over an indented detail stays
    // A heading followed by a line whose first two characters are not blank goes; a last heading stays.
    clear_drill_lines();
    append_drill_line("Taxes From:\t ");
    append_drill_line("Pension  \t $1.00");
    append_drill_line("Fees From:\t ");
    remove_empty_drill_headings();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Pension  \t $1.00", "Fees From:\t "}));
}

TEST(TextPadding, PadsAndCuts) {
    char text[80] = "12.50%";
    pad_left_to_width(text, sizeof text, 15, ' ');
    EXPECT_EQ(std::string(text), "         12.50%");
    pad_left_to_width(text, sizeof text, 4, '*');
    EXPECT_EQ(std::string(text), "         12.50%");
    char name[80] = "Rent";
    pad_left_char(name, sizeof name, 2, ' ');
    EXPECT_EQ(std::string(name), "  Rent");
    pad_right_char(name, sizeof name, 8, '.');
    EXPECT_EQ(std::string(name), "  Rent..");
    pad_right_char(name, sizeof name, 70, '.');
    EXPECT_EQ(std::string(name).size(), PADDED_TEXT_LIMIT);
    char tiny[5] = "ab";
    pad_left_char(tiny, sizeof tiny, 10, '0');
    EXPECT_EQ(std::string(tiny), "0000");
}

class DrillPrint : public ::testing::Test {
protected:
    void SetUp() override {
        clear_printed_documents();
        clear_recorded_boxes();
        cancel_headless_print_at_page(0);
        g_page_margins[0] = 1000;
        g_page_margins[1] = 1000;
        g_page_margins[2] = 500;
        g_page_margins[3] = 1000;
        g_current_report_id = 0;
    }
    void TearDown() override {
        remove_headless_default_printer();
        clear_printed_documents();
        clear_recorded_boxes();
    }
};

TEST_F(DrillPrint, FortySevenLinesMakeTwoPagesAndTheSecondSaysPage2) {
    set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600});
    static char list[47][120];
    for (int i = 0; i < 47; ++i) std::snprintf(list[i], sizeof list[i], "Line %d \t $%d.00", i, i);
    std::snprintf(list[10], sizeof list[10], "   \t_______________ ");
    EXPECT_EQ(print_list_box(list, 47, "Taxes -- Age 65"), 2);
    ASSERT_EQ(printed_documents().size(), 1u);
    const PrintedDocument& doc = printed_documents()[0];
    EXPECT_EQ(doc.name, "Taxes -- Age 65");
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_NE(doc.pages[1].find("\"Page 2\""), std::string::npos);
    EXPECT_NE(doc.pages[0].find("\"Page 1\""), std::string::npos);
    EXPECT_NE(doc.pages[1].find("Line 46"), std::string::npos);
    EXPECT_EQ(doc.pages[1].find("Line 45"), std::string::npos);
    // The separator is a 3-unit rule across the amount column from the page's middle, 2550.
    EXPECT_NE(doc.pages[0].find("pen solid 3 #000000"), std::string::npos);
    EXPECT_NE(doc.pages[0].find("line 2550,"), std::string::npos);
}

TEST_F(DrillPrint, ShortPagesBreakBeforeTheBottomMargin) {
    // A page little longer than its margins of 1 inch leaves room for far fewer than 46 lines of 16 units.
    set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 1500});
    static char list[46][120];
    for (int i = 0; i < 46; ++i) std::snprintf(list[i], sizeof list[i], "Line %d \t $1.00", i);
    int pages = print_list_box(list, 46, "Short");
    EXPECT_GT(pages, 1);
    ASSERT_EQ(printed_documents().size(), 1u);
    EXPECT_EQ(static_cast<int>(printed_documents()[0].pages.size()), pages);
}

TEST_F(DrillPrint, NoDefaultPrinterSaysSo) {
    remove_headless_default_printer();
    static char list[1][120] = {"Line \t $1.00"};
    EXPECT_EQ(print_list_box(list, 1, "None"), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Default Printer Not Assigned");
    EXPECT_TRUE(printed_documents().empty());
}

}  // namespace
