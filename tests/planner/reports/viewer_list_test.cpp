// The Reports viewer's list: titles, page files, column titles and widths, and the rows as the list shows them.
#include "planner/reports/viewer_list.h"

#include "planner/reports/report_columns_graph.h"
#include "planner/reports/report_viewer.h"

#include "planner/model/run_state.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/display_state.h"
#include "planner/model/list_widths.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/message_box_log.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>

namespace {

class ViewerListTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        g_todays_dollars = 0;
        g_percent_mode = 0;
        g_show_years = 0;
        g_taxes_withheld = 0;
        clear_recorded_boxes();
    }
    void TearDown() override {
        g_todays_dollars = 0;
        g_percent_mode = 0;
        g_show_years = 0;
        clear_recorded_boxes();
    }
    void write(const char* name, const std::string& text) { ASSERT_TRUE(write_file_text(folder_ + name, text)); }
    static std::string row(int r) {
        std::string text;
        for (int j = 0; j < g_report_list_column_count; ++j) text += std::string(j ? "|" : "") + g_viewer_list.cells[r][j];
        return text;
    }
    std::string folder_;
};

TEST_F(ViewerListTest, TitlesWithAndWithoutTheMoneyYear) {
    struct Case {
        std::int32_t report;
        int todays, years, percent;
        const char* title;
    } cases[] = {
        {921, 0, 0, 0, "Results Incoming/Outgoing Summary"},
        {921, 1, 0, 0, "Results Incoming/Outgoing Summary -- Age 30 Dollars"},
        {943, 1, 0, 0, "Cash Flow-- Age 30 Dollars"},
        {943, 1, 1, 0, "Cash Flow -- 1991 Dollars"},
        {926, 1, 1, 0, "Portfolio Rate of Return"},
        {894, 1, 0, 1, "Account Allocations"},
        {895, 0, 0, 0, "Group Allocations by Value"},
    };
    g_scenario_settings.start_age = 30.6f;
    g_birth_year = 1960;
    g_birthday_ahead = 1;
    g_group_word[0] = '\0';
    for (const Case& c : cases) {
        g_todays_dollars = c.todays;
        g_show_years = static_cast<std::int16_t>(c.years);
        g_percent_mode = c.percent;
        char title[160];
        report_viewer_title(c.report, title, sizeof title);
        EXPECT_STREQ(title, c.title) << c.report;
    }
    g_birthday_ahead = 0;
}

TEST_F(ViewerListTest, WidthsFillTheUsableWidthBelowEightColumns) {
    // 7 units a character: Age 35 (the reference "99999"), the others 77 ("999999999.0"), Surplus/Deficit
    // 105; 448 in all, scaled to 600 and the last made 20 narrower.
    DrawSurface* s = make_recording_surface(800, 600, 96);
    FontSpec font{};
    font.width = 7;
    font.height = 14;
    set_font(s, font);
    ViewerList& list = g_viewer_list;
    ASSERT_EQ(parse_viewer_header(921, "Age\tIncoming\tOutgoing\tSurplus/Deficit\tInvestments\tTax-free\n", list), 6);
    EXPECT_STREQ(list.titles[3], "Surplus/Deficit");
    size_viewer_columns(s, 921, 600, list);
    const int expected[6] = {46, 103, 103, 140, 103, 83};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g_report_list_widths[i], expected[i]) << i;
    // Eight columns keep their measured widths.
    parse_viewer_header(921, "Age\ta\tb\tc\td\te\tf\tg\n", list);
    size_viewer_columns(s, 921, 600, list);
    EXPECT_EQ(g_report_list_widths[0], 35);
    EXPECT_EQ(g_report_list_widths[7], 77);
    // A tab before the line feed gives a last column without a title.
    EXPECT_EQ(parse_viewer_header(891, "Age\tNet Worth\t\n", list), 3);
    EXPECT_STREQ(list.titles[2], "");
    free_draw_surface(s);
}

TEST_F(ViewerListTest, RowsFromTheSummaryPageWithTotalsAndTheCopy) {
    g_taxes_withheld = 1;
    write("rspage1", "Age\tIncoming\tOutgoing\n 65.0\t1234.50\t-99.0\n 66.0\t2000.00\t10.00\n"
                     "-99.0\t3234.50\t10.00\n-99.5\t1.00\t2.00\nDooone\n 70.0\t9\t9\n");
    ASSERT_EQ(load_viewer_list(921, nullptr, 600), 1);
    EXPECT_STREQ(g_viewer_list.titles[1], "**Incoming");
    ASSERT_EQ(g_viewer_list.row_count, 4);
    EXPECT_EQ(row(0), " 65.0 |1,234.50|-99.0");
    EXPECT_EQ(row(2), "Totals|3,234.50|10.00");
    EXPECT_EQ(row(3), "-99.5 |1.00|2.00");
    EXPECT_EQ(read_file_text(folder_ + "treport.tmp").substr(0, 20), "Age\tIncoming\tOutgoin");
    g_taxes_withheld = 0;
}

