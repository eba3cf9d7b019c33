// The worked loans the loan calculators' tests share.
#pragma once
#include "planner/calculators/refinance_analysis.h"
#include "planner/model/event_records.h"

// 100,000 at 8 % over 30 years from 40, refinanced at 45 at 6 % over 30 years, tax 15 %, savings 5 %.
inline RefinanceEntries usual_refinance_entries() {
    RefinanceEntries e{};
    e.start_age = 40;
    e.amount = 100000.0f;
    e.rate = 8.0f;
    e.years = 30.0f;
    e.refinance_age = 45;
    e.new_rate = 6.0f;
    e.new_years = 30.0f;
    e.tax_rate = 15.0f;
    e.savings_rate = 5.0f;
    return e;
}

// A mortgage of 200,000 bought at 40 with nothing down, 8 % over 30 years, 3 % appreciation, no payoff or sale.
inline void make_usual_mortgage(EventRecord& e) {
    e.kind = EVENT_MORTGAGE;
    e.start_age = 40.0f;
    e.amount = 200000.0f;
    e.end_age = 0.0f;
    e.rate_or_age = 0.0f;
    e.down_payment = 0.0f;
    e.interest_rate = 8.0f;
    e.term_years = 30;
    e.appreciation_rate = 3.0f;
    e.equity_account = -1;
}
