// Which events take part in a run: the one rule every event loop of the engine applies.
#pragma once
#include <cstdint>

// 0 when the event takes part in the run of the current scenario group (ScenarioOptions.current_group), 1
// otherwise: in when the current group is 0 and the event is for the base line only, when the event is in the
// current group, or when it is in the base line and not for the base line only. An index outside the table is
// outside.
int32_t is_event_outside_group(int event_index);

// 1 for an enabled event: inside the current group and with a start age below 1000 or at least 2000 (start
// ages from 1000 up to 2000 mark an event the user switched off).
int is_event_enabled(int event_index);
