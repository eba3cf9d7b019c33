// State of the account pickers, the tax withdrawal account chooser and the rate-increment dialog.
#include "planner/model/account_picker_state.h"

int32_t g_picker_value;
float g_picker_rate;
int32_t g_picker_group_index[10];

int32_t g_accrateinc_open;
int32_t g_incremental_rates_active;
