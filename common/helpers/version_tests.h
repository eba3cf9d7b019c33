// The Windows version tests of start-up: each returns 1 or 0 and keeps no state.
#pragma once
#include "common/helpers/windows_version.h"

#include <cstdint>

// The name the other programs' parts use for the task-dialog test.
inline std::int32_t& g_task_dialog_available = g_task_dialog_ok;

std::int32_t is_windows_95();
std::int32_t is_windows_98();
std::int32_t is_windows_2000();
std::int32_t is_windows_xp();
std::int32_t is_windows_nt6();   // major version exactly 6, workstation
std::int32_t is_windows_7();
// NT workstation with a major version above 6: a Windows newer than the tests know.
std::int32_t is_windows_newer_than_7();
// 0 unless g_os_is_nt6; else 1 when comctl32.dll loads.
std::int32_t task_dialog_available();

// Runs the tests in start-up order and keeps their results in the g_os_is_ globals and g_task_dialog_ok.
void run_windows_version_tests();
