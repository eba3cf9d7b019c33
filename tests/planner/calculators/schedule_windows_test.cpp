// The two yearly schedule windows' portable side: the column widths across resizes, the rows each list shows,
// the print files behind them, the buttons, and how a row is painted.
#include "planner/calculators/schedule_window_steps.h"

#include "planner/calculators/refinance_edit.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "tests/loan_test_support.h"
#include "tests/run_test_support.h"
#include "planner/reports/print_layout.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "platform/headless/printing_log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

WindowHandle const WINDOW = reinterpret_cast<WindowHandle>(0x6107);

// 200,000 bought at 40 with nothing down, 8 % over 30 years, 3 % appreciation: the event being edited.
void edit_mortgage() {
    int slot = add_test_event(EVENT_MORTGAGE, 40, 0, 200000, "Home");
    make_usual_mortgage(g_events[slot]);
    g_saved_event_count = g_event_count;
    g_event_count = slot;
}

class ScheduleWindows : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = start_run_test();
        g_scenario_settings.start_age = 40.0f;
        g_show_years = 0;
        clear_recorded_boxes();
        clear_recorded_launches();
    }
    void TearDown() override {
        g_event_count = g_saved_event_count;
        g_show_years = 0;
    }
    std::string folder_;
};

std::string cells_of(const ScheduleCells& rows, int row) {
    std::string line;
    for (int c = 0; c < SCHEDULE_COLUMNS; ++c) line += std::string(c ? "|" : "") + rows.cells[row][c];
    return line;
}

}  // namespace

// The widths follow the first layout; a wider window spreads them anew, a narrower one keeps them, and a
// closed window starts over.
TEST(ScheduleListWidths, FollowTheFirstLayoutAndGrowOnly) {
    ScheduleList& list = g_refinance_schedule_list;
    schedule_list_closed(list);
    lay_out_schedule_list(list, 520);   // usable 500: the shares themselves
    const int32_t at_500[] = {30, 70, 70, 80, 83, 68, 68, 65, 80, 75};
    for (int c = 0; c < SCHEDULE_COLUMNS; ++c) EXPECT_EQ(list.widths[c], at_500[c]) << c;
    EXPECT_EQ(g_initial_list_width, 500);
    struct Case {
        int client_width;
        int32_t first_width;
    } const resizes[] = {{420, 30}, {1020, 60}, {520, 60}};
    for (const Case& c : resizes) {
        schedule_list_resized(list, c.client_width);
        lay_out_schedule_list(list, c.client_width);
        EXPECT_EQ(list.widths[0], c.first_width) << c.client_width;
    }
    schedule_list_closed(list);
    EXPECT_EQ(g_initial_list_width, 0);
    lay_out_schedule_list(g_mortgage_schedule_list, 1020);
    const int32_t mortgage[] = {52, 123, 123, 136, 136, 136, 136, 136, 136, 144};
    for (int c = 0; c < SCHEDULE_COLUMNS; ++c) EXPECT_EQ(g_mortgage_schedule_list.widths[c], mortgage[c]) << c;
    schedule_list_closed(g_mortgage_schedule_list);
}

// The Reports viewer records its own width in the shared first-layout width and may leave it set (closed by
// OK): a schedule window opened afterwards lays out and grows from its own first width all the same.
TEST(ScheduleListWidths, AWidthLeftByAnotherListWindowIsNotTheirs) {
    ScheduleList& list = g_refinance_schedule_list;
    schedule_list_closed(list);
    g_initial_list_width = 900;
    schedule_list_opened(list);
    lay_out_schedule_list(list, 520);
    EXPECT_EQ(g_initial_list_width, 500);
    EXPECT_EQ(list.widths[0], 30);
    // 600 usable: 30 of 500 shares is 36 pixels.
    schedule_list_resized(list, 620);
    lay_out_schedule_list(list, 620);
    EXPECT_EQ(list.widths[0], 36);
    schedule_list_closed(list);
}

