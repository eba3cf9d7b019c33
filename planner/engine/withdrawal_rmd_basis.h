// The basis of the four RMD tables during a run: what part of a Retirement Savings draw is taxable, and the
// basis a draw sequence used up.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

// The context of one draw sequence: the table (0 none, 1..4) and taxable fraction of the last Retirement
// Savings account drawn, that table's run basis at the draw, and the basis part of what was drawn.
extern int32_t g_rmd_table_in_use;
extern float g_rmd_taxable_fraction;
extern float g_rmd_table_basis;
extern float g_rmd_basis_withdrawn;

// Table in use, taxable fraction and basis withdrawn := 0; before every draw sequence.
void reset_rmd_basis_context();
// Subtracts g_rmd_basis_withdrawn from the basis of the table in use and, with detailed lines, writes its
// "Remaining funds" line to code's destination as a line of event_index. line is a work buffer.
void settle_rmd_basis(int32_t event_index, std::FILE* file, WindowHandle window, char* line, int32_t code);

// Run basis of table 1..4; 0 for any other number.
float get_rmd_basis(int32_t table);
// Sum of the balances of the accounts whose RMD table number is table.
float sum_rmd_table_balances(int32_t table);
// 1 - run basis / summed balances; 0 when the balances do not sum above 0 or the result is not above 0.
float compute_rmd_taxable_fraction(int32_t table);
// Add to or subtract from the run basis of table 1..4; any other number changes nothing.
void add_to_rmd_basis(int32_t table, float amount);
void subtract_from_rmd_basis(int32_t table, float amount);
