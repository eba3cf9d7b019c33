// What the Itemized List dialog (templates ilist and expenses) shows and does to the list of slot g_event_count:
// an itemized-list event's own list (g_itemized_list_kind 1) or a property's incomes and expenses (0).
#pragma once
#include "common/helpers/dialog_table.h"

constexpr int ILIST_DESCRIPTION = 10;
constexpr int ILIST_EXPENSE_TOTAL = 11;
constexpr int ILIST_START_AGE = 19;
constexpr int ILIST_END_AGE = 20;
constexpr int ILIST_INCOME = 31;
constexpr int ILIST_INCOME_TOTAL = 32;
constexpr int ILIST_TAX = 33;
constexpr int ILIST_ITEM_START = 34;
constexpr int ILIST_ITEM_END = 35;
constexpr int ILIST_TITLE = 999;
// The item fields, buttons and list view share the Budget dialog's ids (budget_edit.h).

void init_ilist_dialog(WindowHandle dialog);
void refresh_itemized_list(WindowHandle dialog);
// A click (or double click) on list row `row`.
void ilist_row_clicked(WindowHandle dialog, int row, int double_click);
// A click on the heading of column `column`.
void ilist_column_clicked(WindowHandle dialog, int column);
// The items of the list's right-click menu, as the commands they send to the dialog.
constexpr int ILIST_CHANGE_START_AGES = 1041;
constexpr int ILIST_CHANGE_END_AGES = 1042;
constexpr int ILIST_CHANGE_ACCOUNTS = 1043;
// One of those commands on the selected list rows (at most 30): asks for the one value with the age picker or
// the account picker and gives it to every selected item, unless the picker was cancelled; then refreshes.
void ilist_change_selected_items(WindowHandle dialog, int command, const int* rows, int count);
int ilist_dialog_command(WindowHandle dialog, int control_id, int notification);
void list_ilist_record(RecordFieldSink sink);

extern const DialogSteps ILIST_DIALOG_STEPS;
