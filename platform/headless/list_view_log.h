// Test hooks of the headless list views: the rows of each (dialog, control).
#pragma once
#include "platform/window_handle.h"

#include <string>
#include <vector>

const std::vector<std::vector<std::string>>& list_rows(WindowHandle dialog, int control_id);
void clear_list_views();
