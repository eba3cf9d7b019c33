// The Accounts list's columns: headers, widths and the 24 cell texts of one account row.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int ACCOUNT_LIST_COLUMNS = 24;
constexpr std::size_t ACCOUNT_CELL_SIZE = 64;

extern const char* const ACCOUNT_LIST_HEADERS[ACCOUNT_LIST_COLUMNS];

// The cell texts of account row `row` as the list shows them and the account pages print them. A standard
// deviation outside 0..200 is first reset to 0 in the table.
void account_row_cells(int row, char (&cells)[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE]);

// Pixel widths of the 24 columns for a list `width` pixels wide; `extent` measures a text in the list's font.
void account_column_widths(int width, int (*extent)(const char* text), int (&widths)[ACCOUNT_LIST_COLUMNS]);

// Sorts the account table by sort kind 0..8 (name, group, penalty flag, RMD table, allocation flag, type,
// rate, amount, access order) with that kind's ascending flag; any other kind leaves the order.
void sort_accounts_by_kind(int kind);

// The ascending flag of sort kind 0..8, or null for another kind.
int32_t* account_sort_flag(int kind);

// A click on header `column`: columns 0..8 toggle their sort's flag, become the sort kind and sort the table.
// Returns 1 when the "Sort by withdrawal order." box is to be checked (column 8 with its flag now 1), else 0;
// other columns return 0 without sorting.
int click_account_column(int column);

// The groups 0..9 whose name has at least 2 characters, sorted by name (byte order; equal names keep their
// group order), into `groups`; returns how many. The group combos of the account dialog and the list picker.
int named_groups_by_name(int32_t (&groups)[10]);
