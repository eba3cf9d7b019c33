// The printed report page on a 600-dpi Letter page with margins of 1, 1, 0.5 and 1 inch: the character width,
// the column edges of the codes, the header and body lines, the page-file failures and the banding start.
#include "planner/reports/report_page.h"

#include "planner/reports/page_header.h"
#include "planner/reports/print_layout.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "platform/headless/drawing_recording.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int LETTER_WIDTH = 5100;
constexpr int LETTER_HEIGHT = 6600;

class ReportPage : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        const int margins[4] = {1000, 1000, 500, 1000};
        for (int i = 0; i < 4; ++i) {
            g_page_margins[i] = margins[i];
            g_page_margins_device[i] = margins[i] * 600 / 1000;
        }
        g_report_font = FontRecord{};
        g_scenario_options.report_fixed_top = 0;
        g_report_banding = 1;
        g_report_boxing = 0;
        g_report_columns = 0;
        g_report_graphs_allowed = 0;
        g_current_report_id = REPORT_NET_WORTH;
        g_print_code = 1;
        g_todays_dollars = 0;
        g_graph_colours[15] = rgb(200, 200, 200);
        surface_ = make_recording_surface(LETTER_WIDTH, LETTER_HEIGHT, 600);
    }
    void TearDown() override {
        free_draw_surface(surface_);
        g_current_report_id = 0;
        g_print_code = 0;
        g_report_banding = 0;
        g_todays_dollars = 0;
    }
    void write(const char* name, const std::string& text) { ASSERT_TRUE(write_file_text(folder_ + name, text)); }
    std::string folder_;
    DrawSurface* surface_ = nullptr;
};

TEST_F(ReportPage, ColumnEdgesOfTheComputedLayouts) {
    // c = (5100 - 600 - 300) / 150 = 28; right edge 5100 - 300 - 78 = 4722; W = 4122.
    struct Case {
        int code;
        int first_right;
        int width;
    } cases[] = {
        {1, 824, 556},     // 8c, (4122 - 224) / 7
        {3, 824, 649},     // (4122 - 224) / 6
        {943, 2000, 544},  // 50c = 1400, (4122 - 1400) / 5
        {924, 824, 487},   // (4122 - 224) / 8
        {9, 600 + 1374, 1374},
    };
    for (const Case& c : cases) {
        PageLayout layout = page_layout(c.code, 1, 600, 4722, 28);
        EXPECT_EQ(layout.lefts[0], 600) << c.code;
        EXPECT_EQ(layout.rights[0], c.first_right) << c.code;
        EXPECT_EQ(layout.rights[1] - layout.lefts[1], c.width) << c.code;
        EXPECT_EQ(layout.lefts[2], layout.rights[1]) << c.code;
    }
    EXPECT_EQ(page_layout(943, 1, 600, 4722, 28).label_width, 1402);
    EXPECT_EQ(page_layout(1, 1, 600, 4722, 28).banding_start, 0);
    EXPECT_EQ(page_layout(9, 1, 600, 4722, 28).banding_start, 1);
}

TEST_F(ReportPage, AllocationPagesWithoutColumnsAndAccountDetailsStayInsideTheLine) {
    g_allocation_column_count = 0;
    PageLayout layout = page_layout(5, 1, 600, 4722, 28);
    EXPECT_EQ(layout.rights[1] - layout.lefts[1], 3898);
    EXPECT_LT(layout.separators.last, layout.separators.first);
    g_allocation_column_count = 9;
    EXPECT_EQ(page_layout(16, 1, 600, 4722, 28).rights[1] - page_layout(16, 1, 600, 4722, 28).lefts[1], 779);
    for (int page = 1; page <= 4; ++page) {
        PageLayout details = page_layout(927, page, 600, 4722, 28);
        EXPECT_EQ(details.columns, 9);
        EXPECT_LE(details.rights[8], 600 + 150 * 28) << page;
    }
    g_allocation_column_count = 0;
}

