// The graph pane's pointer moves while the planner asks the user something elsewhere.
#include "planner/host/graph_pointer_gate.h"

#include "planner/model/open_dialogs.h"
#include "planner/host/save_question.h"
#include "platform/headless/window_messages_log.h"

#include <gtest/gtest.h>

TEST(GraphPointerGate, OpenDialogsStopTheMovesAndNothingIsBroughtForward) {
    char window_tag = 0;
    const struct {
        std::int32_t* flag;
        PointerGate gate;
    } cases[] = {
        {nullptr, PointerGate::take},
        {&g_save_question_open, PointerGate::ignore},
        {&g_budget_dialog_open, PointerGate::take_without_capture},
        {&g_about_open, PointerGate::ignore},
        {&g_file_dialog_open, PointerGate::ignore},
        {&g_print_busy, PointerGate::ignore},
    };
    const WindowHandle about_window = g_about_window;
    g_about_window = &window_tag;
    for (const auto& c : cases) {
        clear_recorded_window_messages();
        if (c.flag) *c.flag = 1;
        EXPECT_EQ(graph_pointer_gate(), c.gate) << (c.flag ? "with a flag set" : "nothing open");
        if (c.flag) *c.flag = 0;
        for (const RecordedWindowMessage& m : recorded_window_messages())
            EXPECT_NE(m.kind, WindowMessageKind::ToTop) << "a pointer move raises no window";
    }
    g_about_window = about_window;
}
