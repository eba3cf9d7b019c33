// The accounts file (*.ACC: blocks 3, 6, 12, 13, 14 and 19 of a scenario) and the shipped cashacc.dat.
#pragma once
#include <cstddef>

// The path the accounts file dialogs chose (their own buffer, apart from the scenario path).
extern char g_accounts_file_path[264];

// Writes the account blocks to g_accounts_file_path, replacing an existing file in one step. When it exists
// and no_prompt is 0 the user is asked first; a No returns 1 without writing. 0 when it cannot be written (the
// old file is then left as it was).
int write_accounts_file(int no_prompt);

// Reads g_accounts_file_path: block 3 as it comes, the other blocks with the defaults of a short block (block
// 19 short: all zero). 0 when it cannot be opened or its account count does not fit the table (a warning;
// the tables are then unchanged); else 1.
int read_accounts_file();

// Reads an accounts file from bytes in memory as read_accounts_file reads a file (tests and the fuzz target);
// `name` is the path the warning shows.
int read_accounts_bytes(const unsigned char* data, std::size_t size, const char* name);

// The path of cashacc.dat in the program folder, the starting accounts of a new scenario.
void cashacc_dat_path(char* path, std::size_t size);
// Reads the accounts block of cashacc.dat in the program folder. 1 = read, 0 = not found or not valid.
int read_cashacc_dat();
