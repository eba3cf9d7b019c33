// What a print code lays out on a printed report page: the title, the column edges, the row style, the
// banding start, the column separators and the boxed label column.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int PAGE_COLUMNS = 12;

struct PageSeparators {
    int first;   // columns first..last get a separator at their left edge moved by offset; none when last < first
    int last;
    int offset;
};

struct PageLayout {
    int lefts[PAGE_COLUMNS];
    int rights[PAGE_COLUMNS];
    int columns;        // columns defined; cells past them are not drawn
    int label_width;    // the boxed first column, 0 for none
    int row_style;
    int banding_start;  // rows are banded while the counter is even
    bool table_loaded;  // the page file is loaded into the report table first
    PageSeparators separators;
    int second_separator_column;  // a further separator line (0 for none) at this column's left edge + 5
};

// The code as the page uses it: the one-account incoming/outgoing pages are laid out as the gain/tax summary.
std::int32_t page_code(std::int32_t code);

// The layout of `code` for a table from `left` to `right` with character width c; page matters only for the
// account details.
PageLayout page_layout(std::int32_t code, int page, int left, int right, int c);

// The page title of the code, without the today's-dollars suffix.
void page_title(std::int32_t code, char* out, std::size_t size);
