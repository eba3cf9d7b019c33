// The small scenario the Windows report tests project: one bond account whose interest is taxable income.
#pragma once
#include <string>

// A new folder under the temporary folder, named for `tag`, with its trailing separator.
std::string temp_data_folder(const char* tag);

// Bonds of 10,000 at 5% from 60 to 62, no inflation, dollars, ages shown, detail level 3: the interest of each
// year (500 in the first) is taxable income. The data folder is a new temporary one.
void bond_scenario();
