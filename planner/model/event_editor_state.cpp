// State the event list shares with the event editors while one edits an event.
#include "planner/model/event_editor_state.h"

#include "planner/model/command_state.h"
#include "planner/model/scenario_tables.h"

int32_t g_editing_existing_event = 0;
int32_t g_event_list_clicked = 0;
int32_t g_event_list_clicked_item = -1;
int32_t g_event_rate_account_row = -1;

int stored_event_count() {
    const int count = g_editing_existing_event || g_edit_from_event_list ? g_saved_event_count : g_event_count;
    return count < 0 ? 0 : count > EVENT_COUNT_MAX ? EVENT_COUNT_MAX : count;
}
