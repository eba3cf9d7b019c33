// The widths the planner's resizable list windows share (the Reports viewer and the two schedule windows;
// only one of them is open at a time).
#pragma once
#include <cstdint>

// The client width less 20 of the last layout that recorded it.
extern std::int32_t g_list_usable_width;
// The usable width at the first layout after a list window opened; 0 while none is open.
extern std::int32_t g_initial_list_width;
