// Moving whole event slots: the EventRecord, EventExtension and ItemizedList of a slot always move together.
#include "planner/model/event_slots.h"

#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"

#include <utility>

namespace {
bool is_slot(int slot) { return slot >= 0 && slot < EVENT_SLOT_COUNT; }
}

int copy_event_slot(int to, int from) {
    if (!is_slot(to) || !is_slot(from)) return 0;
    if (to == from) return 1;
    g_events[to] = g_events[from];
    g_event_extensions[to] = g_event_extensions[from];
    g_itemized_lists[to] = g_itemized_lists[from];
    return 1;
}

int swap_event_slots(int a, int b) {
    if (!is_slot(a) || !is_slot(b)) return 0;
    if (a == b) return 1;
    std::swap(g_events[a], g_events[b]);
    std::swap(g_event_extensions[a], g_event_extensions[b]);
    std::swap(g_itemized_lists[a], g_itemized_lists[b]);
    return 1;
}

void arrange_event_slots(const int* order, int n) {
    if (n > EVENT_SLOT_COUNT) n = EVENT_SLOT_COUNT;
    // The first event of a cycle waits here while the others of the cycle move up to their slots.
    static EventRecord event;
    static EventExtension extension;
    static ItemizedList list;
    bool placed[EVENT_SLOT_COUNT] = {};
    for (int start = 0; start < n; ++start) {
        if (placed[start]) continue;
        placed[start] = true;
        if (order[start] == start) continue;
        event = g_events[start];
        extension = g_event_extensions[start];
        list = g_itemized_lists[start];
        int to = start;
        for (int from = order[to]; from != start; from = order[to]) {
            copy_event_slot(to, from);
            placed[from] = true;
            to = from;
        }
        g_events[to] = event;
        g_event_extensions[to] = extension;
        g_itemized_lists[to] = list;
    }
}

int remove_event_slot(int slot) {
    int count = g_event_count;
    if (count > EVENT_SLOT_COUNT) count = EVENT_SLOT_COUNT;
    if (slot < 0 || slot >= count) return 0;
    for (int i = slot; i + 1 < count; ++i) copy_event_slot(i, i + 1);
    g_event_count = count - 1;
    reset_event_slot(g_event_count);
    return 1;
}
