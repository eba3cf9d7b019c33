// The steps of a year's end that process_year_end runs in order, and what they share.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>

// process_year_end itself is declared with the driver's steps (run_steps.h).

// One call of process_year_end.
struct YearEndCall {
    WindowHandle list;
    int32_t mode;
    float fraction;           // the first-year fraction in the first year, else 1.0
    float age;
    float first_report_age;
};

// The call being processed (the dividend step, which has no call of its own, writes its lines with it).
extern YearEndCall g_year_end_call;

// money(x) of the year end: x printed "%-13.2f" as money text.
void year_end_money_text(char* out, std::size_t size, float x);
// Emits text as a result line of no event.
void emit_year_end_line(const YearEndCall& call, const char* text);
// The line of one account's drill-down column when that account is drilled: incoming lists 12 (by row) and 13
// (by id), outgoing lists 11 and 15.
void offer_account_drill_line(int row, float amount, float age, const char* label, bool outgoing);
// The first cell of an infile.tmp or outfile.tmp row for age.
void year_end_row_cell(char* out, std::size_t size, float age);
// The tax-withdrawal account's row when one is assigned and its name is longer than one character, else -1.
int usable_tax_withdrawal_account();

// The year's total outgoing: every tax, withdrawal, payment, penalty, fee and cost.
float year_total_outgoing();

// Step by step, in the order process_year_end calls them.
void grow_accounts(const YearEndCall& call);
void grow_year_end_events(const YearEndCall& call);
void charge_account_fees(const YearEndCall& call);
void pay_year_taxes(const YearEndCall& call);
void pay_year_penalties(const YearEndCall& call);
// The total incoming from its parts and the start of the rspage1 row.
void total_year_incoming(const YearEndCall& call);
void close_year_drill_down(const YearEndCall& call);
void write_year_summary(const YearEndCall& call);
void write_rates_of_return(const YearEndCall& call);
void write_detailed_results_row(const YearEndCall& call);
void write_account_summary(const YearEndCall& call);

// Pays account row's dividend of the year (on the balance before this year's growth) into its dividend
// account (the paying account itself when the id names none), with its tax and lines.
void pay_account_dividend(float age, int row, float fraction);
