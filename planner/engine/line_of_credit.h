// Which loan is "the" line of credit of a scenario, which loan a HELOC number names, and whether the
// property a line of credit is tied to has been sold. Transfers and the loan steps share these lookups.
#pragma once
#include <cstdint>

// The scenario's line of credit: the first event of the run's table that is a loan of LoanKind -3000 (a
// reverse mortgage, or its home-equity variant), -1 when there is none. The editors allow one such loan per
// scenario and list it as the line-of-credit entry of the account combos, so transfers naming
// LINE_OF_CREDIT_KEY, the percent of the available credit and the loan bookkeeping all find the same loan.
int find_line_of_credit();

// The available credit of the line of credit (accel_payment_now), 0 when the scenario has none.
float line_of_credit_available();

// The loan of LoanKind -4000 whose EventExtension.heloc_number is number; -1 when number is not above 0 or no
// loan has it.
int find_heloc(int32_t number);

// 1 when the mortgage in slot `mortgage` has a sell age above 0 whose whole part is at or below the whole
// current age; 0 for a mortgage never sold (sell age 0), one not yet sold, or no slot (-1).
int mortgage_sell_age_reached(int mortgage);
// mortgage_sell_age_reached for the mortgage assigned to loan_index (find_assigned_mortgage); 0 when the loan
// has no assigned mortgage.
int is_assigned_mortgage_sold(int loan_index);
