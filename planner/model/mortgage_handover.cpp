// The state the loan calculators and the mortgage editor share.
#include "planner/model/mortgage_handover.h"

MortgageCalculatorTexts g_mortgage_calculator_texts = {"0.0", "8.0", "30", "0.0", "0.0"};
std::int32_t g_mortgage_calculator_handover = 0;
std::int32_t g_equity_loan_mortgage_slot = -1;
std::int32_t g_equity_loan_cancelled = 0;
