// State the event list shares with the event editors while one edits an event.
#include "planner/model/event_editor_state.h"

int32_t g_editing_existing_event = 0;
int32_t g_event_list_clicked = 0;
int32_t g_event_list_clicked_item = -1;
int32_t g_event_rate_account_row = -1;
