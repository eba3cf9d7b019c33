// State of the account pickers, the tax withdrawal account chooser and the rate-increment dialog.
#pragma once
#include "planner/model/open_dialogs.h"
#include "platform/window_handle.h"

#include <cstdint>

// On entry to a value or list picker: its mode. On return: -2 cancelled in the list picker, -1 cancelled in the
// value picker (or no mode), else the chosen value.
extern int32_t g_picker_value;
extern float g_picker_rate;            // the value picker's rate answer (mode 3) and the rate increment
extern int32_t g_picker_group_index[10];  // group number behind each entry of the list picker's group list

extern int32_t g_accrateinc_open;      // the Enter Effective Rate Increment dialog
// 1 after an incremental rate step was entered; cleared when a scenario is read or the preference defaults are
// reset.
extern int32_t g_incremental_rates_active;
