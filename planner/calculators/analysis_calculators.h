// The analysis calculators' dialogs: taxes and inflation on an investment (taxinf), the accelerated mortgage
// (accel), the inflation calculator (inflate), the trade-off analysis (trade) and the effective yearly rate
// (effective). Their memory lives for the run of the program; each opens through the dialog table.
#pragma once
#include "common/helpers/dialog_table.h"

#include <cstdint>

// Taxes, Inflation and Your Investment.
extern float g_taxinf_amount;
extern std::int32_t g_taxinf_years;
extern float g_taxinf_return_rate;
extern float g_taxinf_tax_rate;
extern float g_taxinf_inflation_rate;
constexpr int TAXINF_RATE_FIELD = 12;   // "Effective yearly rate of return on investment"
constexpr int TAXINF_EFFECTIVE_BUTTON = 24;
constexpr int TAXINF_OK = 21;
constexpr int TAXINF_CALCULATE = 22;

// Accelerated Mortgage Payment Analysis (the mortgage editor fills it too).
extern float g_accel_amount;
extern std::int32_t g_accel_years;
extern std::int32_t g_accel_years_left;
extern float g_accel_rate;
extern float g_accel_monthly_rate;
extern float g_accel_extra_payment;
extern float g_accel_yearly_increase;
inline float& g_accel_principal = g_accel_amount;
inline float& g_accel_yearly_change = g_accel_yearly_increase;
constexpr int ACCEL_OK = 101;
constexpr int ACCEL_CALCULATE = 102;

// Inflation Calculator.
extern float g_inflate_start_age;
extern float g_inflate_end_age;
extern float g_inflate_amount;
extern float g_inflate_rate;
extern float g_inflate_result;
constexpr int INFLATE_OK = 106;
constexpr int INFLATE_CALCULATE = 107;

// Trade-Off Analysis (its settings are in trade_settings.h).
constexpr int TRADE_OK = 501;
constexpr int TRADE_GRAPH = 104;
constexpr int TRADE_CALCULATE = 502;
constexpr int TRADE_TAX_BOX = 953;
constexpr int TRADE_PERIODS_FIELD = 601;
constexpr int TRADE_UP_DOWN = 121;
constexpr int TRADE_MOST_UP_DOWN = 100;
// Copies the dialog's fields into the trade settings.
void read_trade_controls(WindowHandle dialog);
// Computes the three end amounts and shows them with their differences; 0 (after the message, the fields left
// as they were) when they are too large to show.
int show_trade_results(WindowHandle dialog);
// The up-down control moved to `position`: the number of periods becomes it and the amounts are shown again.
void trade_up_down_moved(WindowHandle dialog, int position);

// Calculate Effective Yearly Rate.
constexpr int EFFECTIVE_USE_BUTTON = 18;
constexpr int EFFECTIVE_CALCULATE = 112;
constexpr int EFFECTIVE_OTHER = 15;
constexpr int EFFECTIVE_OTHER_COUNT = 16;
constexpr int EFFECTIVE_RESULT = 17;
constexpr int ACCOUNTINFO_EFFECTIVE_FIELD = 106;
constexpr int ACCOUNT_RATE_FIELD = 3;

// The mortgage editor's "Do Accelerated Payment Analysis": the memory filled from the mortgage (price minus
// down payment, whole years, rate, the years left from the mortgage's start age against the scenario's, then the
// additional monthly amount, which must lie in 0..100000: otherwise its message and 0). 1 when the calculator
// may open.
int fill_accel_from_mortgage(float price, float down_payment, std::int32_t years, float rate,
                             float mortgage_start_age, float additional_payment);
// The same from the mortgage editor's fields (102 start age, 104 price, 105 down payment, 106 rate, 107 years,
// 122 additional amount), then the calculator opened over the editor.
void open_accel_from_mortgage_editor(WindowHandle editor);

// The portable steps of each dialog.
extern const DialogSteps TAXINF_DIALOG_STEPS;
extern const DialogSteps ACCEL_DIALOG_STEPS;
extern const DialogSteps INFLATE_DIALOG_STEPS;
extern const DialogSteps TRADE_DIALOG_STEPS;
extern const DialogSteps EFFECTIVE_DIALOG_STEPS;

// Opening each: its open flag set, the template shown modally over owner; what the dialog ended with.
std::intptr_t show_taxinf_dialog(void* instance, WindowHandle owner);
std::intptr_t show_accel_dialog(void* instance, WindowHandle owner);
std::intptr_t show_inflate_dialog(void* instance, WindowHandle owner);
std::intptr_t show_trade_dialog(void* instance, WindowHandle owner);
std::intptr_t show_effective_dialog(void* instance, WindowHandle owner);

// Enters the steps of the five dialogs into the dialog table.
void register_analysis_calculator_dialog_steps();
// Windows build: enters their procedures (and steps) into the dialog table.
void register_analysis_calculator_dialogs();
