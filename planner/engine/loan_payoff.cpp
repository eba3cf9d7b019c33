// The payoff of a mortgage, loan, credit card or line of credit at its payoff age: what is still owed is drawn
// from the accounts and the property's equity is carried as paid.
#include "planner/engine/event_rows.h"
#include "planner/engine/loan_steps.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_payoffs.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/scenario_tables.h"

namespace {

void pay_off_credit_card(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    float debt = e.working_amount;
    if (!(debt > 0.0f)) return;
    emit_loan_line(call, "   %s - Paid off credit card with %s", e.name, Money(debt).text);
    g_debt_total -= debt;
    g_year_withdrawals += debt;
    add_drill_down_line(9, 2, debt, g_current_age, e.name, " ", 0, 1);
    e.working_amount = 0.0f;
    write_event_run_row(g_bigfile, g_current_age, {"Paid Off ", e.name}, 106, debt, 0);
    g_ie_year_expenses += debt;
    draw_for_loan(call, debt, 1, chosen_loan_account(e));
}

void pay_off_mortgage(const EventYearCall& call, float rest) {
    EventRecord& e = g_events[call.index];
    float age = g_current_age;
    int equity_row = loan_account_row(e.equity_account);
    const char* equity_name = loan_account_name(equity_row);
    if (rest > 1.0f) emit_loan_line(call, "   %s - Paid off mortgage with %s", e.name, Money(rest).text);
    write_event_run_row(g_bigfile, age, {"Paid Off ", e.name}, 106, rest, 2);
    g_year_loan_payoffs += rest;
    offer_row_drill_line(12, equity_row, rest, e.name, "(Mortgage Payoff)");
    if (equity_row >= 0) {
        write_flow_row(g_infile, equity_name, rest, 13);
        write_account_run_row(g_accfile, age, equity_name, "4", 6, rest);
        offer_id_drill_line(14, equity_row, e.working_amount - g_accounts[equity_row].initial_amount, e.name,
                            "(Mortgage Payoff)");
    }
    e.working_value = e.working_amount;
    g_debt_total -= rest;
    g_asset_total -= rest;
    g_equity_total += rest;
    e.from_account = 1;
}

void pay_off_loan(const EventYearCall& call, float rest, bool asset_loan) {
    EventRecord& e = g_events[call.index];
    float age = g_current_age;
    write_event_run_row(g_bigfile, age, {"Paid Off ", e.name}, 106, rest, 1);
    g_ie_year_loan_payments += rest;
    if (rest > 1.0f) emit_loan_line(call, "   %s - Paid off loan with %s", e.name, Money(rest).text);
    if (asset_loan) {
        e.working_value = e.working_amount;
    } else {
        int equity_row = loan_account_row(e.equity_account);
        if (equity_row >= 0) {
            const char* equity_name = g_accounts[equity_row].name;
            write_account_run_row(g_accfile, age, equity_name, "4", 6, rest);
            offer_id_drill_line(14, equity_row, rest, e.name, " ");
            offer_row_drill_line(12, equity_row, rest, e.name, " ");
            write_flow_row(g_infile, equity_name, rest, 13);
        }
    }
    if (is_equity_loan(e)) {
        g_equity_total += rest;
        g_asset_total -= rest;
    }
    g_debt_total -= rest;
}

}  // namespace

void pay_off_at_payoff_age(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    e.one_time = 1;
    switch (loan_kind(e)) {
        case LOAN_HELOC: pay_off_heloc(call.index, call.mode, call.line, call.window); return;
        case LOAN_REVERSE_MORTGAGE: pay_off_reverse_mortgage(call.index, call.mode, call.line, call.window); return;
        case LOAN_CREDIT_CARD: pay_off_credit_card(call); return;
        default: break;
    }
    float principal = loan_terms(call.index).principal;
    float rest = principal - e.working_balance;
    int row = loan_account_row(e.account);
    bool asset_loan = !is_mortgage(e) && row >= 0 && g_accounts[row].account_type == ACCOUNT_ASSET;
    if (is_mortgage(e)) {
        pay_off_mortgage(call, rest);
    } else {
        pay_off_loan(call, rest, asset_loan);
    }
    draw_for_loan(call, rest, 14, named_payment_account(e));
    emit_loan_line(call, "    Total Principal=%s Total Interest=%s", Money(e.working_balance).text,
                   Money(e.working_total).text);
    if (asset_loan) e.working_balance = principal;
}
