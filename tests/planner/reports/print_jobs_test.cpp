// Report print jobs: the print order of the chosen pages, the printer page capacity, the page files a job
// reads, and what a cancelled or failed job leaves behind.
#include "planner/reports/print_jobs.h"

#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_document.h"
#include "planner/reports/print_state.h"
#include "planner/model/graph_state.h"
#include "planner/reports/report_export.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/host/command_dispatcher.h"
#include "common/helpers/folders.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "common/helpers/dialog_table.h"
#include "planner/host/main_window_state.h"
#include "platform/dialog_controls.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/printing_log.h"
#include "platform/headless/program_launch_log.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<int> order_of(int from, int to, int last, int copies, int collate) {
    int out[64];
    int n = print_page_order(from, to, last, copies, collate, out, 64);
    return std::vector<int>(out, out + n);
}

TEST(PrintPageOrder, CopiesCollatedOrPagewiseAndTheRangeClipped) {
    struct Case {
        int from, to, last, copies, collate;
        std::vector<int> expected;
    } cases[] = {
        {0, 2, 2, 2, 1, {0, 1, 2, 0, 1, 2}},
        {0, 2, 2, 2, 0, {0, 0, 1, 1, 2, 2}},
        {1, 3, 3, 1, 0, {1, 2, 3}},     // no title page
        {-4, 9, 2, 0, 1, {0, 1, 2}},    // range clipped, no copies asked is one copy
        {2, 1, 3, 1, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(order_of(c.from, c.to, c.last, c.copies, c.collate), c.expected) << c.from << ".." << c.to;
}

TEST(PrinterPageCapacity, LinesOfAPageWithAndWithoutGraphs) {
    struct Case {
        int font_height, leading, page_height, top, bottom, landscape;
        int line, lines, lines_graphs;
    } cases[] = {
        // (6600 - 1200 - 12 * 100) / 100 = 42; (6600 - 1200 - 26 * 100) / 100 = 28.
        {90, 10, 6600, 600, 600, 0, 100, 42, 28},
        // Landscape along the 5100 width: (3900 - 1400) / 100 = 25, (3900 - 2900) / 100 = 10.
        {100, 0, 5100, 600, 600, 1, 100, 25, 10},
        // A font reporting no height: 50 units a line, (5400 - 600) / 50 = 96, (5400 - 1300) / 50 = 82.
        {0, 0, 6600, 600, 600, 0, 50, 96, 82},
        // The 300-dpi A4 printer of the test prefix with 1-inch margins and its 100-unit font: 3358 tall.
        {100, 0, 3358, 300, 300, 0, 100, 15, 1},
        // The same printer in landscape is 2329 along the page: both counts below 1 are clamped to 1.
        {100, 0, 2329, 300, 300, 1, 100, 3, 1},
    };
    for (const Case& c : cases) {
        PageCapacity got = printer_page_capacity(c.font_height, c.leading, c.page_height, c.top, c.bottom, c.landscape);
        EXPECT_EQ(got.line_height, c.line) << c.page_height;
        EXPECT_EQ(got.lines, c.lines) << c.page_height;
        EXPECT_EQ(got.lines_graphs, c.lines_graphs) << c.page_height;
    }
}

TEST(ReportPageFileName, OneAccountReportsReadApageFiles) {
    struct Case {
        std::int32_t report;
        const char* expected;
    } cases[] = {{REPORT_ACCOUNT_GAINS_TAXES, "apage2"}, {REPORT_ACCOUNT_LIST, "apage2"},
                 {REPORT_ACCOUNT_IN_OUT, "apage2"}, {REPORT_NET_WORTH, "rpage2"}, {REPORT_DETAILED, "rpage2"}};
    for (const Case& c : cases) {
        char name[16];
        report_page_file_name(c.report, 2, name, sizeof name);
        EXPECT_STREQ(name, c.expected) << c.report;
    }
}

class ReportJob : public ::testing::Test {
protected:
    void SetUp() override {
        // The page capacity and margins a page setup sets stand for the tests that follow: put back.
        for (std::int32_t* capacity : {&g_printer_line_height, &g_printer_logpixelsx, &g_lines_per_page,
                                       &g_lines_per_page_graphs, &g_page_orientation})
            kept_.keep(*capacity);
        kept_.keep(g_page_margins);
        kept_.keep(g_page_margins_device);
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600});
        clear_printed_documents();
        clear_print_dialogs();
        clear_recorded_boxes();
        close_print_dialog_printer();
        g_scenario_options.external_report_viewer = 0;
        g_scenario_options.start_at_page_one = 0;
        g_report_graphs_allowed = 0;
        g_print_collate = 0;
        g_print_busy = 1;
        for (int i = 0; i < 4; ++i) g_page_margins[i] = 1000;
        g_current_report_id = REPORT_NET_WORTH;
    }
    void TearDown() override {
        close_print_dialog_printer();
        clear_print_dialogs();
        remove_headless_default_printer();
        g_current_report_id = 0;
        g_print_busy = 0;
    }
    void write(const char* name, const std::string& text) { ASSERT_TRUE(write_file_text(folder_ + name, text)); }
    void answer(int from, int to, int copies, int collate) {
        PrintDialogResult r{};
        r.from_page = from;
        r.to_page = to;
        r.copies = copies;
        r.collate = collate;
        r.orientation = 1;
        queue_print_dialog_answer(r);
    }
    std::string folder_;

private:
    KeptGlobals kept_;
};

