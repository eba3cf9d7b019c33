// What the Mortgage Calculator remembers for the whole run and hands to the mortgage event editor.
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
