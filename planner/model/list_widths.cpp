// The widths the planner's list windows share.
#include "planner/model/list_widths.h"

std::int32_t g_list_usable_width = 0;
std::int32_t g_initial_list_width = 0;
