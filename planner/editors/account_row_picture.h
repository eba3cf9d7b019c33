// Painting one row of the Accounts list: banding, cell texts, separators and the colour rules.
#pragma once
#include "planner/editors/account_list.h"
#include "platform/drawing.h"

constexpr Colour ALLOCATION_WITHOUT_METHOD = rgb(255, 0, 0);  // cell 4 while no allocation method is chosen
constexpr Colour RATE_COMPONENTS_ACTIVE = rgb(3, 173, 12);    // cells 6 and 9..14 of an account with components

struct AccountRowLook {
    int selected;           // white text on the selection colour, no colour rules
    int apply_green_rule;   // 0 when a row that lost the selection is repainted
    Colour band;            // fill of an odd row
    Colour selection;       // fill of the selected row
    Colour separator;       // the vertical line at each cell's left edge
};

// Paints the cells of a row in `row_box`; cell c spans `widths[c]` pixels from the row's left edge on. Odd
// rows are filled with look.band, even ones white.
void paint_account_row(DrawSurface* surface, DrawRect row_box, int row, const int (&widths)[ACCOUNT_LIST_COLUMNS],
                       const char (&cells)[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE], const AccountRowLook& look);
