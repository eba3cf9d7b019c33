// The report table: one page file loaded into memory for the table graphs, the renderer and the paginators;
// the page files' line tests shared by every reader.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int REPORT_TABLE_COLUMNS = 150;
constexpr int REPORT_TABLE_ROWS = 300;
constexpr int REPORT_COLUMN_NAME_SIZE = 60;
constexpr int REPORT_ROW_LABEL_SIZE = 120;

// Column titles in header order, each with the blank that replaced its separator.
extern char g_report_column_names[REPORT_TABLE_COLUMNS][REPORT_COLUMN_NAME_SIZE];
// Cell values, column-major: column c, row r is element c * REPORT_TABLE_ROWS + r; column 0 holds the label.
extern float g_report_values[REPORT_TABLE_COLUMNS * REPORT_TABLE_ROWS];
// The first cell's text of each row, kept only for the cash-flow table.
extern char g_report_row_labels[REPORT_TABLE_ROWS][REPORT_ROW_LABEL_SIZE];
extern std::int32_t g_report_row_count;
extern std::int32_t g_report_column_count;
// The print code of the page being built or printed (a report id or a small code of the renderer).
extern std::int32_t g_print_code;
// 1: header titles of two characters or fewer are kept.
extern std::int32_t g_keep_short_header_cells;

// Fills the column titles and count from a header line; returns the line's length. Titles past the
// table's 150 columns are dropped, each title is cut to 59 characters.
int parse_report_header(const char* line);

// Stores the line's cells as row `row`; 0 (nothing stored) for a terminator, for the totals row unless the
// print code is the detailed results, and for a row outside the table. Cells past 150 columns are dropped.
int parse_report_row(const char* line, int row);

// Loads the page file `name` of the data folder; 0 when it cannot be opened (the table keeps what it held).
// At most 300 rows are loaded.
int read_report_table(const char* name);

// Removes every blank from the text in place.
void strip_spaces(char* text);

// True when one of the first four characters is a digit 1 to 9.
bool is_page_data_row(const char* line);

// The totals row: contains "-99.0", starts with "-9" and has '0' in fifth place.
bool is_totals_row(const char* line);

// Splits a page-file line into cells: each tab or newline ends a cell and stays as one blank at its end;
// text after the last separator forms no cell. Calls `cell(index, text, context)` per cell, the text cut to
// size - 1 characters. Returns the number of cells.
int split_page_cells(const char* line, std::size_t size, void (*cell)(int, const char*, void*), void* context);
