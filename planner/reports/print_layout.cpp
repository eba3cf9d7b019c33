// The print codes' layouts: titles, column edges, row styles, banding, separators.
#include "planner/reports/print_layout.h"

#include "planner/model/report_state.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The allocation pages' value columns: the writer's count, at most 5 and at least 1 (a page without any named
// group or asset class still divides its table by one column).
int allocation_columns() {
    int n = g_allocation_column_count;
    if (n < 1) n = 1;
    return n > 5 ? 5 : n;
}

// First column width, k and d of e = |W - k c| / d, in characters (first < 0: the first column is e wide).
struct Computed {
    int first;
    int k;
    int d;
};

bool computed_layout(std::int32_t code, Computed& out) {
    switch (code) {
    case 1: case 2: case 4: case 6: case 7: case 8: case 921: out = {8, 8, 7}; return true;
    case 3: out = {8, 8, 6}; return true;
    case 5: case 16: out = {8, 8, allocation_columns()}; return true;
    case 9: case 10: out = {-1, 0, 3}; return true;
    case 11: case 924: case 930: out = {8, 8, 8}; return true;
    case 12: case 14: out = {-1, 0, 7}; return true;
    case 13: out = {-1, 8, 6}; return true;
    case 15: out = {30, 25, 11}; return true;
    case 925: out = {8, 8, 9}; return true;
    case 926: {
        int d = 4 + (g_scenario_options.include_equity ? 1 : 0) + (g_scenario_options.include_assets ? 1 : 0);
        out = {8, 8, d};
        return true;
    }
    case 943: out = {50, 50, 5}; return true;
    case 981: out = {8, 8, 6}; return true;
    default: out = {8, 8, 7}; return true;
    }
}

const int ITEMIZED_DETAIL_WIDTHS[11] = {23, 8, 8, 15, 11, 8, 5, 10, 20, 17, 10};
const int ACCOUNT_DETAIL_WIDTHS[4][9] = {
    {30, 30, 3, 3, 3, 30, 18, 20, 20},
    {30, 10, 25, 20, 20, 15, 32, 17, 17},
    {30, 18, 17, 17, 30, 15, 15, 15, 15},
    {30, 25, 25, 17, 5, 25, 5, 5, 5},
};

// Fixed widths in characters, scaled down to the 150 characters of a line when they add up to more.
void fixed_columns(PageLayout& layout, const int* widths, int count, int left, int c) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += widths[i];
    int x = left;
    for (int i = 0; i < count; ++i) {
        int width = sum > 150 ? widths[i] * c * 150 / sum : widths[i] * c;
        layout.lefts[i] = x;
        x += width;
        layout.rights[i] = x;
    }
    layout.columns = count;
}

PageSeparators separators_of(std::int32_t code, int page) {
    switch (code) {
    case 1: case 2: case 4: return {2, 7, 0};
    case 3: return {2, 6, 3};
    case 5: case 16: return {2, allocation_columns(), 4};
    case 6: case 7: case 8: case 921: return {2, 7, 3};
    case 9: case 10: return {1, 0, 0};
    case 11: case 924: case 930: return {2, 8, 3};
    case 12: case 14: return {1, 6, 0};
    case 13: return {1, 7, 0};
    case 15: return {2, 10, 3};
    case 113: return {1, 10, 0};
    case 925: return {2, 9, 3};
    case 926: {
        Computed computed{};
        computed_layout(926, computed);
        return {2, computed.d, 3};
    }
    case 927: return (page == 2 || page == 3) ? PageSeparators{1, 6, -2} : PageSeparators{1, 7, -2};
    case 943: return {2, 5, 3};
    case 981: return {2, 6, 3};
    default: return {1, 0, 0};
    }
}

int row_style_of(std::int32_t code) {
    switch (code) {
    case 9: case 10: return 4;
    case 12: case 14: return 12;
    case 13: return 13;
    case 113: return 113;
    case 15: return 115;
    case 925: case 927: case 930: case 943: case 981: return code;
    default: return 0;
    }
}

bool loaded(std::int32_t code) { return !(code == 9 || code == 10 || code == 15 || code == 927 || code == 930); }

int label_width_of(std::int32_t code, int c) {
    switch (code) {
    case 9: case 10: case 12: case 13: case 14: case 113: case 927: return 0;
    case 15: return 30 * c;
    case 943: return 50 * c + 2;
    default: return 9 * c;
    }
}