TEST_F(ReportPage, HeaderBodyAndTableLines) {
    write("rpage1", " Age\tNet Worth\n---------------------------\n\n 65.0\t1000.00\n 66.0\t2000.00\nDooone\n");
    ASSERT_TRUE(draw_report_page(surface_, "rpage1", 1, 1));
    EXPECT_EQ(g_page_char_width, 28);
    EXPECT_EQ(g_page_line_height, 56);  // body font 28 wide: 56 high on the recording
    std::string text = recording_text(surface_);
    // The header font is 42 wide and 84 high; its box 600..936, raised by 42, + 5 lines: 1398. The table
    // starts 6 body lines under the top margin, at 936, with the rule; the first data row is banded.
    EXPECT_NE(text.find("\"Net Worth\""), std::string::npos);
    EXPECT_NE(text.find("\"Page 1\""), std::string::npos);
    EXPECT_NE(text.find("box 600,936 824,992 centre wrap tabs \"Age\""), std::string::npos) << text;
    EXPECT_NE(text.find("move 600,992\nline_to 600,993\nline_to 4722,993"), std::string::npos);  // the rule
    EXPECT_NE(text.find("fill 600,992 4722,1048"), std::string::npos);
    EXPECT_NE(text.find("\"1,000.00\""), std::string::npos);
    EXPECT_NE(text.find("\"65.0\""), std::string::npos);
    EXPECT_EQ(g_page_line_number, 5);
}

TEST_F(ReportPage, BandingStartsOnTheFirstDataRowForTheSummariesAndOnTheSecondForLaterCodes) {
    write("rpage1", " 65.0\t1.00\n 66.0\t2.00\n 67.0\t3.00\nDooone\n");
    auto banded_rows = [&](int code) {
        clear_recording(surface_);
        EXPECT_TRUE(draw_report_page(surface_, "rpage1", 1, code));
        std::string text = recording_text(surface_);
        std::string tops;
        for (std::size_t at = text.find("fill 600,"); at != std::string::npos; at = text.find("fill 600,", at + 1)) {
            std::string top = text.substr(at + 9, text.find(' ', at + 9) - at - 9);
            if (std::stoi(top) >= 936) tops += top + ";";  // rows, not the header box
        }
        return tops;
    };
    // Rows 936, 992, 1048 (56 high).
    EXPECT_EQ(banded_rows(1), "936;1048;");
    EXPECT_EQ(banded_rows(9), "992;");
}

TEST_F(ReportPage, TitlePageNeedsNoFileAndAMissingFileFails) {
    EXPECT_TRUE(draw_report_page(surface_, "no such page", 0, 1));
    EXPECT_NE(std::string(recording_text(surface_)).find("\"Net Worth\""), std::string::npos);
    EXPECT_FALSE(draw_report_page(surface_, "no such page", 1, 1));
}

TEST_F(ReportPage, HeaderResultAndTitleTexts) {
    DrawSurface* s = surface_;
    auto draw_page_header_for_test = [](DrawSurface* on) {
        return draw_page_header(on, "Net Worth", DrawRect{600, 600, 4722, 600 + 4 * 84}, 84, 8, 1, 1);
    };
    FontSpec font = report_font_spec(42, 0);
    set_font(s, font);
    g_current_report_id = REPORT_NET_WORTH;
    EXPECT_EQ(draw_page_header_for_test(s), 1398);
    g_current_report_id = 0;
    // Without a report: the top after the title and three lines of 84, + 7 lines.
    EXPECT_EQ(draw_page_header_for_test(s), 600 + 4 * 84 + 7 * 84);

    char title[120];
    g_todays_dollars = 1;
    g_show_years = 0;
    g_scenario_settings.start_age = 30.0f;
    write("rpage1", "Dooone\n");
    clear_recording(s);
    ASSERT_TRUE(draw_report_page(s, "rpage1", 1, 943));
    EXPECT_NE(std::string(recording_text(s)).find("\"Cash Flow -- Age 30 Dollars\""), std::string::npos);
    // Years shown: start age 30.6, birth year 1960, the birthday still ahead: 1991.
    g_show_years = 1;
    g_scenario_settings.start_age = 30.6f;
    g_birth_year = 1960;
    g_birthday_ahead = 1;
    clear_recording(s);
    ASSERT_TRUE(draw_report_page(s, "rpage1", 0, 1));
    EXPECT_NE(std::string(recording_text(s)).find("\"Net Worth -- 1991 Dollars\""), std::string::npos);
    g_show_years = 0;
    g_birthday_ahead = 0;
    g_todays_dollars = 0;
    page_title(3, title, sizeof title);
    EXPECT_STREQ(title, "OutGoing");
}

}  // namespace
