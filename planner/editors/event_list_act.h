// The Scenario pane's actions on the event of a list line: edit, copy, switch off and on, the group and order
// dialogs, and the pane's buttons, column clicks and filters. The Windows pane only reads and restores the
// list's selection around these steps.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

extern int32_t g_selected_event_line;      // the list line selected when the last action began, -1 none
extern int32_t g_event_list_top_line;      // the top visible line then
extern int32_t g_right_double_click_seen;  // a right double-click arrived while the click timer ran
extern int32_t g_toggle_request;           // the next action switches the event off or on
extern int32_t g_scenno_request;           // the next action opens the scenario-group dialog
extern int32_t g_scenorder_request;        // the next action opens the sort-id dialog
extern int32_t g_event_list_click_state;   // the sort of the last column click, 0..5

constexpr int EVENT_ACT_EDIT = 0;
constexpr int EVENT_ACT_COPY = 2;

// Tab-showing codes the pane sends after its actions.
constexpr int EVENT_LIST_SHOWN_AFTER_DIALOG = 1000;
constexpr int EVENT_LIST_SHOWN_AFTER_EDIT = 1001;
constexpr int EVENT_LIST_SHOWN_AFTER_TOGGLE = 1002;
constexpr int EVENT_LIST_SHOWN_AFTER_SORT = 1003;
constexpr int EVENT_LIST_SHOWN_AFTER_BUTTON = 1004;
constexpr int EVENT_LIST_SHOWN_AFTER_COPY = 1005;
constexpr int EVENT_LIST_SHOWN_AFTER_RMD_DELETE = 1006;
constexpr int EVENT_LIST_SHOWN_AFTER_DELETE = 1007;

// Acts on list line `line` (-1: the line Copy chose, else g_selected_event_line). Copy mode appends a duplicate
// of the event (the last slot); any other mode switches it, opens its group or order dialog, or opens its editor
// by sending the main window its command. Returns -1 with no line, 0 for the initial-rates line, a line of no
// event or a refused copy, else the line.
int act_on_selected_event(WindowHandle window, int line, int mode);

// A column click: the next sort choice (0/1 start age, 2/3 group marker, 4/5 sort id; column 3 keeps it).
void click_event_column(int column);
// A column click: the next sort choice, the list filled again and the tab shown anew; returns the code sent.
int sort_event_list_by_column(int column);
// A double-click: the editor of the selected line's event, refused while a filter is on; returns the code sent.
int edit_double_clicked_event(WindowHandle owner);
// Either list filter ("Hide disabled events.", "Show included group only.") is on.
bool event_list_filtered();

// The pane's buttons and check boxes; `owner` owns the boxes. Returns the tab-showing code sent (0 none).
int event_list_pane_command(WindowHandle owner, int control_id, int checked);
// A right double-click (true: the timer then switches the event), refused while only the included group shows.
bool accept_right_double_click(WindowHandle owner);
// What the click timer does after a right double-click: switch the selected event; returns the code sent.
int toggle_selected_event(WindowHandle owner);
// A right click on the S (column 1) or O (column 2) cell of one head line: its dialog; returns the code sent.
int open_event_cell_dialog(WindowHandle owner, int column);
