// Which Windows the planner runs on, as the start-up tests found it (1 or 0 each).
#include "common/helpers/windows_version.h"

std::int32_t g_os_is_95 = 0;
std::int32_t g_os_is_98 = 0;
std::int32_t g_os_is_9x = 0;
std::int32_t g_os_is_2000 = 0;
std::int32_t g_os_is_xp = 0;
std::int32_t g_os_is_nt6 = 0;
std::int32_t g_os_is_7 = 0;
std::int32_t g_task_dialog_ok = 0;
