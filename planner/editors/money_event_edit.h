// The withdrawal (template withdrawal), deposit (template income) and fundamentals (template fundamentals)
// editors: what they show and what their controls do to the event they edit, the slot at g_event_count.
#pragma once
#include "common/helpers/dialog_table.h"

// Withdrawal controls.
constexpr int WITHDRAWAL_NAME = 101;
constexpr int WITHDRAWAL_AMOUNT = 102;
constexpr int WITHDRAWAL_START_AGE = 103;
constexpr int WITHDRAWAL_END_AGE = 104;
constexpr int WITHDRAWAL_OK = 105;
constexpr int WITHDRAWAL_HELP = 107;
constexpr int WITHDRAWAL_INFLATION = 108;
constexpr int WITHDRAWAL_ONE_TIME = 109;
constexpr int WITHDRAWAL_RATE = 110;
constexpr int WITHDRAWAL_ACCOUNT = 113;   // combo: "No Selection", then the accounts
// The percent option: a yearly percent of the Withdrawal Account's balance instead of an amount.
constexpr int WITHDRAWAL_PERCENT_OPTION = 106;
constexpr int WITHDRAWAL_PERCENT = 111;
constexpr int WITHDRAWAL_PERCENT_FLAG = 114;
constexpr int WITHDRAWAL_HELP_PERCENT = 555;
// Deposit controls.
constexpr int DEPOSIT_NAME = 101;
constexpr int DEPOSIT_START_AGE = 102;
constexpr int DEPOSIT_END_AGE = 103;
constexpr int DEPOSIT_AMOUNT = 104;
constexpr int DEPOSIT_ACCOUNT = 105;      // combo: the accounts
constexpr int DEPOSIT_TAX_PERCENT = 106;
constexpr int DEPOSIT_WITHHOLD = 107;
constexpr int DEPOSIT_HELP_WITHHOLD = 108;
constexpr int DEPOSIT_HELP = 110;
constexpr int DEPOSIT_ONE_TIME = 111;
constexpr int DEPOSIT_INFLATION = 112;
constexpr int DEPOSIT_OK = 113;
constexpr int DEPOSIT_RATE = 114;
constexpr int DEPOSIT_TAXED = 115;
constexpr int DEPOSIT_HELP_PERCENT = 555;
// Fundamentals controls.
constexpr int FUNDAMENTALS_OK = 114;
constexpr int FUNDAMENTALS_DIVIDEND_TAX = 115;
constexpr int FUNDAMENTALS_HELP = 116;
constexpr int FUNDAMENTALS_ACCOUNT = 117;   // combo: "No Selection", then the accounts
constexpr int FUNDAMENTALS_GAINS_TAX = 118;
constexpr int FUNDAMENTALS_START_AGE = 119;
constexpr int FUNDAMENTALS_NAME = 120;
constexpr int FUNDAMENTALS_TAX = 121;
constexpr int FUNDAMENTALS_INFLATION = 122;
constexpr int FUNDAMENTALS_ACCOUNT_RATE = 123;   // opens the Account Rate dialog (template account)
// Shared by the simple editors.
constexpr int EVENT_MONTHLY = 444;
constexpr int EVENT_TODAYS_DOLLARS = 814;
constexpr int EVENT_GROWTH_INFLATION = 690;
constexpr int EVENT_GROWTH_RATE = 691;
constexpr int EVENT_GROWTH_BOTH = 692;

extern const DialogSteps WITHDRAWAL_DIALOG_STEPS;
extern const DialogSteps DEPOSIT_DIALOG_STEPS;
extern const DialogSteps FUNDAMENTALS_DIALOG_STEPS;

// The steps one by one, for the procedures and tests.
void init_withdrawal_dialog(WindowHandle dialog);
int withdrawal_dialog_command(WindowHandle dialog, int control_id, int notification);
void init_deposit_dialog(WindowHandle dialog);
int deposit_dialog_command(WindowHandle dialog, int control_id, int notification);
void init_fundamentals_dialog(WindowHandle dialog);
int fundamentals_dialog_command(WindowHandle dialog, int control_id, int notification);
// The edited slot and its fields (the withdrawal's with its percent option).
void list_edited_event(RecordFieldSink sink);
void list_edited_withdrawal(RecordFieldSink sink);
