// Which scenario groups hold events: the base line plus every group 1 to 5 with an event switched on.
#include "planner/model/used_scenario_groups.h"

#include "planner/model/scenario_tables.h"

std::int32_t scenario_group_has_events(std::int32_t group) {
    if (group < 1 || group >= SCENARIO_GROUP_COUNT) return 0;
    int count = g_event_count;
    if (count > EVENT_SLOT_COUNT) count = EVENT_SLOT_COUNT;
    for (int slot = 0; slot < count; ++slot) {
        // The group view's +2000 hides an event from the pane, not from its group.
        float start = g_events[slot].start_age;
        if (start >= START_AGE_HIDDEN) start -= START_AGE_HIDDEN;
        if (g_event_extensions[slot].in_group[group] == 1 && start < START_AGE_SWITCHED_OFF) return 1;
    }
    return 0;
}

std::int32_t count_used_scenario_groups() {
    std::int32_t used = 1;
    for (std::int32_t group = 1; group < SCENARIO_GROUP_COUNT; ++group) used += scenario_group_has_events(group);
    return used;
}
