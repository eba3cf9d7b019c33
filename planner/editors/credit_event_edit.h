// The credit card (template ccard, also the payoff calculator), reverse mortgage (template ccard1), line of
// credit (template helocrev) and HELOC (template heloc) editors: what they show and what their controls do to
// the event they edit, the slot at g_event_count.
#pragma once
#include "common/helpers/dialog_table.h"
#include "planner/editors/mortgage_combo.h"
#include "planner/model/event_records.h"

#include <cstdint>

// Shared by the four editors.
constexpr int CREDIT_NAME = 101;
constexpr int CREDIT_START_AGE = 102;
constexpr int CREDIT_END_AGE = 103;
constexpr int CREDIT_RATE = 105;
constexpr int CREDIT_OK = 107;
constexpr int CREDIT_HELP = 109;
// Credit card.
constexpr int CARD_BALANCE = 104;
constexpr int CARD_YEARS = 106;
constexpr int CARD_PAYMENTS = 110;
constexpr int CARD_CALCULATE = 111;
constexpr int CARD_ACCOUNT = 112;   // combo: "No Selection", then the accounts
constexpr int CARD_PURCHASES = 113;
constexpr int CARD_MONTHS = 114;
constexpr int CARD_INTEREST = 115;
// Reverse mortgage and line of credit.
constexpr int REVERSE_AMOUNT = 104;
constexpr int REVERSE_DEPOSIT_ACCOUNT = 106;   // combo: the accounts
constexpr int REVERSE_LUMP_SUM = 108;          // the line of credit's initial withdrawal
constexpr int REVERSE_CREDIT_AMOUNT = 110;
constexpr int REVERSE_FIXED_FEES = 112;
constexpr int REVERSE_PAYOUT = 113;
constexpr int REVERSE_MORTGAGE = 118;          // combo of the mortgages; the line of credit's mortgage name
constexpr int REVERSE_FIXED_IN_LOAN = 119;
constexpr int REVERSE_MONTHLY_IN_LOAN = 120;
constexpr int REVERSE_MONTHLY_FEES = 121;
constexpr int REVERSE_GROWTH_RATE = 122;
// HELOC.
constexpr int HELOC_AMOUNT = 104;
constexpr int HELOC_DRAW_YEARS = 106;
constexpr int HELOC_PAYMENT = 110;
constexpr int HELOC_CALCULATE = 111;
constexpr int HELOC_DEPOSIT_ACCOUNT = 112;   // combo: the accounts
constexpr int HELOC_PAYMENT_ACCOUNT = 113;   // combo: "No Selection", then the accounts
constexpr int HELOC_CLOSING_COSTS = 114;
constexpr int HELOC_SELLING = 115;
constexpr int HELOC_MONTHLY_FEE = 116;
constexpr int HELOC_REPAY_YEARS = 117;
constexpr int HELOC_RATE_OF_ACCOUNT = 120;
constexpr int HELOC_INTEREST_ONLY = 122;
constexpr int HELOC_QUESTION = 555;
constexpr int HELOC_MORTGAGE_NAME = 888;

// The editors asked for by the commands: while one of the credit card, reverse mortgage and line-of-credit
// editors is open (g_loan_dialog_open), or the HELOC editor (g_heloc_dialog_open), its window is brought to the
// top and 0 returned; otherwise the editor runs modally (each sets its open flag as it opens) and its end code is
// returned.
std::intptr_t show_ccard_dialog(void* instance, WindowHandle owner);
std::intptr_t show_ccard1_dialog(void* instance, WindowHandle owner);
std::intptr_t show_helocrev_dialog(void* instance, WindowHandle owner);
std::intptr_t show_heloc_dialog(void* instance, WindowHandle owner);

extern const DialogSteps CCARD_DIALOG_STEPS;
extern const DialogSteps CCARD1_DIALOG_STEPS;
extern const DialogSteps HELOCREV_DIALOG_STEPS;
extern const DialogSteps HELOC_DIALOG_STEPS;

void init_ccard_dialog(WindowHandle dialog);
int ccard_dialog_command(WindowHandle dialog, int control_id, int notification);
void init_ccard1_dialog(WindowHandle dialog);
int ccard1_dialog_command(WindowHandle dialog, int control_id, int notification);
void init_helocrev_dialog(WindowHandle dialog);
int helocrev_dialog_command(WindowHandle dialog, int control_id, int notification);
void init_heloc_dialog(WindowHandle dialog);
int heloc_dialog_command(WindowHandle dialog, int control_id, int notification);
