// The refinance analysis: keeping a mortgage against replacing it, month by month from the refinancing, with
// savings that take the larger payment each month, equity from the principal repaid, savings interest and the
// yearly tax effects; the break-even month, the yearly table and the graph file.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// What the Refinance Analysis dialog remembers for the whole run.
struct RefinanceInputs {
    float start_age, amount, rate, payment, years;
    float refinance_age;
    float refinanced_amount;
    float cash_out;
    float new_rate, new_years, new_payment;
    float closing_costs, points;
    int32_t costs_in_loan, points_in_loan, cash_out_as_savings;
};
extern RefinanceInputs g_refinance_inputs;
extern float g_refinance_tax_rate;      // percent, 15 at start
extern float g_refinance_savings_rate;  // percent, 5 at start

// The entries of one analysis, as read from the dialog's fields.
struct RefinanceEntries {
    int32_t start_age;        // S0, whole
    float amount, rate, years;   // A0, R0 (percent), N0
    int32_t refinance_age;    // S1, whole
    float refinanced_amount;  // A1 as typed (0 or less: derived from the existing loan)
    float cash_out;
    float new_rate, new_years;
    float closing_costs, points;   // points in percent
    float tax_rate, savings_rate;  // percent
    int32_t cash_out_as_savings, costs_in_loan, points_in_loan;
};

// Modes: the result fields only, also the yearly rows and their print file, also the graph file.
constexpr int REFINANCE_FIELDS = 0;
constexpr int REFINANCE_ROWS = 1;
constexpr int REFINANCE_GRAPH = 2;

constexpr int REFINANCE_ROW_ROOM = 300;   // the rows the schedule list holds
constexpr int REFINANCE_CELLS = 9;

struct RefinanceRow {
    char label[12];                 // "%3d O" / "%4d R" ...
    float cells[REFINANCE_CELLS];   // net worth, savings, equity, +diff. in pay, +principal, -interest,
                                    // +tax savings, +savings interest, -tax on interest
};

struct RefinanceResult {
    float existing_payment;     // P0
    float refinanced_amount;    // A1 as used (with financed costs and points)
    float derived_amount;       // A1 as derived before the costs (shown in the Amount field)
    int32_t amount_derived;     // 1 when derived_amount replaced the typed amount
    float new_payment;          // P1
    float costs;                // points and closing costs
    int32_t break_even_month;   // months since the refinancing; the months analysed when never reached
    int32_t months_shown;       // the graph's month range
    int32_t row_count;
    RefinanceRow rows[REFINANCE_ROW_ROOM];
    int32_t graph_written;      // mode 2: 1 when ref.tmp was written whole
};

// Checks the entries in the analysis' order (the first failure shows its message under owner and returns 1),
// then analyses them into result, writes refprt.tmp (and, in mode 2, ref.tmp) in the data folder and returns 0.
// Rows beyond the list's room end the analysis, with both files ended. Futures that grow past what a float holds
// are not shown: "The result is too large to show..." (no rows, refprt.tmp with its header only, no graph), 1.
int run_refinance_analysis(WindowHandle owner, const RefinanceEntries& entries, int mode, RefinanceResult& result);

// The titles of the yearly table's ten columns; column 0 is "Year" while calendar years are shown, else "Age".
const char* refinance_schedule_column_title(int column);

// The range checks of the two rates, with the bounds in their text.
int check_tax_rate_range(WindowHandle owner, float value, float minimum, float maximum, const char* caption);
int check_savings_rate_range(WindowHandle owner, float value, float minimum, float maximum, const char* caption);

// The principal repaid on the existing loan (from start_age, rate in percent, years) before the first month of
// the year refinance_age into *repaid; returns 1 when that year lies inside the loan. Beyond the loan *repaid
// is all that was repaid and 0 is returned; an age before the loan's start or a term outside 0..50 years walks
// nothing (*repaid 0).
int principal_repaid_before(int32_t start_age, float amount, float rate, float years, int32_t refinance_age,
                            float* repaid);
