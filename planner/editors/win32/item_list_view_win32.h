// The report-style list view the budget and itemized-list dialogs make over their hidden placeholder control
// (Windows build).
#pragma once
#include <windows.h>

struct ItemListColumn {
    const char* title;
    int width;
    int align;   // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
};

// Makes list view `list_id` over control `place_id` (grown by `grow` pixels on each side) with full-row
// selection and the columns, and hides the placeholder. Returns the list view.
HWND create_item_list_view(HWND dialog, int place_id, int list_id, int grow, const ItemListColumn* columns,
                           int count);
