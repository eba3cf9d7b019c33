// Steps that the event, withdrawal and year-end code calls but that other engine work provides. Until each lands,
// run_steps_pending.cpp holds a stand-in; the real one replaces it there.
#pragma once
#include <cstdint>

// 1 while a print command runs: the withdrawal detail lines then go to the print file.
extern int32_t g_print_run;
