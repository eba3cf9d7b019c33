// The combo of a scenario's mortgages and the event ids behind its entries.
#include "planner/editors/mortgage_combo.h"

#include "planner/engine/event_order.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"

#include <cstring>

int32_t g_mortgage_combo_ids[EVENT_COUNT_MAX + 1] = {-1};

namespace {

// The slots of the events of `kind` among the first count, in the Scenario pane's order; returns how many.
int listed_slots(int kind, int count, int* slots) {
    int order[EVENT_COUNT_MAX];
    int n = display_order_of_slots(count, order);
    int listed = 0;
    for (int i = 0; i < n; ++i)
        if (g_events[order[i]].kind == kind) slots[listed++] = order[i];
    return listed;
}

}  // namespace

void fill_mortgage_combo(WindowHandle dialog, int combo_id, int kind, int count) {
    platform_reset_combo(dialog, combo_id);
    platform_add_combo_text(dialog, combo_id, "No Selection");
    g_mortgage_combo_ids[0] = -1;
    int slots[EVENT_COUNT_MAX];
    int listed = listed_slots(kind, count, slots);
    for (int i = 0; i < listed; ++i) {
        const EventRecord& e = g_events[slots[i]];
        char name[sizeof e.name + 1];
        std::memcpy(name, e.name, sizeof e.name);
        name[sizeof e.name] = '\0';
        platform_add_combo_text(dialog, combo_id, name);
        g_mortgage_combo_ids[i + 1] = e.event_id;
    }
}

int find_mortgage_combo_index(int kind, int event_id, int count) {
    int slots[EVENT_COUNT_MAX];
    int listed = listed_slots(kind, count, slots);
    for (int i = 0; i < listed; ++i)
        if (g_events[slots[i]].event_id == event_id) return i + 1;
    return 0;
}
