// What the Reports viewer lists: the title of the report, its page file, the column titles and widths, and
// the rows with their cells as the list shows them.
#pragma once
#include "platform/drawing.h"

#include <cstddef>
#include <cstdint>

constexpr int VIEWER_COLUMNS = 104;
constexpr int VIEWER_TITLE_SIZE = 52;
constexpr int VIEWER_ROWS = 6000;
constexpr int VIEWER_CELL_SIZE = 80;

struct ViewerList {
    char titles[VIEWER_COLUMNS][VIEWER_TITLE_SIZE];
    int widths[VIEWER_COLUMNS];
    int column_count;
    int row_count;
    char (*cells)[VIEWER_COLUMNS][VIEWER_CELL_SIZE];  // row_count rows of column_count cells
};

// The viewer's list; its rows live in a table of VIEWER_ROWS rows made at the first load.
extern ViewerList g_viewer_list;

// The viewer's title for the report, with the money year while today's dollars are shown.
void report_viewer_title(std::int32_t report, char* out, std::size_t size);

// The page file the viewer shows for the report and the message when it cannot be opened (null: none).
const char* viewer_page_file(std::int32_t report, const char** message);

// Splits the header line into the column titles (at most 104 of 51 characters); returns the count.
int parse_viewer_header(std::int32_t report, const char* line, ViewerList& list);

// Column widths through the surface's text extents: the larger of the title and the reference text; with
// fewer than 8 columns scaled to the usable width, the last 20 narrower.
void size_viewer_columns(DrawSurface* surface, std::int32_t report, int usable_width, ViewerList& list);

// A value cell (column 1 and later) as the list shows it, in place (the buffer holds at least 260).
void format_viewer_cell(std::int32_t report, int column, bool first_row, char* text);

// Copies the page file to "treport.tmp", reads the header and the rows into the list. 0 when the page file
// cannot be opened (with the report's message, unless it has none) or its header is empty.
int load_viewer_list(std::int32_t report, DrawSurface* measure, int usable_width);
