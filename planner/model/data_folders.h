// The data folder tree: the documents folder, the folder base and its registry value "Base", the first run.
#pragma once
#include "planner/model/startup_state.h"  // g_first_run

#include <cstdint>

// HKEY_CURRENT_USER key of the folder base, and its value name.
constexpr const char* BASE_REGISTRY_KEY = "Software\\Tolvern Software\\Qarv\\Base";
constexpr const char* BASE_REGISTRY_VALUE = "Base";

extern char g_documents_folder[264];     // the user's documents folder (no separator at its end)
extern char g_default_base_folder[264];  // documents folder + "\KQSoftware\kqvault\"
// The text of the registry value "Base"; it is FolderBlock.folder_base, so a scenario file carries it.
extern char (&g_base_value)[260];

// First run: starting from the documents folder in g_base_folder and g_data_folder, appends
// "\KQSoftware\kqvault\" to both, creates the folder tree and copies the shipped files of the program folder
// into it.
void create_data_folders();

// Finds or creates the folders. A new registry key (the first start of this user) makes the tree under the
// documents folder and stores it as "Base"; otherwise the data folder and the base are the stored "Base" (read
// as a counted string; a separator is added when it lacks one). Returns g_first_run.
int set_up_data_folders();

// Stores g_base_value (with a separator at its end) as "Base"; the base and the data folder become it.
// Returns 1.
int save_folder_base();

// The folder base, data folder and "Base" value go back to g_default_base_folder (the REVERT switch).
void revert_to_default_base();
