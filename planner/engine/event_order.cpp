// The order of the event table: the processing order of a run and the display orders of the Scenario pane.
#include "planner/engine/event_order.h"

#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/model/event_slots.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>
#include <cstring>

int32_t g_event_sort_mode = 0;

namespace {

// Returns true when slot b must come before slot a (the rule under which neighbours are exchanged).
using ExchangeRule = bool (*)(int a, int b);

// A stable insertion sort of the slot numbers in order[0..n-1]; the slots themselves stay where they are.
void order_slots(ExchangeRule exchange, int* order, int n) {
    for (int i = 1; i < n; ++i) {
        int slot = order[i];
        int j = i;
        while (j > 0 && exchange(order[j - 1], slot)) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = slot;
    }
}

// The slot numbers sorted, then each event is moved once into its slot.
void sort_slots(ExchangeRule exchange) {
    int n = run_event_count();
    if (n < 2) return;
    int order[EVENT_COUNT_MAX];
    for (int i = 0; i < n; ++i) order[i] = i;
    order_slots(exchange, order, n);
    arrange_event_slots(order, n);
}

void type_key(int slot, char* key, std::size_t size) {
    int kind = g_events[slot].kind;
    if (kind == EVENT_TRANSFER) {
        format_line(key, size, "%s", g_transfer_sort_key == 1 ? "-426" : "-420");
    } else if (g_transfers_first == 1) {
        format_line(key, size, "-4%d", kind);
    } else {
        format_line(key, size, "%d", kind);
    }
}

// The type keys of the slots being sorted, made once before the sort: a slot's key depends on its event alone,
// and the events stay in their slots until the sort has found their order.
char g_type_keys[EVENT_COUNT_MAX][16];

bool exchange_by_type(int a, int b) {
    int order = std::strcmp(g_type_keys[a], g_type_keys[b]);
    return order > 0 || (order == 0 && g_events[a].start_age > g_events[b].start_age);
}

// The whole start age the display sorts use: a switched-off event sorts at its own age, a hidden one after all.
int display_age(int slot) {
    float start = g_events[slot].start_age;
    int whole = whole_age(start);
    if (start > START_AGE_SWITCHED_OFF && start < START_AGE_HIDDEN) whole -= 1000;
    return whole;
}

bool age_then_kind(int a, int b) {
    int age_a = display_age(a), age_b = display_age(b);
    return age_b < age_a || (age_b == age_a && g_events[b].kind < g_events[a].kind);
}

bool age_descending_then_kind(int a, int b) {
    int age_a = display_age(a), age_b = display_age(b);
    return age_a < age_b || (age_b == age_a && g_events[b].kind < g_events[a].kind);
}

int compare_marker(int a, int b) {
    return std::strncmp(g_event_extensions[a].group_marker, g_event_extensions[b].group_marker,
                        sizeof g_event_extensions[a].group_marker);
}

int compare_sort_id(int a, int b) {
    return std::strncmp(g_event_extensions[a].sort_id, g_event_extensions[b].sort_id,
                        sizeof g_event_extensions[a].sort_id);
}

bool marker_descending(int a, int b) {
    int order = compare_marker(a, b);
    return order < 0 || (order == 0 && age_then_kind(a, b));
}
bool marker_ascending(int a, int b) {
    int order = compare_marker(a, b);
    return order > 0 || (order == 0 && age_then_kind(a, b));
}
bool sort_id_descending(int a, int b) {
    int order = compare_sort_id(a, b);
    return order < 0 || (order == 0 && age_then_kind(a, b));
}
bool sort_id_ascending(int a, int b) {
    int order = compare_sort_id(a, b);
    return order > 0 || (order == 0 && age_then_kind(a, b));
}

void name_key(int slot, char* key, std::size_t size) {
    const char* name = g_events[slot].name;
    const void* end = std::memchr(name, '\0', sizeof g_events[slot].name);
    int length = end ? static_cast<int>(static_cast<const char*>(end) - name) : static_cast<int>(sizeof g_events[slot].name);
    format_line(key, size, "%3d%.*s", display_age(slot), length, name);
}

bool exchange_by_name(int a, int b) {
    char key_a[80], key_b[80];
    name_key(a, key_a, sizeof key_a);
    name_key(b, key_b, sizeof key_b);
    return std::strcmp(key_a, key_b) > 0;
}


// The exchange rule of the display order g_event_sort_mode; null for a mode that leaves the order alone.
ExchangeRule display_rule() {
    switch (g_event_sort_mode) {
        case 0: return age_then_kind;
        case 1: return age_descending_then_kind;
        case 2: return marker_descending;
        case 3: return marker_ascending;
        case 4: return sort_id_descending;
        case 5: return sort_id_ascending;
        default: return nullptr;
    }
}

}  // namespace

void sort_events_by_type() {
    for (int slot = 0; slot < run_event_count(); ++slot) type_key(slot, g_type_keys[slot], sizeof g_type_keys[slot]);
    sort_slots(exchange_by_type);
}

void sort_events() {
    if (ExchangeRule rule = display_rule()) sort_slots(rule);
}

void sort_events_by_name() {
    if (g_event_sort_mode == 0) sort_slots(exchange_by_name);
}

int display_order_of_slots(int count, int* order) {
    int n = count < 0 ? 0 : count > EVENT_COUNT_MAX ? EVENT_COUNT_MAX : count;
    for (int i = 0; i < n; ++i) order[i] = i;
    if (ExchangeRule rule = display_rule()) order_slots(rule, order, n);
    if (g_event_sort_mode == 0) order_slots(exchange_by_name, order, n);
    return n;
}
