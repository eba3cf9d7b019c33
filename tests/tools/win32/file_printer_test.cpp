// The default printer of the tests' Wine prefix, which writes each job as PostScript to the file named by
// NESTWARD_PRINT_FILE: its device context, a two-page job, cancelled jobs, the Print and Page Setup dialogs, and
// the planner's first start.
#include "tests/win32/planner_process.h"
#include "tests/win32/window_driver.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <commdlg.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr const char* PRINTER_NAME = "Nestward File Printer";

std::string print_file() { return print_job_path(); }

#define SKIP_WITHOUT_FILE_PRINTER()                                                                            \
    if (print_file().empty())                                                                                  \
    GTEST_SKIP() << "NESTWARD_PRINT_FILE is not set to a Unix path: this Wine prefix has no file printer "   \
                    "(start_display of scripts/setup.sh installs one)"

// The default printer as the common print dialog returns it, as the planner asks for it.
struct DefaultPrinter {
    bool found = false;
    std::string device;
    std::string port;
    HDC dc = nullptr;
};

DefaultPrinter default_printer() {
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    DefaultPrinter printer;
    if (PrintDlgA(&dialog)) {
        printer.found = true;
        printer.dc = dialog.hDC;
        if (dialog.hDevNames) {
            const auto* names = static_cast<const DEVNAMES*>(GlobalLock(dialog.hDevNames));
            const char* base = reinterpret_cast<const char*>(names);
            printer.device = base + names->wDeviceOffset;
            printer.port = base + names->wOutputOffset;
            GlobalUnlock(dialog.hDevNames);
        }
    }
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    return printer;
}

int count_occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::string wait_for_finished_job(const std::string& path) { return wait_for_print_job(path); }

void draw_page(HDC dc, int page) {
    std::string text = "Nestward test page " + std::to_string(page);
    TextOutA(dc, 300, 300, text.c_str(), static_cast<int>(text.size()));
    Rectangle(dc, 300, 600, 1500, 1200);
}

int start_job(HDC dc, const char* title) {
    DOCINFOA doc = {};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = title;
    return StartDocA(dc, &doc);
}

BOOL CALLBACK cancel_at_once(HDC, int) { return FALSE; }

constexpr const char* HOOKED_PAGE_SETUP = "Nestward Page Setup";

UINT_PTR CALLBACK title_page_setup(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) SetWindowTextA(dialog, HOOKED_PAGE_SETUP);
    return 0;
}

TEST(Win32FilePrinter, DefaultPrinterIsTheFilePrinterWithA300DpiA4Page) {
    SKIP_WITHOUT_FILE_PRINTER();
    DefaultPrinter printer = default_printer();
    ASSERT_TRUE(printer.found) << "no default printer (common dialog error " << CommDlgExtendedError() << ")";
    ASSERT_NE(printer.dc, nullptr);
    EXPECT_EQ(printer.device, PRINTER_NAME);
    EXPECT_EQ(_stricmp(printer.port.c_str(), print_file().c_str()), 0) << "port " << printer.port;

    EXPECT_EQ(GetDeviceCaps(printer.dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(printer.dc, LOGPIXELSY), 300);
    // A4 is 210 x 297 mm: 2480 x 3508 pixels at 300 dpi (the PPD rounds it to whole points, 595 x 842).
    EXPECT_NEAR(GetDeviceCaps(printer.dc, PHYSICALWIDTH), 2480, 3);
    EXPECT_NEAR(GetDeviceCaps(printer.dc, PHYSICALHEIGHT), 3508, 3);
    // The printable area lies inside the sheet with a margin on each side.
    int width = GetDeviceCaps(printer.dc, HORZRES), height = GetDeviceCaps(printer.dc, VERTRES);
    int left = GetDeviceCaps(printer.dc, PHYSICALOFFSETX), top = GetDeviceCaps(printer.dc, PHYSICALOFFSETY);
    EXPECT_GT(left, 0);
    EXPECT_GT(top, 0);
    EXPECT_LT(left + width, GetDeviceCaps(printer.dc, PHYSICALWIDTH));
    EXPECT_LT(top + height, GetDeviceCaps(printer.dc, PHYSICALHEIGHT));
    DeleteDC(printer.dc);
}

TEST(Win32FilePrinter, TwoPageJobEndsAsTwoPostScriptPagesInTheFile) {
    SKIP_WITHOUT_FILE_PRINTER();
    std::string file = print_file();
    DeleteFileA(file.c_str());
    DefaultPrinter printer = default_printer();
    ASSERT_NE(printer.dc, nullptr);

    ASSERT_GT(start_job(printer.dc, "Nestward two pages"), 0) << "StartDoc error " << GetLastError();
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(StartPage(printer.dc), 0) << "page " << page;
        draw_page(printer.dc, page);
        ASSERT_GT(EndPage(printer.dc), 0) << "page " << page;
    }
    ASSERT_GT(EndDoc(printer.dc), 0);
    DeleteDC(printer.dc);

    std::string text = wait_for_finished_job(file);
    ASSERT_FALSE(text.empty()) << "no job file at " << file;
    EXPECT_EQ(text.rfind("%!PS-Adobe", 0), 0u) << text.substr(0, 80);
    EXPECT_EQ(count_occurrences(text, "%%Page:"), 2) << text.size() << " bytes";
    EXPECT_NE(text.find("%%EOF"), std::string::npos);
}