TEST_F(ReportJob, RangeOneToThreePrintsTheThreePageFilesAndNoTitlePage) {
    for (const char* name : {"rpage1", "rpage2", "rpage3"}) write(name, "Age\tNet Worth\n65\t100.00\nDooooone");
    answer(1, 3, 1, 0);
    EXPECT_EQ(print_report_pages(nullptr, 3, 1), 1);
    ASSERT_EQ(printed_documents().size(), 1u);
    const PrintedDocument& doc = printed_documents()[0];
    EXPECT_EQ(doc.name, "Printing Schedule");
    EXPECT_STREQ(g_print_docinfo.document_name, "Printing Schedule") << "the job starts the document it names";
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_NE(doc.pages[0].find("\"Page 1\""), std::string::npos);
    EXPECT_NE(doc.pages[2].find("\"Page 3\""), std::string::npos);
    EXPECT_TRUE(recorded_boxes().empty());
    // The dialog was asked over pages 0..3 with the planner's template.
    ASSERT_EQ(recorded_print_dialogs().size(), 1u);
    EXPECT_STREQ(recorded_print_dialogs()[0].template_name, "MYPRINT");
    EXPECT_EQ(recorded_print_dialogs()[0].max_page, 3);
}

TEST_F(ReportJob, EveryPageLeavesItsOwnerEnabled) {
    char owner_tag;
    WindowHandle owner = &owner_tag;
    write("rpage1", "Age\tNet Worth\n65\t100.00\nDooooone");
    DrawSurface* surface = make_recording_surface(5100, 6600, 600);
    ASSERT_NE(surface, nullptr);
    struct Case {
        DrawSurface* surface;
        const char* page_file;
        int printed;
    } cases[] = {{nullptr, "rpage1", 0}, {surface, "rpage1", 1}, {surface, "rpage7", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page_file);
        platform_enable_window(owner, 0);
        EXPECT_EQ(print_report_page(c.surface, owner, c.page_file, 1, 1, 1), c.printed);
        EXPECT_EQ(platform_is_window_enabled(owner), 1);
    }
    free_draw_surface(surface);
}

WindowHandle g_preview_owner = nullptr;
std::intptr_t record_preview(const char*, void*, WindowHandle owner) {
    g_preview_owner = owner;
    return 0;
}

TEST_F(ReportJob, AnUnwritablePdataShowsThePreviewOverTheMainWindow) {
    char main_tag, viewer_tag;
    WindowHandle kept_main = g_main_window;
    g_main_window = &main_tag;
    write("spage1", "Age\tNet Worth\n65\t100.00\nDooooone");
    std::filesystem::create_directories(folder_ + "pdata.dat/kept");
    clear_dialog_table();
    register_dialog("printpreview", record_preview);
    g_preview_owner = nullptr;
    g_scenario_options.external_report_viewer = 1;
    print_report_pages(&viewer_tag, 1, 1);
    g_scenario_options.external_report_viewer = 0;
    clear_dialog_table();
    g_main_window = kept_main;
    EXPECT_EQ(g_preview_owner, static_cast<WindowHandle>(&main_tag));
    // The print dialog follows over the viewer.
    EXPECT_EQ(recorded_print_dialogs().size(), 1u);
}

TEST_F(ReportJob, TheOneAccountReportsPrintTheirApageFiles) {
    g_current_report_id = REPORT_ACCOUNT_GAINS_TAXES;
    write("apage1", "Age\tGain\n65\t10.00\nDooooone");
    answer(1, 1, 1, 0);
    EXPECT_EQ(print_report_pages(nullptr, 1, REPORT_ACCOUNT_GAINS_TAXES), 1);
    ASSERT_EQ(printed_documents().size(), 1u);
    EXPECT_EQ(printed_documents()[0].pages.size(), 1u);
}

