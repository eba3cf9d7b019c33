// Print jobs on the default printer: a two-page document reaches the printer's file with both pages, and a
// cancelled job reports the cancel. The test prefix's printer writes PostScript to $NESTWARD_PRINT_FILE.
#include "platform/printing.h"

#include "tests/win32/window_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// The printer's output file as this program sees it (the environment holds its Unix path).
std::string print_file_path() {
    const char* unix_path = std::getenv("NESTWARD_PRINT_FILE");
    if (!unix_path || !*unix_path) return "";
    std::string path = unix_path;
    if (path[0] == '/') path = "Z:" + path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class DefaultPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = print_file_path();
        if (path_.empty()) GTEST_SKIP() << "NESTWARD_PRINT_FILE is not set: the Wine prefix has no file printer";
        printer_ = open_default_printer();
        if (!printer_) GTEST_SKIP() << "the Wine prefix has no default printer";
        std::remove(path_.c_str());
    }
    void TearDown() override { close_printer(printer_); }

    std::string path_;
    Printer* printer_ = nullptr;
};

TEST_F(DefaultPrinter, ReportsItsResolutionAndPage) {
    PrinterInfo info = default_printer_info();
    EXPECT_EQ(info.present, 1);
    EXPECT_GT(info.pixels_per_inch_x, 0);
    EXPECT_GT(info.pixels_per_inch_y, 0);
    EXPECT_GT(info.page_width, 0);
    EXPECT_GT(info.page_height, info.page_width / 2);
    DeviceInfo d = device_info(printer_surface(printer_));
    EXPECT_EQ(d.width, info.page_width);
    EXPECT_EQ(d.pixels_per_inch_x, info.pixels_per_inch_x);
}

TEST_F(DefaultPrinter, TwoPageJobWritesBothPages) {
    PrintJob* job = start_print_job(printer_, "Printing Schedule", nullptr, nullptr);
    ASSERT_NE(job, nullptr);
    DrawSurface* s = print_job_surface(job);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_EQ(begin_print_page(job), 1);
        set_pen(s, PenStyle::solid, 8, rgb(0, 0, 0));
        draw_line(s, 100, 100, 1000, 100);
        draw_text(s, 100, 200, TextAlign::left_top, page == 1 ? "Net Worth" : "Incoming");
        if (page == 2) {
            // A picture made off screen, stretched over part of the page as window printing does.
            DrawSurface* picture = make_memory_surface(s, 40, 30);
            ASSERT_NE(picture, nullptr);
            fill_rect(picture, DrawRect{0, 0, 20, 30}, rgb(255, 0, 0));
            copy_surface(s, DrawRect{100, 400, 500, 700}, picture, DrawRect{0, 0, 40, 30}, CopyMode::copy);
            free_draw_surface(picture);
        }
        ASSERT_EQ(end_print_page(job), 1);
    }
    EXPECT_EQ(finish_print_job(job), PrintOutcome::printed);
    // The spooler may still be writing when the job returns.
    std::string postscript;
    for (int i = 0; i < 50 && count_of(postscript, "%%EOF") == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        postscript = read_all(path_);
    }
    EXPECT_EQ(count_of(postscript, "%%Page:"), 2) << postscript.substr(0, 400);
    EXPECT_NE(postscript.find("image"), std::string::npos) << "the stretched picture is not in the document";
}

TEST_F(DefaultPrinter, CancelledJobReportsCancel) {
    PrintJob* job = start_print_job(printer_, "Window Contents", nullptr, nullptr);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(begin_print_page(job), 1);
    draw_line(print_job_surface(job), 0, 0, 500, 500);
    cancel_print_job(job);
    EXPECT_EQ(print_job_cancelled(job), 1);
    EXPECT_EQ(end_print_page(job), 0);
    EXPECT_EQ(begin_print_page(job), 0);
    EXPECT_EQ(finish_print_job(job), PrintOutcome::cancelled);
}

TEST_F(DefaultPrinter, AbortCheckThatSaysStopCancelsTheJob) {
    int go_on = 1;
    PrintJob* job = start_print_job(printer_, "Summary Graph", [](void* flag) { return *static_cast<int*>(flag); },
                                    &go_on);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(begin_print_page(job), 1);
    EXPECT_EQ(end_print_page(job), 1);
    go_on = 0;  // as a Cancel button pressed while the second page prints
    ASSERT_EQ(begin_print_page(job), 1);
    EXPECT_EQ(end_print_page(job), 0);
    EXPECT_EQ(print_job_cancelled(job), 1);
    EXPECT_EQ(finish_print_job(job), PrintOutcome::cancelled);
}

// The print dialog's hook sees the dialog start and answers it with the button the test chose.
int g_hook_button = IDCANCEL;
int g_hook_started = 0;
std::uintptr_t answering_hook(WindowHandle dialog, unsigned message, std::uintptr_t, std::intptr_t) {
    if (message == WM_INITDIALOG) {
        ++g_hook_started;
        PostMessageA(static_cast<HWND>(dialog), WM_COMMAND, MAKEWPARAM(g_hook_button, BN_CLICKED), 0);
    }
    return 0;
}

TEST_F(DefaultPrinter, PrintDialogRunsItsHookAndReturnsTheChosenPrinter) {
    PrintDialogRequest request = {};
    request.hook = answering_hook;
    request.from_page = 1;
    request.to_page = 3;
    request.min_page = 0;
    request.max_page = 3;
    request.copies = 1;
    PrintDialogResult result = {};

    g_hook_started = 0;
    g_hook_button = IDCANCEL;
    EXPECT_EQ(run_print_dialog(request, result), 0);
    EXPECT_EQ(g_hook_started, 1);

    g_hook_button = IDOK;
    ASSERT_EQ(run_print_dialog(request, result), 1);
    EXPECT_EQ(g_hook_started, 2);
    ASSERT_NE(result.printer, nullptr);
    EXPECT_EQ(result.copies, 1);
    EXPECT_EQ(result.orientation, 1);
    PrinterInfo chosen = printer_info(result.printer);
    EXPECT_EQ(chosen.pixels_per_inch_x, default_printer_info().pixels_per_inch_x);
    close_printer(result.printer);

    // The printer the dialog chose is the one the run goes on with.
    Printer* again = open_chosen_printer();
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(printer_info(again).name, chosen.name);
    close_printer(again);
}

TEST_F(DefaultPrinter, PageSetupGivesBackMarginsAndPaper) {
    PageSetupRequest request = {nullptr, {1000, 1000, 500, 1000}, 1};
    PageSetupResult result = {};
    // The dialog's title is "Page Setup" on Windows and "Setup Page" under Wine.
    std::thread ok([] {
        for (int waited = 0; waited < 10000; waited += 50) {
            HWND w = find_process_window(GetCurrentProcessId(), "Page Setup", "");
            if (!w) w = find_process_window(GetCurrentProcessId(), "Setup Page", "");
            HWND button = w ? find_button(w, "OK") : nullptr;
            if (button) {
                PostMessageA(button, BM_CLICK, 0, 0);
                return;
            }
            Sleep(50);
        }
    });
    int chosen = run_page_setup(request, result);
    ok.join();
    ASSERT_EQ(chosen, 1);
    EXPECT_EQ(result.margins[0], 1000);
    EXPECT_EQ(result.margins[2], 500);
    EXPECT_GT(result.paper_width, 8000);  // thousandths of an inch: A4 or letter, upright
    EXPECT_GT(result.paper_height, result.paper_width);
}

}  // namespace
