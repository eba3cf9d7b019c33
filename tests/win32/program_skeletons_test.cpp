// The small programs of the suite start, show their main window (the console one runs to its end) and end
// cleanly when the window is closed.
#include "planner_process.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct ProgramRun {
    PROCESS_INFORMATION process = {};
    bool start(const std::string& program, const std::string& arguments) {
        std::string exe = test_program_folder() + program + ".exe";
        std::string line = "\"" + exe + "\" " + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        return CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process) != 0;
    }
    // The process's visible top-level window of class MyWin; null on time-out.
    HWND wait_for_window(int timeout_ms) {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            HWND found = nullptr;
            for (HWND w = FindWindowExA(nullptr, nullptr, "MyWin", nullptr); w;
                 w = FindWindowExA(nullptr, w, "MyWin", nullptr)) {
                DWORD owner = 0;
                GetWindowThreadProcessId(w, &owner);
                if (owner == process.dwProcessId && IsWindowVisible(w)) found = w;
            }
            if (found) return found;
            if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0) return nullptr;
        }
        return nullptr;
    }
    // The exit code once the process ended; -1 on time-out.
    long wait_for_exit(int timeout_ms) {
        if (WaitForSingleObject(process.hProcess, timeout_ms) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        return static_cast<long>(code);
    }
    ~ProgramRun() {
        if (!process.hProcess) return;
        if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 99);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
};

struct WindowProgram {
    const char* program;
    const char* arguments;
    const char* title;
};

TEST(SmallPrograms, EachWindowProgramShowsItsWindowAndEndsWhenClosed) {
    const WindowProgram programs[] = {
        {"kqplot3", "\"Z:\\no-such-folder\\plotinf01.tmp\" Dollars", "Graphwell"},
        {"kqrplot", "", "Graphwell"},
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
