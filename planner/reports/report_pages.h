// What every report generator shares: the two page targets, the page length, row labels and the page files
// of the data folder with their failure boxes.
#pragma once
#include "planner/model/report_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The page files a generator writes: the viewer's file (3000 rows a page) or one "rpage%d" file a printed page.
enum PageTarget : std::int32_t { PRINTER_PAGES = 0, SCREEN_PAGES = 1 };
constexpr int SCREEN_PAGE_ROWS = 3000;

extern std::int32_t g_page_number;         // page the account and event generators write

// Rows a page: 3000 on screen; printed, the printer's lines per page, or its lines beside the table graphs
// while graphs are allowed and the preferences print them.
int report_page_length(PageTarget target);

// The label of a row of whole age `age`: the calendar year "%4d" while years are shown, else "%5.1f".
void format_row_label(float age, char* out, std::size_t size);
// The whole part of a figure read from a file, truncated toward zero and held within +-1e9 (a damaged
// figure, infinite or not a number, never overflows the conversion; not a number gives 0).
int whole_part(double value);
// The calendar year of an age: its whole part plus the birth year and the birthday still ahead.
int calendar_year_of(float age);

// Opens the data-folder file with the C library's mode ("wt", "rt", "rb"); null when it cannot be.
std::FILE* open_report_file(const char* name, const char* mode);
// The next line of a page file whole, whatever its length, with its line end when it has one; false at the end.
bool read_whole_line(std::FILE* file, std::string& line);
// Opens page `page` of the form ("spage%d", "rpage%d", "apage%d") for writing.
std::FILE* open_numbered_page(const char* form, int page);
// Removes a data-folder file, so that a failed generator never leaves the last report for the viewer.
void remove_report_file(const char* name);

// The system-modal error box of the page writers, caption "FILE OPEN ERROR" unless one is given.
void report_file_error(const char* text, const char* caption = nullptr);
// A continuation page that cannot be made: the box with its file name, the generator's files closed and
// the print command's busy flag cleared. Returns 0, the generator's result.
int fail_continuation_page(const char* form, int page, std::FILE* a, std::FILE* b = nullptr);

// A full page: writes the terminator, closes the file and opens page `page` of the form. Null after the
// continuation failure (box, busy flag cleared).
std::FILE* start_next_page(std::FILE* file, const char* terminator, const char* form, int page);

// Reads one line of at most size - 1 characters; the rest of a longer line is passed over. False at the end.
bool read_page_line(std::FILE* file, char* line, int size);
// The page-file cells of a line (each with the blank of its separator), each cut to size - 1 characters.
std::vector<std::string> page_line_cells(const char* line, std::size_t size);

// The first page of a column group of the comparison, budget and schedule pages: "rpage%d" of `page`, null
// after the box "Cannot temporary print file - rpage".
std::FILE* open_group_page(int page);
// Their continuation page: "Dooone\n" ends the full one, "rpage%d" of `page` is opened; null after the box.
std::FILE* continue_group_page(std::FILE* file, int page);

// Writes "%13.2f" of the value after a tab.
void write_amount_cell(std::FILE* file, double value);
