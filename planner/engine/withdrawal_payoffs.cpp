// Paying off a line of credit out of the accounts: a HELOC loan, or a reverse mortgage and its credit line.
#include "planner/engine/withdrawal_payoffs.h"

#include "planner/engine/event_processing.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/event_records.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

namespace {

void emit_payoff_line(const char* format, const char* name, float amount, int32_t code, char* line,
                      WindowHandle window, int32_t event_index) {
    char money[MONEY_TEXT_SIZE];
    withdrawal_money_text(money, sizeof money, amount);
    format_line(line, RESULT_LINE_SIZE, format, name, money);
    emit_result_line(code, g_result_file, window, RESULTS_LIST_CONTROL, line, event_index);
}

// The draw of the amount paid: the loan's chosen account first, then the accounts in access order.
void draw_payoff(int32_t event_index, float amount, int32_t code, char* line, WindowHandle window) {
    const EventRecord& e = g_events[event_index];
    int32_t named = e.account >= 0 && e.term_years == ACCOUNT_CHOSEN_MARK ? e.account : -1;
    run_draw_sequence(amount, 1, named, event_index, code, line, window);
}

}  // namespace

void pay_off_heloc(int32_t event_index, int32_t code, char* line, WindowHandle window) {
    if (event_index < 0 || event_index >= EVENT_SLOT_COUNT) return;
    char own_line[RESULT_LINE_SIZE];
    if (!line) line = own_line;
    EventRecord& e = g_events[event_index];
    e.one_time = 1;
    float paid = 0.0f;
    if (e.working_amount > 0.0f) {
        paid = e.working_amount;
        emit_payoff_line("  %s - Paid off HELOC debt with %s", e.name, paid, code, line, window, event_index);
        g_debt_total -= paid;
        if (!g_quiet && g_bigfile) {
            run_file_printf(g_bigfile, "%5.1f\t%s - Paid off HELOC debt\t%d\t%13.2f\t%d\n", g_current_age, e.name, 106,
                         paid, 2);
        }
        g_year_loan_payoffs += paid;
        e.working_amount = 0.0f;
        e.accel_payment_now = 0.0f;
    }
    draw_payoff(event_index, paid, code, line, window);
}

void pay_off_reverse_mortgage(int32_t event_index, int32_t code, char* line, WindowHandle window) {
    if (event_index < 0 || event_index >= EVENT_SLOT_COUNT) return;
    char own_line[RESULT_LINE_SIZE];
    if (!line) line = own_line;
    EventRecord& e = g_events[event_index];
    e.one_time = 1;
    float paid = 0.0f;
    if (e.working_amount > 0.0f) {
        float debt = e.working_amount;
        paid = debt;
        int mortgage = find_assigned_mortgage(event_index, run_event_count());
        if (mortgage >= 0 && debt > e.working_value) {
            paid = e.working_value;
            format_line(line, RESULT_LINE_SIZE, "  %s equity less than %s debt. Paying the lesser of the two.",
                          g_events[mortgage].name, e.name);
            emit_result_line(code, g_result_file, window, RESULTS_LIST_CONTROL, line, event_index);
        }
        bool heloc = g_event_extensions[event_index].line_is_heloc == 1;
        emit_payoff_line(heloc ? "  %s - Paid off HELOC debt with %s" : "  %s - Paid off reverse mortgage debt with %s",
                         e.name, paid, code, line, window, event_index);
        g_debt_total -= debt;
        if (!g_quiet && g_bigfile) {
            run_file_printf(g_bigfile,
                         heloc ? "%5.1f\t%s - Paid off HELCO\t%d\t%13.2f\t%d\n"
                               : "%5.1f\t%s - Paid off Reverse Mortgage\t%d\t%13.2f\t%d\n",
                         g_current_age, e.name, 106, paid, 2);
        }
        g_year_loan_payoffs += paid;
        e.working_amount = 0.0f;
        e.accel_payment_now = 0.0f;
    }
    draw_payoff(event_index, paid, code, line, window);
}
