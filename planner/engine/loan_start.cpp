// The start of a mortgage or loan: opening debt of the lines of credit, the level payment, the loan money into
// its account and the mortgage's debt, down payment and closing costs.
#include "planner/model/loan_math.h"
#include "planner/engine/event_rows.h"
#include "planner/engine/loan_steps.h"
#include "planner/engine/loans_in_run.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/scenario_tables.h"

namespace {

bool is_savings(int row) {
    if (row < 0) return false;
    int type = g_accounts[row].account_type;
    return type == ACCOUNT_INVESTMENT_SAVINGS || type == ACCOUNT_TAX_FREE_SAVINGS || type == ACCOUNT_RETIREMENT_SAVINGS;
}

bool has_level_payments(const EventRecord& e) {
    return is_mortgage(e) || (e.kind == EVENT_LOAN && (e.subtype == LOAN_PLAIN || e.subtype == LOAN_EQUITY));
}

}  // namespace

void open_line_of_credit_debt(int32_t event_index) {
    if (event_index < 0 || event_index >= run_event_count()) return;
    EventRecord& e = g_events[event_index];
    if (e.kind != EVENT_LOAN || whole_age(e.start_age) != whole_age(g_current_age)) return;
    switch (e.subtype) {
        case LOAN_CREDIT_CARD: g_debt_total += e.working_amount; break;
        case LOAN_HELOC:
            e.working_amount = 0.0f;
            e.accel_payment_now = e.amount;
            break;
        case LOAN_REVERSE_MORTGAGE:
            e.working_amount = e.down_payment;
            e.accel_payment_now =
                g_event_extensions[event_index].line_is_heloc == 1 ? e.monthly_payment - e.down_payment : e.monthly_payment;
            break;
        default: break;
    }
}

void start_loan_event(int32_t event_index, int32_t mode, char* line, WindowHandle window, float fraction) {
    if (event_index < 0 || event_index >= run_event_count()) return;
    char own_line[RESULT_LINE_SIZE];
    EventYearCall call{event_index, mode, line ? line : own_line, window, fraction};
    EventRecord& e = g_events[event_index];
    if (!has_level_payments(e)) return;
    LoanTerms t = loan_terms(event_index);
    e.monthly_payment = e.interest_only == 1 ? t.principal * e.interest_rate * 0.01f / 12.0f
                                             : compute_loan_payment(t.principal, t.monthly_rate, t.months);
    if (is_mortgage(e)) {
        start_mortgage(call);
    } else {
        start_loan_proceeds(call);
    }
}

