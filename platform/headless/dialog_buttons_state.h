// Test hooks of the headless dialog buttons: the check mark last set on a button.
#pragma once
#include "platform/window_handle.h"

#include <map>
#include <utility>
#include <vector>

// 1 checked, 0 unchecked, -1 never set.
int headless_button_checked(WindowHandle dialog, int control_id);
void clear_headless_buttons();
// Every (button, check mark) set on the dialog, by control id.
std::vector<std::pair<int, int>> button_checks_of(WindowHandle dialog);