TEST(Win32FilePrinter, CancelledJobsWriteNoPages) {
    SKIP_WITHOUT_FILE_PRINTER();
    std::string file = print_file();

    // An abort procedure that answers cancel (the user's Cancel in a printing box) stops the job at its start.
    DeleteFileA(file.c_str());
    DefaultPrinter printer = default_printer();
    ASSERT_NE(printer.dc, nullptr);
    ASSERT_GT(SetAbortProc(printer.dc, cancel_at_once), 0);
    int started = start_job(printer.dc, "Nestward cancelled");
    EXPECT_LE(started, 0) << "a cancelled job started";
    if (started > 0) AbortDoc(printer.dc);
    DeleteDC(printer.dc);
    Sleep(500);
    EXPECT_EQ(count_occurrences(read_whole_file(file), "%%Page:"), 0);

    // AbortDoc in the middle of a page: a job that reports itself aborted leaves no page behind. (Wine 8's
    // PostScript driver cannot abort a started job: AbortDoc fails there and the job has to be ended.)
    DeleteFileA(file.c_str());
    printer = default_printer();
    ASSERT_NE(printer.dc, nullptr);
    ASSERT_GT(start_job(printer.dc, "Nestward aborted"), 0);
    ASSERT_GT(StartPage(printer.dc), 0);
    draw_page(printer.dc, 1);
    int aborted = AbortDoc(printer.dc);
    if (aborted <= 0) EndDoc(printer.dc);
    DeleteDC(printer.dc);
    Sleep(500);
    if (aborted > 0) {
        EXPECT_EQ(count_occurrences(read_whole_file(file), "%%Page:"), 0) << "an aborted job printed";
    }
}

