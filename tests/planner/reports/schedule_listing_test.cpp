// The schedule listing: page files cut from the print file by both paginators, the heading block, and the
// page drawer's titles, headers and switched-off event rows.
#include "planner/reports/schedule_listing.h"

#include "planner/engine/result_lines.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_state.h"
#include "planner/reports/schedule_listing_page.h"
#include "common/helpers/folders.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/printing_log.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Counted lines of a page file: those the paginator wrote from the print file or as heading lines, not "?"
// markers and not the end markers.
int counted_lines(const std::string& page) {
    int n = 0;
    std::size_t start = 0;
    while (start < page.size()) {
        std::size_t end = page.find('\n', start);
        std::string line = page.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.find("Dooo") == std::string::npos && line.rfind("?", 0) != 0 && line.rfind("          ?", 0) != 0)
            ++n;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return n;
}

std::string lines(int count, const char* stem) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += std::string(stem) + std::to_string(i) + "\n";
    return text;
}

class ScheduleListing : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        clear_recorded_boxes();
        g_print_busy = 1;
    }
    void TearDown() override { g_print_busy = 0; }
    void source(const std::string& text) { ASSERT_TRUE(write_file_text(folder_ + "ptmpsch.dat", text)); }
    // A page file's text with its line ends as "\n" (text files end lines with "\r\n" on Windows).
    std::string page(int n) {
        std::string text = read_file_text(folder_ + "page" + std::to_string(n));
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }
    std::vector<int> counts(int pages) {
        std::vector<int> out;
        for (int i = 1; i <= pages; ++i) out.push_back(counted_lines(page(i)));
        return out;
    }
    std::string folder_;
};

TEST_F(ScheduleListing, PlainLinesFillPagesOfBothLengths) {
    source(lines(100, "line "));
    ASSERT_EQ(paginate_schedule_file(), 3);
    EXPECT_EQ(counts(3), (std::vector<int>{39, 38, 23}));
    EXPECT_EQ(page(3).substr(page(3).size() - 18), "DoooooneDoooooone\n");
    ASSERT_EQ(paginate_schedule_file_long(), 3);
    EXPECT_EQ(counts(3), (std::vector<int>{39, 48, 13}));
    EXPECT_EQ(page(3).substr(page(3).size() - 8), "Dooooone");
}

TEST_F(ScheduleListing, ExactPageTextWithTheTenBlankPrefix) {
    source("Financial Scenario\n?mark\nEvent one\n");
    ASSERT_EQ(paginate_schedule_file(), 1);
    EXPECT_EQ(page(1), "          Financial Scenario\n          ?mark\n          Event one\nDoooooneDoooooone\n");
}

TEST_F(ScheduleListing, TheFirstRuleEndsPageOneAndLaterPagesStartWithTheHeadingBlock) {
    source("Head\n-----\n" + lines(40, "row "));
    ASSERT_EQ(paginate_schedule_file(), 3);
    EXPECT_EQ(counted_lines(page(1)), 1);
    std::string second = page(2);
    EXPECT_EQ(second.rfind("?BO\n          -----", 0), 0u);
    EXPECT_NE(second.find("          Age\t       Accounts"), std::string::npos);
    EXPECT_NE(second.find("?Bo\n          row 1\n"), std::string::npos);
    // 4 heading lines and 34 rows fill page 2, the 6 rows left go to page 3 under its own heading block.
    EXPECT_EQ(counts(3), (std::vector<int>{1, 38, 10}));
}

TEST_F(ScheduleListing, QuestionMarkLinesAreUncountedAndDoubleOnesEndTheShortListing) {
    source(lines(37, "row ") + "?x\n" + "row 38\n??\nresult 1\n");
    ASSERT_EQ(paginate_schedule_file(), 1);
    EXPECT_EQ(counted_lines(page(1)), 38);
    EXPECT_NE(page(1).find("          ?x\n"), std::string::npos);
    EXPECT_EQ(page(1).find("result"), std::string::npos);
    // The long paginator goes on past "??", which adds no heading block before any rule was met; its 40th
    // line fills page 1, and the end of the print file is then met on a page of its own.
    ASSERT_EQ(paginate_schedule_file_long(), 2);
    EXPECT_EQ(page(2), "Dooooone");
    EXPECT_NE(page(1).find("row 38\n          result 1\n"), std::string::npos);
    EXPECT_EQ(page(1).find("??"), std::string::npos);
}

TEST_F(ScheduleListing, ALaterRuleNearThePageEndStartsANewPage) {
    // Page 2 holds the heading block (a = 6); 30 rows bring a to 36, where a + 4 >= 40.
    source("Head\n-----\n" + lines(30, "row ") + "-----\nafter\n");
    ASSERT_EQ(paginate_schedule_file(), 3);
    EXPECT_NE(page(3).find("after"), std::string::npos);
}

