// The lines of the two lists a run fills: the Results list and the Scenario pane's event list.
#include "planner/host/event_list_lines.h"

#include "planner/model/run_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/main_window_state.h"
#include "planner/host/projection.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/result_sink.h"
#include "platform/tab_control.h"
#include "platform/window_messages.h"

#include <cstring>

char* event_group_marker(int slot, char* out, std::size_t size) {
    if (!out || size == 0) return out;
    out[0] = '\0';
    if (slot < 0 || slot >= EVENT_SLOT_COUNT) return copy_text(out, size, " ");
    const EventExtension& x = g_event_extensions[slot];
    char marker[8] = "";
    int n = 0;
    if (x.in_group[0] == 1) {
        if (x.baseline_only == 1) marker[n++] = 'B';
    } else {
        if (x.baseline_only == 1) marker[n++] = 'B';
        for (int g = 1; g < SCENARIO_GROUP_COUNT; ++g)
            if (x.in_group[g] == 1) marker[n++] = static_cast<char>('0' + g);
    }
    marker[n] = '\0';
    return copy_text(out, size, n ? marker : " ");
}

int add_results_line(WindowHandle pane, const char* text, int append) {
    platform_add_results_line(pane, text, append ? 1 : 0);
    return 1;
}

int add_event_list_line(WindowHandle pane, const char* text, int append, int slot) {
    if (slot >= 0 && slot < EVENT_SLOT_COUNT) {
        char marker[8];
        event_group_marker(slot, marker, sizeof marker);
        EventExtension& x = g_event_extensions[slot];
        if (marker[0] == ' ')
            copy_text(x.group_marker, "     ");
        else
            copy_text(x.group_marker, marker);
    }
    platform_add_event_list_line(pane, text, append ? 1 : 0, slot);
    return 1;
}

void reselect_current_tab() {
    run_scenario(g_main_window, 0);
    int tab = -1, code = 0;
    if (g_event_list_open) {
        tab = 2;
        code = 1130;
    } else if (g_results_open) {
        g_recalc_needed = 1;
        run_scenario(g_main_window, 0);
        tab = 3;
        code = 1131;
    } else if (g_accounts_pane_open) {
        tab = 1;
        code = 1132;
    } else if (g_summary_panel) {
        tab = 0;
        code = 1133;
    }
    if (tab >= 0) {
        platform_tab_select(g_tab_control, tab);
        platform_send_notification(g_main_window, g_tab_control, tab, code);
    }
    platform_repaint_window(g_main_window);
}
