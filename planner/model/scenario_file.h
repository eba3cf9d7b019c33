// The scenario file (*.qar): the scenario tables written block by block, read back with defaults and repairs.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>

constexpr std::size_t SCENARIO_PATH_SIZE = 264;

extern char g_scenario_path[SCENARIO_PATH_SIZE];  // the current scenario
extern char g_save_path[SCENARIO_PATH_SIZE];      // where write_scenario_file writes
// Set by Save As only: the next write shows no message and makes no backup; every write clears it.
extern int32_t g_silent_save;

// The placeholder both paths take when a file is rejected.
constexpr const char* REJECTED_SCENARIO_PATH = "tmp01.qar";

// Reads g_scenario_path into the tables. 1 = read (possibly with repairs); 0 = the file cannot be opened (no
// message, the tables keep the scenario they held) or was rejected (a warning, a new empty scenario and both
// paths "tmp01.qar"). A file is rejected when its blocks 1-3 are incomplete or its event or account count lies
// outside the tables. Every block is read before any repair moves an event.
int read_scenario_file();

// What the last read leaves for the windows (menus, page margins for the printer, banding brush, toolbar); the
// reader itself only decodes and repairs, and apply_loaded_scenario carries these out afterwards.
constexpr int32_t PAGE_MARGINS_UNTOUCHED = 0;
constexpr int32_t PAGE_MARGINS_FROM_FILE = 1;   // the file's margins, converted for the default printer
constexpr int32_t PAGE_MARGINS_DEFAULT = 2;     // the default margins for the default printer
struct LoadedScenarioSteps {
    int32_t settings_read;  // the start age is known: the Today's Dollars item names it
    int32_t groups_read;    // the group report items follow the group names
    int32_t budgets_read;   // the Budgets items are named from g_budgets
    int32_t page_margins;   // one of the PAGE_MARGINS_ values
    int32_t colours_read;   // the banding brush follows colour 15
    int32_t complete;       // the whole file was read: the toolbar shows
};
extern LoadedScenarioSteps g_loaded_scenario_steps;

// The main window's title "Nestward - <path>".
void set_title_with_path(const char* path);

// Writes the tables to g_save_path, which must already exist, through a temporary file that replaces it in one
// step. 1 = written (unless silent: a backup of a changed scenario and "Saved scenario to %s."). 0 = not
// written: "Cannot open the file %s!", colors.dat written, the old file and the tables as they were and the
// scenario still marked changed.
int write_scenario_file();

// Save As to the path the Save As dialog put in g_scenario_path (asks before replacing an existing file).
int save_scenario_as();

// Puts "scenarios\" and the file name of path into out, or "scenarios\*.qar" when the path has no folder part;
// with only_name set it does nothing. Primes the Open dialog.
void build_scenario_path(const char* path, char* out, std::size_t size, int only_name);

// The dispatcher calls it after a scenario was opened or created; it does nothing.
void handle_scenario_opened();

// The whole file image of the tables as write_scenario_file writes it (blocks 1-21, or 1-3 with
// only_first_blocks). Returns the number of bytes, 0 when out is too small.
std::size_t build_scenario_image(unsigned char* out, std::size_t capacity, int only_first_blocks);

// Reads a scenario from bytes in memory as read_scenario_file reads a file (used by tests and the fuzz target).
int read_scenario_bytes(const unsigned char* data, std::size_t size);
