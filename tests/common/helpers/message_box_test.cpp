// The planner's message box: footer replacement and the answer passed back.
#include "common/helpers/message_box.h"

#include "platform/headless/message_box_log.h"

#include <gtest/gtest.h>

namespace {

class MessageBox : public ::testing::Test {
protected:
    void SetUp() override { clear_recorded_boxes(); }
    void TearDown() override {
        clear_recorded_boxes();
        set_default_footer("");
    }
};

TEST_F(MessageBox, ShortFootersBecomeTheDefaultFooter) {
    set_default_footer("Tolvern Software");
    struct Case {
        const char* footer;
        const char* shown;
    } cases[] = {
        {" ", "Tolvern Software"},
        {"", "Tolvern Software"},
        {nullptr, "Tolvern Software"},
        {"x", "Tolvern Software"},
        {"Default Printer Not Assigned", "Default Printer Not Assigned"},
    };
    for (const Case& c : cases) {
        clear_recorded_boxes();
        show_message_box(nullptr, "Cannot load menu accelerators.", "Tolvern Nestward", c.footer,
                         BOX_ICONWARNING | BOX_SYSTEMMODAL);
        ASSERT_EQ(recorded_boxes().size(), 1u);
        EXPECT_EQ(recorded_boxes()[0].footer, c.shown);
        EXPECT_EQ(recorded_boxes()[0].text, "Cannot load menu accelerators.");
        EXPECT_EQ(recorded_boxes()[0].caption, "Tolvern Nestward");
        EXPECT_EQ(recorded_boxes()[0].flags, BOX_ICONWARNING | BOX_SYSTEMMODAL);
    }
}

TEST_F(MessageBox, DefaultFooterIsEmptyUnlessConfigured) {
    show_message_box(nullptr, "text", "CAPTION", " ", BOX_OK);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].footer, "");
}

TEST_F(MessageBox, ReturnsThePlatformAnswer) {
    queue_box_answer(BOX_ANSWER_NO);
    queue_box_answer(0);  // a Retry pressed in the task dialog
    EXPECT_EQ(show_message_box(nullptr, "Save changes?", "FILE WARNING", " ", BOX_YESNO), BOX_ANSWER_NO);
    EXPECT_EQ(show_message_box(nullptr, "Retry?", "FILE ERROR", " ", BOX_RETRYCANCEL), 0);
}

}  // namespace
