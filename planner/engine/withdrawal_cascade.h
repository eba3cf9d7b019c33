// Taking money out of the accounts: the account a caller names first, then the liquid accounts in access order.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The caller code with which the year end draws the year's taxes and penalties. Every other caller passes its
// run mode (0, 1 or 2). With it, a Retirement Savings draw raises g_additional_tax_due instead of being taxed
// by the RMD basis, and drill-down lines carry g_payment_label.
constexpr int32_t WITHDRAW_TAXES = 67;
constexpr std::size_t PAYMENT_LABEL_SIZE = 64;

// The amount the current withdrawal still has to draw, kept between the steps of a draw sequence.
extern float g_withdrawal_amount;
// Age and payment kind every accfile.tmp row of the current draw carries (1 a withdrawal or payoff, 2 tax on
// savings interest, 3 tax on a deposit or withdrawal, 5 penalty, 12 capital gains tax, 13 dividend tax).
extern float g_payment_age;
extern int32_t g_payment_kind;
// The year end's label of the tax being paid; drill-down lines of WITHDRAW_TAXES draws carry it.
extern char g_payment_label[PAYMENT_LABEL_SIZE];
// The owner of the Results list that the draws' detail lines go to; the event step and the year end set it.
extern WindowHandle g_withdrawal_window;

// Draws amount from the one account with account_id and returns what it could not draw (0 when it drew it
// all). line is a buffer of RESULT_LINE_SIZE for the detail line. An id that names no account draws nothing.
// An Equity account is drawn below zero without limit; an Asset account or a balance of 0 or less gives nothing.
float withdraw_from_account(float amount, int32_t event_index, int32_t code, char* line, int32_t account_id);

// Draws amount from the Investment, Tax Free and Retirement Savings accounts in table order (the run keeps the
// table sorted by access order), through the asset-allocation group where its option applies. More than 1.0
// that no account holds is taken from the first Investment Savings account, below zero, or from the
// investment category alone. Nothing is drawn below the first report age or for less than 0.01; the loop stops
// as soon as less than 0.01 is open. Detail lines go to line_destination (0 the list, 1 the result file) as
// lines of line_event_index.
void withdraw_in_access_order(float age, std::FILE* file, int32_t event_index, float amount, WindowHandle window,
                              int32_t code, int32_t line_destination, int32_t line_event_index);

// The draw sequence every caller uses: resets the RMD basis context, sets g_payment_age (the current age) and
// g_payment_kind, draws from named_account_id (-1 none) and the rest in access order, and settles the RMD basis.
void run_draw_sequence(float amount, int32_t payment_kind, int32_t named_account_id, int32_t event_index,
                       int32_t code, char* line, WindowHandle window);

// Adds amount to the category total of the type of the account with account_id; nothing for another type or
// an id that names no account.
void add_to_category_total(int32_t account_id, float amount);

// Interest of one year of twelve monthly steps: each month bears balance x rate/12 % and then balance falls
// by the monthly principal.
float sum_year_interest(float balance, float monthly_principal, float rate);
