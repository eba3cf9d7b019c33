// The loan editors' and scenario-group dialogs in the dialog table, by template name.
#pragma once
#include "common/helpers/dialog_table.h"

// Enters the portable steps of mortgage, loan, maa1, ccard, ccard1, helocrev, heloc, scenno and scenorder.
void register_loan_editor_dialog_steps();
// Windows build: enters their procedures (and steps).
void register_loan_editor_dialogs();
