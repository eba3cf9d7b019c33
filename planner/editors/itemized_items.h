// The itemized income and expense list of an event slot: its items (the list fields in ItemizedList, the ages,
// account and capital-expense flag in EventExtension), their totals, sorts, list rows, copy file and print pages.
#pragma once
#include "planner/editors/list_copy_file.h"
#include "planner/editors/budget_items.h"

#include <string>

constexpr int ITEMIZED_ROW_CELLS = 12;

struct ItemizedItemEntry {
    char name[21];
    float start_age, end_age, amount, rate;
    int monthly, track, income, capital, tax, apply_inflation, todays_dollars, growth_mode, account;
};

// Yearly and current amounts, and total_income / total_expenses of the slot's list.
void refresh_itemized_amounts(int slot);
// The item of the slot matching the name (trimmed, 19 characters), or -1.
int find_itemized_item(int slot, const char* name);
// Replaces the matching item, else appends one; -1 when the list is full.
int enter_itemized_item(int slot, const ItemizedItemEntry& item);
// Removes the matching item, later items moving up with all their fields. Returns 1 when removed.
int delete_itemized_item(int slot, const char* name);
// Every item emptied, the count 0.
void clear_itemized_items(int slot);
// The items by start age, ascending.
void sort_items_by_start_age(int slot);
// The items by column 0..11 in the direction the slot keeps for it (0 ascending, 1 descending).
void sort_items_by_column(int slot, int column);
// A click on a column heading: its direction byte turns (0 to 1, 1 to 0), the column is kept, the items sorted.
void itemized_column_clicked(int slot, int column);
// What the list's right-click menu gives to every selected item.
constexpr int ITEM_CHANGE_START_AGE = 1;
constexpr int ITEM_CHANGE_END_AGE = 2;
constexpr int ITEM_CHANGE_ACCOUNT = 3;
// Gives `value` (an age, or an account id with -1 for none) to the items at `rows` (list rows are item indexes;
// rows past the list are skipped). Returns how many items changed.
int change_itemized_items(int slot, const int* rows, int count, int change, int value);
// The list view row of item i.
void itemized_row_cells(int slot, int i, char (*cells)[LIST_CELL_SIZE]);

// The copy-file text of the slot's list (names cut to 20 characters).
std::string itemized_copy_text(int slot);
// Takes a parsed copy file of fourteen cells an item into the slot's list.
void apply_itemized_copy(int slot, const ListCopyFile& file);
// The print pages rpage1 and rpage2 of the slot's list.
std::string itemized_print_page_text(int slot);
std::string itemized_account_page_text(int slot);

// The same with the files of the data folder (kinds as write_budget_file); messages as the dialog shows them.
int write_itemized_list_file(int slot, int kind);
int read_itemized_list_file(int slot, int from_snapshot);
int write_itemized_list_print_pages(int slot);