TEST_F(ReportJob, CollateAndCopiesAreKeptForTheNextDialog) {
    write("rpage1", "Age\tNet Worth\n65\t100.00\nDooooone");
    answer(0, 1, 2, 1);
    EXPECT_EQ(print_report_pages(nullptr, 1, 1), 1);
    EXPECT_EQ(printed_documents()[0].pages.size(), 4u);
    EXPECT_EQ(g_print_collate, PRINT_COLLATE_FLAG);
    answer(0, 0, 1, 0);
    print_report_pages(nullptr, 1, 1);
    EXPECT_EQ(recorded_print_dialogs().back().collate, 1);
}

TEST_F(ReportJob, TheJobLetsGoOfItsPrinterOnEveryPath) {
    write("rpage1", "Age\tNet Worth\n65\t100.00\nDooooone");
    answer(0, 1, 1, 0);  // printed
    answer(0, 3, 1, 0);  // page 2 missing: failed
    for (int pages : {1, 3}) {
        print_report_pages(nullptr, pages, 1);
        EXPECT_EQ(g_print_dialog.printer, nullptr) << pages;
    }
}

TEST_F(ReportJob, CancelPrintsNothingAndClearsTheBusyFlag) {
    EXPECT_EQ(print_report_pages(nullptr, 3, 1), 0);
    EXPECT_TRUE(printed_documents().empty());
    EXPECT_EQ(g_print_busy, 0);
    EXPECT_TRUE(recorded_boxes().empty());
}

