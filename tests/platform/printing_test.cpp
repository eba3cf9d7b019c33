// Printing on the headless back end: documents keep their pages in order, a cancel is reported, and the
// default printer's resolution reaches the page margins of a loaded scenario.
#include "platform/headless/printing_log.h"

#include "planner/model/scenario_file.h"
#include "planner/host/scenario_open.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/working_options.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const HeadlessPrinter kA4At300 = {1, "Office Laser", 300, 300, 2480, 3508};

class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        clear_printed_documents();
        clear_print_dialogs();
        cancel_headless_print_at_page(0);
        set_headless_default_printer(kA4At300);
    }
    void TearDown() override {
        remove_headless_default_printer();
        clear_printed_documents();
        clear_print_dialogs();
        cancel_headless_print_at_page(0);
    }
};

// Prints `pages` pages, each a heading naming its number; returns the outcome.
PrintOutcome print_numbered_pages(Printer* printer, int pages, PrintAbortCheck check = nullptr, void* context = nullptr) {
    PrintJob* job = start_print_job(printer, "Printing Schedule", check, context);
    if (!job) return PrintOutcome::failed;
    for (int p = 1; p <= pages; ++p) {
        if (!begin_print_page(job)) break;
        char heading[16];
        std::snprintf(heading, sizeof heading, "Page %d", p);
        draw_text(print_job_surface(job), 100, 100, TextAlign::left_top, heading);
        if (!end_print_page(job)) break;
    }
    return finish_print_job(job);
}

TEST_F(Printing, DefaultPrinterReportsWhatTheTestSet) {
    PrinterInfo info = default_printer_info();
    EXPECT_EQ(info.present, 1);
    EXPECT_STREQ(info.name, "Office Laser");
    EXPECT_EQ(info.pixels_per_inch_x, 300);
    EXPECT_EQ(info.page_width, 2480);
    EXPECT_EQ(info.page_height, 3508);
    Printer* printer = open_default_printer();
    ASSERT_NE(printer, nullptr);
    DeviceInfo d = device_info(printer_surface(printer));
    EXPECT_EQ(d.width, 2480);
    EXPECT_EQ(d.pixels_per_inch_y, 300);
    close_printer(printer);

    remove_headless_default_printer();
    EXPECT_EQ(default_printer_info().present, 0);
    EXPECT_EQ(default_printer_info().pixels_per_inch_x, 0);
    EXPECT_EQ(open_default_printer(), nullptr);
    EXPECT_EQ(start_print_job(nullptr, "x", nullptr, nullptr), nullptr);
}

TEST_F(Printing, TwoPagesAreKeptInOrderUnderTheDocumentName) {
    Printer* printer = open_default_printer();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(print_numbered_pages(printer, 2), PrintOutcome::printed);
    close_printer(printer);
    ASSERT_EQ(printed_documents().size(), 1u);
    const PrintedDocument& doc = printed_documents()[0];
    EXPECT_EQ(doc.name, "Printing Schedule");
    EXPECT_EQ(doc.outcome, PrintOutcome::printed);
    EXPECT_EQ(doc.finished, 1);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pages[0], "begin_page\ntext 100,100 left \"Page 1\"\nend_page\n");
    EXPECT_EQ(doc.pages[1], "begin_page\ntext 100,100 left \"Page 2\"\nend_page\n");
}

TEST_F(Printing, PagesAPainterBracketsItselfAreKeptToo) {
    Printer* printer = open_default_printer();
    PrintJob* job = start_print_job(printer, "Summary Graph", nullptr, nullptr);
    ASSERT_NE(job, nullptr);
    DrawSurface* s = print_job_surface(job);
    for (int p = 0; p < 3; ++p) {
        begin_page(s);
        draw_line(s, p, 0, p, 10);
        end_page(s);
    }
    EXPECT_EQ(finish_print_job(job), PrintOutcome::printed);
    close_printer(printer);
    ASSERT_EQ(printed_documents()[0].pages.size(), 3u);
    EXPECT_EQ(printed_documents()[0].pages[2], "begin_page\nline 2,0 2,10\nend_page\n");
}

