// What the Refinance Analysis dialog shows and what its controls do.
#include "planner/calculators/refinance_edit.h"

#include "planner/calculators/calculator_fields.h"
#include "planner/calculators/yearly_growth.h"
#include "planner/model/loan_math.h"
#include "common/helpers/currency.h"
#include "common/helpers/folders.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/money_text.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"
#include "platform/window_messages.h"

#include <cstdio>
#include <cstring>

RefinanceResult g_refinance_result;
RefinanceEntries g_refinance_detail_entries;

namespace {

RefinanceInputs& in() { return g_refinance_inputs; }

void show_number(WindowHandle dialog, int id, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    platform_set_control_text(dialog, id, text);
}

void show_money(WindowHandle dialog, int id, double value) {
    char text[64];
    money_text_of(text, sizeof text, value);
    platform_set_control_text(dialog, id, text);
}

// The event's amount grown from the scenario's start to the event's start, as today's dollars are.
float grown_from_scenario_start(const EventRecord& e, const EventExtension& x, float amount) {
    float inflation = g_scenario_settings.inflation_rate;
    double rate = e.growth_mode == 2   ? x.todays_dollars_rate
                  : e.growth_mode == 3 ? static_cast<double>(inflation) + x.todays_dollars_rate
                                       : inflation;
    int32_t from = static_cast<int32_t>(g_scenario_settings.start_age);
    int32_t to = static_cast<int32_t>(age_without_view_state(e.start_age));
    if (from < 0) from = 0;
    if (to > 120) to = 120;
    for (int32_t age = from; age < to; ++age) amount = grown_by_percent(amount, rate);
    return amount;
}

int editing_an_event() {
    return g_edit_from_event_list && g_event_count >= 0 && g_event_count < EVENT_SLOT_COUNT;
}

// The fields of the existing mortgage into the stored values.
void store_existing(WindowHandle dialog) {
    in().start_age = static_cast<float>(read_loan_field_whole_number(dialog, REFINANCE_START_AGE));
    in().amount = read_field_number(dialog, REFINANCE_AMOUNT);
    in().rate = read_field_number(dialog, REFINANCE_RATE);
    in().years = read_field_number(dialog, REFINANCE_YEARS);
}

void update_refinanced_amount(WindowHandle dialog) {
    float repaid = 0.0f;
    int32_t age = static_cast<int32_t>(in().refinance_age);
    if (age != 0 && in().cash_out >= 0.0f)
        principal_repaid_before(static_cast<int32_t>(in().start_age), in().amount, in().rate, in().years, age,
                                &repaid);
    in().refinanced_amount = in().amount - repaid + in().cash_out;
    show_refinanced_amount(dialog);
}

void close_refinance_dialog() { close_calculator(g_refinance_open, g_refinance_window); }

void store_all_fields(WindowHandle dialog) {
    store_existing(dialog);
    in().refinance_age = read_field_number(dialog, REFINANCE_AGE);
    in().refinanced_amount = read_field_number(dialog, REFINANCE_NEW_AMOUNT);
    in().cash_out = read_field_number(dialog, REFINANCE_CASH_OUT);
    in().new_rate = read_field_number(dialog, REFINANCE_NEW_RATE);
    in().new_years = read_field_number(dialog, REFINANCE_NEW_YEARS);
    in().closing_costs = read_field_number(dialog, REFINANCE_CLOSING_COSTS);
    in().points = read_field_number(dialog, REFINANCE_POINTS);
    in().costs_in_loan = platform_is_button_checked(dialog, REFINANCE_COSTS_IN_LOAN);
    in().points_in_loan = platform_is_button_checked(dialog, REFINANCE_POINTS_IN_LOAN);
    in().cash_out_as_savings = platform_is_button_checked(dialog, REFINANCE_CASH_OUT_AS_SAVINGS);
}

int first_unused_event_id(int32_t count) {
    for (int id = 1; id <= EVENT_COUNT_MAX + 2; ++id) {
        bool used = false;
        for (int32_t i = 0; i < count && i < EVENT_SLOT_COUNT && !used; ++i) used = g_events[i].event_id == id;
        if (!used) return id;
    }
    return 0;
}

}  // namespace

