// The Mortgage Calculator: the payment, the printed schedule and the hand-over to the mortgage editor.
#include "planner/calculators/mortgage_calculator.h"

#include "planner/calculators/calculator_fields.h"
#include "planner/model/loan_math.h"
#include "planner/model/plotter_schedule.h"
#include "common/print/printed_text.h"
#include "planner/model/child_programs.h"
#include "common/helpers/folders.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/money_text.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_fields.h"
#include "platform/window_messages.h"

#include <cstdio>

MortgageFigures g_mortgage_calculator_figures = {0.0f, 0.0f, 8.0f, 30.0f, 0.0f};

namespace {

MortgageCalculatorTexts& texts() { return g_mortgage_calculator_texts; }

// Reads a field into its remembered text and returns its number.
float read_into(WindowHandle dialog, int control_id, char* text, std::size_t size) {
    return read_field_number(dialog, control_id, CALCULATOR_FIELD_CHARS, text, size);
}

void end_calculator() { close_calculator(g_mortgage_calculator_open, g_mortgage_calculator_window); }

}  // namespace

void init_mortgage_calculator(WindowHandle dialog) {
    g_mortgage_calculator_open = 1;
    g_mortgage_calculator_window = dialog;
    g_mortgage_calculator_handover = 0;
    platform_set_control_text(dialog, MORTGAGEC_PAYMENT, texts().payment);
    platform_set_control_text(dialog, MORTGAGEC_AMOUNT, texts().amount);
    platform_set_control_text(dialog, MORTGAGEC_RATE, texts().rate);
    platform_set_control_text(dialog, MORTGAGEC_YEARS, texts().years);
    platform_set_control_text(dialog, MORTGAGEC_DOWN_PAYMENT, texts().down_payment);
}

int calculate_mortgage_payment(WindowHandle dialog) {
    MortgageFigures& f = g_mortgage_calculator_figures;
    struct Entry {
        int control;
        char* text;
        float minimum, maximum;
        int message;
        const char* caption;
        float* figure;
    };
    const Entry entries[] = {
        {MORTGAGEC_RATE, texts().rate, 1.0f, 1000.0f, LOAN_RATE_MESSAGE, "RATE ERROR", &f.rate},
        {MORTGAGEC_AMOUNT, texts().amount, 1.0f, 100000000.0f, AMOUNT_MESSAGE, "AMOUNT ERROR", &f.amount},
        {MORTGAGEC_DOWN_PAYMENT, texts().down_payment, 0.0f, 100000000.0f, AMOUNT_MESSAGE, "DOWN PAYMENT ERROR",
         &f.down_payment},
        {MORTGAGEC_YEARS, texts().years, 1.0f, 100.0f, YEARS_MESSAGE, "NO OF YEARS ERROR", &f.years},
    };
    for (const Entry& e : entries) {
        float value = read_into(dialog, e.control, e.text, sizeof texts().rate);
        if (!check_range_or_message(dialog, value, e.minimum, e.maximum, e.message, e.caption)) return 0;
        *e.figure = value;
    }
    float amount = f.amount, down = f.down_payment, years = f.years, rate = f.rate;
    float principal = amount - down;
    float months = years * 12.0f;
    float payment = compute_loan_payment(principal, monthly_loan_rate(rate), months);
    if (!results_can_be_shown(dialog, &payment, 1)) return 0;
    f.payment = payment;
    std::snprintf(texts().payment, sizeof texts().payment, "%-9.2f", static_cast<double>(payment));
    platform_set_control_text(dialog, MORTGAGEC_PAYMENT, texts().payment);
    return 1;
}

void print_mortgage_schedule(WindowHandle dialog) {
    const MortgageFigures& f = g_mortgage_calculator_figures;
    float principal = f.amount - f.down_payment;
    char amount_line[80], rate_line[80], payment_line[80], term_line[80];
    char money[48];
    std::snprintf(money, sizeof money, "%.2f", static_cast<double>(principal));
    format_money(money);
    std::snprintf(amount_line, sizeof amount_line, "Loan Amount: %s", money);
    format_rate_text("Rate: ", f.rate, rate_line, sizeof rate_line);
    std::snprintf(money, sizeof money, "%.2f", static_cast<double>(f.payment));
    format_money(money);
    std::snprintf(payment_line, sizeof payment_line, "Monthly Payment: %s", money);
    std::snprintf(term_line, sizeof term_line, "Term: %.2f Years", static_cast<double>(f.years));
    char written[FOLDER_PATH_SIZE];
    join_path(written, g_data_folder, PLOTTER_SCHEDULE_FILE);
    if (write_plotter_schedule(PLOTTER_SCHEDULE_FILE, 1, principal, f.years, f.rate, "Tolvern Software Nestward",
                               "Mortgage Schedule", "DATE", amount_line, rate_line, payment_line, term_line, 0) != 0) {
        char text[FOLDER_PATH_SIZE + 64];
        std::snprintf(text, sizeof text, "The schedule could not be written to %s.", written);
        calculator_error(dialog, text, "FILE ERROR");
        return;
    }
    char line[3 * FOLDER_PATH_SIZE];
    if (!schedule_printer_command_line(line, sizeof line)) return;
    start_program_with_file(line, 1, written);
}

int mortgage_calculator_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
    case MORTGAGEC_CALCULATE: calculate_mortgage_payment(dialog); break;
    case MORTGAGEC_OK:
        if (!calculate_mortgage_payment(dialog)) break;
        end_calculator();
        return DIALOG_OK;
    case MORTGAGEC_PRINT_SCHEDULE:
        if (calculate_mortgage_payment(dialog)) print_mortgage_schedule(dialog);
        break;
    case MORTGAGEC_USE_IN_SCENARIO:
        read_into(dialog, MORTGAGEC_RATE, texts().rate, sizeof texts().rate);
        read_into(dialog, MORTGAGEC_YEARS, texts().years, sizeof texts().years);
        read_into(dialog, MORTGAGEC_AMOUNT, texts().amount, sizeof texts().amount);
        read_into(dialog, MORTGAGEC_DOWN_PAYMENT, texts().down_payment, sizeof texts().down_payment);
        g_mortgage_calculator_handover = 1;
        return MORTGAGEC_USE_IN_SCENARIO;
    case DIALOG_CANCEL:
        end_calculator();
        return DIALOG_CANCEL;
    case MORTGAGEC_HELP: show_help_topic(dialog, "finance.chm", 15, MORTGAGEC_HELP_TOPIC); break;
    default: break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_mortgage_calculator(RecordFieldSink sink) {
    sink("amount", texts().amount);
    sink("down_payment", texts().down_payment);
    sink("rate", texts().rate);
    sink("years", texts().years);
    sink("payment", texts().payment);
    sink("handover", g_mortgage_calculator_handover ? "1" : "0");
}

const DialogSteps MORTGAGEC_DIALOG_STEPS = {init_mortgage_calculator, mortgage_calculator_command,
                                            list_mortgage_calculator};
