// What the Trade-Off Analysis dialog (trade) shows and what its buttons do.
#include "planner/calculators/analysis_calculators.h"

#include "planner/calculators/calculator_input.h"
#include "planner/calculators/program_start.h"
#include "planner/calculators/trade_settings.h"
#include "common/helpers/currency.h"
#include "common/helpers/folders.h"
#include "common/helpers/help_topic.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/window_messages.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int FIRST_NAME = 901, FIRST_END_AMOUNT = 950, HELP = 503;
constexpr int DIFFERENCE_1_2 = 108, DIFFERENCE_2_3 = 109, DIFFERENCE_1_3 = 110;
constexpr int NAME_CHARACTERS = 19, VALUE_CHARACTERS = 9;
// The field of each of the twelve amounts, in the order of g_trade_values.
constexpr int AMOUNT_FIELDS[12] = {101, 102, 103, 201, 202, 203, 301, 302, 303, 401, 402, 403};

void init(WindowHandle dialog) {
    g_trade_open = 1;
    g_trade_window = dialog;
    for (int k = 0; k < TRADE_OPTIONS; ++k) platform_limit_control_text(dialog, FIRST_NAME + k, NAME_CHARACTERS);
    for (int field : AMOUNT_FIELDS) platform_limit_control_text(dialog, field, VALUE_CHARACTERS);
    platform_limit_control_text(dialog, TRADE_PERIODS_FIELD, VALUE_CHARACTERS);
    platform_set_button_checked(dialog, TRADE_TAX_BOX, trade_tax_switch_on(g_trade_values[TRADE_USE_TAX]) != 0);
    for (int k = 0; k < TRADE_OPTIONS; ++k) platform_set_control_text(dialog, FIRST_NAME + k, g_trade_option_names[k]);
    for (int i = 0; i < 12; ++i) show_field_fixed(dialog, AMOUNT_FIELDS[i], g_trade_values[i], 2, -6);
    // The field shows the whole part as stored, a negative one included; the end amounts count no periods then.
    show_field_whole(dialog, TRADE_PERIODS_FIELD, whole_part(g_trade_values[TRADE_PERIODS]), 3);
    show_trade_results(dialog);
}

void start_plotter() {
    char plot_file[FOLDER_PATH_SIZE];
    join_path(plot_file, g_data_folder, "trade.tmp");
    char line[3 * FOLDER_PATH_SIZE];
    std::snprintf(line, sizeof line, "\"%skqtplot.exe\" \"%s\" %s", g_program_folder, plot_file, g_currency_name);
    start_program_with_file(line, 0, plot_file);
}

int command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case TRADE_CALCULATE:
            read_trade_controls(dialog);
            show_trade_results(dialog);
            break;
        case TRADE_TAX_BOX:
            read_trade_controls(dialog);
            show_trade_results(dialog);
            break;
        case TRADE_GRAPH:
            read_trade_controls(dialog);
            // Amounts too large to show were told once; they are not plotted either.
            if (show_trade_results(dialog) && write_trade_plot_file(dialog)) start_plotter();
            break;
        // Escape and the close box end the calculator as its closing button does, without saving anything.
        case DIALOG_CANCEL: return cancel_calculator(g_trade_open);
        case TRADE_OK:
            g_trade_open = 0;
            read_trade_controls(dialog);
            save_trade_settings(dialog);   // a failure is told; the dialog closes all the same
            return close_calculator(g_trade_open);
        case HELP: show_help_topic(main_window_handle(), "finance.chm", HTML_HELP_CONTEXT_COMMAND, 1540); break;
    }
    return DIALOG_STAYS_OPEN;
}

}  // namespace

void read_trade_controls(WindowHandle dialog) {
    for (int k = 0; k < TRADE_OPTIONS; ++k) {
        char name[NAME_CHARACTERS + 1];
        platform_read_control_text(dialog, FIRST_NAME + k, name, sizeof name);
        copy_text(g_trade_option_names[k], TRADE_NAME_SIZE, name);
    }
    for (int i = 0; i < 12; ++i) g_trade_values[i] = read_field_number(dialog, AMOUNT_FIELDS[i], VALUE_CHARACTERS);
    g_trade_values[TRADE_PERIODS] = read_field_number(dialog, TRADE_PERIODS_FIELD, VALUE_CHARACTERS);
    g_trade_values[TRADE_USE_TAX] = platform_is_button_checked(dialog, TRADE_TAX_BOX) ? 1.0f : 0.0f;
}

int show_trade_results(WindowHandle dialog) {
    TradeEndAmounts e = compute_trade_end_amounts(g_trade_values, g_scenario_settings.tax_rate);
    float d12 = std::fabs(e.amount[0] - e.amount[1]);
    float d23 = std::fabs(e.amount[1] - e.amount[2]);
    float d13 = std::fabs(e.amount[0] - e.amount[2]);
    if (!all_finite({e.amount[0], e.amount[1], e.amount[2], d12, d23, d13})) {
        refuse_result_too_large();
        return 0;
    }
    for (int k = 0; k < TRADE_OPTIONS; ++k) show_field_fixed(dialog, FIRST_END_AMOUNT + k, e.amount[k], 2, -10);
    show_field_fixed(dialog, DIFFERENCE_1_2, d12, 2, -10);
    show_field_fixed(dialog, DIFFERENCE_2_3, d23, 2, -10);
    show_field_fixed(dialog, DIFFERENCE_1_3, d13, 2, -10);
    return 1;
}

void trade_up_down_moved(WindowHandle dialog, int position) {
    g_trade_values[TRADE_PERIODS] = static_cast<float>(position);
    show_trade_results(dialog);
}

const DialogSteps TRADE_DIALOG_STEPS = {init, command, nullptr};