TEST_F(ViewerListTest, ReportRulesForRatesCashFlowAndOneAccountGains) {
    write("rspage4", "Age\tRate\n---\n 65.0\t   7.25\nDooone\n");
    ASSERT_EQ(load_viewer_list(926, nullptr, 600), 1);
    EXPECT_EQ(row(0), " 65.0 |7.25%");
    write("chort.tmp", "Item\tAge 65\tAge 66\n---\n\nIncome\t1\t2\n      Salary\t100.00\t200.00\nDooone\n");
    ASSERT_EQ(load_viewer_list(943, nullptr, 600), 1);
    ASSERT_EQ(g_viewer_list.row_count, 2);
    EXPECT_EQ(row(0), "Income ||");
    EXPECT_EQ(row(1), "      Salary |100.00|200.00");
    // A last line without any separator forms no row.
    write("chort.tmp", "Item\tAge 65\n---\n\n      Salary\t100.00\nIncome");
    ASSERT_EQ(load_viewer_list(943, nullptr, 600), 1);
    EXPECT_EQ(g_viewer_list.row_count, 1);
    write("spage", "Age\tGains\n 65.0\t-999999.0\n-99.0\t-999999.0\nDooone\n");
    ASSERT_EQ(load_viewer_list(925, nullptr, 600), 1);
    EXPECT_EQ(row(0), " 65.0 |-999,999.0");
    EXPECT_EQ(row(1), "Totals| ");
}

// A report without rows (the group report of a scenario with no account in a group) lists none: its end
// marker stands where the first row would and is never shown.
TEST_F(ViewerListTest, AReportWithoutRowsNeverShowsItsEndMarker) {
    struct Case {
        std::int32_t report;
        const char* file;
        const char* text;
    } cases[] = {
        {971, "rpage1", "Age\tIncoming\n---------------------------\n\nDooone\n"},
        {971, "rpage1", "Age\tIncoming\n---------------------------\nDooone\n"},
        {891, "spage1", "Age\tNet Worth\n---------------------------\n\nDooone\n"},
        {921, "rspage1", "Age\tIncoming\nDooone\n"},
        {924, "rspage2", "Age\tGains\n---\nDooone\n"},
    };
    for (const Case& c : cases) {
        write(c.file, c.text);
        ASSERT_EQ(load_viewer_list(c.report, nullptr, 600), 1) << c.report;
        EXPECT_EQ(g_viewer_list.row_count, 0) << c.report << ": " << c.text;
    }
}

// A row far longer than any line buffer (7,000 characters) is one row with its cells in order, never the start
// of another row.
TEST_F(ViewerListTest, ALongRowIsOneRow) {
    std::string row = " 65.0\t1.00";
    while (row.size() < 7000) row += "\t" + std::string(60, '7');
    write("spage1", "Age\tA\tB\n---------------------------\n\n" + row + "\n 66.0\t2.00\t3.00\nDooone\n");
    ASSERT_EQ(load_viewer_list(891, nullptr, 600), 1);
    ASSERT_EQ(g_viewer_list.row_count, 2);
    EXPECT_EQ(std::string(g_viewer_list.cells[0][1]), "1.00");
    EXPECT_EQ(std::string(g_viewer_list.cells[1][0]), " 66.0 ");
    EXPECT_EQ(read_file_text(folder_ + "treport.tmp").find(row), 37u) << "the copy keeps the row whole";
}

// A row cell keeps 78 characters and its blank; a longer one is cut to 78 and keeps its blank.
TEST_F(ViewerListTest, ARowCellHoldsSeventyEightCharactersAndItsBlank) {
    const std::string label(78, 'L');
    write("spage1", "Age\tA\n---------------------------\n\n" + label + "\t1.00\n" + label + "LL\t2.00\nDooone\n");
    ASSERT_EQ(load_viewer_list(891, nullptr, 600), 1);
    ASSERT_EQ(g_viewer_list.row_count, 2);
    EXPECT_EQ(std::string(g_viewer_list.cells[0][0]), label + " ");
    EXPECT_EQ(std::string(g_viewer_list.cells[1][0]), label + " ");
}