void init_refinance_dialog(WindowHandle dialog) {
    g_refinance_event_created = 0;
    g_refinance_open = 1;
    g_refinance_window = dialog;
    if (editing_an_event()) {
        const EventRecord& e = g_events[g_event_count];
        const EventExtension& x = g_event_extensions[g_event_count];
        g_refinance_edited_event = g_event_count;
        in().start_age = age_without_view_state(e.start_age);
        show_number(dialog, REFINANCE_START_AGE, "%-6.2f", in().start_age);
        float amount = e.amount - e.down_payment;
        if (e.todays_dollars == 1) amount = grown_from_scenario_start(e, x, amount);
        in().amount = amount;
        show_number(dialog, REFINANCE_AMOUNT, "%-12.2f", amount);
        in().rate = e.interest_rate;
        show_number(dialog, REFINANCE_RATE, "%-6.2f", e.interest_rate);
        if (x.loan_years >= 1.0f) {
            in().years = x.loan_years;
            show_number(dialog, REFINANCE_YEARS, "%-.2f", x.loan_years);
        } else {
            in().years = e.term_years;
            char text[16];
            std::snprintf(text, sizeof text, "%-2d", e.term_years);
            platform_set_control_text(dialog, REFINANCE_YEARS, text);
        }
        float payment = e.todays_dollars == 1
                            ? compute_loan_payment(amount, monthly_loan_rate(in().rate), in().years * 12.0f)
                            : e.monthly_payment;
        in().payment = payment;
        show_money(dialog, REFINANCE_PAYMENT, payment);
        show_number(dialog, REFINANCE_AGE, "%-6.2f", in().refinance_age);
        show_number(dialog, REFINANCE_NEW_AMOUNT, "%-12.2f", in().refinanced_amount);
        show_number(dialog, REFINANCE_CASH_OUT, "%-12.2f", in().cash_out);
        show_number(dialog, REFINANCE_NEW_RATE, "%-6.2f", in().new_rate);
        show_number(dialog, REFINANCE_NEW_YEARS, "%-.2f", in().new_years);
        show_money(dialog, REFINANCE_NEW_PAYMENT, in().new_payment);
        show_number(dialog, REFINANCE_CLOSING_COSTS, "%-12.2f", in().closing_costs);
        show_number(dialog, REFINANCE_POINTS, "%-12.2f", in().points);
        platform_set_button_checked(dialog, REFINANCE_COSTS_IN_LOAN, in().costs_in_loan);
        platform_set_button_checked(dialog, REFINANCE_POINTS_IN_LOAN, in().points_in_loan);
        platform_set_button_checked(dialog, REFINANCE_CASH_OUT_AS_SAVINGS, in().cash_out_as_savings);
    }
    show_number(dialog, REFINANCE_TAX_RATE, "%-7.2f", g_refinance_tax_rate);
    show_number(dialog, REFINANCE_SAVINGS_RATE, "%-7.2f", g_refinance_savings_rate);
}

void show_refinanced_amount(WindowHandle dialog) {
    show_number(dialog, REFINANCE_NEW_AMOUNT, "%-12.2f", in().refinanced_amount);
    show_number(dialog, REFINANCE_REFINANCED_AMOUNT, "%-12.2f", in().refinanced_amount);
}

