// Painting one row of the Accounts list: banding, cell texts, separators and the colour rules.
#include "planner/editors/account_row_picture.h"

#include "planner/model/scenario_tables.h"

#include <cstring>

void paint_account_row(DrawSurface* s, DrawRect row_box, int row, const int (&widths)[ACCOUNT_LIST_COLUMNS],
                       const char (&cells)[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE], const AccountRowLook& look) {
    const Colour white = rgb(255, 255, 255), black = rgb(0, 0, 0);
    fill_rect(s, row_box, look.selected ? look.selection : (row % 2 == 1 ? look.band : white));
    set_background(s, BackgroundMode::transparent, white);
    set_pen(s, PenStyle::solid, 1, look.separator);
    const bool components = std::strcmp(cells[23], "1") == 0;
    int left = row_box.left;
    for (int c = 0; c < ACCOUNT_LIST_COLUMNS; ++c) {
        const int right = left + widths[c];
        Colour colour = look.selected ? white : black;
        if (!look.selected && c == 4 && std::strcmp(cells[4], "x") == 0 && g_accounts_tail.aa_withdrawal_method == 0)
            colour = ALLOCATION_WITHOUT_METHOD;
        if (!look.selected && look.apply_green_rule && components && (c == 6 || (c >= 9 && c <= 14)))
            colour = RATE_COMPONENTS_ACTIVE;
        set_text_colour(s, colour);
        const int middle = row_box.top + 1;
        if (c <= 5) {
            draw_text(s, left + 1, middle, TextAlign::left_top, cells[c]);
        } else {
            draw_text(s, right - 2, middle, TextAlign::right_top, cells[c]);
        }
        draw_line(s, left, row_box.top, left, row_box.bottom);
        left = right;
    }
}
