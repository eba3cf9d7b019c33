// The report-style list view the budget and itemized-list dialogs make over their hidden placeholder control
// (Windows build).
#pragma once
#include <windows.h>

struct ItemListColumn {
    const char* title;
    int width;
    int align;   // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
};

// The rectangle of placeholder control `place_id` in the dialog's client coordinates, grown by `grow` pixels on
// each side; the placeholder is hidden.
RECT take_list_place(HWND dialog, int place_id, int grow);

// Makes list view `list_id` at (x, y), width by height, in the dialog with full-row selection and the columns.
// Returns the list view.
HWND create_item_list_view(HWND dialog, HINSTANCE instance, int list_id, int x, int y, int width, int height,
                           const ItemListColumn* columns, int count);