void refinance_field_left(WindowHandle dialog, int control_id) {
    if (control_id == REFINANCE_AGE) {
        float age = read_field_number(dialog, REFINANCE_AGE);
        if (age != 0.0f && !check_range_or_message(dialog, age, 1.0f, 120.0f, AGE_MESSAGE, "AGE ERROR")) return;
        in().refinance_age = age;
        store_existing(dialog);
    } else if (control_id == REFINANCE_CASH_OUT) {
        float cash = read_field_number(dialog, REFINANCE_CASH_OUT);
        if (cash >= 0.0f && !check_range_or_message(dialog, cash, 0.0f, 100000000.0f, AMOUNT_MESSAGE, "AMOUNT ERROR"))
            return;
        in().cash_out = cash;
        store_existing(dialog);
        in().refinance_age = read_field_number(dialog, REFINANCE_AGE);
    } else {
        return;
    }
    update_refinanced_amount(dialog);
}

void read_refinance_entries(WindowHandle dialog, RefinanceEntries& e) {
    e.start_age = read_loan_field_whole_number(dialog, REFINANCE_START_AGE);
    e.amount = read_field_number(dialog, REFINANCE_AMOUNT);
    e.rate = read_field_number(dialog, REFINANCE_RATE);
    e.years = read_field_number(dialog, REFINANCE_YEARS);
    e.refinance_age = static_cast<int32_t>(read_field_number(dialog, REFINANCE_AGE));
    e.refinanced_amount = read_field_number(dialog, REFINANCE_NEW_AMOUNT);
    e.cash_out = read_field_number(dialog, REFINANCE_CASH_OUT);
    e.new_rate = read_field_number(dialog, REFINANCE_NEW_RATE);
    e.new_years = read_field_number(dialog, REFINANCE_NEW_YEARS);
    e.closing_costs = read_field_number(dialog, REFINANCE_CLOSING_COSTS);
    e.points = read_field_number(dialog, REFINANCE_POINTS);
    e.tax_rate = read_field_number(dialog, REFINANCE_TAX_RATE);
    e.savings_rate = read_field_number(dialog, REFINANCE_SAVINGS_RATE);
    e.cash_out_as_savings = platform_is_button_checked(dialog, REFINANCE_CASH_OUT_AS_SAVINGS);
    e.costs_in_loan = platform_is_button_checked(dialog, REFINANCE_COSTS_IN_LOAN);
    e.points_in_loan = platform_is_button_checked(dialog, REFINANCE_POINTS_IN_LOAN);
    g_refinance_tax_rate = e.tax_rate;
    g_refinance_savings_rate = e.savings_rate;
}

int analyse_refinance_fields(WindowHandle dialog, int mode) {
    RefinanceEntries e{};
    read_refinance_entries(dialog, e);
    if (mode != REFINANCE_GRAPH) {
        // The buttons take whole years of both terms.
        e.years = static_cast<float>(static_cast<int32_t>(e.years));
        e.new_years = static_cast<float>(read_loan_field_whole_number(dialog, REFINANCE_NEW_YEARS));
    }
    if (run_refinance_analysis(dialog, e, mode, g_refinance_result) != 0) return 1;
    g_refinance_detail_entries = e;
    const RefinanceResult& r = g_refinance_result;
    store_all_fields(dialog);
    in().payment = r.existing_payment;
    in().new_payment = 0.0f;
    if (r.amount_derived) show_number(dialog, REFINANCE_NEW_AMOUNT, "%-12.2f", r.derived_amount);
    show_money(dialog, REFINANCE_PAYMENT, r.existing_payment);
    show_money(dialog, REFINANCE_TOTAL_COSTS, r.costs);
    show_money(dialog, REFINANCE_NEW_PAYMENT, r.new_payment);
    show_money(dialog, REFINANCE_REFINANCED_AMOUNT, r.refinanced_amount);
    char text[16];
    std::snprintf(text, sizeof text, "%-3d", r.break_even_month);
    platform_set_control_text(dialog, REFINANCE_BREAK_EVEN, text);
    return 0;
}

void graph_refinance(WindowHandle dialog) {
    if (analyse_refinance_fields(dialog, REFINANCE_GRAPH) != 0 || !g_refinance_result.graph_written) return;
    start_refinance_plotter();
}

