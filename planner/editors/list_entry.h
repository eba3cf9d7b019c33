// The numbers typed into the budget and itemized-list dialogs: an empty field reads 0, anything else must be a
// finite number in range, or its message is shown and the entry refused.
#pragma once
#include "platform/window_handle.h"

// Item amount 0..100,000,000 ("AMOUNT ERROR").
bool read_list_amount(WindowHandle dialog, int control_id, float* out);
// Applied rate -100..100 ("APPLY RATE ERROR").
bool read_list_rate(WindowHandle dialog, int control_id, float* out);
// An age 0..120 ("AGE ERROR").
bool read_list_age(WindowHandle dialog, int control_id, float* out);
// The same age, taken as a whole number.
bool read_list_whole_age(WindowHandle dialog, int control_id, int* out);
