// Mortgages, loans, credit cards, reverse mortgages, lines of credit and HELOCs in a run: their start, their
// yearly payments or payouts, their payoff and the sale of the property or asset.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// In the start year of loan event_index (kind 45): the opening debt of a credit card (added to the debt
// total), of a HELOC (none; its credit is the whole line) and of a reverse mortgage or line of credit (the lump
// sum; its credit is the line less the lump sum for the line, the whole line for a reverse mortgage).
void open_line_of_credit_debt(int32_t event_index);

// The start of mortgage or loan event_index in the year it starts: the level monthly payment, the loan money
// into its account with the down payment and loan costs drawn back, or the mortgage's debt, down payment and
// closing costs. mode is the run mode, line a buffer of RESULT_LINE_SIZE, window the Results list's owner,
// fraction the year's share.
void start_loan_event(int32_t event_index, int32_t mode, char* line, WindowHandle window, float fraction);

// One year of a running mortgage or loan (kinds 4 and 45): payments by kind, property taxes, the end of a
// HELOC's draw period, the payoff at the payoff age and the sale at the sell age.
void process_loan_year(int32_t event_index, int32_t mode, char* line, WindowHandle window, float fraction);
