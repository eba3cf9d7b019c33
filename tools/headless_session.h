// What the headless drivers scenario_run and dialog_run share: the planner's folders set as a started planner
// sets them (the program folder is the tool's own, where the build leaves mort.dat and jointtab.dat), the
// scenario read and projected, the answers of message boxes and file dialogs, menu commands, and saving.
#pragma once
#include <cstddef>
#include <string>

// Prints "<tool>: message" on standard error and returns 2 (the exit code of bad input).
int tool_failure(const char* tool, const std::string& message);

// Parses a whole number from low to high.
bool parse_tool_number(const char* text, long low, long high, long* out);
// Parses YYYY-MM-DD and sets the headless clock to noon of that day.
bool set_tool_date(const char* text);
// Queues the message-box answers of a list such as "yes,no,ok" (yes, no, ok, cancel, retry).
bool queue_tool_answers(const char* list);

// The folder with the platform separator at its end.
std::string folder_with_separator(std::string folder);

// Sets the program folder to the folder of the running tool, the data and base folders to data_folder (which
// must exist) and the start-up folder to the current one, then reads the scenario file (without one, the tables
// are those of a new scenario). Returns an empty text, or what went wrong.
std::string open_tool_session(const char* scenario_path, const char* data_folder);

// Makes every program start look for the program file: one named with a folder starts (33) when the file is
// there and is not found (2) when not; a bare name is taken as found on the path.
void check_started_programs();

// 1 when an error box was shown since `boxes_before` boxes were recorded.
int error_box_shown_since(std::size_t boxes_before);

// Runs the menu command `id` through the planner's dispatcher. Returns 0 when it failed: it showed an error
// box.
int run_tool_command(int id);

// Saves the scenario to path (made if missing) without a backup or a message. 1 when written.
int save_tool_scenario(const char* path);
