// Before the first year of a run: every working value of the engine in its starting state.
#pragma once
#include "common/helpers/folders.h"
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

// The result text file of a mode-1 or mode-2 run, and the name chosen in the save dialog (kept between runs
// as the dialog's starting name).
extern std::FILE* g_result_file;
extern char g_result_file_name[FOLDER_PATH_SIZE];
constexpr const char* PRINT_FILE_NAME = "ptmpsch.dat";   // the mode-2 result file in the data folder

// Puts the run's working values into their starting state, opens the result file (mode 1 through the save
// dialog, mode 2 in the data folder) with the scenario description, opens the plot file with its header, emits
// the initial rates and sets the loop's first and end age. Returns 1 when the run may go on; 0 when the save
// dialog was cancelled, a file failed to open (after its message; the result file is closed again) or the
// scenario description alone was saved.
int32_t begin_projection_run(WindowHandle window, int32_t mode);

// At the first reported year: the entered totals and amounts into the category totals and working balances.
void init_first_year_balances();
// Per-event run fields of every event: working amounts, values and state back to 0.
void clear_event_run_fields();
// The per-account projection tables and the whole account-group block emptied (when the RMD defaults are set).
void clear_account_projection_tables();

// Sorts the account table by access order, ascending, as the run needs it.
void sort_accounts_for_run();
// Closes the result text file (mode 1) or the print file (mode 2) if one is open, checking that every line
// reached it. Returns 1, or 0 when a write or the close failed, after "Cannot write <path>" when report is 1.
int close_result_file(WindowHandle window = nullptr, int report = 0);
