// The combo of a scenario's mortgages and the event ids behind its entries.
#include "planner/editors/mortgage_combo.h"

#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"

#include <cstring>

int32_t g_mortgage_combo_ids[EVENT_COUNT_MAX + 1] = {-1};

void fill_mortgage_combo(WindowHandle dialog, int combo_id, int kind, int count) {
    platform_reset_combo(dialog, combo_id);
    platform_add_combo_text(dialog, combo_id, "No Selection");
    g_mortgage_combo_ids[0] = -1;
    if (count > EVENT_COUNT_MAX) count = EVENT_COUNT_MAX;
    int next = 1;
    for (int i = 0; i < count; ++i) {
        const EventRecord& e = g_events[i];
        if (e.kind != kind) continue;
        char name[sizeof e.name + 1];
        std::memcpy(name, e.name, sizeof e.name);
        name[sizeof e.name] = '\0';
        platform_add_combo_text(dialog, combo_id, name);
        g_mortgage_combo_ids[next++] = e.event_id;
    }
}

int find_mortgage_combo_index(int kind, int event_id, int count) {
    if (count > EVENT_COUNT_MAX) count = EVENT_COUNT_MAX;
    int place = 0;
    for (int i = 0; i < count; ++i) {
        if (g_events[i].kind != kind) continue;
        ++place;
        if (g_events[i].event_id == event_id) return place;
    }
    return 0;
}
