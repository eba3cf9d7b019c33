// What the Accelerated Mortgage Payment Analysis dialog (accel) shows and what its buttons do, and the fill of
// its memory from the mortgage editor.
#include "planner/calculators/analysis_calculators.h"

#include "planner/calculators/analysis_math.h"
#include "planner/calculators/calculator_input.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/window_messages.h"

#include <cstdint>

float g_accel_amount = 0.0f;
std::int32_t g_accel_years = 30;
std::int32_t g_accel_years_left = 30;
float g_accel_rate = 0.0f;
float g_accel_monthly_rate = 0.0f;
float g_accel_extra_payment = 0.0f;
float g_accel_yearly_increase = 0.0f;

namespace {

// Fields 1 and 2 carry the ids of OK and Cancel: Enter and Esc reach the procedure as their commands, which
// only the buttons below answer.
constexpr int AMOUNT = 1, YEARS = 2, RATE = 3, EXTRA = 4, YEARS_LEFT = 13, INCREASE = 20;
constexpr int PAYMENT = 5, TOTAL = 6, INTEREST = 7, ACCEL_YEARS = 8, ACCEL_PAYMENT = 9, ACCEL_TOTAL = 10,
              ACCEL_INTEREST = 11, SAVINGS = 12;
constexpr int INVEST_RATE = 15, INVEST_TAX = 16, INVEST_INFLATION = 17, INVEST_VALUE = 18, INVEST_YEARS = 19;
constexpr int HELP = 105;
const FieldLimit LIMITS[] = {{AMOUNT, 14}, {YEARS, 3},    {YEARS_LEFT, 3},  {RATE, 9},           {EXTRA, 14},
                             {INCREASE, 14}, {INVEST_RATE, 9}, {INVEST_TAX, 9}, {INVEST_INFLATION, 9}};

void init(WindowHandle dialog) {
    g_accel_open = 1;
    g_accel_window = dialog;
    limit_fields(dialog, LIMITS);
    show_field_fixed(dialog, AMOUNT, g_accel_amount, 2, -13);
    show_field_whole(dialog, YEARS, g_accel_years, 3);
    show_field_whole(dialog, YEARS_LEFT, g_accel_years_left, 3);
    show_field_fixed(dialog, RATE, g_accel_rate, 3, -7);
    show_field_fixed(dialog, EXTRA, g_accel_extra_payment, 2, -13);
    show_field_fixed(dialog, INCREASE, g_accel_yearly_increase, 2, -13);
    show_field_fixed(dialog, INVEST_TAX, g_scenario_settings.tax_rate, 2, -13);
    show_field_fixed(dialog, INVEST_INFLATION, g_scenario_settings.inflation_rate, 2, -13);
    show_field_fixed(dialog, INVEST_RATE, 5.0, 2, -13);
}

std::int32_t clamp_whole(std::int64_t value) {
    if (value < INT32_MIN) return INT32_MIN;
    if (value > INT32_MAX) return INT32_MAX;
    return static_cast<std::int32_t>(value);
}

bool within(float value, float low, float high) { return value >= low && value <= high; }

// Reads the investment rates into in; a refused one shows its message.
bool read_investment_rates(WindowHandle dialog, AccelInputs& in) {
    struct Rate {
        int field;
        float* into;
        const char* message;
    };
    const Rate rates[] = {
        {INVEST_RATE, &in.invest_rate, "The investment rate must be greater than 0.0% and less than 50.0%"},
        {INVEST_TAX, &in.invest_tax_rate, "The tax rate must be greater than 0.0% and less than 50.0%"},
        {INVEST_INFLATION, &in.invest_inflation_rate,
         "The inflation rate must be greater than 0.0% and less than 50.0%"},
    };
    for (const Rate& r : rates) {
        float value = read_field_number(dialog, r.field, 9);
        if (!within(value, 0.0f, 50.0f)) {
            refuse_entry(r.message, "Rate Error!");
            return false;
        }
        *r.into = value;
    }
    return true;
}

// Reads and checks the mortgage's fields in order, storing each that passes.
bool read_mortgage(WindowHandle dialog) {
    float amount = read_field_number(dialog, AMOUNT, 14);
    if (!(amount > 0.0f && amount <= 10000000.0f)) {
        refuse_entry("The mortgage amount must be greater than 0.00 and less than 10,000,000.00.", "Amount Error!");
        return false;
    }
    g_accel_amount = amount;
    std::int32_t years = read_field_whole_number(dialog, YEARS, 3);
    if (years < 1 || years > 50) {
        refuse_entry("The number of years must be greater than 0 and less than 50.", "Number of Years Error!");
        return false;
    }
    g_accel_years = years;
    std::int32_t left = read_field_whole_number(dialog, YEARS_LEFT, 3);
    if (left < 1 || left > g_accel_years) {
        refuse_entry("The number of years left must be greater than 0 and less than the life of the mortgage.",
                     "Number of Years Left Error!");
        return false;
    }
    g_accel_years_left = left;
    float rate = read_field_number(dialog, RATE, 9);
    if (!(rate > 0.0f && rate <= 50.0f)) {
        refuse_entry("The mortgage rate must be greater than 0.0% and less than 50.0%", "Rate Error!");
        return false;
    }
    g_accel_rate = rate;
    float extra = read_field_number(dialog, EXTRA, 14);
    if (!within(extra, 0.0f, 100000.0f)) {
        refuse_entry("The addition monthly payment must be greater than 0.00 and less than 100,000.00",
                     "Additional Amount Error!");
        return false;
    }
    g_accel_extra_payment = extra;
    g_accel_yearly_increase = read_field_number(dialog, INCREASE, 14);
    return true;
}

void calculate(WindowHandle dialog) {
    if (!read_mortgage(dialog)) return;
    AccelInputs in{g_accel_amount, g_accel_rate, g_accel_extra_payment, g_accel_yearly_increase,
                   g_accel_years, g_accel_years_left, 0.0f, 0.0f, 0.0f};
    if (!read_investment_rates(dialog, in)) return;
    AccelResult r = walk_accelerated_mortgage(in);
    compare_accelerated_investment(in, r);
    float total = r.interest + g_accel_amount, accel_total = r.accel_interest + g_accel_amount;
    if (!all_finite({r.payment, total, accel_total, r.invest_value})) {
        refuse_result_too_large();
        return;
    }
    g_accel_monthly_rate = r.monthly_rate;
    show_field_money(dialog, PAYMENT, r.payment);
    show_field_money(dialog, TOTAL, total);
    show_field_money(dialog, INTEREST, r.interest);
    show_field_fixed(dialog, ACCEL_YEARS, static_cast<float>(r.payoff_month * (1.0 / 12.0)), 3, -7);
    show_field_money(dialog, ACCEL_PAYMENT, r.payment);
    show_field_money(dialog, ACCEL_TOTAL, accel_total);
    show_field_money(dialog, ACCEL_INTEREST, r.accel_interest);
    show_field_money(dialog, SAVINGS, total - accel_total);
    show_field_money(dialog, INVEST_VALUE, r.invest_value);
    show_field_whole(dialog, INVEST_YEARS, r.invest_years, 3);
}

int command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case ACCEL_CALCULATE: calculate(dialog); break;
        // Escape and the close box end the calculator as its closing button does, without saving anything.
        case DIALOG_CANCEL: return cancel_calculator(g_accel_open);
        case ACCEL_OK:
            return close_calculator(g_accel_open);
        case HELP: show_help_topic(main_window_handle(), "finance.chm", HTML_HELP_CONTEXT_COMMAND, 1555); break;
    }
    return DIALOG_STAYS_OPEN;
}

}  // namespace

