// What every draw from an account books beside the balance: the alert, income tax, penalty, temp-file rows,
// drill-down lines and detail lines. Shared by the single-account draw, the cascade and the group draw.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr std::size_t MONEY_TEXT_SIZE = 64;

// Which drill-down label set a Retirement Savings draw's income tax carries.
enum IncomeTaxLabels : int {
    TAX_LABELS_NAMED_ACCOUNT = 0,  // "(Withdrawal-1)" .. "(Withdrawal-6"
    TAX_LABELS_CASCADE = 1,        // "Withdrawal"
    TAX_LABELS_NONE = 2,           // the group draw: pro rata whatever the annuity flag, no drill-down line
    TAX_LABELS_RMD = 3,            // an RMD distribution: "(RMD Withdrawal)"
};

// x printed "%-11.2f" as money text.
void withdrawal_money_text(char* out, std::size_t size, float x);
// The name of event_index, or "" for an index outside the event table.
const char* draw_event_name(int32_t event_index);

// The minimum-balance alert of account row before amount is drawn (its line goes to the Results list).
void check_balance_alert(int row, float amount, int32_t event_index);
// Income tax of a Retirement Savings draw of x by the basis of the account's RMD table (covers: the account
// holds more than the amount asked). Fills the RMD basis context and adds the tax to the year's taxes.
void book_retirement_income_tax(int row, float x, bool covers, IncomeTaxLabels labels);
// WITHDRAW_TAXES from a Retirement Savings account: the red flag, and the tax this draw raises in turn.
void book_retirement_tax_draw(float x);
// Early-withdrawal penalty of a Retirement or Tax Free Savings draw of x (booked, paid by the year end);
// drill_text names the draw in the drill-down line (nullptr: no drill-down line).
void book_early_withdrawal_penalty(int row, float x, const char* drill_text);
// Stores the first penalty age of a Retirement Savings account whose penalty flag is 1.
void note_first_penalty_age(int row);
// The money-out rows of a draw: accfile.tmp ("%13.2f" when precise, else "%f") and outfile.tmp.
void write_draw_rows(int row, float amount, bool precise);
// The drill-down lines of the drawn account's outgoing columns (kinds 11 and 15).
void offer_draw_drill_lines(int row, float amount, const char* text, const char* label, const char* id_text);
// A detail line (only while detailed lines are on) to destination (0 the list, else file) as a line of
// event_index.
void emit_draw_detail_line(int32_t destination, std::FILE* file, const char* text, int32_t event_index);
