// What the Taxes, Inflation and Your Investment dialog (taxinf) shows and what its buttons do.
#include "planner/calculators/analysis_calculators.h"

#include "planner/calculators/analysis_math.h"
#include "planner/calculators/calculator_input.h"
#include "common/helpers/help_topic.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/shell_hooks.h"
#include "platform/window_messages.h"

float g_taxinf_amount = 0.0f;
std::int32_t g_taxinf_years = 1;
float g_taxinf_return_rate = 0.0f;
float g_taxinf_tax_rate = 0.0f;
float g_taxinf_inflation_rate = 0.0f;

namespace {

constexpr int AMOUNT = 10, YEARS = 11, TAX = 13, INFLATION = 14, HELP = 23;
constexpr int SHOWN_YEARS = 15, SHOWN_TAX = 16, END_VALUE = 17, SHOWN_INFLATION = 18, TODAYS_VALUE = 19,
              REAL_RATE = 20;
const FieldLimit LIMITS[] = {{AMOUNT, 14}, {YEARS, 3}, {TAXINF_RATE_FIELD, 9}, {TAX, 9}, {INFLATION, 9}};

void init(WindowHandle dialog) {
    g_taxinf_open = 1;
    g_taxinf_window = dialog;
    limit_fields(dialog, LIMITS);
    show_field_fixed(dialog, AMOUNT, g_taxinf_amount, 3, -7);
    show_field_whole(dialog, YEARS, g_taxinf_years, 3);
    show_field_fixed(dialog, TAXINF_RATE_FIELD, g_taxinf_return_rate, 4, -13);
    show_field_fixed(dialog, TAX, g_taxinf_tax_rate, 2, -13);
    show_field_fixed(dialog, INFLATION, g_taxinf_inflation_rate, 2, -13);
}

void calculate(WindowHandle dialog) {
    float amount = read_field_number(dialog, AMOUNT, 14);
    if (!(amount > 0.0f)) {
        refuse_entry("The investment amount must be greater than 0.00.", "Amount Error!");
        return;
    }
    g_taxinf_amount = amount;
    std::int32_t years = read_field_whole_number(dialog, YEARS, 3);
    if (years <= 0) {
        refuse_entry("The number of years be greater than 0.", "Number of Years Error!");
        return;
    }
    g_taxinf_years = years;
    g_taxinf_return_rate = read_field_number(dialog, TAXINF_RATE_FIELD, 9);
    g_taxinf_tax_rate = read_field_number(dialog, TAX, 9);
    g_taxinf_inflation_rate = read_field_number(dialog, INFLATION, 9);
    TaxInflationResult r = compute_tax_inflation(g_taxinf_amount, g_taxinf_years, g_taxinf_return_rate,
                                                 g_taxinf_tax_rate, g_taxinf_inflation_rate);
    if (!all_finite({r.end_value, r.todays_value, r.average_real_rate})) {
        refuse_result_too_large();
        return;
    }
    show_field_whole(dialog, SHOWN_YEARS, g_taxinf_years, 0);
    show_field_percent(dialog, SHOWN_TAX, g_taxinf_tax_rate);
    show_field_money(dialog, END_VALUE, r.end_value);
    show_field_percent(dialog, SHOWN_INFLATION, g_taxinf_inflation_rate);
    show_field_money(dialog, TODAYS_VALUE, r.todays_value);
    show_field_percent(dialog, REAL_RATE, r.average_real_rate);
}

int command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case TAXINF_CALCULATE: calculate(dialog); break;
        // Escape and the close box end the calculator as its closing button does, without saving anything.
        case DIALOG_CANCEL: return cancel_calculator(g_taxinf_open);
        case TAXINF_OK:
            return close_calculator(g_taxinf_open);
        case HELP: show_help_topic(main_window_handle(), "finance.chm", HTML_HELP_CONTEXT_COMMAND, 1556); break;
        case TAXINF_EFFECTIVE_BUTTON: show_effective_dialog(program_instance(), dialog); break;
    }
    return DIALOG_STAYS_OPEN;
}

}  // namespace

const DialogSteps TAXINF_DIALOG_STEPS = {init, command, nullptr};
