// The run temp files of the data folder: opening with retries, their headers, the driver's rows, the ending.
#pragma once
#include "planner/engine/run_file.h"
#include "platform/window_handle.h"

#include <cstddef>
#include <initializer_list>

constexpr const char* RUN_FILE_TERMINATOR = "Dooone\n";   // the last line of every run temp file
constexpr int RUN_FILE_OPEN_ATTEMPTS = 3;                 // one second apart

// Handles while a run writes them (null otherwise): money movements per account and per event, money into and
// out of accounts, and the four summary pages. Each is built in memory and written to the data folder once.
extern RunFile* g_accfile;
extern RunFile* g_bigfile;
extern RunFile* g_infile;
extern RunFile* g_outfile;
extern RunFile* g_rspage1;
extern RunFile* g_rspage2;
extern RunFile* g_rspage3;
extern RunFile* g_rspage4;

// Opens the data-folder file `name` for text writing as file, trying 3 times 1 second apart. When the last
// attempt fails it shows message_format (with %s for the path) captioned "FILE ERROR" and returns 0.
int open_run_temp_file(WindowHandle owner, RunFile& file, const char* name, const char* message_format);
// Writes file's text over its open data-folder file: 1, or 0 after "Cannot write <path>" (or the opening message
// when the file was not open).
int save_run_temp_file(WindowHandle owner, RunFile& file, const char* message_format);

// Opens accfile.tmp. Returns 1, or 0 after its message. While g_quiet is set nothing is opened and 1 returned.
int open_account_file(WindowHandle owner);
// Opens rspage3, rspage1, rspage2, rspage4, bigfile.tmp, outfile.tmp and infile.tmp in this order and writes
// their headers (the rspage headers and the account names of infile.tmp, with "Line of Credit" when an enabled
// line of credit exists and fewer than 50 accounts). Returns 1, or 0 after the message of the file that failed.
int open_summary_and_flow_files(WindowHandle owner);
// Writes the totals row of rspage2 and "Dooone" to every open temp file and writes them out in the closing
// order. Returns 1, or 0 after the message of the first file that could not be written (the rest are dropped).
int finish_run_temp_files(WindowHandle owner);
// Writes every open temp file out as it stands, without a message (the run stopped early), and closes them.
void close_run_temp_files();

// Rows the driver and the set-up write (nothing while g_quiet is set or the file is not open).
// One "666" balance row per account at the start of a reported year.
void write_account_balance_rows();
// The two row shapes most rows have, written piece by piece into file (nothing for a null file; the caller
// checks g_quiet): "%5.1f\t%s\t%d\t%13.2f\t%d\n" of age, the label's parts joined, code, amount and mark, and
// "%5.1f\t%s\t%s\t%d\t%13.2f\n" of age, name, kind, sub_code and amount ("%f" for the amount unless precise).
// An infile.tmp or outfile.tmp row: "%s\t%s\t%13.2f\n" of its year or age cell, the name and the amount (the
// amount "%<width>.2f", a negative width left-aligned).
void write_cell_row(RunFile* file, const char* cell, const char* name, float amount, int width = 13);
void write_event_row(RunFile* file, double age, std::initializer_list<const char*> label, int code, double amount,
                     int mark);
void write_account_row(RunFile* file, double age, const char* name, const char* kind, int sub_code, double amount,
                       bool precise = true);
// A gain mark row: "%5.1f\t%s\t2\t9\t%f\t%s\n" with the current age, the account name, the amount and mark.
void write_gain_mark_row(int account_row, float amount, const char* mark);
// The yearly "Net Worth" row of bigfile.tmp.
void write_net_worth_row(const char* net_worth_text, const char* purchasing_power_text, float net_worth);
// Ends the previous year's rspage1 row with the savings totals and the net worth as they stand now.
void finish_rspage1_row();
// Ends the year's rspage3 row with the net worth after the year end.
void finish_rspage3_row();

// The first cell of a row that shows years or ages: "%4d" calendar year while years are shown, else the age as
// "%<age_width>.1f" (age_width 0: "%.1f"). Cut to size-1 characters like snprintf.
void format_year_or_age_cell(char* out, std::size_t size, float age, int age_width);