// "<word> <suffix>" when the group word has 3 or more characters, else the fallback.
void with_group_word(char* out, std::size_t size, const char* suffix, const char* fallback) {
    if (std::strlen(g_group_word) >= 3) std::snprintf(out, size, "%s%s", g_group_word, suffix);
    else std::snprintf(out, size, "%s", fallback);
}

}  // namespace

std::int32_t page_code(std::int32_t code) { return code == 928 ? 924 : code; }

PageLayout page_layout(std::int32_t code, int page, int left, int right, int c) {
    code = page_code(code);
    PageLayout layout{};
    if (code == 113) {
        fixed_columns(layout, ITEMIZED_DETAIL_WIDTHS, 11, left, c);
    } else if (code == 927) {
        int index = page >= 1 && page <= 4 ? page - 1 : 0;
        fixed_columns(layout, ACCOUNT_DETAIL_WIDTHS[index], 9, left, c);
    } else {
        Computed computed{};
        computed_layout(code, computed);
        int e = std::abs((right - left) - computed.k * c) / computed.d;
        int first = computed.first < 0 ? e : computed.first * c;
        layout.lefts[0] = left;
        layout.rights[0] = left + first;
        for (int i = 1; i < PAGE_COLUMNS; ++i) {
            layout.lefts[i] = layout.rights[i - 1];
            layout.rights[i] = layout.lefts[i] + e;
        }
        layout.columns = PAGE_COLUMNS;
    }
    layout.label_width = label_width_of(code, c);
    layout.row_style = row_style_of(code);
    layout.banding_start = (code >= 1 && code <= 8) ? 0 : 1;
    layout.table_loaded = loaded(code);
    layout.separators = separators_of(code, page);
    layout.second_separator_column = code == 921 ? 4 : 0;
    return layout;
}

void page_title(std::int32_t code, char* out, std::size_t size) {
    const char* year_word = g_show_years ? "Year" : "Age";
    switch (code) {
    case 1: std::snprintf(out, size, "Net Worth"); break;
    case 2: std::snprintf(out, size, "Incoming"); break;
    case 3: std::snprintf(out, size, "OutGoing"); break;
    case 4: std::snprintf(out, size, "%s", g_percent_mode ? "Account Allocations" : "Accounts"); break;
    case 5:
        if (g_percent_mode) with_group_word(out, size, " Allocation by Percentage", "Group Allocations by Percentage");
        else with_group_word(out, size, " Allocation by Value", "Group Allocation by Value");
        break;
    case 6: std::snprintf(out, size, "Incoming Events"); break;
    case 7: std::snprintf(out, size, "Outgoing Events"); break;
    case 8:
        if (g_in_out_by_groups) with_group_word(out, size, " Incoming/Outgoing", "Groups Incoming/Outgoing");
        else std::snprintf(out, size, "Accounts Incoming/Outgoing");
        break;
    case 9: std::snprintf(out, size, "Accounts Incoming -- %s %d", year_word, g_breakdown_year); break;
    case 10: std::snprintf(out, size, "Accounts Outgoing -- %s %d", year_word, g_breakdown_year); break;
    case 11:
        if (g_itemized_list_kind == 1) std::snprintf(out, size, "Budget - %s", g_print_subject);
        else std::snprintf(out, size, "%s", g_print_subject);
        break;
    case 12: std::snprintf(out, size, "%s-%s", g_print_subject, "Mortgage Schedule"); break;
    case 13: case 113: std::snprintf(out, size, "%s-%s", g_print_subject, "Detail"); break;
    case 14: std::snprintf(out, size, "Refinance Analysis"); break;
    case 15: std::snprintf(out, size, "Asset Allocations by Account"); break;
    case 16:
        std::snprintf(out, size, "%s", g_percent_mode ? "Account Asset Allocation by Percentage"
                                                      : "Account Asset Allocation by Value");
        break;
    case 921: std::snprintf(out, size, "Results Incoming/Outgoing Summary"); break;
    case 924: std::snprintf(out, size, "Results Gain/Tax Summary"); break;
    case 925: case 928: std::snprintf(out, size, "%s", g_print_subject); break;
    case 926: std::snprintf(out, size, "Portfolio Rate of Return"); break;
    case 927: std::snprintf(out, size, "Accounts"); break;
    case 930: std::snprintf(out, size, "Detailed Results"); break;
    case 943: std::snprintf(out, size, "Cash Flow"); break;
    case 981: std::snprintf(out, size, "Compare All Scenario Groups"); break;
    default: std::snprintf(out, size, " "); break;
    }
}
