// The Mortgage Calculator's memory and its hand-over flag.
#include "planner/shell/mortgage_handover.h"

MortgageCalculatorTexts g_mortgage_calculator_texts = {"0.0", "8.0", "30", "0.0", "0.0"};
std::int32_t g_mortgage_calculator_handover = 0;
