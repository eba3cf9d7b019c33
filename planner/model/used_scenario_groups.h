// Which scenario groups hold events: the base line plus every group 1 to 5 with an event switched on.
#pragma once
#include <cstdint>

// 1 when an event slot below g_event_count belongs to the group (EventExtension.in_group[group] = 1) and is
// switched on (a start age below 1000 once the group view's +2000 is taken off); 0 otherwise and for a group
// outside 1..5.
std::int32_t scenario_group_has_events(std::int32_t group);

// 1 (the base line) + the number of groups 1 to 5 that have events.
std::int32_t count_used_scenario_groups();
