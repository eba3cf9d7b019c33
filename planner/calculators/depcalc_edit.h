// The Appreciation / Depreciation Rate Calculator (template depcalc), which derives the yearly rate at which a
// property's value changed between two ages and can write it into the mortgage editor, and the Start Age
// dialog (template start_age). Nothing in the planner opens either yet.
#pragma once
#include "common/helpers/dialog_table.h"

constexpr int DEPCALC_PRICE = 101;
constexpr int DEPCALC_PURCHASE_AGE = 102;
constexpr int DEPCALC_VALUE = 103;
constexpr int DEPCALC_LATER_AGE = 104;
constexpr int DEPCALC_RATE = 105;
constexpr int DEPCALC_USE_RATE = 106;
constexpr int DEPCALC_HELP = 3;
constexpr int DEPCALC_CALCULATE = 4;
constexpr unsigned DEPCALC_HELP_TOPIC = 263;
// The mortgage editor's fields the calculator reads and writes.
constexpr int MORTGAGE_EDITOR_START_AGE = 102;
constexpr int MORTGAGE_EDITOR_PRICE = 104;
constexpr int MORTGAGE_EDITOR_APPRECIATION = 113;
constexpr int MORTGAGE_EDITOR_SWITCH_AGE = 135;

constexpr int START_AGE_FIELD = 101;
constexpr int START_AGE_OK = 102;

// The yearly rate in percent at which price at age `from` became value at age `to` (from < to, price > 0).
double appreciation_rate_between(double price, int from, double value, int to);

void init_depcalc_dialog(WindowHandle dialog);
// Calculate: shows the rate in 105; 1 when it was computed.
int calculate_depcalc_rate(WindowHandle dialog);
int depcalc_dialog_command(WindowHandle dialog, int control_id, int notification);
void init_start_age_dialog(WindowHandle dialog);
int start_age_dialog_command(WindowHandle dialog, int control_id, int notification);

extern const DialogSteps DEPCALC_DIALOG_STEPS;
extern const DialogSteps START_AGE_DIALOG_STEPS;
