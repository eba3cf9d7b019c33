// What the Equity Loan dialog (template second) shows and what its controls do: a loan taken out against the
// property of a mortgage event, the slot at g_event_count.
#pragma once
#include "common/helpers/dialog_table.h"

constexpr int EQUITY_NAME = 101;
constexpr int EQUITY_START_AGE = 102;
constexpr int EQUITY_PAYOFF_AGE = 103;
constexpr int EQUITY_AMOUNT = 104;
constexpr int EQUITY_RATE = 105;
constexpr int EQUITY_YEARS = 106;
constexpr int EQUITY_OK = 107;
constexpr int EQUITY_HELP = 109;
constexpr int EQUITY_PAYMENT = 110;
constexpr int EQUITY_CALCULATE = 111;
constexpr int EQUITY_DEPOSIT_ACCOUNT = 112;
constexpr int EQUITY_PAYMENTS_ACCOUNT = 113;
constexpr int EQUITY_COST = 114;
constexpr int EQUITY_DOWN_PAYMENT = 119;
constexpr int EQUITY_INTEREST_ONLY = 122;
constexpr int EQUITY_QUESTION = 555;
constexpr int EQUITY_EQUITY_ACCOUNT = 888;
constexpr unsigned EQUITY_HELP_TOPIC = 260;

extern int32_t g_equity_loan_deposit_account;    // account id chosen in 112, -1 none
extern int32_t g_equity_loan_payments_account;   // account id chosen in 113, -1 none

void init_equity_loan_dialog(WindowHandle dialog);
// Reads and checks the fields into the loan (the first failure shows its message and returns 0) and shows its
// monthly payment; 1 when all was read.
int calculate_equity_loan(WindowHandle dialog);
// OK: the calculation, the payments account, and the loan joins the scenario; 1 when the dialog may close.
int apply_equity_loan_ok(WindowHandle dialog);
int equity_loan_dialog_command(WindowHandle dialog, int control_id, int notification);
void list_equity_loan_record(RecordFieldSink sink);

extern const DialogSteps SECOND_DIALOG_STEPS;
