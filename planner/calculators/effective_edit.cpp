// What the Calculate Effective Yearly Rate dialog (effective) shows and what its buttons do, and the copy of its
// result into the dialog that opened it.
#include "planner/calculators/analysis_calculators.h"

#include "planner/calculators/calculator_input.h"
#include "planner/calculators/effective_rate.h"
#include "common/helpers/help_topic.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/shell_hooks.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/window_messages.h"

#include <cstdio>

namespace {

constexpr int NOMINAL = 10, DAILY = 11, MONTHLY = 12, QUARTERLY = 13, SEMIANNUALLY = 14, HELP = 3;
constexpr int CHARACTERS = 9;

void init(WindowHandle dialog) {
    g_effective_open = 1;
    g_effective_window = dialog;
    platform_limit_control_text(dialog, NOMINAL, CHARACTERS);
    platform_limit_control_text(dialog, EFFECTIVE_OTHER_COUNT, CHARACTERS);
    int caller = g_account_rate_dialog_open || g_accountinfo_dialog_open || g_taxinf_open;
    platform_enable_control(dialog, EFFECTIVE_USE_BUTTON, caller);
    platform_enable_control(dialog, EFFECTIVE_OTHER_COUNT, 0);
}

// The compoundings a year of the chosen radio (1 with none); 0 after the period message.
std::int32_t compoundings(WindowHandle dialog) {
    struct Choice {
        int radio;
        std::int32_t count;
    };
    const Choice choices[] = {{DAILY, 365}, {MONTHLY, 12}, {QUARTERLY, 4}, {SEMIANNUALLY, 2}};
    for (const Choice& c : choices) {
        if (platform_is_button_checked(dialog, c.radio)) {
            platform_enable_control(dialog, EFFECTIVE_OTHER_COUNT, 0);
            return c.count;
        }
    }
    if (!platform_is_button_checked(dialog, EFFECTIVE_OTHER)) return 1;
    platform_enable_control(dialog, EFFECTIVE_OTHER_COUNT, 1);
    float typed = read_field_number(dialog, EFFECTIVE_OTHER_COUNT, CHARACTERS);
    if (!(typed >= 1.0f && whole_part(typed) <= 365)) {
        refuse_entry("The number of compounding periods per year must be greater than or equal to 1 and less than 365",
                     "Period Error!");
        return 0;
    }
    return whole_part(typed);
}

// Calculates and shows the rate; its "%-8.4f" text in text, 0 after a refusal.
int calculate(WindowHandle dialog, char* text, std::size_t size) {
    float nominal = read_field_number(dialog, NOMINAL, CHARACTERS);
    if (!(nominal > -200.0f && nominal <= 200.0f)) {
        refuse_entry("The Nominal Rate must be a value greater than -200 and less than 200.00", "Rate Error!");
        return 0;
    }
    std::int32_t count = compoundings(dialog);
    if (count == 0) return 0;
    float rate = compute_effective_rate(nominal, count);
    if (!all_finite({rate})) {
        refuse_result_too_large();
        return 0;
    }
    std::snprintf(text, size, "%-8.4f", static_cast<double>(rate));
    platform_set_control_text(dialog, EFFECTIVE_RESULT, text);
    return 1;
}

void use_rate(WindowHandle dialog) {
    char text[400];
    if (!calculate(dialog, text, sizeof text)) return;
    if (g_taxinf_open)
        platform_set_control_text(g_taxinf_window, TAXINF_RATE_FIELD, text);
    else if (g_accountinfo_dialog_open)
        platform_set_control_text(g_accountinfo_window, ACCOUNTINFO_EFFECTIVE_FIELD, text);
    else if (g_account_rate_dialog_open)
        platform_set_control_text(g_account_rate_window, ACCOUNT_RATE_FIELD, text);
}

int command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    char text[400];
    switch (control_id) {
        case DAILY:
        case MONTHLY:
        case QUARTERLY:
        case SEMIANNUALLY: platform_enable_control(dialog, EFFECTIVE_OTHER_COUNT, 0); break;
        case EFFECTIVE_OTHER: platform_enable_control(dialog, EFFECTIVE_OTHER_COUNT, 1); break;
        case EFFECTIVE_CALCULATE: calculate(dialog, text, sizeof text); break;
        case EFFECTIVE_USE_BUTTON: use_rate(dialog); break;
        case DIALOG_OK:
        case DIALOG_CANCEL:
            return close_calculator(g_effective_open);
        case HELP: show_help_topic(main_window_handle(), "finance.chm", HTML_HELP_CONTEXT_COMMAND, 1558); break;
    }
    return DIALOG_STAYS_OPEN;
}

}  // namespace

const DialogSteps EFFECTIVE_DIALOG_STEPS = {init, command, nullptr};
