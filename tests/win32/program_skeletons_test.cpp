// The small programs of the suite start, show their main window (the console one runs to its end) and end
// cleanly when the window is closed.
#include "tests/win32/planner_process.h"
#include "tests/win32/program_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct WindowProgram {
    const char* program;
    const char* arguments;
    const char* title;
};

TEST(SmallPrograms, EachWindowProgramShowsItsWindowAndEndsWhenClosed) {
    const WindowProgram programs[] = {
        {"kqplot3", "\"Z:\\no-such-folder\\plotinf01.tmp\" Dollars", "Graphwell"},
        {"kqrule12", "Dollars", "Pellacor"},
    };
    for (const WindowProgram& p : programs) {
        SCOPED_TRACE(p.program);
        ProgramRun run;
        ASSERT_TRUE(run.start(p.program, p.arguments));
        HWND window = run.wait_for_window(15000);
        ASSERT_NE(window, nullptr) << "no main window";
        EXPECT_EQ(window_title(window), p.title);
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(run.wait_for_exit(15000), 0);
    }
}

TEST(SmallPrograms, ScheduleProgramRunsToItsEnd) {
    PrivateDataFolder base;
    CreateDirectoryA(base.file("bmps").c_str(), nullptr);
    ProgramRun run;
    ASSERT_TRUE(run.start("plotter", "\"Z:\\no-such-folder\\plotter.dat\""));
    EXPECT_EQ(run.wait_for_exit(15000), 1) << "the schedule printer always ends with 1";
    std::string log = read_text_lines(base.file("bmps\\plotter.log"));
    EXPECT_NE(log.find("Cannot open Z:\\no-such-folder\\plotter.dat for reading.\n"), std::string::npos) << log;
}

TEST(SmallPrograms, ScheduleProgramPrintsTheScheduleAndLogsItsFolders) {
    PrivateDataFolder base;
    CreateDirectoryA(base.file("bmps").c_str(), nullptr);
    std::string schedule = base.file("plotter.dat");
    {
        std::ofstream out(schedule);
        out << "NOBANNER\nNOCOLOR\nNOLOGO\nNOWATERMARK\nTolvern Software Nestward\nLoan Schedule\nDATE\nNOPLOT\n"
               "DATA\nPrincipal\nRate\nPayment\nTerm\n \n Year \t Principal \t Interest \n";
        for (int r = 1; r <= 60; ++r) out << r << "\t" << 1000 + r << "\t" << 500 - r << "\n";
        out << "ENDOFDATA\n";
    }
    std::string job_file = print_job_path();
    if (!job_file.empty()) DeleteFileA(job_file.c_str());
    ProgramRun run;
    ASSERT_TRUE(run.start("plotter", "\"" + schedule + "\""));
    EXPECT_EQ(run.wait_for_exit(30000), 1);
    std::string log = read_text_lines(base.file("bmps\\plotter.log"));
    EXPECT_EQ(log.rfind(schedule + "\n" + base.file("bmps\\plotter.log") + "\n" + base.file("bmps\\wmark.bmp") + "\n", 0),
              0u)
        << log;
    if (job_file.empty()) {
        EXPECT_NE(log.find("No default printer: nothing was printed."), std::string::npos) << log;
        return;
    }
    std::string job = wait_for_print_job(job_file);
    EXPECT_NE(job.find("%%Title: Printing Schedule"), std::string::npos);
    EXPECT_NE(job.find("%%Pages: 2"), std::string::npos);
}

}  // namespace
