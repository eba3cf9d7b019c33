// The Appreciation / Depreciation Rate Calculator and the Start Age dialog.
#include "planner/calculators/depcalc_edit.h"

#include "planner/calculators/calculator_fields.h"
#include "planner/model/run_state.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/number_input.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/shell_hooks.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/window_messages.h"

#include <cmath>
#include <cstdio>

namespace {

// Copies at most 9 characters of a field of one dialog into a field of another.
void copy_field(WindowHandle from, int from_id, WindowHandle to, int to_id) {
    char text[CALCULATOR_FIELD_CHARS + 1];
    platform_read_control_text(from, from_id, text, sizeof text);
    platform_set_control_text(to, to_id, text);
}

}  // namespace

double appreciation_rate_between(double price, int from, double value, int to) {
    return (std::pow(value / price, 1.0 / static_cast<double>(to - from)) - 1.0) * 100.0;
}

void init_depcalc_dialog(WindowHandle dialog) {
    WindowHandle editor = g_mortgage_dialog_window;
    copy_field(editor, MORTGAGE_EDITOR_PRICE, dialog, DEPCALC_PRICE);
    copy_field(editor, MORTGAGE_EDITOR_APPRECIATION, dialog, DEPCALC_RATE);
    copy_field(editor, MORTGAGE_EDITOR_START_AGE, dialog, DEPCALC_PURCHASE_AGE);
    copy_field(editor, MORTGAGE_EDITOR_SWITCH_AGE, dialog, DEPCALC_LATER_AGE);
}

int calculate_depcalc_rate(WindowHandle dialog) {
    int32_t from = read_loan_field_whole_number(dialog, DEPCALC_PURCHASE_AGE);
    float price = read_field_number(dialog, DEPCALC_PRICE);
    int32_t to = read_loan_field_whole_number(dialog, DEPCALC_LATER_AGE);
    if (from >= to) {
        calculator_error(dialog, "The \"Switch Over Age\" must be greater than the Purchase Age",
                         "SWITCH OVER AGE ERROR");
        return 0;
    }
    if (!(price > 0.0f)) {
        calculator_error(dialog, "The Purchase Price must be greater than 0.00.", "PURCHASE PRICE ERROR");
        return 0;
    }
    float value = read_field_number(dialog, DEPCALC_VALUE);
    float rate = static_cast<float>(appreciation_rate_between(price, from, value, to));
    if (!results_can_be_shown(dialog, &rate, 1)) return 0;
    char text[32];
    std::snprintf(text, sizeof text, "%-8.3f", static_cast<double>(rate));
    platform_set_control_text(dialog, DEPCALC_RATE, text);
    return 1;
}

int depcalc_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
    case DEPCALC_CALCULATE: calculate_depcalc_rate(dialog); break;
    case DEPCALC_USE_RATE:
        if (!calculate_depcalc_rate(dialog)) break;
        copy_field(dialog, DEPCALC_RATE, g_mortgage_dialog_window, MORTGAGE_EDITOR_APPRECIATION);
        copy_field(dialog, DEPCALC_LATER_AGE, g_mortgage_dialog_window, MORTGAGE_EDITOR_SWITCH_AGE);
        break;
    case DIALOG_OK:
    case DIALOG_CANCEL:
        platform_repaint_window_frame(main_window_handle());
        return control_id;
    case DEPCALC_HELP: show_help_topic(main_window_handle(), "finance.chm", 15, DEPCALC_HELP_TOPIC); break;
    default: break;
    }
    return DIALOG_STAYS_OPEN;
}

void init_start_age_dialog(WindowHandle dialog) {
    char text[32];
    std::snprintf(text, sizeof text, "%-6.2f", static_cast<double>(g_first_whole_age));
    platform_set_control_text(dialog, START_AGE_FIELD, text);
}

int start_age_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED || control_id != START_AGE_OK) return DIALOG_STAYS_OPEN;
    float age = 0.0f;
    if (!read_dialog_number_in_range(dialog, START_AGE_FIELD, &age, 1, CALCULATOR_FIELD_CHARS + 1, 1.0f, 120.0f,
                                     AGE_MESSAGE, "START AGE ERROR"))
        return DIALOG_STAYS_OPEN;
    g_first_whole_age = age;
    return DIALOG_OK;
}

const DialogSteps DEPCALC_DIALOG_STEPS = {init_depcalc_dialog, depcalc_dialog_command, nullptr};
const DialogSteps START_AGE_DIALOG_STEPS = {init_start_age_dialog, start_age_dialog_command, nullptr};
