// The five budgets' items: entering, deleting, sorting and clearing them, their yearly amounts and total, the
// cells of their list rows, their copy files and print page, and the withdrawal event a budget becomes.
#pragma once
#include "planner/editors/list_copy_file.h"
#include "planner/model/event_records.h"

#include <string>

constexpr int LIST_NAME_MATCH_CHARS = 19;  // item names match in their first 19 characters
constexpr int BUDGET_ROW_CELLS = 6;        // Name, Amount, Monthly, Applied Rate, Yearly, T
constexpr int LIST_CELL_SIZE = 64;

// Kinds of write_budget_file: the Copy All file, the report file and the snapshot taken at opening.
constexpr int BUDGET_COPY_FILE = 0;
constexpr int BUDGET_REPORT_FILE = 1;
constexpr int BUDGET_SNAPSHOT_FILE = 2;

struct BudgetItemEntry {
    char name[21];
    float amount;
    int monthly;
    int track;
    float rate;
    int apply_inflation;
};

// 1 when the item name matches the typed name: both trimmed as imported fields are, compared in 19 characters.
int list_item_name_matches(const char* item_name, const char* typed);

// Yearly amount (x 12 when monthly), current amount and total_expenses of every item.
void refresh_budget_amounts(BudgetRecord& budget);
// The item matching the name, or -1.
int find_budget_item(const BudgetRecord& budget, const char* name);
// Replaces the matching item, else appends one. Returns its index, or -1 when the budget is full (30 items).
int enter_budget_item(BudgetRecord& budget, const BudgetItemEntry& item);
// Removes the matching item; later items move up with all their fields. Returns 1 when one was removed.
int delete_budget_item(BudgetRecord& budget, const char* name);
// Items by name without regard to case, ascending, all fields moving together.
void sort_budget_record(BudgetRecord& budget);
// Every item emptied and the count 0.
void clear_budget_record(BudgetRecord& budget);
// The list view row of item i: name, amount, monthly, rate, yearly, track.
void budget_row_cells(const BudgetRecord& budget, int i, char (*cells)[LIST_CELL_SIZE]);
// The rate cell of a list row: "Inf.+  3.000%", "Inflation" or "  3.000%".
void list_rate_cell(char* out, int apply_inflation, float rate);

// The copy-file text of the budget (item names cut to 20 characters in the budget first).
std::string budget_copy_text(BudgetRecord& budget);
// Takes a parsed copy file of six cells an item into the budget (the account and totals stay).
void apply_budget_copy(BudgetRecord& budget, const ListCopyFile& file);
// The print page rpage1 of the budget.
std::string budget_print_page_text(BudgetRecord& budget);

// The same on g_budgets[budget] with the files of the data folder; messages as the budget dialog shows them.
void sort_budget_items(int budget);
void clear_budget_items(int budget);
// 1 when the file of its kind was written.
int write_budget_file(int budget, int kind);
// 1 when the file was valid and taken; otherwise the budget is unchanged and the message shown.
int read_budget_file(int budget, int from_snapshot);
int write_budget_print_page(int budget);
// Writes the budget's withdrawal event into the slot (a budget without an account first empties it).
void make_budget_event(int slot, int budget);
