// The Mortgage Calculator (template mortgagec): the monthly payment of a mortgage, its printed yearly schedule
// and the hand-over of its values to the mortgage event editor.
#pragma once
#include "common/helpers/dialog_table.h"

constexpr int MORTGAGEC_AMOUNT = 104;
constexpr int MORTGAGEC_DOWN_PAYMENT = 105;
constexpr int MORTGAGEC_RATE = 106;
constexpr int MORTGAGEC_YEARS = 107;
constexpr int MORTGAGEC_PAYMENT = 108;
constexpr int MORTGAGEC_OK = 109;
constexpr int MORTGAGEC_HELP = 111;
constexpr int MORTGAGEC_CALCULATE = 112;
constexpr int MORTGAGEC_USE_IN_SCENARIO = 113;
constexpr int MORTGAGEC_PRINT_SCHEDULE = 114;
constexpr unsigned MORTGAGEC_HELP_TOPIC = 1536;

// The figures of the last calculation.
struct MortgageFigures {
    float amount, down_payment, rate, years, payment;
};
extern MortgageFigures g_mortgage_calculator_figures;

// On opening: marks the calculator open and shows the remembered texts.
void init_mortgage_calculator(WindowHandle dialog);
// Reads and checks the four entries (the first failure shows its message and returns 0), computes the payment
// and shows it; 1 when it was computed.
int calculate_mortgage_payment(WindowHandle dialog);
// After a calculation: writes plotter.dat and starts the schedule printer hidden.
void print_mortgage_schedule(WindowHandle dialog);
// A control's command; returns DIALOG_STAYS_OPEN or the code the calculator ends with.
int mortgage_calculator_command(WindowHandle dialog, int control_id, int notification);
void list_mortgage_calculator(RecordFieldSink sink);

extern const DialogSteps MORTGAGEC_DIALOG_STEPS;
