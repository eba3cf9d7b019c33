// Which Windows the planner runs on, as the start-up tests found it (1 or 0 each).
#pragma once
#include <cstdint>

extern std::int32_t g_os_is_95;
extern std::int32_t g_os_is_98;
extern std::int32_t g_os_is_9x;  // 95 or 98: WinHelp instead of HTML Help
extern std::int32_t g_os_is_2000;
extern std::int32_t g_os_is_xp;
extern std::int32_t g_os_is_nt6;  // Vista or later
extern std::int32_t g_os_is_7;
extern std::int32_t g_task_dialog_ok;
