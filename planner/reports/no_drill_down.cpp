// Without the drill-down, no line is collected.
#include "planner/engine/run_services.h"

void add_drill_down_line(int32_t, int32_t, float, float, const char*, const char*, int32_t, int32_t) {}