// Rows past what the list holds are not read; the copy is the whole page all the same.
TEST_F(ViewerListTest, ReadingStopsAtTheListsRowsAndTheCopyIsWhole) {
    std::string page = "Age\tA\n---\n\n";
    for (int r = 0; r < VIEWER_ROWS + 50; ++r) page += std::to_string(r) + "\t1.00\n";
    page += "Dooone\n";
    write("spage1", page);
    ASSERT_EQ(load_viewer_list(891, nullptr, 600), 1);
    EXPECT_EQ(g_viewer_list.row_count, VIEWER_ROWS);
    EXPECT_EQ(std::string(g_viewer_list.cells[VIEWER_ROWS - 1][0]), std::to_string(VIEWER_ROWS - 1) + " ");
    EXPECT_EQ(read_file_text(folder_ + "treport.tmp"), page);
    EXPECT_TRUE(recorded_boxes().empty());
}

TEST_F(ViewerListTest, ACopyThatCannotBeWrittenIsNamedAndTheReportStillShows) {
    write("spage1", "Age\tA\n---\n\n 65.0\t1.00\nDooone\n");
    std::filesystem::create_directories(folder_ + "treport.tmp/kept");
    ASSERT_EQ(load_viewer_list(891, nullptr, 600), 1);
    EXPECT_EQ(g_viewer_list.row_count, 1);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot write treport.tmp");
    std::filesystem::remove_all(folder_ + "treport.tmp");
}

// The columns come from the header alone; the rows are read from the same page file as it then stands, so a
// page file gone in between leaves the columns without rows, and the group report names its page then.
TEST_F(ViewerListTest, ColumnsFirstThenTheRowsOfTheSamePageFile) {
    struct Case {
        std::int32_t report;
        const char* file;
        const char* page;
        int columns;
        const char* message;  // when the page file is gone before its rows are read
    } cases[] = {
        {891, "spage1", "Age\tNet Worth\tCash\n---\n\n 65.0\t1.00\t2.00\nDooone\n", 3, "Cannot open spage1"},
        {971, "rpage1", "Age\tIncoming\n---\n\n 65.0-I\t1.00\nDooone\n", 2, "Cannot open rpage1"},
        {921, "rspage1", "Age\tIncoming\n 65.0\t1.00\nDooone\n", 2, "Cannot open rspage1"},
    };
    for (const Case& c : cases) {
        write(c.file, c.page);
        ASSERT_EQ(load_viewer_columns(c.report, nullptr, 600), 1) << c.report;
        EXPECT_EQ(g_report_list_column_count, c.columns) << c.report;
        ASSERT_EQ(fill_viewer_rows(c.report), 1) << c.report;
        ASSERT_EQ(g_viewer_list.row_count, 1) << c.report;
        EXPECT_STREQ(g_viewer_list.cells[0][1], "1.00") << c.report;
        EXPECT_TRUE(recorded_boxes().empty()) << c.report;
        std::filesystem::remove(folder_ + c.file);
        EXPECT_EQ(fill_viewer_rows(c.report), 0) << c.report;
        EXPECT_EQ(g_viewer_list.row_count, 0) << c.report;
        EXPECT_EQ(g_report_list_column_count, c.columns) << c.report << ": the columns stay";
        ASSERT_EQ(recorded_boxes().size(), 1u) << c.report;
        EXPECT_EQ(recorded_boxes()[0].text, c.message);
        clear_recorded_boxes();
    }
}

// The load after a size change (or the close box) records the viewer's usable width for the list windows:
// the last one, and the first one while none was recorded; loads in between leave both alone.
TEST_F(ViewerListTest, AFirstLayoutRecordsTheUsableWidths) {
    g_initial_list_width = 0;
    g_viewer_first_layout = 1;
    struct Step {
        int first_layout;  // set before the load
        int usable;
        std::int32_t last, initial;
    } steps[] = {{1, 600, 600, 600}, {0, 700, 600, 600}, {1, 800, 800, 600}, {1, 500, 500, 600}};
    for (const Step& step : steps) {
        if (step.first_layout) g_viewer_first_layout = 1;
        record_viewer_list_width(step.usable);
        EXPECT_EQ(g_list_usable_width, step.last) << step.usable;
        EXPECT_EQ(g_initial_list_width, step.initial) << step.usable;
        EXPECT_EQ(g_viewer_first_layout, 0);
    }
    g_initial_list_width = 0;
    g_viewer_first_layout = 1;
}

