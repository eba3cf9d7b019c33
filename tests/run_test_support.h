// Scenarios built in memory for the run tests: a clean scenario, accounts and events, the run switches, and one
// engine year for the tests of a single step.
#pragma once
#include "tests/account_test_support.h"

#include <string>
#include <vector>

// A new empty scenario (start 60, end 62, no inflation), the data folder a new temp folder, every run switch,
// recorded box, dialog and list cleared. Returns the data folder.
std::string start_run_test();
// Adds an account row; returns its row.
int add_test_account(const char* name, int type, float amount, float rate);
// Adds an event in the base line, in a slot cleared as a new program holds it; returns its slot.
int add_test_event(int kind, float start_age, float end_age, float amount, const char* name = "Event");
// The contents of a text file with Windows line ends made plain newlines.
std::string read_text_file(const std::string& path);
// The contents of a data-folder text file, as read_text_file gives them.
std::string data_file_text(const std::string& folder, const char* name);
// The last line of a text, without its newline.
std::string last_line_of(const std::string& text);
// How many lines of the results list contain `part`.
int lines_containing(const std::string& part);
// Whether the results list holds exactly this line.
bool has_result_line(const std::string& text);

// One engine year at `age` for the tests of a single step: the accounts stored by make_accounts (ids 100..,
// slots 10..), dollars, no tax-withdrawal account, the detail level applied, the run quiet, the tax rate, the
// year's and the run's sums and the red flags cleared, and the category totals holding the accounts' amounts.
void start_engine_year(const std::vector<TestAccount>& accounts, float age, float tax_rate, int detail_level);
