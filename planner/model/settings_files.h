// The settings files of the data folder: prefinf.dat, finance.dat, prodata.dat, colors.dat and pdata.dat.
#pragma once
#include "planner/model/startup_state.h"  // g_startup_folder, changed back to before finance.dat and colors.dat

#include <cstdint>

constexpr int FINANCE_RESERVED_COUNT = 7;

extern int32_t g_temp_scenario_counter;   // 0..9, numbers the quick scenario files
extern int32_t g_agreement_state;         // 0 show the agreement at start, 1 accepted, 2 declined
// The seven values of finance.dat no part uses; read and written back unchanged.
extern float g_finance_reserved[FINANCE_RESERVED_COUNT];

// prefinf.dat: the 152-byte Preferences record. save_preferences does nothing while the main window is
// minimised; a file that cannot be written marks the scenario changed.
void save_preferences();
// Working window placement and report options from prefinf.dat (defaults 10, 10, 680 x 600 without it; a
// left or top outside 0..400 becomes 0); then the toolbar is shown and list banding is on.
void load_preferences();

// finance.dat: line 1 the current scenario, line 2 nine values, lines 3-8 the recent scenarios. Mode 0 writes
// the current state, mode 1 the first-run defaults (Example1..Example6 of the scenarios folder). Returns 1, or
// 0 when the file cannot be written.
int write_finance_dat(int mode);
// Reads finance.dat and rewrites it at once with the counter advanced; returns 1. When it does not exist it is
// created with the first-run defaults and 0 is returned.
int read_finance_dat();

// A scenario file rejected as invalid is not to be opened again: finance.dat is written back with its values and
// the other scenarios, but without path (an empty current scenario when it was the current one), and path leaves
// the recent list. Nothing is written when there is no finance.dat. Returns 1 when it was written.
int forget_rejected_scenario(const char* path);

// prodata.dat: the 20-byte record g_prodata.
int write_prodata_dat();
int read_prodata_dat();

// colors.dat: "16" and the 16 graph colours in lower-case hexadecimal, one a line. Failures are silent.
void write_colors_dat();

// pdata.dat: the report font, a preferences copy with current values, the colours, the report header and the
// options, for the outside report viewer. Returns 1, or 0 with a message when it cannot be written.
int write_pdata_dat();

// The sizes of the two raw settings files.
constexpr int PREFINF_FILE_SIZE = 152;
constexpr int PDATA_FILE_SIZE = 10682;
