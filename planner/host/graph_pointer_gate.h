// Whether the graph pane takes a pointer move while other windows of the planner ask for the user.
#pragma once

enum class PointerGate {
    take,                  // the move reaches the graph
    take_without_capture,  // the pane lets go of the mouse first, then the move reaches the graph
    ignore,                // the move changes neither the cursor nor the graph
};

// Ignored while the save-changes question or a dialog of the busy check is open; while the Budget window is
// open the pane only gives up the mouse capture.
PointerGate graph_pointer_gate();
