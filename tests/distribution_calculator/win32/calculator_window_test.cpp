// The real kqrule12.exe: its window and two panels, the amounts it shows, Enter recomputing from changed
// fields, rule72t.dat in the data folder, the uniform table's age box, its picture and value tip, About, Print;
// and its agreement viewer.
#include "distribution_calculator/win32/license_dialog_win32.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/planner_process.h"
#include "tests/win32/program_run.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// The process's own control text (WM_GETTEXT is carried across processes).
std::string control_text(HWND panel, int id) {
    char text[128] = {};
    SendMessageA(GetDlgItem(panel, id), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

void set_control_text(HWND panel, int id, const char* text) {
    SendMessageA(GetDlgItem(panel, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// The child panel that holds the control id.
HWND panel_with(HWND window, int id) {
    for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(window, child, nullptr, nullptr))
        if (GetDlgItem(child, id)) return child;
    return nullptr;
}

std::string wait_for_file(const std::string& path, const std::string& holding) {
    std::string text;
    for (int waited = 0; waited < 10000; waited += 100) {
        text = read_text_lines(path);
        if (text.find(holding) != std::string::npos) break;
        Sleep(100);
    }
    return text;
}

}  // namespace

TEST(Win32Calculator, ShowsTheAmountsRecomputesOnEnterAndWritesTheSchedule) {
    PrivateDataFolder data;
    ProgramRun run;
    ASSERT_TRUE(run.start("kqrule12", "Rupees"));
    HWND window = run.wait_for_window(15000);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window_title(window), "Pellacor");
    HWND rule = panel_with(window, 103);
    ASSERT_NE(rule, nullptr) << "no input panel";
    EXPECT_EQ(control_text(rule, 115), " Rs22,290.00");
    EXPECT_EQ(control_text(rule, 121), " Rs22,290.00");
    EXPECT_EQ(control_text(rule, 122), " Rs22,591.00");
    EXPECT_EQ(control_text(rule, 123), " Rs11,050.00");
    const std::string schedule = data.file("rule72t.dat");
    std::string text = wait_for_file(schedule, "59.000000\t");
    EXPECT_EQ(text.rfind(" Age \t Account Balance\t  Distributions  \n50.000000\t", 0), 0u) << text;

    Sleep(300);
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = read_window_pixels(window, &w, &h);
    for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
    EXPECT_TRUE(write_bitmap_file(screenshot_path("kqrule12.bmp"), pixels, w, h));
    EXPECT_GT(std::set<std::uint32_t>(pixels.begin(), pixels.end()).size(), 4u) << "the window looks blank";

    // A press on the lower graph shows the value tip; the release puts back what it covered.
    HWND plot = nullptr;
    for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child && !plot;
         child = FindWindowExA(window, child, nullptr, nullptr))
        if (child != rule) plot = child;
    ASSERT_NE(plot, nullptr) << "no graph panel";
    RECT area;
    GetClientRect(plot, &area);
    const LPARAM point = MAKELPARAM(area.right / 2, area.bottom * 3 / 4);
    // The graph panel's part of the main window's picture (another process's child cannot be read on its own;
    // the input panel's caret blinks).
    RECT place = area;
    MapWindowPoints(plot, window, reinterpret_cast<POINT*>(&place), 2);
    auto plot_pixels = [&] {
        const std::vector<std::uint32_t> all = read_window_pixels(window, &w, &h);
        std::vector<std::uint32_t> part;
        for (int y = std::max(0L, place.top); y < std::min<long>(h, place.bottom); ++y)
            for (int x = std::max(0L, place.left); x < std::min<long>(w, place.right); ++x)
                part.push_back(all[static_cast<std::size_t>(y) * w + x]);
        return part;
    };
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);  // no paint still to come
    const std::vector<std::uint32_t> before = plot_pixels();
    SendMessageA(plot, WM_LBUTTONDOWN, MK_LBUTTON, point);
    Sleep(200);
    const std::vector<std::uint32_t> tipped = plot_pixels();
    SendMessageA(plot, WM_LBUTTONUP, 0, point);
    Sleep(200);
    const std::vector<std::uint32_t> after = plot_pixels();
    ASSERT_FALSE(before.empty());
    EXPECT_NE(tipped, before) << "no tip was drawn";
    EXPECT_EQ(after, before) << "the tip's background was not put back";

    // New age, rate and balance, then Enter.
    set_control_text(rule, 103, "60");
    set_control_text(rule, 116, "5");
    set_control_text(rule, 117, "100000");
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(101, 1), 0);
    text = wait_for_file(schedule, "65.000000\t");
    EXPECT_EQ(text.find("50.000000\t"), std::string::npos) << text;
    EXPECT_EQ(control_text(rule, 116), "5.000   ");
    EXPECT_EQ(control_text(rule, 112), "65");   // below the age: the age + 5
    const std::string shown = control_text(rule, 115);
    EXPECT_NE(shown, " Rs22,290.00");

    // The uniform table with a beneficiary of 5: the age box, and the amounts stay.
    set_control_text(rule, 104, "5");
    PostMessageA(rule, WM_COMMAND, MAKEWPARAM(108, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(rule, 108)));
    HWND box = wait_for_process_window(run, "Age Error");
    ASSERT_NE(box, nullptr) << "no age box";
    EXPECT_NE(child_texts(box).find("Ages cannot be less than 10 when using the Uniform Life Table."),
              std::string::npos);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    for (int waited = 0; waited < 5000 && IsWindow(box); waited += 100) Sleep(100);
    EXPECT_EQ(control_text(rule, 115), shown);

    // About: OK ends it.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(108, 0), 0);
    HWND about = wait_for_process_window(run, "About Pellacor");
    ASSERT_NE(about, nullptr) << "no About dialog";
    PostMessageA(about, WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
    for (int waited = 0; waited < 5000 && IsWindow(about); waited += 100) Sleep(100);
    EXPECT_FALSE(IsWindow(about));

    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

// Help with no rule.chm beside the program names the missing file in a box; the calculator runs on.
TEST(Win32Calculator, HelpWithoutItsFileNamesItInABox) {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string help = program;
    help = help.substr(0, help.find_last_of('\\') + 1) + "rule.chm";
    if (GetFileAttributesA(help.c_str()) != INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << help << " is there";
    PrivateDataFolder data;
    ProgramRun run;
    ASSERT_TRUE(run.start("kqrule12", "Dollars"));
    HWND window = run.wait_for_window(15000);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(988, 0), 0);
    HWND box = wait_for_process_window(run, "FILE ERROR");
    ASSERT_NE(box, nullptr) << "help failed without a word";
    const std::string text = child_texts(box);
    EXPECT_NE(text.find("Cannot find "), std::string::npos) << text;
    EXPECT_NE(text.find("rule.chm."), std::string::npos) << text;
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    for (int waited = 0; waited < 5000 && IsWindow(box); waited += 100) Sleep(100);
    EXPECT_TRUE(IsWindow(window));
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

// Print to the default printer of the tests' Wine prefix, which writes the job to a file: one page for the
// ten-row schedule.
TEST(Win32Calculator, PrintsTheScheduleOnTheDefaultPrinter) {
    const std::string print_file = print_job_path();
    if (print_file.empty()) GTEST_SKIP() << "this Wine prefix has no file printer";
    DeleteFileA(print_file.c_str());
    PrivateDataFolder data;
    ProgramRun run;
    ASSERT_TRUE(run.start("kqrule12", "Dollars"));
    HWND window = run.wait_for_window(15000);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(999, 0), 0);
    const std::string job = wait_for_print_job(print_file);
    EXPECT_NE(job.find("%%Title: Printing Schedule"), std::string::npos) << job.substr(0, 300);
    EXPECT_NE(job.find("%%Pages: 1"), std::string::npos);
    EXPECT_EQ(find_process_window(run.process.dwProcessId, "Print Error", ""), nullptr);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(107, 0), 0);
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

// The agreement viewer of kqrule12 (its own template, loaded from the program file) in this process: 94 lines of
// a 200-line license.txt at first, all 200 after command 106; I Agree ends it with 1, Cancel with 0.
TEST(Win32Calculator, AgreementViewerListsTheLicenseAndAnswers) {
    PrivateDataFolder data;
    {
        std::FILE* f = std::fopen(data.file("license.txt").c_str(), "w");
        ASSERT_NE(f, nullptr);
        for (int i = 1; i <= 200; ++i) std::fprintf(f, "License line %d\n", i);
        std::fclose(f);
    }
    HMODULE program = LoadLibraryExA((test_program_folder() + "kqrule12.exe").c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    struct Answer {
        int button;
        LRESULT opening = -1, whole = -1;
    };
    for (Answer answer : {Answer{101}, Answer{102}}) {
        std::thread driver([&answer] {
            HWND dialog = wait_for_window("Tolvern Software Pellacor");
            if (!dialog) return;
            HWND list = GetDlgItem(dialog, 103);
            answer.opening = SendMessageA(list, LB_GETCOUNT, 0, 0);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(106, 0), 0);
            answer.whole = SendMessageA(list, LB_GETCOUNT, 0, 0);
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(answer.button, BN_CLICKED), 0);
        });
        const INT_PTR result = DialogBoxParamA(program, "kqlicense", nullptr, calculator_license_dialog_proc,
                                               reinterpret_cast<LPARAM>(data.path().c_str()));
        driver.join();
        EXPECT_EQ(result, answer.button == 101 ? 1 : 0);
        EXPECT_EQ(answer.opening, 94);
        EXPECT_EQ(answer.whole, 200);
    }
    FreeLibrary(program);
}
