// One year of a projection run, and the net-worth lines and per-row tables it shares with the end-age row.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Runs the year g_current_age: per-year resets, the first year's set-up, the row of the year, the net-worth
// block, every enabled event and the year end. Returns the year's fraction (1.0 but in a partial first year).
float run_one_year(WindowHandle window, int32_t mode, char* line);

// The row g_year_row of the per-year tables from the accounts and totals as they stand: the export row, the
// plot-file account lines, the account balances with their total, and fields 0..6 of the year's record.
// end_block 1 for the end-age row. Returns the sum of the Asset-account balances (nominal).
float store_year_row(float fraction, int end_block);
// The net-worth line of the current age (first_year_with_birthday: the start age printed with three decimals).
void emit_net_worth_line(WindowHandle window, int32_t mode, int first_year_with_birthday);
// The by-age arrays at whole age `age` from the category totals, deflated at deflate_age when
// deflate_age >= 0.
void store_by_age_totals(float age, float deflate_age);
// The "All Values Are In" line's text.
void format_values_in_line(char* out, unsigned size);
// Puts back the mortgage and loan amounts saved in the first reported year.
void put_back_loan_amounts();
