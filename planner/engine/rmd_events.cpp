// The automatic RMD events (one kind -17 event per RMD table in use) and the removal of marker events.
#include "planner/engine/rmd_events.h"

#include "planner/engine/rmd_tables.h"
#include "planner/model/run_state.h"
#include "planner/model/event_slots.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>

namespace {

int is_auto_rmd_event(int slot) {
    const EventRecord& e = g_events[slot];
    return e.kind == EVENT_RMD && e.from_account >= 1 && e.from_account <= RMD_TABLE_COUNT ? 1 : 0;
}

int is_rebuilt_event(int slot) {
    const EventRecord& e = g_events[slot];
    if (is_auto_rmd_event(slot) || e.kind == EVENT_INVALID) return 1;
    return e.kind == EVENT_ASSET_ALLOCATION && g_accounts_tail.aa_withdrawal_method == 0 ? 1 : 0;
}

bool table_in_use(int t) {
    for (int row = 0; row < run_account_count(); ++row) {
        if (get_account_rmd_table(row) == t) return true;
    }
    return false;
}

bool table_has_event(int t) {
    for (int slot = 0; slot < run_event_count(); ++slot) {
        if (is_auto_rmd_event(slot) && g_events[slot].from_account == t) return true;
    }
    return false;
}

}  // namespace

int remove_matching_events(int (*matches)(int slot)) {
    if (g_event_count >= 0 && g_event_count < EVENT_SLOT_COUNT) reset_event_slot(g_event_count);
    int removed = 0;
    // After a removal the next event has moved into this slot, so the same slot is looked at again.
    for (int slot = 0; slot < run_event_count();) {
        if (matches(slot) && remove_event_slot(slot)) {
            ++removed;
        } else {
            ++slot;
        }
    }
    return removed;
}

void remove_auto_rmd_events() { remove_matching_events(is_rebuilt_event); }

int add_auto_rmd_events() {
    int missing[RMD_TABLE_COUNT];
    int missing_count = 0;
    for (int t = 1; t <= RMD_TABLE_COUNT; ++t) {
        if (table_in_use(t) && !table_has_event(t)) missing[missing_count++] = t;
    }
    if (missing_count == 0) return 0;
    int count = run_event_count();
    if (count + missing_count > EVENT_COUNT_MAX) {
        char text[400];
        std::snprintf(text, sizeof text,
                      "The scenario holds %d events, and the RMD tables in use need %d more.\n"
                      "A scenario holds at most %d events: remove %d event(s) so that the required minimum "
                      "distributions can be made.",
                      count, missing_count, EVENT_COUNT_MAX, count + missing_count - EVENT_COUNT_MAX);
        show_message_box(main_window_handle(), text, "RMD EVENT LIMIT", " ", BOX_ICONWARNING | BOX_SYSTEMMODAL);
        return 0;
    }
    for (int i = 0; i < missing_count; ++i) {
        int t = missing[i];
        const RmdTable& table = g_rmd_tables[t - 1];
        int slot = run_event_count();
        reset_event_slot(slot);
        EventRecord& e = g_events[slot];
        e.kind = EVENT_RMD;
        std::snprintf(e.name, sizeof e.name, "%.*s-RMD using Table %d.", static_cast<int>(sizeof table.description),
                      table.description, t);
        e.start_age = static_cast<float>(table.start_age);
        e.end_age = 120.0f;
        e.from_account = static_cast<int16_t>(t);
        copy_text(g_event_extensions[slot].sort_id, "rmd");
        g_event_count = slot + 1;
    }
    return missing_count;
}
