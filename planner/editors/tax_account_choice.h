// The Select Tax Withdrawal Account chooser (template withacc), opened from Initial Values: the account that
// pays the taxes, never a retirement account of the asset-allocation withdrawal.
#pragma once
#include "common/helpers/dialog_table.h"

constexpr int WITHACC_ACCOUNT = 101;   // combo: "No Selection", then the accounts
constexpr int WITHACC_HELP = 4;

extern const DialogSteps WITHACC_DIALOG_STEPS;

void init_withacc_dialog(WindowHandle dialog);
int withacc_dialog_command(WindowHandle dialog, int control_id, int notification);