TEST_F(ViewerListTest, MissingPageFilesSayWhich) {
    EXPECT_EQ(load_viewer_list(943, nullptr, 600), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot open chort.tmp");
    EXPECT_EQ(recorded_boxes()[0].caption, "FILE OPEN ERROR");
    EXPECT_EQ(load_viewer_list(971, nullptr, 600), 0);
    EXPECT_EQ(recorded_boxes().size(), 1u);
}

}  // namespace

namespace {

TEST_F(ViewerListTest, RowPainterBandsSelectsAndColoursTheNegativeSurplus) {
    write("rspage1", "Age\tIncoming\tOutgoing\tSurplus\n 65.0\t0.4\t1.00\t-5.00\n 66.0\t-0.4\t0\t5.00\nDooone\n");
    ASSERT_EQ(load_viewer_list(921, nullptr, 0), 1);
    for (int i = 0; i < 4; ++i) g_report_list_widths[i] = 50;
    g_graph_colours[14] = rgb(255, 0, 0);
    g_graph_colours[15] = rgb(200, 200, 200);
    DrawSurface* s = make_recording_surface(400, 100, 96);
    paint_viewer_row(s, DrawRect{0, 0, 400, 16}, 0, false, 921, g_report_list_widths);
    std::string text = recording_text(s);
    EXPECT_EQ(text.substr(0, text.find('\n')), "fill 0,0 400,16 #FFFFFF");  // even rows are white
    EXPECT_NE(text.find("\"0.00\""), std::string::npos);                    // 0.4 shows as 0.00
    EXPECT_NE(text.find("text_colour #FF0000\nbox 150,0 198,16 right \"-5.00\""), std::string::npos) << text;
    clear_recording(s);
    paint_viewer_row(s, DrawRect{0, 16, 400, 32}, 1, true, 921, g_report_list_widths);
    text = recording_text(s);
    EXPECT_EQ(text.find("#FF0000"), std::string::npos);  // selected rows are all white on the caption colour
    EXPECT_NE(text.find("text_colour #FFFFFF\nbox 150,16 198,32 right \"5.00\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"0.00\""), std::string::npos);  // -0.4
    // A divider dragged: column 1 is 130 wide, so the surplus column starts at 50 + 130 + 50 = 230.
    const std::int32_t dragged[] = {50, 130, 50, 50};
    clear_recording(s);
    paint_viewer_row(s, DrawRect{0, 16, 400, 32}, 1, false, 921, dragged);
    text = recording_text(s);
    EXPECT_NE(text.find("box 230,16 278,32 right \"5.00\""), std::string::npos) << text;
    EXPECT_NE(text.find("line 230,16 230,32"), std::string::npos) << text;
    free_draw_surface(s);
}

TEST_F(ViewerListTest, RightClicksOpenTheDrillDownOfTheSummaryColumns) {
    struct Case {
        std::int32_t report;
        int column;
        int category;
        const char* caption;
    } cases[] = {
        {891, 2, 7, "Investment Accounts Age 65"},
        {892, 3, 8, "Taxable Income Age 65"},
        {893, 5, 9, "Taxes Paid Age 65"},
        {893, 7, 0, nullptr},
        {921, 2, 0, nullptr},
    };
    for (const Case& c : cases) {
        g_drill_category = 0;
        int opens = viewer_drill_target(c.report, c.column, " 65.0 ");
        EXPECT_EQ(opens, c.caption ? 1 : 0) << c.report << " " << c.column;
        if (!c.caption) continue;
        EXPECT_EQ(g_drill_category, c.category);
        EXPECT_EQ(g_drill_column, c.column);
        EXPECT_EQ(g_drill_year, 65);
        EXPECT_STREQ(g_drill_caption, c.caption);
    }
    g_show_years = 1;
    ASSERT_EQ(viewer_drill_target(892, 2, "2026"), 1);
    EXPECT_STREQ(g_drill_caption, "Deposit Income Year 2026");
}

TEST_F(ViewerListTest, RightClicksOnAccountAndAllocationColumns) {
    KeptGlobals kept;
    kept.keep(g_account_count);
    kept.keep(g_accounts);
    kept.keep(g_events);
    kept.keep(g_asset_class_names);
    // No slot holds a line of credit until the last case puts one in slot 0.
    for (EventRecord& e : g_events) e.kind = EVENT_FREE;
    g_account_count = 2;
    copy_text(g_accounts[0].name, "Savings");
    copy_text(g_accounts[1].name, "Bonds");
    g_accounts[1].account_id = 77;
    copy_text(g_report_account_name, "Bonds");
    copy_text(g_asset_class_names[3], "Cash");
    g_allocation_column_count = 2;
    g_allocation_column_index[2] = 3;
    g_in_out_by_groups = 0;
    g_events[0].kind = 0;
    struct Case {
        std::int32_t report;
        int column;
        const char* cell;
        int category;
        const char* caption;
        int outgoing;
    } cases[] = {
        {928, 3, " 65.00 ", 14, "Age 65  Transfers In -- Bonds", -1},
        {928, 6, " 65.00 ", 0, nullptr, -1},
        {917, 2, " 65.0 ", 10, "Cash Allocations Age 65", -1},
        {917, 3, " 65.0 ", 0, nullptr, -1},
        {899, 2, " 65.0-I ", 12, "Account Bonds Incoming Age 65", 0},
        {899, 1, " 65.0-O ", 11, "Account Savings Outgoing Age 65", 1},
        {899, 3, " 65.0-O ", 0, nullptr, 1},    // past the accounts, and no line of credit
        {899, 0, " 65.0-I ", 0, nullptr, 0},    // the row's kind is kept whatever opens
    };
    for (const Case& c : cases) {
        g_drill_category = 0;
        g_drill_column = -1;
        g_drill_outgoing_row = -1;
        copy_text(g_viewer_click_text, c.cell);
        // The click text is the clicked cell itself, as the viewer passes it.
        EXPECT_EQ(viewer_drill_target(c.report, c.column, g_viewer_click_text), c.caption ? 1 : 0) << c.report << " " << c.column;
        EXPECT_STREQ(g_viewer_click_text, "Age 65");
        EXPECT_EQ(g_drill_column, c.column) << "every right click keeps its column";
        EXPECT_EQ(g_drill_outgoing_row, c.outgoing) << c.report << " " << c.column;
        if (!c.caption) continue;
        EXPECT_EQ(g_drill_category, c.category);
        EXPECT_EQ(g_drill_year, 65);
        EXPECT_STREQ(g_drill_caption, c.caption);
    }
    ASSERT_EQ(viewer_drill_target(928, 2, " 65.00 "), 1);
    EXPECT_EQ(g_drill_account_id, 77);
    // With a line of credit the column after the accounts is its own.
    g_events[0].kind = EVENT_LOAN;
    g_events[0].subtype = LOAN_REVERSE_MORTGAGE;
    ASSERT_EQ(viewer_drill_target(899, 3, " 65.0-I "), 1);
    EXPECT_STREQ(g_drill_caption, "Account Line of Credit Incoming Age 65");
    g_allocation_column_count = 0;
    g_drill_account_id = -1;
    g_report_account_name[0] = '\0';
}

}  // namespace