TEST(Win32FilePrinter, PrintAndPageSetupDialogsOfferTheFilePrinterOnA4) {
    SKIP_WITHOUT_FILE_PRINTER();
    // The Print dialog names the printer and its file, and its OK gives the printer's device context.
    std::string seen;
    std::thread answer = press_when_shown("Print", "OK", &seen);
    PRINTDLGA print = {};
    print.lStructSize = sizeof print;
    print.Flags = PD_RETURNDC;
    BOOL printed = PrintDlgA(&print);
    answer.join();
    ASSERT_TRUE(printed) << "common dialog error " << CommDlgExtendedError();
    EXPECT_NE(seen.find(std::string(PRINTER_NAME) + "\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find(print_file()), std::string::npos) << seen;
    ASSERT_NE(print.hDC, nullptr);
    EXPECT_EQ(GetDeviceCaps(print.hDC, LOGPIXELSX), 300);
    DeleteDC(print.hDC);
    if (print.hDevMode) GlobalFree(print.hDevMode);
    if (print.hDevNames) GlobalFree(print.hDevNames);

    // Page Setup, with a hook procedure, gives the sheet in hundredths of a millimetre: A4, 210 x 297 mm (the PPD's 595 x 842 points).
    std::thread setup_answer = press_when_shown(HOOKED_PAGE_SETUP, "OK", &seen);
    PAGESETUPDLGA setup = {};
    setup.lStructSize = sizeof setup;
    setup.Flags = PSD_INHUNDREDTHSOFMILLIMETERS | PSD_ENABLEPAGESETUPHOOK;
    setup.lpfnPageSetupHook = title_page_setup;
    BOOL set = PageSetupDlgA(&setup);
    setup_answer.join();
    ASSERT_TRUE(set) << "common dialog error " << CommDlgExtendedError();
    EXPECT_NEAR(setup.ptPaperSize.x, 21000, 20);
    EXPECT_NEAR(setup.ptPaperSize.y, 29700, 20);
    if (setup.hDevMode) GlobalFree(setup.hDevMode);
    if (setup.hDevNames) GlobalFree(setup.hDevNames);
}

TEST(Win32FilePrinter, PlannerFirstStartShowsNoMissingPrinterWarning) {
    SKIP_WITHOUT_FILE_PRINTER();
    PrivateDataFolder data;
    PlannerProcess planner("", {{"Tolvern Software Pellacor", "I Agree"}});
    ASSERT_TRUE(planner.started());
    HWND window = planner.wait_for_main_window("");
    ASSERT_NE(window, nullptr) << planner.window_titles();
    planner.wait_until_started();
    // The warning's caption is a single blank.
    HWND warning = planner.wait_for_dialog(" ", 2000);
    EXPECT_EQ(warning, nullptr) << planner.dialog_text(warning);
    if (warning) PostMessageA(warning, WM_COMMAND, IDOK, 0);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// The default printer taken away from the prefix while the object lives (the "Device" value the default printer
// is read from), and put back afterwards.
class NoDefaultPrinter {
public:
    NoDefaultPrinter() {
        DWORD size = sizeof device_;
        had_ = RegGetValueA(HKEY_CURRENT_USER, WINDOWS_KEY, "Device", RRF_RT_REG_SZ, nullptr, device_, &size) ==
               ERROR_SUCCESS;
        RegDeleteKeyValueA(HKEY_CURRENT_USER, WINDOWS_KEY, "Device");
    }
    ~NoDefaultPrinter() {
        if (had_)
            RegSetKeyValueA(HKEY_CURRENT_USER, WINDOWS_KEY, "Device", REG_SZ, device_,
                            static_cast<DWORD>(std::strlen(device_) + 1));
    }

private:
    static constexpr const char* WINDOWS_KEY = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";
    char device_[512] = {};
    bool had_ = false;
};

TEST(Win32FilePrinter, PlannerWithoutADefaultPrinterWarnsAtStartUp) {
    SKIP_WITHOUT_FILE_PRINTER();
    PrivateDataFolder data;
    std::string warning_text;
    {
        NoDefaultPrinter none;
        char name[256];
        DWORD size = sizeof name;
        if (GetDefaultPrinterA(name, &size)) GTEST_SKIP() << "the default printer could not be taken away";
        PlannerProcess planner("", {{"Tolvern Software Pellacor", "I Agree"}});
        ASSERT_TRUE(planner.started());
        HWND window = planner.wait_for_main_window("");
        ASSERT_NE(window, nullptr) << planner.window_titles();
        // The warning's caption is a single blank.
        HWND warning = planner.wait_for_dialog(" ", 15000);
        ASSERT_NE(warning, nullptr) << planner.window_titles();
        warning_text = planner.dialog_text(warning);
        PostMessageA(warning, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(planner.closes(warning, 5000));
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
    }
    EXPECT_NE(warning_text.find("A default printer is either not defined, is not ready, or it is not available."),
              std::string::npos)
        << warning_text;
}

}  // namespace
