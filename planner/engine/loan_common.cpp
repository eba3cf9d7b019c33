// What the mortgage and loan files share: the loan's terms, its accounts, its lines and draws.
#include "planner/model/loan_math.h"
#include "planner/model/account_lookup.h"
#include "planner/engine/loan_steps.h"
#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "planner/engine/withdrawal_cascade.h"
#include "common/helpers/money_text.h"
#include "planner/model/scenario_tables.h"

#include <cstdarg>
#include <cstdio>

LoanTerms loan_terms(int event_index) {
    const EventRecord& e = g_events[event_index];
    float years = g_event_extensions[event_index].loan_years;
    LoanTerms t{};
    t.principal = e.amount - e.down_payment;
    t.monthly_rate = monthly_loan_rate(e.interest_rate);
    t.months = years >= 1.0f ? years * 12.0f : static_cast<float>(e.term_years) * 12.0f;
    return t;
}

int loan_kind(const EventRecord& e) { return e.kind == EVENT_LOAN ? e.subtype : static_cast<int>(LOAN_PLAIN); }
bool is_mortgage(const EventRecord& e) { return e.kind == EVENT_MORTGAGE; }
bool is_equity_loan(const EventRecord& e) { return e.kind == EVENT_LOAN && e.subtype == LOAN_EQUITY; }

int32_t named_payment_account(const EventRecord& e) {
    return e.payment_account >= 0 && e.payment_account_chosen == ACCOUNT_CHOSEN_MARK ? e.payment_account : -1;
}

int32_t chosen_loan_account(const EventRecord& e) {
    return e.account >= 0 && e.term_years == ACCOUNT_CHOSEN_MARK ? e.account : -1;
}

int loan_account_row(int key) { return key >= 0 ? find_account_by_id(key) : -1; }
const char* loan_account_name(int row) { return row >= 0 ? g_accounts[row].name : ""; }

int first_investment_savings_row() {
    for (int row = 0; row < run_account_count(); ++row) {
        if (g_accounts[row].account_type == ACCOUNT_INVESTMENT_SAVINGS) return row;
    }
    return -1;
}

void loan_money_width(char* out, std::size_t size, float x, int width) {
    money_text_of(out, size, x, width);
}

void emit_loan_line(const EventYearCall& call, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(call.line, RESULT_LINE_SIZE, format, args);
    va_end(args);
    emit_event_line(call, call.line);
}

void draw_for_loan(const EventYearCall& call, float amount, int32_t kind, int32_t named) {
    run_draw_sequence(amount, kind, named, call.index, call.mode, call.line, call.window);
}
