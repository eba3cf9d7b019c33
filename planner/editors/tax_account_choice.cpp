// The Select Tax Withdrawal Account chooser.
#include "planner/editors/tax_account_choice.h"

#include "planner/model/account_combo.h"
#include "planner/model/account_lookup.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/combo_box.h"

namespace {

// The account row of the combo's selection, -1 for "No Selection" or none.
int chosen_row(WindowHandle dialog) {
    const int row = platform_get_combo_selection(dialog, WITHACC_ACCOUNT) - 1;
    return row >= 0 && row < g_account_count ? row : -1;
}

bool refused(int row) {
    const AccountRecord& a = g_accounts[row];
    if (a.account_type != ACCOUNT_RETIREMENT_SAVINGS || a.slot < 0 || a.slot >= ACCOUNT_COUNT_MAX ||
        g_account_aa_withdrawal[a.slot] != 1)
        return false;
    show_message_box(main_window_handle(),
                     "You cannot assign a retirement account that has been assigned to an Asset Allocation Withdrawal "
                     "Option.",
                     "Tax Withdrawal Account Error",
                     "The Asset Allocation Withdrawal Option is assigned on the account's information dialog. ",
                     BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    return true;
}

void list_withacc(RecordFieldSink sink) {
    list_int_field("tax_withdrawal_account", g_scenario_options.tax_withdrawal_account, sink);
}

}  // namespace

void init_withacc_dialog(WindowHandle dialog) {
    g_withacc_open = 1;
    g_withacc_window = dialog;
    fill_account_combo(dialog, WITHACC_ACCOUNT, ACCOUNT_COMBO_NO_SELECTION);
    platform_set_combo_selection(dialog, WITHACC_ACCOUNT, find_account_by_id(g_scenario_options.tax_withdrawal_account) + 1);
}

int withacc_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (control_id == WITHACC_ACCOUNT) {
        if (notification == CONTROL_SELECTION_CHANGED || notification == CONTROL_DOUBLE_CLICKED) {
            const int row = chosen_row(dialog);
            if (row >= 0) refused(row);
        }
        return DIALOG_STAYS_OPEN;
    }
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case DIALOG_OK: {
            const int row = chosen_row(dialog);
            if (row >= 0 && refused(row)) return DIALOG_STAYS_OPEN;
            g_scenario_options.tax_withdrawal_account = row >= 0 ? g_accounts[row].account_id : -1;
            g_withacc_open = 0;
            g_withacc_window = nullptr;
            return DIALOG_OK;
        }
        case DIALOG_CANCEL:
            g_withacc_open = 0;
            g_withacc_window = nullptr;
            return DIALOG_OK;
        case WITHACC_HELP: show_help_topic(main_window_handle(), "finance.chm", 15u, 12u); return DIALOG_STAYS_OPEN;
        default: return DIALOG_STAYS_OPEN;
    }
}

const DialogSteps WITHACC_DIALOG_STEPS = {init_withacc_dialog, withacc_dialog_command, list_withacc};
