// Scenarios built in memory for the run tests: a clean scenario, accounts and events, and the run switches.
#pragma once
#include <string>

// A new empty scenario (start 60, end 62, no inflation), the data folder a new temp folder, every run switch,
// recorded box, dialog and list cleared. Returns the data folder.
std::string start_run_test();
// Adds an account row; returns its row.
int add_test_account(const char* name, int type, float amount, float rate);
// Adds an event in the base line; returns its slot.
int add_test_event(int kind, float start_age, float end_age, float amount, const char* name = "Event");
// The contents of a text file with Windows line ends made plain newlines.
std::string read_text_file(const std::string& path);
// The contents of a data-folder text file, as read_text_file gives them.
std::string data_file_text(const std::string& folder, const char* name);
// The last line of a text, without its newline.
std::string last_line_of(const std::string& text);
