// State of the account editors and the Accounts pane that outlives the dialogs and the pane.
#pragma once
#include <cstdint>

constexpr int32_t ACCOUNT_EDIT_ADD = 0;
constexpr int32_t ACCOUNT_EDIT_EXISTING = 1;
constexpr int32_t ACCOUNT_EDIT_IMPORTED = 99;  // add the row an import has filled in

extern int32_t g_account_edit_mode;       // set by the caller of the Account Information dialog
extern int32_t g_selected_account_row;    // row handed to the dialog and to the one-account reports
extern int32_t g_selected_account_type;   // type the dialog preselects
extern int32_t g_account_edit_row;        // row the account dialogs work on
extern int32_t g_accounts_sort_kind;      // 0..8, the list's sort
extern int32_t g_account_list_selection;  // list row last selected, kept across rebuilds
extern int32_t g_account_list_top;        // list row shown at the top, kept across rebuilds
extern int32_t g_account_report_row;
extern int32_t g_account_report_choice;   // 0 none, 1 Incoming/Outgoing, 2 Gain/Taxes, 3 detail report
extern int32_t g_rate_increments_set;     // 1 when any account has a non-zero rate increment
extern int32_t g_div_open;
