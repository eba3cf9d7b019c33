// Without the Scenario pane's list there is no pending click to forget.
#include "planner/shell/shell_hooks.h"

void clear_event_list_click_state() {}