void start_loan_proceeds(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    float age = g_current_age;
    float a = e.amount;
    float year_money = 0.0f;
    bool equity_loan = is_equity_loan(e);
    int row = loan_account_row(e.account);
    const char* name = loan_account_name(row);
    int equity_row = loan_account_row(e.equity_account);
    const char* equity_name = loan_account_name(equity_row);

    if (row >= 0) {
        g_accounts[row].balance += a;
        offer_row_drill_line(12, row, a, e.name, " ");
        write_flow_row(g_infile, name, a, 13);
    }
    if (e.equity_account >= 0) {
        write_event_run_row(g_bigfile, age, {equity_name}, 2, a, 7);
        offer_row_drill_line(11, equity_row, a, e.name, " ");
        if (equity_row >= 0) write_flow_row(g_outfile, equity_name, a, 13);
    }
    if (equity_loan) {
        g_year_equity_paid += a;
        add_drill_down_line(9, 4, a, age, e.name, "(Equity Loan)", 0, 1);
    }
    if (is_savings(row)) {
        if (equity_loan) {
            write_event_run_row(g_bigfile, age, {"From Equity Loan To ", name, " "}, 3, a, 6);
            write_event_run_row(g_bigfile, age, {"To ", name, " From Equity Loan"}, 4, a, 5);
            // The money leaves the property's equity: the out row is the equity account's.
            if (equity_row >= 0) write_account_run_row(g_accfile, age, equity_name, "5", 5, a);
            offer_id_drill_line(16, equity_row, a, e.name, " ");
        } else {
            write_event_run_row(g_bigfile, age, {"Deposit To ", name, " From Loan"}, 102, a, 2);
            g_ie_year_loan_income += a;
        }
    }
    add_to_category_total(e.account, a);
    g_year_total_incoming += a;
    g_year_loans += a;
    year_money += a;
    if (equity_loan) {
        g_equity_total -= a;
        g_asset_total += a;
    }
    g_debt_total += a;
    if (is_savings(row)) {
        e.appreciation_rate = 0.0f;
        emit_loan_line(call, "  %s - Deposit %s to %s from loan", e.name, Money(a).text, name);
    } else if (row >= 0) {
        emit_loan_line(call, "  %s - Transfer %s to %s from loan", e.name, Money(a).text, name);
    }

    float d = e.down_payment;
    if (d > 0.0f) {
        emit_loan_line(call, "  %s - Withdraw %s for down payment", e.name, Money(d).text);
        if (equity_loan) {
            write_event_run_row(g_bigfile, age, {e.name, " Down Payment"}, 106, d, 2);
            g_year_loan_payoffs += d;
            g_equity_total += d;
            g_asset_total -= d;
        } else {
            write_event_run_row(g_bigfile, age, {e.name, " Down Payment"}, 106, d, 1);
            g_ie_year_loan_payments += d;
        }
        g_debt_total -= d;
        year_money -= d;
        draw_for_loan(call, d, 7, named_payment_account(e));
    }
    float c = e.closing_costs;
    if (equity_loan && c > 0.0f) {
        emit_loan_line(call, "  %s - Withdraw %s for loan costs", e.name, Money(c).text);
        write_event_run_row(g_bigfile, age, {e.name, " Loan Costs"}, 106, c, 2);
        g_year_loan_payoffs += c;
        g_year_closing_costs += c;
        add_drill_down_line(9, 4, c, age, e.name, "(Closing Cost)", 0, 1);
        draw_for_loan(call, c, 14, named_payment_account(e));
    }
    add_drill_down_line(8, 5, year_money, age, e.name, " ", 0, 1);
}

void start_mortgage(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    float age = g_current_age;
    float principal = loan_terms(call.index).principal;
    float d = e.down_payment;
    int equity_row = loan_account_row(e.equity_account);
    const char* equity_name = loan_account_name(equity_row);
    g_debt_total += principal;
    g_asset_total += principal;
    e.from_account = 0;
    if (d > 0.0f) {
        if (e.account == 0) {
            emit_loan_line(call, "  %s - Withdraw %s for down payment.", e.name, Money(d).text);
            write_event_run_row(g_bigfile, age, {e.name, " Down Payment"}, 106, d, 2);
            g_year_loan_payoffs += d;
        } else {
            emit_loan_line(call, "  %s - %s to equity.", e.name, Money(d).text);
        }
        offer_row_drill_line(12, equity_row, d, e.name, " ");
        if (equity_row >= 0) write_flow_row(g_infile, equity_name, d, 13);
        g_equity_total += d;
        if (e.account != 0) {
            g_year_other_appreciation += d;
            add_drill_down_line(8, 7, d, age, e.name, "(Deposit to Equity)", 0, 1);
        }
        if (equity_row >= 0) write_account_run_row(g_accfile, age, equity_name, "4", 6, d);
        offer_id_drill_line(14, equity_row, d, e.name, e.account == 0 ? "(Equity)" : "(Equity) ");
        // "Do not withdraw down payment": the down payment is equity the owner already has.
        if (e.account == 0) draw_for_loan(call, d, 7, named_payment_account(e));
    }
    float c = e.closing_costs;
    if (c > 0.0f) {
        emit_loan_line(call, "  %s - Withdraw %s for closing costs", e.name, Money(c).text);
        if (whole_age(age) >= whole_age(g_scenario_settings.start_age)) {
            write_event_run_row(g_bigfile, age, {e.name, " Closing Costs"}, 106, c, 0);
            g_year_loan_payoffs += c;
        }
        g_year_closing_costs += c;
        add_drill_down_line(9, 4, c, age, e.name, "(Closing Cost)", 0, 1);
        draw_for_loan(call, c, 6, named_payment_account(e));
    }
}
