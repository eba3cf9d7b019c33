// Test hooks of the headless combo boxes: the entries and selection of each (dialog, control).
#pragma once
#include "platform/window_handle.h"

#include <string>
#include <vector>

// The entries of the combo in order (empty for a combo nothing was added to).
const std::vector<std::string>& combo_items(WindowHandle dialog, int control_id);
// Forgets every combo.
void clear_combo_boxes();
// The ids of the dialog's combos, in order.
std::vector<int> combos_of(WindowHandle dialog);
