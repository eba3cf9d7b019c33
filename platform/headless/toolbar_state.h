// Test hooks of the headless toolbar: which buttons were enabled or disabled.
#pragma once
#include <map>

// Command id -> enabled (1) or disabled (0), for every id a call named since the last clear.
std::map<int, int>& headless_toolbar_buttons();
void clear_headless_toolbar();
// How often the toolbar was shown.
int headless_toolbar_shows();
