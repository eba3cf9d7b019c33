// The planner's message box as Windows shows it: a real task dialog or message box, answered by the test.
#include "common/helpers/message_box.h"
#include "platform/message_box.h"
#include "tests/win32/window_driver.h"

#include <gtest/gtest.h>

TEST(Win32MessageBox, ShowsTextAndReturnsThePressedButton) {
    struct Case {
        unsigned flags;
        const char* button;
        int expected;
    } cases[] = {
        {BOX_YESNO | BOX_ICONWARNING, "No", BOX_ANSWER_NO},
        {BOX_YESNO | BOX_ICONQUESTION, "Yes", BOX_ANSWER_YES},
        {BOX_OKCANCEL | BOX_ICONERROR, "Cancel", BOX_ANSWER_CANCEL},
        {BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL, "OK", BOX_ANSWER_OK},
        {BOX_RETRYCANCEL | BOX_ICONWARNING, "Retry", 0},  // the task dialog answers only OK, Yes, No, Cancel
    };
    for (const Case& c : cases) {
        std::string seen;
        std::thread presser = press_when_shown("FILE WARNING", c.button, &seen);
        int answer = show_message_box(nullptr, "C:\\plans\\Example1.qar exists - Overwrite anyway?",
                                      "FILE WARNING", "Backups are kept in the backups folder.", c.flags);
        presser.join();
        EXPECT_EQ(answer, c.expected) << c.button;
        EXPECT_NE(seen.find("Overwrite anyway?"), std::string::npos) << seen;
        EXPECT_NE(seen.find("Backups are kept"), std::string::npos) << "the footer shows as content: " << seen;
    }
}