void start_refinance_plotter() {
    char graph[FOLDER_PATH_SIZE];
    join_path(graph, g_data_folder, "ref.tmp");
    char line[3 * FOLDER_PATH_SIZE];
    std::snprintf(line, sizeof line, "\"%skqref.exe\" \"%s\" %s", g_program_folder, graph, g_currency_name);
    start_program_with_file(line, 0, graph);
}

int create_refinance_event(WindowHandle dialog) {
    int32_t slot = g_refinance_edited_event;
    if (!editing_an_event() || slot != g_event_count) return 0;
    // Every entry is checked before anything changes.
    float age = read_field_number(dialog, REFINANCE_AGE);
    if (!check_range_or_message(dialog, age, 1.0f, 120.0f, AGE_MESSAGE, "AGE ERROR")) return 0;
    int32_t whole_age = static_cast<int32_t>(age);
    if (whole_age < static_cast<int32_t>(in().start_age)) {
        calculator_warning(dialog, "The age at refinancing must be greater the the age of the orginal mortgage.",
                           "Age Error!");
        return 0;
    }
    float rate = read_field_number(dialog, REFINANCE_NEW_RATE);
    if (!check_range_or_message(dialog, rate, 1.0f, 1000.0f, LOAN_RATE_MESSAGE, "RATE ERROR")) return 0;
    int32_t years = read_loan_field_whole_number(dialog, REFINANCE_NEW_YEARS);
    if (years <= 0) {
        calculator_warning(dialog, "The number of years be greater than 0.", "Number of Years Error!");
        return 0;
    }
    if (years >= 51) {
        calculator_warning(dialog, "The number of years be less than 50.", "Number of Years Error!");
        return 0;
    }
    float cash = read_field_number(dialog, REFINANCE_CASH_OUT);
    if (!check_range_or_message(dialog, cash, 0.0f, 100000000.0f, AMOUNT_MESSAGE, "AMOUNT ERROR")) return 0;
    float costs = read_field_number(dialog, REFINANCE_CLOSING_COSTS);
    if (costs < 0.0f) {
        calculator_warning(dialog, "The closing costs must be greater or equal to zero.", "Closing Costs Error!");
        return 0;
    }
    float points = read_field_number(dialog, REFINANCE_POINTS);
    if (points < 0.0f) {
        calculator_warning(dialog, "The mortgage points must be greater or equal to zero.",
                           "Mortgage points Error!");
        return 0;
    }
    if (g_saved_event_count >= EVENT_COUNT_MAX || g_saved_event_count >= EVENT_SLOT_COUNT) {
        char text[120];
        std::snprintf(text, sizeof text,
                      "A scenario holds at most %d events: remove an event before adding another.", EVENT_COUNT_MAX);
        calculator_warning(dialog, text, "EVENT LIMIT");
        return 0;
    }

    const EventRecord& old_e = g_events[slot];
    const EventExtension& old_x = g_event_extensions[slot];
    int32_t start = static_cast<int32_t>(in().start_age);
    float value = old_e.amount;
    float switch_age = old_x.appreciation_override == 1 ? old_x.appreciation_age : 1000.0f;
    for (int32_t a = start < 0 ? 0 : start; a < whole_age; ++a) {
        float r = static_cast<float>(a) < static_cast<float>(static_cast<int32_t>(switch_age))
                      ? old_e.appreciation_rate
                      : old_x.appreciation_rate_now;
        value = grown_by_percent(value, r);
    }
    float loan = in().refinanced_amount;
    float new_costs = 0.0f;
    if (costs > 0.0f) {
        if (platform_is_button_checked(dialog, REFINANCE_COSTS_IN_LOAN)) loan += costs;
        else new_costs = costs;
    }
    if (points > 0.0f) {
        float worth = static_cast<float>(loan * (points * 0.01));
        if (platform_is_button_checked(dialog, REFINANCE_POINTS_IN_LOAN)) loan += worth;
        else new_costs += worth;
    }
    float payment = compute_loan_payment(loan, monthly_loan_rate(rate), static_cast<float>(years) * 12.0f);
    const float figures[] = {value, loan, payment};
    if (!results_can_be_shown(dialog, figures, 3)) return 0;

    int32_t fresh = g_saved_event_count;
    g_refinance_event_created = 1;
    g_refinance_new_event = fresh;
    in().refinance_age = age;
    in().cash_out = cash;
    in().refinanced_amount = loan;
    show_refinanced_amount(dialog);
    EventRecord& e = g_events[fresh];
    e = old_e;
    char name[sizeof e.name];
    std::snprintf(name, sizeof name, "RF-%s", old_e.name);
    copy_text(e.name, name);
    e.start_age = static_cast<float>(whole_age);
    e.end_age = old_e.end_age > e.start_age ? old_e.end_age : 120.0f;
    e.interest_rate = rate;
    e.term_years = static_cast<int16_t>(years);
    e.rate_or_age = 120.0f;
    e.account = 0;
    e.closing_costs = new_costs;
    e.amount = value;
    e.down_payment = value - loan;
    e.monthly_payment = payment;
    e.event_id = static_cast<int16_t>(first_unused_event_id(g_saved_event_count));
    g_itemized_lists[fresh] = g_itemized_lists[slot];
    g_event_extensions[fresh] = old_x;
    g_event_extensions[fresh].loan_years = static_cast<float>(years);

    EventRecord& sold = g_events[slot];
    g_refinance_saved_selling_expense = sold.selling_expense_pct;
    sold.selling_expense_pct = 0.0f;
    g_refinance_saved_sell_age = sold.rate_or_age;
    sold.rate_or_age = static_cast<float>(whole_age);
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    g_saved_event_count += 1;
    return 1;
}

