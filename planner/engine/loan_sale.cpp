// The sale at the sell age: a mortgaged property with its selling expenses and the lines of credit tied to
// it, or the asset or equity a loan bought; what is still owed is paid off from the proceeds' accounts.
#include "planner/engine/event_processing.h"
#include "planner/engine/event_rows.h"
#include "planner/engine/loan_steps.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/withdrawal_payoffs.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/scenario_tables.h"

namespace {

// The account the sale's money goes to: the event's payment_account when it names one, else the first
// Investment Savings account; -1 when there is neither. named tells which.
int proceeds_account(const EventRecord& e, bool& named) {
    named = false;
    if (e.payment_account >= 0) {
        int row = loan_account_row(e.payment_account);
        if (row >= 0) {
            named = true;
            return row;
        }
    }
    return first_investment_savings_row();
}

void sell_property(const EventYearCall& call, float value, float principal) {
    EventRecord& e = g_events[call.index];
    float age = g_current_age;
    float expenses = e.selling_expense_pct * 0.01f * value;
    e.run_flag = 1;
    if (e.from_account == 0) {
        g_debt_total -= principal - e.working_balance;
        g_equity_total -= e.working_balance + e.down_payment + (value - e.amount);
        g_asset_total -= principal - e.working_balance;
    } else {
        g_equity_total -= value;
    }
    int reverse = find_assigned_reverse_mortgage(call.index, run_event_count());
    if (reverse >= 0) g_events[reverse].working_value = value;
    emit_loan_line(call, "  %s - Sold property for %s", e.name, Money(value).text);
    emit_loan_line(call, "     Selling expenses = %s", Money(expenses).text);
    write_event_run_row(g_bigfile, age, {"Sold - ", e.name}, 102, value, 0);
    g_ie_year_income += value;
    write_event_run_row(g_bigfile, age, {e.name, " - Cost of Sale"}, 106, expenses, 2);
    g_year_loan_payoffs += expenses;
    g_year_cost_of_sale += expenses;
    add_drill_down_line(9, 4, expenses, age, e.name, "(Cost of Sale)", 0, 1);

    float net = value - expenses;
    bool named = false;
    int row = proceeds_account(e, named);
    if (row >= 0) {
        AccountRecord& account = g_accounts[row];
        account.balance += net;
        add_to_category_total(account.account_id, net);
        offer_row_drill_line(12, row, net, e.name, "(Sell Property)");
        offer_id_drill_line(14, row, net, e.name, "(Sell Property)");
        write_flow_row(g_infile, account.name, net, 13);
        write_account_run_row(g_accfile, age, account.name, "4", 6, net);
        int equity_row = loan_account_row(e.equity_account);
        if (equity_row >= 0) {
            float equity = value - e.amount + e.working_balance + e.down_payment;
            write_account_run_row(g_accfile, age, g_accounts[equity_row].name, "5", 5, equity);
            offer_id_drill_line(16, equity_row, equity, e.name, "(Sell Property)");
        }
        emit_loan_line(call, named ? "       Deposited %s to %s" : "      Deposited %s to %s", Money(net).text,
                       account.name);
    } else {
        g_investment_total += net;
        emit_loan_line(call, "      Deposited %s to Investment Savings", Money(net).text);
    }
    e.working_amount = 0.0f;
    if (reverse >= 0 && g_events[reverse].end_age > e.rate_or_age) {
        pay_off_reverse_mortgage(reverse, call.mode, call.line, call.window);
        g_events[reverse].end_age = e.rate_or_age + 1.0f;
    }
    for (int i = 0; i < EVENT_COUNT_MAX; ++i) {
        const EventRecord& h = g_events[i];
        if (h.kind == EVENT_LOAN && h.subtype == LOAN_HELOC && h.assigned_mortgage_id == e.event_id) {
            pay_off_heloc(i, call.mode, call.line, call.window);
        }
    }
}

// The loan's asset or equity is sold: value V goes to the proceeds account and leaves the bought account.
void sell_bought_account(const EventYearCall& call, float value, float principal, int bought_row) {
    EventRecord& e = g_events[call.index];
    float age = g_current_age;
    bool asset = g_accounts[bought_row].account_type == ACCOUNT_ASSET;
    if (asset) {
        emit_loan_line(call, "  %s - Sold asset for %s", e.name, Money(value).text);
        write_event_run_row(g_bigfile, age, {"Sold - ", e.name}, 102, value, 2);
        g_ie_year_loan_income += value;
        float rest = principal - e.working_balance;
        g_asset_total -= value;
        if (is_equity_loan(e)) {
            g_equity_total += rest;
            g_asset_total -= rest;
        }
        g_debt_total -= rest;
    } else {
        emit_loan_line(call, "  %s - Sold equity for %s", e.name, Money(value).text);
        write_event_run_row(g_bigfile, age, {"Sold - ", e.name}, 102, value, 0);
        g_ie_year_income += value;
        g_equity_total -= value;
    }
    int row = -1;
    if (e.payment_account >= 0 && (row = loan_account_row(e.payment_account)) >= 0) {
        AccountRecord& account = g_accounts[row];
        account.balance += value;
        add_to_category_total(account.account_id, value);
        if (asset) {
            write_account_run_row(g_accfile, age, account.name, "4", 6, value);
            write_account_run_row(g_accfile, age, g_accounts[bought_row].name, "5", 5, value);
            offer_id_drill_line(14, row, value, e.name, "(Sold Asset) ");
            offer_id_drill_line(16, bought_row, value, e.name, "(Sold Asset) ");
        }
    } else if ((row = first_investment_savings_row()) >= 0) {
        g_accounts[row].balance += value;
        g_investment_total += value;
    } else {
        g_investment_total += value;
    }
    if (row >= 0) {
        offer_row_drill_line(12, row, value, e.name, " ");
        write_flow_row(g_infile, g_accounts[row].name, value, 13);
        emit_loan_line(call, "      Deposited %s to %s", Money(value).text, g_accounts[row].name);
    } else {
        emit_loan_line(call, "      Deposited %s to Investment Savings", Money(value).text);
    }
    g_accounts[bought_row].balance -= value;
    e.working_amount = 0.0f;
}

// What is still owed when the sale comes before the payoff: drawn like a payoff.
void pay_off_at_sale(const EventYearCall& call, float principal, bool debt_booked, bool asset_loan) {
    EventRecord& e = g_events[call.index];
    float age = g_current_age;
    float rest = principal - e.working_balance;
    e.one_time = 1;
    if (is_mortgage(e)) {
        emit_loan_line(call, "   Paid off mortgage with %s", Money(rest).text);
        write_event_run_row(g_bigfile, age, {"Paid Off - ", e.name}, 106, rest, 2);
        g_year_loan_payoffs += rest;
    } else {
        emit_loan_line(call, "    Paid off loan with %s", Money(rest).text);
        write_run_row(g_bigfile, asset_loan ? "%5.1f\tPaid off - %s\t%d\t%13.2f\t%d\n" : "%5.1f\tPaid Off - %s\t%d\t%13.2f\t%d\n",
                      age, e.name, 106, rest, 1);
        g_ie_year_loan_payments += rest;
    }
    if (!debt_booked) {
        // The debt paid here leaves the debt total as at a payoff.
        if (is_equity_loan(e)) {
            g_equity_total += rest;
            g_asset_total -= rest;
        }
        g_debt_total -= rest;
    }
    draw_for_loan(call, rest, 14, named_payment_account(e));
    if (e.working_balance < principal) {
        emit_loan_line(call, "    Total Principal=%s Total Interest=%s", Money(e.working_balance).text,
                       Money(e.working_total).text);
    }
}

}  // namespace

void sell_at_sell_age(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    e.run_state = 2;
    float value = e.working_amount;
    e.working_value = 0.0f;
    float principal = loan_terms(call.index).principal;
    int bought_row = is_mortgage(e) ? -1 : loan_account_row(e.account);
    int bought_type = bought_row >= 0 ? g_accounts[bought_row].account_type : -1;
    bool bought = bought_type == ACCOUNT_ASSET || bought_type == ACCOUNT_EQUITY;
    bool asset_loan = bought_type == ACCOUNT_ASSET;
    // A mortgage sold unpaid, and a loan whose asset was sold, have already taken their debt out of the total.
    bool debt_booked = (is_mortgage(e) && e.from_account == 0) || asset_loan;
    if (is_mortgage(e)) {
        sell_property(call, value, principal);
    } else if (bought) {
        sell_bought_account(call, value, principal, bought_row);
    }
    if (e.one_time == 0) pay_off_at_sale(call, principal, debt_booked, asset_loan);
    e.one_time = 1;
    if (asset_loan) e.working_balance = principal;
}
