// Statements exported by other financial programs made into the planner's own two-column account files:
// tabout.tmp from a tab-delimited statement, csvout.tmp from a comma-delimited one (both in the data folder).
#pragma once
#include <cstddef>
#include <string>

constexpr std::size_t STATEMENT_LINE_CHARS = 119;   // of a longer line only the first 119 characters count
constexpr std::size_t STATEMENT_NAME_CHARS = 28;
constexpr std::size_t STATEMENT_FILE_LIMIT = 64u << 20;  // more of a statement than this is not read

// In place: commas and parentheses left out (a pair of parentheses makes the amount negative), leading blanks
// and trailing characters other than digits and '-' cut (never the first two); a text still holding anything
// but digits, '-', ',' and '.' becomes empty. "(1,234.50)" gives "-1234.50", "$12.00" gives "".
void normalize_number_text(char* text);

// The normalised lines of a statement held in text ("%s\t%s\n" name and amount a line); the tab form ends with
// "Doooone\n", the comma form has no terminator.
std::string normalized_tab_statement(const char* text, std::size_t size);
std::string normalized_csv_statement(const char* text, std::size_t size);

// The statement at path normalised into tabout.tmp / csvout.tmp. Returns 1 when written; 0 after
// "Cannot open %s." (or the output file's message) with the caption "File Open Error".
int normalize_tab_account_file(const char* path);
int normalize_csv_account_file(const char* path);