TEST_F(Printing, ACancelledJobReportsCancelAndPrintsNoFurtherPage) {
    Printer* printer = open_default_printer();
    cancel_headless_print_at_page(2);
    EXPECT_EQ(print_numbered_pages(printer, 4), PrintOutcome::cancelled);
    ASSERT_EQ(printed_documents().size(), 1u);
    EXPECT_EQ(printed_documents()[0].outcome, PrintOutcome::cancelled);
    EXPECT_EQ(printed_documents()[0].pages.size(), 2u);

    // The scripted cancel was for that job only; a cancel from the program stops the next at once.
    PrintJob* job = start_print_job(printer, "Window Contents", nullptr, nullptr);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(print_job_cancelled(job), 0);
    EXPECT_EQ(start_print_job(printer, "Second", nullptr, nullptr), nullptr);  // one job at a time
    cancel_print_job(job);
    EXPECT_EQ(print_job_cancelled(job), 1);
    EXPECT_EQ(begin_print_page(job), 0);
    EXPECT_EQ(end_print_page(job), 0);
    EXPECT_EQ(finish_print_job(job), PrintOutcome::cancelled);
    EXPECT_TRUE(printed_documents()[1].pages.empty());
    close_printer(printer);
}

TEST_F(Printing, TheAbortCheckStopsTheJobAfterThePageItAnswersOn) {
    struct Counter {
        int asked = 0;
        int stop_at = 3;
    } counter;
    PrintAbortCheck check = [](void* c) {
        Counter* k = static_cast<Counter*>(c);
        return ++k->asked < k->stop_at ? 1 : 0;
    };
    Printer* printer = open_default_printer();
    EXPECT_EQ(print_numbered_pages(printer, 5, check, &counter), PrintOutcome::cancelled);
    EXPECT_EQ(counter.asked, 3);
    EXPECT_EQ(printed_documents()[0].pages.size(), 3u);
    close_printer(printer);
}

TEST_F(Printing, PrintDialogAnswersComeFromTheQueueAndRecordTheRequest) {
    PrintDialogRequest request = {};
    request.template_name = "MYPRINT";
    request.to_page = 3;
    request.max_page = 3;
    request.copies = 1;
    PrintDialogResult result = {};
    EXPECT_EQ(run_print_dialog(request, result), 0);  // nothing queued: cancelled
    queue_print_dialog_answer(PrintDialogResult{nullptr, 1, 2, 2, 1, 2});
    ASSERT_EQ(run_print_dialog(request, result), 1);
    ASSERT_NE(result.printer, nullptr);
    EXPECT_EQ(printer_info(result.printer).pixels_per_inch_x, 300);
    EXPECT_EQ(result.from_page, 1);
    EXPECT_EQ(result.to_page, 2);
    EXPECT_EQ(result.copies, 2);
    EXPECT_EQ(result.orientation, 2);
    close_printer(result.printer);
    ASSERT_EQ(recorded_print_dialogs().size(), 2u);
    EXPECT_STREQ(recorded_print_dialogs()[1].template_name, "MYPRINT");

    remove_headless_default_printer();
    queue_print_dialog_answer(PrintDialogResult{nullptr, 0, 0, 1, 0, 1});
    EXPECT_EQ(run_print_dialog(request, result), 0);  // no printer to print on
}

TEST_F(Printing, PageSetupAnswersComeFromTheQueue) {
    PageSetupRequest request = {nullptr, {1000, 1000, 500, 1000}, 1};
    PageSetupResult result = {};
    EXPECT_EQ(run_page_setup(request, result), 0);
    queue_page_setup_answer(PageSetupResult{{750, 500, 750, 500}, 11000, 8500});
    ASSERT_EQ(run_page_setup(request, result), 1);
    EXPECT_EQ(result.margins[0], 750);
    EXPECT_EQ(result.paper_width, 11000);
    EXPECT_EQ(recorded_page_setups().size(), 2u);
}

TEST_F(Printing, LoadedScenarioMarginsUseTheDefaultPrintersResolution) {
    int x = 0;
    int y = 0;
    set_headless_default_printer(HeadlessPrinter{1, "Wide", 300, 600, 2480, 7016});
    EXPECT_EQ(default_printer_pixels_per_inch(&x, &y), 1);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 600);

    // Margins of 1", 1", 0.5" and 1" at 300 x 600 dpi are 300, 600, 150 and 600 pixels.
    reset_scenario();
    const int32_t margins[4] = {1000, 1000, 500, 1000};
    std::memcpy(g_preferences.page_margins, margins, sizeof margins);
    g_scenario_settings.event_count = 0;  // the image holds no events (as a save writes the count it keeps)
    std::vector<unsigned char> image(400000);
    std::size_t size = build_scenario_image(image.data(), image.size(), 0);
    ASSERT_EQ(read_scenario_bytes(image.data(), size), 1);
    apply_loaded_scenario();  // the reader leaves the conversion for the printer to this step
    EXPECT_EQ(g_page_margins_device[0], 300);
    EXPECT_EQ(g_page_margins_device[1], 600);
    EXPECT_EQ(g_page_margins_device[2], 150);
    EXPECT_EQ(g_page_margins_device[3], 600);

    remove_headless_default_printer();
    EXPECT_EQ(default_printer_pixels_per_inch(&x, &y), 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

}  // namespace