TEST_F(ScheduleListing, AMissingPrintFileIsNamedAndWritesNoPage) {
    EXPECT_EQ(paginate_schedule_file_long(), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, ".\\ptmpsch.dat");
    EXPECT_EQ(recorded_boxes()[0].caption, "FILE OPEN ERROR-1");
    EXPECT_EQ(g_print_busy, 0);
    EXPECT_FALSE(file_exists(folder_ + "page1"));
}

class ListingPage : public ScheduleListing {
protected:
    void SetUp() override {
        ScheduleListing::SetUp();
        for (int i = 0; i < 4; ++i) {
            g_page_margins[i] = 1000;
            g_page_margins_device[i] = 600;
        }
        g_report_font = FontRecord{};
        g_preview_open = 0;
        g_graph_colours[14] = rgb(255, 0, 0);
        surface_ = make_recording_surface(5100, 6600, 600);
    }
    void TearDown() override {
        free_draw_surface(surface_);
        g_printing_scenario_events = 0;
        ScheduleListing::TearDown();
    }
    DrawSurface* surface_ = nullptr;
};

TEST_F(ListingPage, ASwitchedOffEventRowShowsItsRealAgeInColourFourteen) {
    ASSERT_TRUE(write_file_text(folder_ + "page1", "          1065.0  Pension\t100.00\nDooooone"));
    EXPECT_EQ(draw_schedule_page(surface_, "page1", 1, 1), 1);
    std::string r = recording_text(surface_);
    EXPECT_NE(r.find(" 65.0"), std::string::npos);
    EXPECT_EQ(r.find("1065.0"), std::string::npos);
    EXPECT_NE(r.find("text_colour #FF0000"), std::string::npos) << r;
}

TEST_F(ListingPage, ResultPagesCarryOnlyThePageNumberTheEventsListingTheFullHeader) {
    ASSERT_TRUE(write_file_text(folder_ + "page2", "          some text\nDooooone"));
    g_printing_scenario_events = 0;
    ASSERT_EQ(draw_schedule_page(surface_, "page2", 2, 2), 1);
    std::string results = recording_text(surface_);
    EXPECT_NE(results.find("\"Page 2\""), std::string::npos);
    EXPECT_EQ(results.find("Financial Results"), std::string::npos);
    clear_recording(surface_);
    g_printing_scenario_events = 1;
    ASSERT_EQ(draw_schedule_page(surface_, "page2", 2, 2), 1);
    EXPECT_NE(std::string(recording_text(surface_)).find("Financial Scenario"), std::string::npos);
}

TEST_F(ListingPage, AShortLineNeverReadsPastItsEnd) {
    ASSERT_TRUE(write_file_text(folder_ + "page1", "x\n          1\n           1500\n\nDooooone"));
    EXPECT_EQ(draw_schedule_page(surface_, "page1", 1, 1), 1);
    EXPECT_EQ(draw_schedule_page(surface_, "page9", 9, 9), 0);
}

TEST_F(ListingPage, ACancelledJobLeavesEveryFlagClear) {
    set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600});
    ASSERT_TRUE(write_file_text(folder_ + "page1", "          a\nDooooone"));
    ASSERT_TRUE(write_file_text(folder_ + "page2", "          b\nDooooone"));
    clear_printed_documents();
    clear_print_dialogs();
    PrintDialogResult answer{};
    answer.from_page = 0;
    answer.to_page = 2;
    answer.copies = 1;
    queue_print_dialog_answer(answer);
    cancel_headless_print_at_page(1);
    EXPECT_EQ(print_schedule_pages(nullptr, 2), 0);
    close_print_dialog_printer();
    EXPECT_EQ(g_printing, 0);
    EXPECT_EQ(g_print_busy, 0);
    EXPECT_EQ(g_print_continue, 1);
    ASSERT_EQ(printed_documents().size(), 1u);
    EXPECT_EQ(printed_documents()[0].outcome, PrintOutcome::cancelled);
    EXPECT_TRUE(recorded_boxes().empty());
    remove_headless_default_printer();
}

TEST_F(ListingPage, AFullJobPrintsTheTitlePageAndEveryPageFile) {
    set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600});
    ASSERT_TRUE(write_file_text(folder_ + "page1", "          a\nDooooone"));
    clear_printed_documents();
    clear_print_dialogs();
    PrintDialogResult answer{};
    answer.to_page = 1;
    answer.copies = 1;
    queue_print_dialog_answer(answer);
    EXPECT_EQ(print_schedule_pages(nullptr, 1), 1);
    close_print_dialog_printer();
    ASSERT_EQ(printed_documents().size(), 1u);
    EXPECT_EQ(printed_documents()[0].pages.size(), 2u);
    EXPECT_EQ(g_printing, 0);
    remove_headless_default_printer();
}

}  // namespace