TEST_F(ReportJob, AMissingPageEndsTheJobWithFailureAndNoPageLeftOpen) {
    write("rpage1", "Age\tNet Worth\n65\t100.00\nDooooone");
    answer(0, 3, 1, 0);
    EXPECT_EQ(print_report_pages(nullptr, 3, 1), 0);
    ASSERT_EQ(printed_documents().size(), 1u);
    // The title page and page 1 were printed; page 2 was never started.
    EXPECT_EQ(printed_documents()[0].pages.size(), 2u);
    EXPECT_EQ(printed_documents()[0].finished, 1);
    ASSERT_EQ(recorded_boxes().size(), 2u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot Print Title Page");
    EXPECT_EQ(recorded_boxes()[1].text, "Cannot print page!");
    EXPECT_EQ(g_print_busy, 0);
}

TEST_F(ReportJob, APageThePrinterRefusesEndsTheJobKeepingThePagesPrinted) {
    for (const char* name : {"rpage1", "rpage2", "rpage3"}) write(name, "Age\tNet Worth\n65\t100.00\nDooooone");
    answer(0, 3, 1, 0);
    fail_headless_print_at_page(3);  // the title page and page 1 print; page 2 cannot be started
    EXPECT_EQ(print_report_pages(nullptr, 3, 1), 0);
    ASSERT_EQ(printed_documents().size(), 1u);
    EXPECT_EQ(printed_documents()[0].pages.size(), 2u);
    EXPECT_EQ(printed_documents()[0].finished, 1);
    EXPECT_EQ(printed_documents()[0].outcome, PrintOutcome::printed) << "the document is ended, not discarded";
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot print page!");
    EXPECT_EQ(g_print_busy, 0);
}

TEST_F(ReportJob, TheDialogAnswerIsCheckedBeforeTheJobUsesIt) {
    for (const char* name : {"rpage1", "rpage2"}) write(name, "Age\tNet Worth\n65\t100.00\nDooooone");
    answer(7, -3, 0, 0);
    EXPECT_EQ(run_print_dialog(nullptr, 2), 1);
    EXPECT_EQ(g_print_dialog.copies, 1);
    EXPECT_EQ(g_print_dialog.from_page, 2);
    EXPECT_EQ(g_print_dialog.to_page, 2);
}

TEST_F(ReportJob, StartAtPageOneAndGraphJobsShapeTheRequest) {
    g_scenario_options.start_at_page_one = 1;
    g_scenario_options.external_report_viewer = 1;
    g_graph_print_job = 1;
    PrintDialogRequest r = init_print_dialog(nullptr, 4);
    EXPECT_EQ(r.from_page, 1);
    EXPECT_EQ(r.to_page, 4);
    EXPECT_STREQ(r.template_name, "MYPRINT1");
    EXPECT_EQ(r.no_page_numbers, 1);
    g_scenario_options.start_at_page_one = 0;
    g_scenario_options.external_report_viewer = 0;
    g_graph_print_job = 0;
}

TEST_F(ReportJob, TheOutsideViewerStartsMinimizedOnTheDataFolderAndNoDialogShows) {
    copy_text(g_program_folder, "C:\\Program Files\\Nestward\\");
    write("spage1", "Age\tNet Worth\n65\t100.00\nDooooone");
    g_scenario_options.external_report_viewer = 1;
    clear_recorded_launches();
    EXPECT_EQ(print_report_pages(nullptr, 1, 1), 0);
    g_scenario_options.external_report_viewer = 0;
    EXPECT_TRUE(recorded_print_dialogs().empty());
    ASSERT_EQ(recorded_launches().size(), 1u);
    EXPECT_EQ(recorded_launches()[0].command_line, "kqshow " + folder_);
    EXPECT_TRUE(recorded_launches()[0].minimized);
    EXPECT_TRUE(file_exists(folder_ + "spage2"));
    EXPECT_TRUE(file_exists(folder_ + "pdata.dat"));
    g_program_folder[0] = '\0';
}

TEST_F(ReportJob, AMissingOutsideViewerIsNamed) {
    write("spage1", "Age\n65\nDooooone");
    g_scenario_options.external_report_viewer = 1;
    clear_recorded_launches();
    set_launch_result(2);  // the file was not found
    print_report_pages(nullptr, 1, 1);
    set_launch_result(33);
    g_scenario_options.external_report_viewer = 0;
    bool named = false;
    for (const RecordedBox& b : recorded_boxes())
        if (b.caption == "Execution Error" && b.text.find("The program kqshow could not be found.") == 0) named = true;
    EXPECT_TRUE(named);
}

class PageSetup : public ReportJob {};

TEST_F(PageSetup, MarginsAreStoredAndTheCapacityFollowsThePrinter) {
    queue_page_setup_answer(PageSetupResult{{500, 500, 500, 500}, 11000, 8500});
    g_scenario_changed = 0;
    EXPECT_EQ(run_page_setup(nullptr), 1);
    EXPECT_EQ(g_page_margins[1], 500);
    EXPECT_EQ(g_page_margins_device[1], 300);
    EXPECT_EQ(g_page_orientation, 2);
    EXPECT_EQ(g_scenario_changed, 1);
    EXPECT_GE(g_lines_per_page, 1);
    EXPECT_EQ(g_print_busy, 0);
    g_page_orientation = 1;
}

// Until a printer is known the page files are cut for a Letter page of 300 dots an inch with lines of 50 dots:
// 3300 high less margins of an inch (300 + 300) leaves 2700, (2700 - 12 x 50) / 50 = 42 lines and
// (2700 - 26 x 50) / 50 = 28 beside the table graphs; in landscape 2550 - 600 = 1950 gives
// (1950 - 14 x 50) / 50 = 25 and (1950 - 29 x 50) / 50 = 10; margins of half an inch leave 3000 upright:
// (3000 - 600) / 50 = 48 and (3000 - 1300) / 50 = 34. A printer measured later has the last word.
TEST_F(PageSetup, WithoutAPrinterPagesAreCutForALetterPageAtTheScenariosMargins) {
    KeptGlobals kept;
    kept.keep(g_printer_capacity_measured);
    g_printer_capacity_measured = 0;
    remove_headless_default_printer();
    struct Case {
        int orientation, top, bottom, lines, graphs;
    } cases[] = {{1, 1000, 1000, 42, 28}, {2, 1000, 1000, 25, 10}, {1, 500, 500, 48, 34}};
    for (const Case& c : cases) {
        g_page_orientation = c.orientation;
        g_page_margins[1] = c.top;
        g_page_margins[3] = c.bottom;
        g_lines_per_page = g_lines_per_page_graphs = 1;
        EXPECT_EQ(measure_default_printer(), 0);
        EXPECT_EQ(g_lines_per_page, c.lines) << c.orientation << " " << c.top;
        EXPECT_EQ(g_lines_per_page_graphs, c.graphs) << c.orientation << " " << c.top;
    }
    g_page_orientation = 1;
    // 600 dots an inch, 6600 high, lines of 100 (the headless font): (6600 - 1200 - 1200) / 100 = 42.
    set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600, 100});
    g_page_margins[1] = g_page_margins[3] = 1000;
    ASSERT_EQ(measure_default_printer(), 1);
    const int measured = g_lines_per_page;
    remove_headless_default_printer();
    g_page_margins[1] = g_page_margins[3] = 500;
    EXPECT_EQ(measure_default_printer(), 0);
    EXPECT_EQ(g_lines_per_page, measured) << "a printer once measured keeps its capacity";
}