int fill_accel_from_mortgage(float price, float down_payment, std::int32_t years, float rate,
                             float mortgage_start_age, float additional_payment) {
    g_accel_amount = price - down_payment;
    g_accel_years = years;
    g_accel_rate = rate;
    g_accel_monthly_rate = static_cast<float>(rate * (1.0 / 12.0) * 0.01);
    float scenario_start = g_scenario_settings.start_age;
    if (mortgage_start_age >= scenario_start)
        g_accel_years_left = years;
    else
        g_accel_years_left = clamp_whole(static_cast<std::int64_t>(years) - whole_part(scenario_start) +
                                         whole_part(mortgage_start_age));
    if (!(additional_payment >= 0.0f && additional_payment <= 100000.0f)) {
        show_message_box(nullptr, "This amount must be greater than or equal to  0.00 and less than 99999.99",
                         "Additional Monthly Amount Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        return 0;
    }
    if (additional_payment != 0.0f) g_accel_extra_payment = additional_payment;
    return 1;
}

void open_accel_from_mortgage_editor(WindowHandle editor) {
    constexpr int START_AGE = 102, PRICE = 104, DOWN = 105, MORTGAGE_RATE = 106, MORTGAGE_YEARS = 107,
                  ADDITIONAL = 122;
    if (!fill_accel_from_mortgage(read_field_number(editor, PRICE, 14), read_field_number(editor, DOWN, 14),
                                  read_field_whole_number(editor, MORTGAGE_YEARS, 14),
                                  read_field_number(editor, MORTGAGE_RATE, 14),
                                  read_field_number(editor, START_AGE, 14), read_field_number(editor, ADDITIONAL, 14)))
        return;
    show_accel_dialog(program_instance(), editor);
}

const DialogSteps ACCEL_DIALOG_STEPS = {init, command, nullptr};
