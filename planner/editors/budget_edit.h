// What the Budget dialog (template budget) shows and what its controls do to g_budgets[g_current_budget] and to
// the budget's withdrawal event.
#pragma once
#include "planner/model/report_state.h"
#include "common/helpers/dialog_table.h"

#include <cstdint>

// Controls of the budget template.
constexpr int BUDGET_NAME = 10;
constexpr int BUDGET_YEARLY_TOTAL = 11;
constexpr int BUDGET_ITEM_NAME = 12;
constexpr int BUDGET_ITEM_AMOUNT = 13;
constexpr int BUDGET_ITEM_RATE = 14;
constexpr int BUDGET_ITEM_MONTHLY = 15;
constexpr int BUDGET_ENTER = 16;
constexpr int BUDGET_CLEAR = 17;
constexpr int BUDGET_DELETE = 18;
constexpr int BUDGET_START_AGE = 19;
constexpr int BUDGET_END_AGE = 20;
constexpr int BUDGET_ACTIVE = 21;
constexpr int BUDGET_ACCOUNT = 22;
constexpr int BUDGET_COPY_ALL = 23;
constexpr int BUDGET_CLEAR_ALL = 24;
constexpr int BUDGET_PASTE_ALL = 25;
constexpr int BUDGET_ITEM_TRACK = 26;
constexpr int BUDGET_PRINT = 27;
constexpr int BUDGET_PRINT_REPORT = 28;
constexpr int BUDGET_ITEM_INFLATION = 29;
constexpr int BUDGET_LIST_PLACE = 30;   // hidden; the list view takes its place
constexpr int BUDGET_HELP = 113;
constexpr int GROWTH_INFLATION_BUTTON = 690;
constexpr int GROWTH_RATE_BUTTON = 691;
constexpr int GROWTH_BOTH_BUTTON = 692;
constexpr int TODAYS_MONEY_BOX = 814;
constexpr int ITEM_LIST_VIEW = 1030;    // the list view made over the placeholder
constexpr unsigned BUDGET_HELP_TOPIC = 1619;

// g_printing_budget (the report state) is 1 while the Budget dialog is open, 0 while an itemized-list dialog is:
// which kind of report file the budget pages read.


// On opening: the budget kept for Cancel, the snapshot file, the items sorted, the fields and the list filled.
void init_budget_dialog(WindowHandle dialog);
// Yearly amounts and total of the budget, the list view rows and the Yearly Total field.
void refresh_budget_list(WindowHandle dialog);
// A click (or double click) on list row `row` copies that item into the item fields.
void budget_row_clicked(WindowHandle dialog, int row, int double_click);
// A control's command.
int budget_dialog_command(WindowHandle dialog, int control_id, int notification);
// The budget's fields and items.
void list_budget_record(RecordFieldSink sink);

extern const DialogSteps BUDGET_DIALOG_STEPS;
