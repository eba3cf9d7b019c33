// The two yearly schedule lists: column widths, row cells and the row painter.
#include "planner/calculators/schedule_list.h"

#include "planner/calculators/mortgage_schedule.h"
#include "planner/calculators/refinance_analysis.h"
#include "planner/model/amount_cell.h"

#include <cstdio>

int32_t g_mortgage_schedule_widths_stale = 1;
int32_t g_refinance_widths_stale = 1;

namespace {

const int MORTGAGE_SHARES[SCHEDULE_COLUMNS] = {33, 77, 77, 85, 85, 85, 85, 85, 85, 90};
const int REFINANCE_SHARES[SCHEDULE_COLUMNS] = {30, 70, 70, 80, 83, 68, 68, 65, 80, 75};
int32_t g_mortgage_widths[SCHEDULE_COLUMNS];
int32_t g_refinance_widths[SCHEDULE_COLUMNS];
ScheduleCells g_mortgage_rows;
ScheduleCells g_refinance_rows;

}  // namespace

ScheduleList g_mortgage_schedule_list = {mortgage_schedule_column_title, MORTGAGE_SHARES, 625,
                                         &g_mortgage_schedule_widths_stale, g_mortgage_widths, &g_mortgage_rows};
ScheduleList g_refinance_schedule_list = {refinance_schedule_column_title, REFINANCE_SHARES, 500,
                                          &g_refinance_widths_stale, g_refinance_widths, &g_refinance_rows};

void schedule_column_widths(const int* shares, int total, int32_t usable_width, int32_t* widths) {
    for (int i = 0; i < SCHEDULE_COLUMNS; ++i)
        widths[i] = static_cast<int32_t>(static_cast<double>(shares[i]) / total * usable_width);
}

void lay_out_schedule_list(ScheduleList& list, int client_width) {
    if (!*list.widths_stale) return;
    g_list_usable_width = client_width - 20;
    if (g_initial_list_width == 0) g_initial_list_width = g_list_usable_width;
    schedule_column_widths(list.shares, list.share_total, g_list_usable_width, list.widths);
    *list.widths_stale = 0;
}

void schedule_list_opened(ScheduleList&) { g_initial_list_width = 0; }

void schedule_list_resized(ScheduleList& list, int client_width) {
    g_list_usable_width = client_width - 20;
    if (g_list_usable_width > g_initial_list_width) *list.widths_stale = 1;
}

void schedule_list_closed(ScheduleList& list) {
    g_initial_list_width = 0;
    *list.widths_stale = 1;
}

void schedule_amount_cell(char (&cell)[SCHEDULE_CELL_SIZE], const char* format, double value) {
    std::snprintf(cell, sizeof cell, format, value);
    format_amount_cell(cell);
}

void paint_schedule_row(DrawSurface* s, DrawRect row_box, int row, const int32_t* widths,
                        const char (&cells)[SCHEDULE_COLUMNS][SCHEDULE_CELL_SIZE], const ScheduleRowLook& look) {
    const Colour white = rgb(255, 255, 255), black = rgb(0, 0, 0);
    fill_rect(s, row_box, look.selected ? look.selection : (row % 2 == 1 ? look.band : white));
    set_background(s, BackgroundMode::transparent, white);
    set_text_colour(s, look.selected ? white : black);
    set_pen(s, PenStyle::solid, 1, look.grid);
    int left = row_box.left;
    for (int c = 0; c < SCHEDULE_COLUMNS; ++c) {
        const int right = left + widths[c];
        if (c == 0) draw_text(s, left + 1, row_box.top + 1, TextAlign::left_top, cells[c]);
        else draw_text(s, right - 2, row_box.top + 1, TextAlign::right_top, cells[c]);
        draw_line(s, left, row_box.top, left, row_box.bottom);
        left = right;
    }
}
