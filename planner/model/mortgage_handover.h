// What the loan calculators hand to the mortgage event editor and read back from it.
#pragma once
#include <cstdint>

// The texts last read from (or shown in) the calculator's fields; the next opening shows them again and the
// mortgage editor fills its fields from them after a hand-over.
struct MortgageCalculatorTexts {
    char amount[14];
    char rate[14];
    char years[14];
    char down_payment[14];
    char payment[52];
};

extern MortgageCalculatorTexts g_mortgage_calculator_texts;
// 1 after "Use This Mortgage in Scenario" until the mortgage editor took the texts (it clears it).
extern std::int32_t g_mortgage_calculator_handover;

// The equity loan dialog and the mortgage editor: the slot of the loan's mortgage (-1 none) and whether the
// dialog was cancelled (the HELOC editor's callers read the same flag).
extern std::int32_t g_equity_loan_mortgage_slot;
extern std::int32_t g_equity_loan_cancelled;
inline std::int32_t& g_mortgage_slot = g_equity_loan_mortgage_slot;
inline std::int32_t& g_heloc_dialog_cancelled = g_equity_loan_cancelled;
