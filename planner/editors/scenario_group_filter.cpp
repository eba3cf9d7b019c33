// The group filter of the Scenario pane.
#include "planner/editors/scenario_group_filter.h"

#include "planner/editors/event_description.h"
#include "planner/engine/event_group.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"

// The filter hides exactly the events the run of the current group leaves out, so what the list shows is what
// runs.
void set_scenario_group_offsets() {
    const bool filter = g_scenario_options.show_included_group_only == 1;
    for (int slot = 0; slot < g_event_count && slot < EVENT_COUNT_MAX; ++slot) {
        EventRecord& e = g_events[slot];
        if (e.start_age >= START_AGE_HIDDEN) e.start_age -= START_AGE_HIDDEN;
        if (filter && is_event_outside_group(slot)) e.start_age += START_AGE_HIDDEN;
    }
}

void apply_scenario_group_filter() {
    set_scenario_group_offsets();
    g_recalc_needed = 1;
    WindowHandle pane = event_list_pane_handle();
    run_scenario(pane, 0);
    if (!pane) return;
    describe_scenario_events(pane, nullptr);
    lay_out_scenario_pane();   // its group label and net-worth lines follow the run
}
