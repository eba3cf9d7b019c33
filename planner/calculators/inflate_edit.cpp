// What the Inflation Calculator dialog (inflate) shows and what its buttons do.
#include "planner/calculators/analysis_calculators.h"

#include "planner/calculators/analysis_math.h"
#include "planner/calculators/calculator_input.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/shell_hooks.h"
#include "platform/window_messages.h"

float g_inflate_start_age = 0.0f;
float g_inflate_end_age = 0.0f;
float g_inflate_amount = 0.0f;
float g_inflate_rate = 4.0f;
float g_inflate_result = 0.0f;

namespace {

constexpr int START_AGE = 101, AMOUNT = 102, RATE = 103, END_AGE = 104, RESULT = 105;
const FieldLimit LIMITS[] = {{START_AGE, 9}, {END_AGE, 9}, {RATE, 9}, {AMOUNT, 14}};

void init(WindowHandle dialog) {
    g_inflate_open = 1;
    g_inflate_window = dialog;
    limit_fields(dialog, LIMITS);
    show_field_fixed(dialog, START_AGE, g_inflate_start_age, 2, -6);
    show_field_fixed(dialog, END_AGE, g_inflate_end_age, 2, -6);
    show_field_fixed(dialog, AMOUNT, g_inflate_amount, 2, -13);
    show_field_fixed(dialog, RATE, g_inflate_rate, 2, -6);
    show_field_fixed(dialog, RESULT, g_inflate_result, 2, -13);
}

void calculate(WindowHandle dialog) {
    float start = read_field_number(dialog, START_AGE, 9);
    if (!(start >= 1.0f && start <= 120.0f)) {
        refuse_entry("Start age must be a value from 1 - 120.", "Start Age Error!");
        return;
    }
    g_inflate_start_age = start;
    float end = read_field_number(dialog, END_AGE, 9);
    if (!(end >= 1.0f && end <= 120.0f)) {
        refuse_entry("End Age must be a value from 1 - 120.", "End Age Error!");
        return;
    }
    if (!(end > g_inflate_start_age)) {
        refuse_entry("End Age must be greater the Start Age.", "End Age Error!");
        return;
    }
    g_inflate_end_age = end;
    float rate = read_field_number(dialog, RATE, 9);
    if (!(rate >= -100.0f && rate <= 100.0f)) {
        refuse_entry("Inflation Rate must be a value from -100 - 100.", "Rate Error!");
        return;
    }
    g_inflate_rate = rate;
    float amount = read_field_number(dialog, AMOUNT, 14);
    if (!(amount >= 1.0f && amount <= 99999999.0f)) {
        refuse_entry("This amount must be a value from 1.0 - 99999999.00", "Amount Error!");
        return;
    }
    g_inflate_amount = amount;
    float result = inflate_amount(g_inflate_start_age, g_inflate_end_age, g_inflate_amount, g_inflate_rate);
    if (!all_finite({result})) {
        refuse_result_too_large();
        return;
    }
    g_inflate_result = result;
    show_field_fixed(dialog, RESULT, g_inflate_result, 2, -13);
}

int command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case INFLATE_CALCULATE: calculate(dialog); break;
        case INFLATE_OK:
        case DIALOG_CANCEL:
            return close_calculator(g_inflate_open);
    }
    return DIALOG_STAYS_OPEN;
}

}  // namespace

const DialogSteps INFLATE_DIALOG_STEPS = {init, command, nullptr};
