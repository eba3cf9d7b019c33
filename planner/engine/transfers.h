// One year of one transfer event: the limits its source and destination set, the loan bookkeeping of the line
// of credit and of HELOCs, the taxes, penalty and capital gains of the source side, and its lines and rows.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

// Run state of the transfer being applied: whether its destination is a HELOC and that HELOC's debt, whether
// a source HELOC was used (set, never cleared: it counts only with a heloc_number above 0), and the income-tax
// rate as a fraction (g_current_tax_rate x 0.01, set at the start of each transfer).
extern int32_t g_transfer_to_heloc;
extern float g_transfer_heloc_debt;
extern int32_t g_transfer_from_heloc;
extern float g_transfer_tax_fraction;

// Moves amount (the year's amount the event step worked out) for transfer event_index at age. Result lines go
// to emit_result_line with mode, file and list as the event's lines. Nothing moves before the first report
// age, for a transfer of a deleted HELOC (heloc_number -8888), or when a side names nothing the scenario has
// (no account, line of credit or HELOC of that key). The caller settles the RMD basis context afterwards.
void apply_transfer_event(WindowHandle list, float age, int32_t mode, std::FILE* file, int32_t event_index,
                          float amount);

// 1 when the transfer's FROM or TO key is LINE_OF_CREDIT_KEY, else 0.
int transfer_uses_line_of_credit(int32_t event_index);
