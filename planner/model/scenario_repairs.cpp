// Repairs of a loaded scenario: stray events, corrupted initial ages, event ids, account ids and slots.
#include "planner/model/scenario_repairs.h"

#include "planner/model/account_lookup.h"
#include "common/helpers/debug_trace.h"
#include "planner/model/event_slots.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int16_t OLD_KIND_FUNDAMENTALS = 1;
constexpr int16_t OLD_KIND_RMD = -1;
constexpr int16_t NOT_LISTED = 1000;
constexpr int REINDEX_NOTIFY_CODE = 1058;
constexpr int SCENARIO_TAB = 2;

int event_count_in_table() {
    if (g_event_count < 0) return 0;
    return g_event_count > EVENT_COUNT_MAX ? EVENT_COUNT_MAX : g_event_count;
}

bool age_in_range(float age) { return age >= 0.0f && age <= 120.0f; }

}  // namespace

void delete_bogus_events() {
    int count = event_count_in_table();
    bool seen_table[5] = {false, false, false, false, false};
    for (int slot = 0; slot < count; ++slot) {
        EventRecord& e = g_events[slot];
        if (e.list_line == NOT_LISTED && e.kind == OLD_KIND_FUNDAMENTALS) {
            e.kind = EVENT_DELETING;
            continue;
        }
        for (int table = 1; table <= 4; ++table) {
            char mark[24];
            std::snprintf(mark, sizeof mark, "RMD using Table %d", table);
            if (!std::strstr(e.name, mark)) continue;
            if (seen_table[table])
                e.kind = EVENT_DELETING;
            else
                seen_table[table] = true;
            break;
        }
    }
    for (int slot = count - 1; slot >= 0; --slot) {
        if (g_events[slot].kind != EVENT_DELETING) continue;
        if (remove_event_slot(slot)) --g_scenario_settings.event_count;
    }
}

void convert_old_event_kinds() {
    int count = event_count_in_table();
    for (int slot = 0; slot < count; ++slot) {
        EventRecord& e = g_events[slot];
        if (e.kind == OLD_KIND_FUNDAMENTALS)
            e.kind = EVENT_FUNDAMENTALS;
        else if (e.kind == OLD_KIND_RMD && std::strstr(e.name, "RMD"))
            e.kind = EVENT_RMD;
        e.list_line = static_cast<int16_t>(slot + 1);
    }
}

void repair_initial_ages() {
    int count = event_count_in_table();
    float smallest_start = 120.0f;
    float largest_end = 0.0f;
    for (int slot = 0; slot < count; ++slot) {
        if (g_events[slot].start_age < smallest_start) smallest_start = g_events[slot].start_age;
        if (g_events[slot].end_age > largest_end) largest_end = g_events[slot].end_age;
    }
    // Without events there is no age to take: the fixed ages apply, never 120 and 0.
    if (count == 0) {
        smallest_start = -1.0f;
        largest_end = -1.0f;
    }
    ScenarioSettings& s = g_scenario_settings;
    bool changed = false;
    if (!age_in_range(s.start_age)) {
        s.start_age = smallest_start;
        if (!age_in_range(s.start_age)) s.start_age = 35.0f;
        changed = true;
    }
    if (!age_in_range(s.end_age)) {
        s.end_age = largest_end;
        if (!age_in_range(s.end_age)) s.end_age = 84.0f;
        changed = true;
    }
    if (changed)
        show_message_box(main_window_handle(),
                         "An Initial Values age was corrupted -- the program will attempt to correct it.\n"
                         "Please Check Your Initial Values",
                         "Data Errror", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
    g_run_end_age = s.end_age;
}

void renumber_event_links() {
    int count = event_count_in_table();
    bool broken = false;
    for (int slot = 0; slot < count; ++slot)
        if (g_events[slot].event_id < 0 || g_events[slot].event_id > 151) broken = true;
    if (!broken) return;
    debug_trace("no events=%d ass_pointer=%d\n", count, 0);
    for (int slot = 0; slot < EVENT_COUNT_MAX; ++slot) {
        g_events[slot].event_id = static_cast<int16_t>(slot + 1);
        g_events[slot].assigned_mortgage_id = 0;
        if (slot < count) debug_trace("%s ass_pointer=%d\n", g_events[slot].name, g_events[slot].assigned_mortgage_id);
    }
}

void check_account_ids() {
    int count = g_account_count < 0 ? 0 : (g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count);
    int highest = -1;
    bool repeated = false;
    for (int row = 0; row < count; ++row) {
        int id = g_accounts[row].account_id;
        if (id > highest) highest = id;
        for (int other = 0; other < row; ++other)
            if (g_accounts[other].account_id == g_accounts[row].account_id) repeated = true;
    }
    g_accounts_tail.next_account_id = highest + 1;
    if (repeated)
        show_message_box(main_window_handle(), "Your data file is corrupted! \nYou need to re-index your accounts.",
                         "Scenario File Warning", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);

    int events = event_count_in_table();
    for (int slot = 0; slot < events; ++slot) {
        EventRecord& e = g_events[slot];
        if (e.kind != EVENT_MORTGAGE) continue;
        int row = find_account_by_id(e.equity_account);
        if (row < 0 || g_accounts[row].account_type == ACCOUNT_EQUITY) continue;
        g_accounts[row].account_type = ACCOUNT_EQUITY;
        g_accounts[row].account_id = static_cast<uint16_t>(g_accounts_tail.next_account_id);
        e.equity_account = static_cast<int16_t>(g_accounts_tail.next_account_id);
        ++g_accounts_tail.next_account_id;
    }
}

void reindex_scenario_events() {
    delete_bogus_events();
    convert_old_event_kinds();
    select_tab(SCENARIO_TAB);
    notify_main_window(REINDEX_NOTIFY_CODE);
}
