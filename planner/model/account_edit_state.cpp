// State of the account editors and the Accounts pane that outlives the dialogs and the pane.
#include "planner/model/account_edit_state.h"

int32_t g_account_edit_mode = ACCOUNT_EDIT_ADD;
int32_t g_selected_account_row = 0;
int32_t g_selected_account_type = 0;
int32_t g_account_edit_row = 0;
int32_t g_accounts_sort_kind = 0;
int32_t g_account_list_selection = 0;
int32_t g_account_list_top = 0;
int32_t g_account_report_row = 0;
int32_t g_account_report_choice = 0;
int32_t g_rate_increments_set = 0;
int32_t g_div_open = 0;