namespace {

// Heading clicks choose the columns to graph: a click one alone (again on the only one changes nothing), a
// Ctrl+click adds or takes away one, the label column is none, and a thirteenth is refused with a message.
TEST_F(ViewerListTest, HeadingClicksChooseAtMostTwelveColumns) {
    std::string header = "Age";
    for (int i = 1; i <= 14; ++i) header += "\tC" + std::to_string(i);
    ASSERT_EQ(parse_viewer_header(891, (header + "\n").c_str(), g_viewer_list), 15);
    clear_viewer_column_choice();
    EXPECT_EQ(choose_viewer_column(0, 0), 0);
    EXPECT_EQ(choose_viewer_column(15, 1), 0);
    EXPECT_EQ(choose_viewer_column(4, 0), 1);
    EXPECT_EQ(choose_viewer_column(4, 0), 0);
    EXPECT_EQ(choose_viewer_column(5, 0), 1);
    EXPECT_EQ(viewer_column_chosen(4), 0);
    EXPECT_EQ(choose_viewer_column(5, 1), 1);
    EXPECT_EQ(viewer_chosen_column_count(), 0);
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(choose_viewer_column(c, 1), 1) << c;
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_EQ(choose_viewer_column(13, 1), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "At most 12 columns can be graphed at once.");
    EXPECT_EQ(viewer_chosen_column_count(), 12);
    EXPECT_EQ(viewer_column_chosen(13), 0);
    clear_viewer_column_choice();
}

}  // namespace
