// The account dialogs' steps in the dialog table: one line per dialog.
#include "planner/editors/account_dialogs.h"
#include "planner/editors/account_reports.h"

void register_account_dialog_steps() {
    register_dialog_steps("accountinfo", &ACCOUNTINFO_DIALOG_STEPS);
    register_dialog_steps("div", &DIV_DIALOG_STEPS);
    register_dialog_steps("roptions", &ROPTIONS_DIALOG_STEPS);
    register_dialog_steps("account", &ACCOUNT_RATE_DIALOG_STEPS);
    register_dialog_steps("evalue", &EVALUE_DIALOG_STEPS);
    register_dialog_steps("elist", &ELIST_DIALOG_STEPS);
    register_dialog_steps("accrateinc", &ACCRATEINC_DIALOG_STEPS);
    register_dialog_steps("popmenu", &POPMENU_DIALOG_STEPS);
}
