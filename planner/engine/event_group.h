// Which events take part in a run: the one rule every event loop of the engine applies.
#pragma once
#include "planner/model/scenario_tables.h"

#include <cstdint>

// 0 when the event takes part in the run of the current scenario group (ScenarioOptions.current_group), 1
// otherwise: in when the current group is 0 and the event is for the base line only, when the event is in the
// current group, or when it is in the base line and not for the base line only. An index outside the table is
// outside.
// Inline, as is_event_enabled: every event loop of the run asks on each pass.
inline int32_t is_event_outside_group(int event_index) {
    if (event_index < 0 || event_index >= EVENT_SLOT_COUNT) return 1;
    const EventExtension& x = g_event_extensions[event_index];
    int32_t group = g_scenario_options.current_group;
    if (group == 0 && x.baseline_only == 1) return 0;
    if (group >= 0 && group < SCENARIO_GROUP_COUNT && x.in_group[group] == 1) return 0;
    if (x.in_group[0] == 1 && x.baseline_only == 0) return 0;
    return 1;
}

// 1 for an enabled event: inside the current group and with a start age below 1000 or at least 2000 (start
// ages from 1000 up to 2000 mark an event the user switched off).
inline int is_event_enabled(int event_index) {
    if (is_event_outside_group(event_index)) return 0;
    float start = g_events[event_index].start_age;
    return start < START_AGE_SWITCHED_OFF || start >= START_AGE_HIDDEN ? 1 : 0;
}
