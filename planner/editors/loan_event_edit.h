// The mortgage (template mortgage), loan (template loan) and Today's Dollars (template maa1) editors: what they
// show and what their controls do to the event they edit, the slot at g_event_count.
#pragma once
#include "common/helpers/dialog_table.h"
#include "planner/model/open_dialogs.h"

// Mortgage controls.
constexpr int MORTGAGE_NAME = 101;
constexpr int MORTGAGE_START_AGE = 102;
constexpr int MORTGAGE_END_AGE = 103;
constexpr int MORTGAGE_PRICE = 104;
constexpr int MORTGAGE_DOWN_PAYMENT = 105;
constexpr int MORTGAGE_RATE = 106;
constexpr int MORTGAGE_YEARS = 107;
constexpr int MORTGAGE_PAYMENT = 108;
constexpr int MORTGAGE_OK = 109;
constexpr int MORTGAGE_LINE_OF_CREDIT = 110;   // "Add Line Of Credit"
constexpr int MORTGAGE_HELP = 111;
constexpr int MORTGAGE_CALCULATE = 112;
constexpr int MORTGAGE_APPRECIATION = 113;
constexpr int MORTGAGE_SELL_AGE = 114;
constexpr int MORTGAGE_SCHEDULE = 115;
constexpr int MORTGAGE_TAXES = 116;
constexpr int MORTGAGE_CLOSING_COSTS = 117;
constexpr int MORTGAGE_REFINANCE = 118;
constexpr int MORTGAGE_KEEP_DOWN_PAYMENT = 119;   // "Do not withdraw down payment"
constexpr int MORTGAGE_INFLATE_TAXES = 120;
constexpr int MORTGAGE_ACCELERATED_ANALYSIS = 121;
constexpr int MORTGAGE_ACCELERATED_AMOUNT = 122;
constexpr int MORTGAGE_ACCELERATE_FROM_START = 123;      // special 3
constexpr int MORTGAGE_ACCELERATE_FROM_SCENARIO = 124;   // special 2
constexpr int MORTGAGE_SELLING_PERCENT = 125;
constexpr int MORTGAGE_PAYMENT_ACCOUNT = 126;   // combo: "No Selection", then the accounts
constexpr int MORTGAGE_EQUITY_ACCOUNT = 127;    // combo: "No Selection", then the accounts
constexpr int MORTGAGE_EQUITY_LOAN = 128;
constexpr int MORTGAGE_PROPERTY_LIST = 129;   // "Property Income / Expenses"
constexpr int MORTGAGE_TODAYS_DOLLARS = 133;
constexpr int MORTGAGE_QUESTION = 555;
// Loan controls.
constexpr int LOAN_NAME = 101;
constexpr int LOAN_START_AGE = 102;
constexpr int LOAN_END_AGE = 103;
constexpr int LOAN_AMOUNT = 104;
constexpr int LOAN_RATE = 105;
constexpr int LOAN_YEARS = 106;
constexpr int LOAN_OK = 107;
constexpr int LOAN_HELP = 109;
constexpr int LOAN_PAYMENT = 110;
constexpr int LOAN_CALCULATE = 111;
constexpr int LOAN_DEPOSIT_ACCOUNT = 112;   // combo: the accounts
constexpr int LOAN_PAYMENT_ACCOUNT = 113;   // combo: "No Selection", then the accounts
constexpr int LOAN_SELL_AGE = 118;
constexpr int LOAN_DOWN_PAYMENT = 119;
constexpr int LOAN_PRINT_SCHEDULE = 121;
constexpr int LOAN_PROPERTY_LIST = 124;   // "Property Income / Expenses"
constexpr int LOAN_TODAYS_DOLLARS = 123;
constexpr int LOAN_QUESTION = 555;
// Today's Dollars controls.
constexpr int TODAYS_RATE = 10;
constexpr int TODAYS_USE = 11;
constexpr int TODAYS_INFLATION_ONLY = 690;
constexpr int TODAYS_RATE_ONLY = 691;
constexpr int TODAYS_BOTH = 692;
constexpr int TODAYS_HELP = 3;

extern const DialogSteps MORTGAGE_DIALOG_STEPS;
extern const DialogSteps LOAN_DIALOG_STEPS;
extern const DialogSteps TODAYS_DOLLARS_DIALOG_STEPS;

void init_mortgage_dialog(WindowHandle dialog);
int mortgage_dialog_command(WindowHandle dialog, int control_id, int notification);
void init_loan_dialog(WindowHandle dialog);
int loan_dialog_command(WindowHandle dialog, int control_id, int notification);
void init_todays_dollars_dialog(WindowHandle dialog);
int todays_dollars_dialog_command(WindowHandle dialog, int control_id, int notification);

// The analysis tools of the calculators the mortgage editor hands its mortgage to, filled in by the event
// commands when the program starts (the editors' library may not include the calculators' headers).
struct MortgageEditorTools {
    void (*accelerated_analysis)(WindowHandle editor);   // reads the editor's fields itself
    void (*schedule)(WindowHandle editor, int slot);     // the yearly schedule of the slot
};
extern MortgageEditorTools g_mortgage_editor_tools;

// The name the calculators give the mortgage editor's window (they read and write its fields).
inline WindowHandle& g_mortgage_editor_window = g_mortgage_dialog_window;

// Every account is accepted in a mortgage event: 0.
int check_account_in_mortgage_event(WindowHandle dialog, int account_id);