int refinance_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (notification == CONTROL_LOST_FOCUS) {
        refinance_field_left(dialog, control_id);
        return DIALOG_STAYS_OPEN;
    }
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
    case REFINANCE_DO_ANALYSIS: analyse_refinance_fields(dialog, REFINANCE_FIELDS); break;
    case REFINANCE_SHOW_DETAILS:
        if (analyse_refinance_fields(dialog, REFINANCE_FIELDS) == 0)
            open_dialog("raschedule", program_instance(), dialog);
        break;
    case REFINANCE_GRAPH_BUTTON: graph_refinance(dialog); break;
    case REFINANCE_OK:
        store_all_fields(dialog);
        close_refinance_dialog();
        return DIALOG_OK;
    case DIALOG_CANCEL:
        close_refinance_dialog();
        return DIALOG_CANCEL;
    case REFINANCE_CREATE:
        if (!create_refinance_event(dialog)) break;
        close_refinance_dialog();
        return DIALOG_OK;
    case REFINANCE_HELP: show_help_topic(dialog, "finance.chm", 15, REFINANCE_HELP_TOPIC); break;
    default: break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_refinance_record(RecordFieldSink sink) {
    char text[64];
    auto put = [&](const char* name, double v) {
        std::snprintf(text, sizeof text, "%.2f", v);
        sink(name, text);
    };
    put("start_age", in().start_age);
    put("amount", in().amount);
    put("rate", in().rate);
    put("years", in().years);
    put("refinance_age", in().refinance_age);
    put("refinanced_amount", in().refinanced_amount);
    put("cash_out", in().cash_out);
    put("tax_rate", g_refinance_tax_rate);
    put("savings_rate", g_refinance_savings_rate);
    std::snprintf(text, sizeof text, "%d", g_refinance_event_created);
    sink("event_created", text);
}

const DialogSteps REFINANCE_DIALOG_STEPS = {init_refinance_dialog, refinance_dialog_command, list_refinance_record};
