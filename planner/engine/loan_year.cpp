// One year of a running mortgage or loan: which of its steps act this year, in their order.
#include "planner/engine/loan_steps.h"
#include "planner/engine/loans_in_run.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/engine/withdrawal_payoffs.h"
#include "planner/model/scenario_tables.h"

namespace {

bool is_credit_line(int kind) {
    return kind == LOAN_CREDIT_CARD || kind == LOAN_REVERSE_MORTGAGE || kind == LOAN_HELOC;
}

// The event acts this year: before its sell age (lines of credit: up to their end age).
bool is_active(const EventRecord& e, int kind) {
    float age = g_current_age;
    if (age < e.rate_or_age && kind != LOAN_REVERSE_MORTGAGE) return true;
    return age <= e.end_age && (kind == LOAN_HELOC || kind == LOAN_REVERSE_MORTGAGE);
}

void pay_year(const EventYearCall& call, int kind) {
    switch (kind) {
        case LOAN_HELOC: pay_heloc_year(call); break;
        case LOAN_REVERSE_MORTGAGE: pay_reverse_mortgage_year(call); break;
        case LOAN_CREDIT_CARD: pay_credit_card_year(call); break;
        default: pay_level_payments_year(call); break;
    }
}

// The end of a HELOC's draw period: paid off at once without a repayment period, else no more draws. A
// repayment period that ends in the same year leaves the HELOC to its payoff; false then.
bool end_heloc_draw_period(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    if (static_cast<float>(e.term_years) + e.start_age != g_current_age || e.one_time != 0) return false;
    if (e.special == 0) {
        pay_off_heloc(call.index, call.mode, call.line, call.window);
        e.accel_payment_now = 0.0f;
        e.one_time = 1;
    } else if (g_current_age != e.end_age) {
        e.accel_payment_now = 0.0f;
        emit_loan_line(call, "   %s - Entering Payoff Period amortizing %s debt.", e.name,
                       Money(e.working_amount, 13).text);
    } else {
        return false;
    }
    return true;
}

// Mortgages and loans 0 and -2000 have a sell age; the other kinds use that field for something else.
bool can_be_sold(const EventRecord& e) {
    return is_mortgage(e) || (e.kind == EVENT_LOAN && (e.subtype == LOAN_PLAIN || e.subtype == LOAN_EQUITY));
}

}  // namespace

void process_loan_year(int32_t event_index, int32_t mode, char* line, WindowHandle window, float fraction) {
    if (event_index < 0 || event_index >= run_event_count()) return;
    EventRecord& e = g_events[event_index];
    if ((e.kind != EVENT_MORTGAGE && e.kind != EVENT_LOAN) || e.run_state != 1) return;
    char own_line[RESULT_LINE_SIZE];
    EventYearCall call{event_index, mode, line ? line : own_line, window, fraction};
    int kind = loan_kind(e);
    float age = g_current_age;

    if (static_cast<float>(e.term_years) + e.start_age <= age && !is_credit_line(kind) && age > e.rate_or_age) {
        e.one_time = 1;   // the term is over
    }
    if (is_active(e, kind)) {
        if (age < e.end_age && e.one_time == 0) pay_year(call, kind);
        if (is_mortgage(e)) pay_property_taxes(call);
    }
    bool draw_period_ended = kind == LOAN_HELOC && end_heloc_draw_period(call);
    if (!draw_period_ended && e.end_age <= age && e.one_time == 0 &&
        (whole_age(e.end_age) < whole_age(e.rate_or_age) || kind == LOAN_HELOC || kind == LOAN_REVERSE_MORTGAGE)) {
        pay_off_at_payoff_age(call);
    }
    if (can_be_sold(e) && e.rate_or_age > 0.0f && e.rate_or_age <= age && e.start_age < e.rate_or_age) {
        sell_at_sell_age(call);
    }
}