TEST_F(PageSetup, MarginsLeavingNoRoomAreRefusedAndNothingChanges) {
    queue_page_setup_answer(PageSetupResult{{5000, 1000, 4000, 1000}, 8500, 11000});
    EXPECT_EQ(run_page_setup(nullptr), 0);
    EXPECT_EQ(g_page_margins[0], 1000);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Print Error");
}

TEST_F(PageSetup, NoPrinterSaysInvalidPrinterAndKeepsTheMargins) {
    remove_headless_default_printer();
    queue_page_setup_answer(PageSetupResult{{500, 500, 500, 500}, 8500, 11000});
    EXPECT_EQ(run_page_setup(nullptr), 0);
    EXPECT_EQ(g_page_margins[0], 1000);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Invalid Printer");
}

class ExportCopy : public ReportJob {};

TEST_F(ExportCopy, DashLinesShortLinesAndTheTotalsRowStayOut) {
    write("spage1", "Age\tNet Worth\n--------------------\nx\n65\t100.00\n-99.0\t5\n66\t1.00\n");
    g_current_report_id = REPORT_NET_WORTH;
    EXPECT_EQ(prepare_report_page_file(), 1);
    std::string copy = read_file_text(folder_ + "spage2");
    copy.erase(std::remove(copy.begin(), copy.end(), '\r'), copy.end());
    EXPECT_EQ(copy, "Age\tNet Worth\n65\t100.00\nDooooone");
    EXPECT_STREQ(g_report_header.report_title, "Net Worth");
}

// The header of a report with many columns (150 deposits' Incoming Events: some 2,400 characters) and a row
// longer still are copied whole, each once.
TEST_F(ExportCopy, LinesOfAnyLengthAreKeptWhole) {
    std::string header = "Age";
    for (int i = 0; i < 150; ++i) header += "\tDeposit number " + std::to_string(i);
    std::string row = " 65.0";
    for (int i = 0; i < 900; ++i) row += "\t1234.50";
    ASSERT_GT(header.size(), 2400u);
    write("spage1", header + "\n----------------------\n" + row + "\n 66.0\t1.00\n-99.0\t5\nDooone\n");
    g_current_report_id = REPORT_INCOMING_EVENTS;
    EXPECT_EQ(prepare_report_page_file(), 1);
    std::string copy = read_file_text(folder_ + "spage2");
    copy.erase(std::remove(copy.begin(), copy.end(), '\r'), copy.end());
    EXPECT_EQ(copy, header + "\n" + row + "\n 66.0\t1.00\nDooooone");
}

TEST_F(ExportCopy, GroupTitlesUseTheGroupWordOnlyFromThreeCharacters) {
    write("spage1", "Age\n");
    struct Case {
        const char* word;
        const char* title;
    } cases[] = {{"Fund", "Fund Allocation by Value"}, {"AB", "Group Allocation by Value"}};
    for (const Case& c : cases) {
        copy_text(g_group_word, c.word);
        g_current_report_id = REPORT_GROUP_ALLOCATIONS_VALUE;
        EXPECT_EQ(prepare_report_page_file(), 1);
        EXPECT_STREQ(g_report_header.report_title, c.title);
    }
    g_group_word[0] = '\0';
}

TEST_F(ExportCopy, AMissingSourceNamesItAndKeepsTheOldCopy) {
    write("spage2", "old");
    g_current_report_id = REPORT_DETAILED;
    EXPECT_EQ(prepare_report_page_file(), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot open rspage3 file.");
    EXPECT_EQ(read_file_text(folder_ + "spage2"), "old");
}

}  // namespace

TEST(PaneGraphKind, ADigitSetsTheKindAndSaysWhetherItIsOneToFour) {
    const struct { char digit; int answer; } cases[] = {{'1', 1}, {'4', 1}, {'0', 0}, {'5', 0}};
    for (const auto& c : cases) {
        g_pane_graph_kind = -1;
        EXPECT_EQ(set_pane_graph_kind_from_digit(c.digit), c.answer) << c.digit;
        EXPECT_EQ(g_pane_graph_kind, c.digit - '0') << c.digit;
    }
}
