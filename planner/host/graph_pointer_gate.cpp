// Whether the graph pane takes a pointer move while other windows of the planner ask for the user.
#include "planner/host/graph_pointer_gate.h"

#include "planner/model/open_dialogs.h"
#include "planner/host/save_question.h"

PointerGate graph_pointer_gate() {
    if (g_save_question_open) return PointerGate::ignore;
    if (g_budget_dialog_open) return PointerGate::take_without_capture;
    return any_dialog_open() ? PointerGate::ignore : PointerGate::take;
}
