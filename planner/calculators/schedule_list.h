// The two yearly schedule lists (mortgage and refinance): their column widths, kept until a window grows wider
// than its first layout, the cell texts of their rows and how a row is painted.
#pragma once
#include "planner/model/list_widths.h"
#include "platform/drawing.h"

#include <cstddef>
#include <cstdint>

constexpr int SCHEDULE_COLUMNS = 10;
constexpr std::size_t SCHEDULE_CELL_SIZE = 32;
constexpr int SCHEDULE_ROW_ROOM = 300;

struct ScheduleCells {
    int32_t row_count;
    char cells[SCHEDULE_ROW_ROOM][SCHEDULE_COLUMNS][SCHEDULE_CELL_SIZE];
};

// One schedule list: its titles and column shares, its width state and the rows it shows.
struct ScheduleList {
    const char* (*title)(int column);
    const int* shares;       // SCHEDULE_COLUMNS shares of share_total
    int share_total;
    int32_t* widths_stale;   // the widths are computed anew at the next layout while set
    int32_t* widths;         // SCHEDULE_COLUMNS whole pixels
    ScheduleCells* rows;
};

extern int32_t g_mortgage_schedule_widths_stale;   // 1 at start
extern int32_t g_refinance_widths_stale;           // 1 at start

extern ScheduleList g_mortgage_schedule_list;
extern ScheduleList g_refinance_schedule_list;

// The widths of shares out of total for a usable width, cut to whole pixels.
void schedule_column_widths(const int* shares, int total, int32_t usable_width, int32_t* widths);
// A layout in a client area client_width wide: the widths are computed only while they are stale.
void lay_out_schedule_list(ScheduleList& list, int client_width);
// The window opened: its first layout records its own width, whatever list window was open before.
void schedule_list_opened(ScheduleList& list);
// The window was resized: the widths go stale when it is wider than at its first layout.
void schedule_list_resized(ScheduleList& list, int client_width);
// The window was closed: the next one starts a first layout.
void schedule_list_closed(ScheduleList& list);

// The cell text of a value: printed with format, then as list cells show amounts (separators, 0.00).
void schedule_amount_cell(char (&cell)[SCHEDULE_CELL_SIZE], const char* format, double value);

struct ScheduleRowLook {
    int selected;      // white text on the selection colour
    Colour band;       // fill of odd rows; even rows are white
    Colour selection;
    Colour grid;       // the line at each cell's left edge
};
// Paints row `row` in row_box: column 0 left-aligned one pixel inside its cell, the others right-aligned two
// pixels inside; cell c is widths[c] wide from the row's left edge on.
void paint_schedule_row(DrawSurface* surface, DrawRect row_box, int row, const int32_t* widths,
                        const char (&cells)[SCHEDULE_COLUMNS][SCHEDULE_CELL_SIZE], const ScheduleRowLook& look);
