// What the calculator does differently by Windows version: its data folder, its help system and the height of
// its window.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>

// The data folder (colors.dat, rule72t.dat, license.txt, readme.txt), ending with its separator: the planner's
// "Base" as the registry names it (only read, never made); else the documents folder + "KQSoftware\kqvault\",
// where the planner and the plotters keep their files, made when missing; else the program folder.
void find_calculator_data_folder(const char* program_folder, char* out, std::size_t size);

// The main window's height over the input panel's: 40 more on Windows 95 and 98, 50 more on every other system.
int calculator_window_height(int panel_height);

// The help file of the program folder at the topic: "rule.hlp" in the older help system on Windows 95 and 98,
// else "rule.chm" in HTML Help, whose own command numbers replace the older system's. A help file that is not
// there gets the box "Cannot find <path>." (HELP_FILE_ERROR_CAPTION) and no help call.
constexpr const char* HELP_FILE_ERROR_CAPTION = "FILE ERROR";
void show_calculator_help(WindowHandle owner, const char* program_folder, unsigned command, int topic);
