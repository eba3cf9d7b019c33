// The portable steps of the print preview and the print dialog: what their buttons do to the view and the
// print state, shared by the Windows procedures and the headless driver.
#pragma once
#include "planner/reports/print_preview.h"
#include "common/helpers/dialog_table.h"

// The view of the open preview.
PreviewView& preview_view();

extern const DialogSteps PRINT_PREVIEW_STEPS;
extern const DialogSteps PRINT_DIALOG_STEPS;  // MYPRINT and MYPRINT1

// Registers both under "printpreview", "MYPRINT" and "MYPRINT1".
void register_print_dialog_steps();