TEST_F(ScheduleWindows, MortgageRowsFileAndPrint) {
    edit_mortgage();
    EventRecord before = g_events[g_event_count];
    MOSCHEDULE_STEPS.init(WINDOW);
    const ScheduleCells& rows = *g_mortgage_schedule_list.rows;
    ASSERT_EQ(rows.row_count, 30);
    // Twelve payments of 1,467.53 are 17,610.36; the single-precision sum of the two parts shows 17,610.35.
    EXPECT_EQ(cells_of(rows, 0),
              "40|1,670.73|15,939.62|1,670.73|15,939.62|17,610.35|1,670.73|7,670.73|206,000.00|198,329.27");
    EXPECT_STREQ(rows.cells[29][0], "69");
    EXPECT_EQ(std::memcmp(&before, &g_events[g_event_count], sizeof before), 0) << "the event is not changed";
    std::string file = data_file_text(folder_, "psched.tmp");
    EXPECT_NE(file.find("\n 40\t       1670.73\t"), std::string::npos) << file.substr(0, 200);

    EXPECT_EQ(MOSCHEDULE_STEPS.command(WINDOW, MOSCHEDULE_PRINT, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    // Print turns psched.tmp into printer pages titled with the mortgage's name and asks the print dialog for them.
    char title[120];
    page_title(g_print_code, title, sizeof title);
    EXPECT_STREQ(title, "Home-Mortgage Schedule");
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_FALSE(data_file_text(folder_, "rpage1").empty());
    ASSERT_FALSE(recorded_print_dialogs().empty());
    EXPECT_EQ(g_print_code, 12);
    clear_print_dialogs();
    EXPECT_EQ(MOSCHEDULE_STEPS.command(WINDOW, DIALOG_OK, CONTROL_CLICKED), DIALOG_OK);

    // A payoff age of 50 ends the rows at 49; an event that fails a check leaves the header and the end line.
    g_events[g_event_count].end_age = 50.0f;
    MOSCHEDULE_STEPS.init(WINDOW);
    ASSERT_EQ(rows.row_count, 10);
    EXPECT_STREQ(rows.cells[9][0], "49");
    g_events[g_event_count].term_years = 0;
    MOSCHEDULE_STEPS.init(WINDOW);
    EXPECT_EQ(rows.row_count, 0);
    EXPECT_EQ(data_file_text(folder_, "psched.tmp"),
              "Age\tPrincipal\tInterest\tTotal Principal\tTotal Interest\tTotal Payment\tEquity\tInflated Equity\t"
              "Property Value\tProperty Liability\t\nDooone");
}

TEST_F(ScheduleWindows, MortgageTooLargeToShowSaysSoAndPrintsNoRow) {
    edit_mortgage();
    g_events[g_event_count].appreciation_rate = 1000.0f;
    g_events[g_event_count].term_years = 50;
    MOSCHEDULE_STEPS.init(WINDOW);
    EXPECT_EQ(g_mortgage_schedule_list.rows->row_count, 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Calculation Error!");
    EXPECT_EQ(recorded_boxes()[0].text, "The result is too large to show. Please check your entries.");
    EXPECT_EQ(last_line_of(data_file_text(folder_, "psched.tmp")), "Dooone");
    EXPECT_EQ(data_file_text(folder_, "psched.tmp").find("inf"), std::string::npos);
}

TEST_F(ScheduleWindows, MortgageFileThatCannotBeWrittenShowsItsMessageAndNoRows) {
    edit_mortgage();
    copy_text(g_data_folder, (folder_ + "missing/folder/").c_str());
    MOSCHEDULE_STEPS.init(WINDOW);
    EXPECT_EQ(g_mortgage_schedule_list.rows->row_count, 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot open temporary print file - psched.tmp");
    EXPECT_EQ(recorded_boxes()[0].caption, "FILE OPEN ERROR");
}

// The starting pair at 45 and thirty yearly pairs 46 to 75; the old loan ends at 70, so "71 O" pays nothing.
TEST_F(ScheduleWindows, RefinanceRowsEscapeAndPrint) {
    g_refinance_detail_entries = usual_refinance_entries();
    RASCHEDULE_STEPS.init(WINDOW);
    const ScheduleCells& rows = *g_refinance_schedule_list.rows;
    ASSERT_EQ(rows.row_count, 62);
    EXPECT_STREQ(rows.cells[0][0], " 45 O");
    EXPECT_STREQ(rows.cells[61][0], " 75 R");
    EXPECT_STREQ(rows.cells[52][0], " 71 O");
    EXPECT_STREQ(rows.cells[52][6], "0.00") << "no interest after the payoff";
    // Print turns refprt.tmp into printer pages and asks the print dialog for them.
    EXPECT_EQ(RASCHEDULE_STEPS.command(WINDOW, RASCHEDULE_PRINT, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_TRUE(recorded_boxes().empty());
    ASSERT_FALSE(recorded_print_dialogs().empty());
    EXPECT_EQ(g_print_code, 14);
    clear_print_dialogs();

    // Esc hands the graph file to the plotter and keeps the window open.
    EXPECT_EQ(RASCHEDULE_STEPS.command(WINDOW, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    ASSERT_EQ(recorded_launches().size(), 1u);
    EXPECT_NE(recorded_launches()[0].command_line.find("kqref.exe\" \"" + folder_ + "ref.tmp\" Dollars"),
              std::string::npos)
        << recorded_launches()[0].command_line;
    // Printed after Esc, the table still has the rows the window shows.
    RASCHEDULE_STEPS.command(WINDOW, RASCHEDULE_PRINT, CONTROL_CLICKED);
    clear_print_dialogs();
    EXPECT_NE(data_file_text(folder_, "refprt.tmp").find("\n 75 R\t"), std::string::npos);
    std::string page = data_file_text(folder_, "rpage1");
    EXPECT_NE(page.find("45.00 O"), std::string::npos) << page;
    // Without a graph file nothing starts.
    clear_recorded_launches();
    copy_text(g_data_folder, (folder_ + "missing/folder/").c_str());
    clear_recorded_boxes();
    RASCHEDULE_STEPS.command(WINDOW, DIALOG_CANCEL, CONTROL_CLICKED);
    EXPECT_TRUE(recorded_launches().empty());
    EXPECT_EQ(RASCHEDULE_STEPS.command(WINDOW, DIALOG_OK, CONTROL_CLICKED), DIALOG_OK);

    g_show_years = 1;
    copy_text(g_data_folder, folder_.c_str());
    DETAILS_STEPS.init(WINDOW);
    EXPECT_EQ(std::strlen(rows.cells[0][0]), 6u) << "a four-digit year and its side: " << rows.cells[0][0];
    EXPECT_STREQ(refinance_schedule_column_title(0), "Year");
}

// Column 0 left one pixel inside its cell, the others right two pixels inside; odd rows banded, the selected
// row white on the selection colour; a grid line at every cell's left edge.
TEST(ScheduleRowPicture, AlignmentBandingAndSelection) {
    char cells[SCHEDULE_COLUMNS][SCHEDULE_CELL_SIZE] = {"40", "1,670.73"};
    int32_t widths[SCHEDULE_COLUMNS];
    for (int32_t& w : widths) w = 50;
    const ScheduleRowLook plain{0, rgb(230, 230, 255), rgb(0, 0, 128), rgb(200, 200, 255)};
    struct Case {
        int row;
        int selected;
        const char* fill;
        const char* colour;
    } const cases[] = {
        {0, 0, "fill 0,20 500,38 #FFFFFF", "text_colour #000000"},
        {1, 0, "fill 0,20 500,38 #E6E6FF", "text_colour #000000"},
        {2, 1, "fill 0,20 500,38 #000080", "text_colour #FFFFFF"},
    };
    for (const Case& c : cases) {
        DrawSurface* surface = make_recording_surface(500, 60, 96);
        ScheduleRowLook look = plain;
        look.selected = c.selected;
        paint_schedule_row(surface, DrawRect{0, 20, 500, 38}, c.row, widths, cells, look);
        const std::string text = recording_text(surface);
        EXPECT_NE(text.find(c.fill), std::string::npos) << text;
        EXPECT_NE(text.find(c.colour), std::string::npos) << text;
        EXPECT_NE(text.find("text 1,21 left \"40\""), std::string::npos) << text;
        EXPECT_NE(text.find("text 98,21 right \"1,670.73\""), std::string::npos) << text;
        EXPECT_NE(text.find("line 450,20 450,38"), std::string::npos) << text;
        free_draw_surface(surface);
    }
}
