// The three group report items of the Reports menu, worded with the user's group word.
#pragma once
#include <cstdint>

// Rewrites items 895, 792 and 971 with the group word when it is longer than 3 characters (else with
// "Group ..."), enables them when a group name is longer than 3 characters and greys them otherwise, and
// redraws the menu bar. Returns the number of such group names.
std::int32_t update_group_report_menu();
