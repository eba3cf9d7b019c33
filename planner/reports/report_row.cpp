// One row of a printed report table: cells split at tabs, aligned and formatted by the row style.
#include "planner/reports/report_page.h"

#include "planner/model/amount_cell.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/field_text.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int CELL_LIMIT = 118;
// Cell texts are worked on in buffers of this size (the amount formatter needs 260).
constexpr int CELL_BUFFER = 260;

enum class Place { left_one_line, right_one_line, centre_wrapped, right_wrapped, left_wrapped, left_clipped };

struct RowDraw {
    DrawSurface* surface;
    DrawRect row;
    int left;
    int right;
};

int draw_cell(const RowDraw& d, Place place, const char* text) {
    DrawRect box{d.left, d.row.top, d.right, d.row.bottom};
    switch (place) {
    case Place::left_one_line:
        box.left += 1;
        return draw_text_box(d.surface, box, BoxAlign::left, TEXT_BOX_EXPAND_TABS, text);
    case Place::right_one_line: return draw_text_box(d.surface, box, BoxAlign::right, TEXT_BOX_EXPAND_TABS, text);
    case Place::centre_wrapped:
        return draw_text_box(d.surface, box, BoxAlign::centre, TEXT_BOX_WRAP | TEXT_BOX_EXPAND_TABS, text);
    case Place::right_wrapped:
        return draw_text_box(d.surface, box, BoxAlign::right, TEXT_BOX_WRAP | TEXT_BOX_EXPAND_TABS, text);
    case Place::left_wrapped:
        return draw_text_box(d.surface, box, BoxAlign::left, TEXT_BOX_WRAP | TEXT_BOX_EXPAND_TABS, text);
    case Place::left_clipped: return draw_text_box(d.surface, box, BoxAlign::left, TEXT_BOX_CLIP, text);
    }
    return 0;
}

std::vector<std::string> split_cells(const char* line) {
    std::vector<std::string> cells;
    split_page_cells(line, CELL_LIMIT + 1,
                     [](int, const char* text, void* context) {
                         static_cast<std::vector<std::string>*>(context)->push_back(text);
                     },
                     &cells);
    return cells;
}

// The style's placement of cell i, formatting the text in place.
Place place_cell(int style, int i, char* text, bool data_row) {
    auto trim = [&] { trim_field_text(text); };
    auto amount = [&] { format_amount_cell(text, CELL_BUFFER); };
    auto blank_appended = [&] { append_text(text, CELL_BUFFER, " "); };
    switch (style) {
    case 4: trim(); return Place::right_one_line;
    case 1:
        if (data_row) {
            trim();
            return i == 0 ? Place::left_one_line : Place::right_one_line;
        }
        if (i != 5) trim();
        return i == 0 ? Place::left_wrapped : Place::right_wrapped;
    case 943:
        if (i == 0) return Place::left_clipped;
        amount();
        return Place::right_one_line;
    case 925: return Place::right_wrapped;
    case 927: return i == 0 ? Place::left_wrapped : Place::right_wrapped;
    case 115: trim(); return Place::centre_wrapped;
    case 981:
        if (g_page_line_number == 1 || g_page_line_number == 2) return Place::centre_wrapped;
        if (i > 0) amount();
        return Place::right_wrapped;
    default: break;
    }
    if (data_row && style != 113) {
        trim();
        if (i > 0) amount();
        return Place::right_one_line;
    }
    if (style != 13 && style != 113 && i != 5) trim();
    switch (style) {
    case 0: return Place::centre_wrapped;
    case 113:
        if (!g_rule_passed) return Place::centre_wrapped;
        if (i == 0) return (std::strstr(text, "Total Income") || std::strstr(text, "Total Expenses")) ? Place::right_wrapped
                                                                                                   : Place::left_wrapped;
        if (i >= 4 && i <= 6) return Place::centre_wrapped;
        return Place::right_wrapped;
    case 13:
        if (!g_rule_passed) return Place::centre_wrapped;
        if (i == 0 || i == 2 || i == 3 || i == 4) return Place::centre_wrapped;
        if (i == 1 || i == 6) amount();
        else if (i > 6) blank_appended();
        return Place::right_wrapped;
    case 12:
        if (!g_rule_passed) return Place::centre_wrapped;
        blank_appended();
        return Place::right_wrapped;
    default: return Place::right_wrapped;
    }
}

}  // namespace

int draw_report_row(DrawSurface* surface, DrawRect row, const int* lefts, const int* rights, int columns,
                    const char* line, int style, int page) {
    if (!surface || !line) return 0;
    bool data_row = is_page_data_row(line);
    std::vector<std::string> cells = split_cells(line);
    int tallest = 0;
    for (int i = 0; i < static_cast<int>(cells.size()) && i < columns; ++i) {
        char text[CELL_BUFFER];
        copy_text(text, cells[static_cast<std::size_t>(i)].c_str());
        if (i == 0 && std::strtod(text, nullptr) == -99.0) copy_text(text, "Totals");
        else if (std::atoi(text) == -999999) copy_text(text, " ");
        bool negative_cell = i == 3 && g_current_report_id == REPORT_INCOMING_OUTGOING_SUMMARY && std::strchr(text, '-');
        set_text_colour(surface, negative_cell ? g_graph_colours[14] : 0);
        RowDraw d{surface, row, lefts[i], rights[i]};
        if (style == 927 && page == 2 && i == 6) d.right -= 7 * g_page_char_width;
        int height = draw_cell(d, place_cell(style, i, text, data_row), text);
        if (height > tallest) tallest = height;
    }
    return tallest;
}
