// The Transfer editor (template transfer): what it shows and what its controls do to the edited transfer, the
// slot at g_event_count. Its account lists end with the line of credit and the HELOCs when the scenario has one.
#pragma once
#include "common/helpers/dialog_table.h"

constexpr int TRANSFER_AMOUNT = 101;
constexpr int TRANSFER_START_AGE = 102;
constexpr int TRANSFER_END_AGE = 103;
constexpr int TRANSFER_OK = 104;
constexpr int TRANSFER_HELP = 106;
constexpr int TRANSFER_NAME = 107;
constexpr int TRANSFER_FROM = 108;   // combo: the accounts, then the line of credit and the HELOCs
constexpr int TRANSFER_TO = 109;
constexpr int TRANSFER_ALL_FUNDS = 110;
constexpr int TRANSFER_NON_DEDUCTIBLE = 111;
constexpr int TRANSFER_ONE_TIME = 120;
constexpr int TRANSFER_INFLATION = 121;
constexpr int TRANSFER_RATE = 122;
constexpr int TRANSFER_ABOVE = 500;
constexpr int TRANSFER_ABOVE_AMOUNT = 501;
constexpr int TRANSFER_BELOW = 502;
constexpr int TRANSFER_BELOW_AMOUNT = 503;
constexpr int TRANSFER_HELP_NON_DEDUCTIBLE = 555;
// The percent option: a yearly percent of the FROM balance instead of an amount.
constexpr int TRANSFER_PERCENT = 123;
constexpr int TRANSFER_PERCENT_OPTION = 124;
constexpr int TRANSFER_PERCENT_FLAG = 125;
constexpr int TRANSFER_HELP_PERCENT = 557;

extern const DialogSteps TRANSFER_DIALOG_STEPS;

void init_transfer_dialog(WindowHandle dialog);
int transfer_dialog_command(WindowHandle dialog, int control_id, int notification);
// Whether the scenario has a credit line a transfer can use: a line of credit with a payment, taxes or a
// drawn amount, or a HELOC with an amount.
bool scenario_has_credit_line();
