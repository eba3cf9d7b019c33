// The loan calculators' show functions open their own templates.
#include "planner/calculators/loan_calculator_dialogs.h"

#include "tests/dialog_recorder.h"

#include <gtest/gtest.h>

TEST(LoanCalculatorShows, EachOpensItsOwnTemplate) {
    expect_each_show_opens({{show_mortgage_calculator, "mortgagec", "mortgagec"},
                            {show_refinance_analysis, "refinance", "refinance"},
                            {show_equity_loan_dialog, "second", "second"}});
}
