// The small programs of the suite start, show their main window (the console one runs to its end) and end
// cleanly when the window is closed.
#include "planner_process.h"
#include "program_run.h"

#include <gtest/gtest.h>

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
    ProgramRun run;
    ASSERT_TRUE(run.start("plotter", "\"Z:\\no-such-folder\\plotter.dat\""));
    EXPECT_EQ(run.wait_for_exit(15000), 0);
}

}  // namespace
