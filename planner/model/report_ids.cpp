// Report ids: the report being built or shown.
#include "planner/model/report_ids.h"

std::int32_t g_current_report_id = 0;
