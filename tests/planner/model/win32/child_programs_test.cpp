// Starting a program that is not there, as Windows does it: the start fails and the message names the program.
#include "planner/model/child_programs.h"
#include "planner/host/main_window_state.h"
#include "tests/win32/window_driver.h"

#include <gtest/gtest.h>

#include <string>

TEST(Win32ChildPrograms, AProgramThatIsNotThereIsNamed) {
    g_main_window = nullptr;
    std::string seen;
    std::thread presser = press_when_shown("Execution Error", "OK", &seen);
    int started = start_child_program("\"C:\\Nestward missing\\kqcomp.exe\" \"C:\\data\\plotinf01.tmp\" Dollars");
    presser.join();
    EXPECT_EQ(started, 0);
    EXPECT_NE(seen.find("The program kqcomp.exe could not be found."), std::string::npos) << seen;
    EXPECT_NE(seen.find("C:\\Nestward missing\\kqcomp.exe"), std::string::npos) << seen;
}
