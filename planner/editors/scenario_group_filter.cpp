// The group filter of the Scenario pane.
#include "planner/editors/scenario_group_filter.h"

#include "planner/editors/event_description.h"
#include "planner/engine/run_driver.h"
#include "planner/engine/run_state.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/shell_hooks.h"

namespace {

bool shown_in_group(const EventExtension& x, int group) {
    return x.in_group[group] == 1 || x.in_group[0] == 1 || (group == 0 && x.baseline_only == 1);
}

}  // namespace

void set_scenario_group_offsets() {
    int group = g_scenario_options.current_group;
    if (group < 0 || group >= SCENARIO_GROUP_COUNT) group = 0;
    const bool filter = g_scenario_options.show_included_group_only == 1;
    for (int slot = 0; slot < g_event_count && slot < EVENT_COUNT_MAX; ++slot) {
        EventRecord& e = g_events[slot];
        if (e.start_age >= START_AGE_HIDDEN) e.start_age -= START_AGE_HIDDEN;
        if (filter && !shown_in_group(g_event_extensions[slot], group)) e.start_age += START_AGE_HIDDEN;
    }
}

void apply_scenario_group_filter() {
    set_scenario_group_offsets();
    g_recalc_needed = 1;
    WindowHandle pane = event_list_pane_handle();
    run_scenario(pane, 0);
    if (pane) describe_scenario_events(pane, nullptr);
}
