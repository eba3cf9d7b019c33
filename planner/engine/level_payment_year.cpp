// One year of level monthly payments of a mortgage, loan or equity loan (amortised, accelerated or interest
// only), and the property taxes of a mortgage.
#include "planner/model/loan_math.h"
#include "planner/engine/event_rows.h"
#include "planner/engine/loan_steps.h"
#include "planner/model/report_state.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_tables.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

namespace {

// Principal that transfers into the property's equity account pay this year (the last that applies wins).
float principal_from_transfers(const EventRecord& e) {
    float extra = 0.0f;
    if (e.equity_account < 0) return extra;
    float age = g_current_age;
    for (int j = 0; j < run_event_count(); ++j) {
        const EventRecord& t = g_events[j];
        if (t.kind != EVENT_TRANSFER || t.account != e.equity_account) continue;
        if (age == t.start_age && t.all_funds == 1) {
            int row = loan_account_row(t.from_account);
            extra = row >= 0 ? g_accounts[row].initial_amount : 0.0f;
        } else if (age == t.start_age && t.one_time != 0) {
            extra = t.working_amount;
        } else if (t.start_age <= age && age <= t.end_age && t.all_funds != 1 && t.one_time == 0) {
            extra = t.working_amount;
        }
    }
    return extra;
}

// The destination of the payment line: the print file while printing, the list otherwise.
int32_t payment_line_destination() {
    if (g_no_blank_marker) return 2;
    return g_print_run ? 1 : 0;
}

}  // namespace

void pay_level_payments_year(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    const EventExtension& x = g_event_extensions[call.index];
    float age = g_current_age;
    float f = call.fraction;
    LoanTerms terms = loan_terms(call.index);
    float principal = terms.principal;
    bool interest_only = e.interest_only == 1;
    bool transfers_pay = x.interest_only_changed == 1;

    bool accelerated = e.special == 3 ||
                       (e.special == 2 && whole_age(age) >= whole_age(g_scenario_settings.start_age));
    float extra = accelerated ? e.accel_payment_now : 0.0f;
    float interest = 0.0f;
    float p = amortize_one_year(principal, e.working_balance, terms.monthly_rate, interest, terms.months, extra);
    if (accelerated) {
        e.accel_payment_now += x.accel_yearly_change;
        if (e.accel_payment_now < 0.0f) e.accel_payment_now = 0.0f;
    }
    float from_transfers = transfers_pay ? principal_from_transfers(e) : 0.0f;
    if (interest_only) p = e.accel_payment_now * 12.0f;
    p += from_transfers;
    if (e.working_balance + p > principal) p = principal - e.working_balance;
    e.all_funds = static_cast<int16_t>(e.all_funds + 12);
    if (interest_only) {
        float open = principal - e.working_balance - (transfers_pay ? from_transfers : 0.0f);
        interest = sum_year_interest(open, e.accel_payment_now, e.interest_rate);
    }
    e.working_balance += p;
    if (age != static_cast<float>(e.term_years) + e.start_age) e.working_total += interest;
    float year_payment = p + interest;
    g_year_interest_paid += interest * f;
    add_drill_down_line(9, 3, interest * f, age, e.name, " ", 0, 1);

    int equity_row = loan_account_row(e.equity_account);
    const char* equity_name = loan_account_name(equity_row);
    if (is_equity_loan(e)) {
        g_equity_total += p;
        g_asset_total -= p;
        g_debt_total -= p;
        offer_id_drill_line(14, equity_row, p, e.name, "(Equity Loan) ");
        if (equity_row >= 0) write_account_run_row(g_accfile, age, equity_name, "4", 6, p);
    } else {
        g_debt_total -= p;
    }
    if (is_mortgage(e) && age <= e.rate_or_age) {
        if (age >= e.end_age) emit_loan_line(call, "  %s:", e.name);
        g_equity_extra += p;
        offer_row_drill_line(12, equity_row, p, e.name, " ");
        if (equity_row >= 0) {
            write_flow_row(g_infile, equity_name, p, 13);
            write_account_run_row(g_accfile, age, equity_name, "4", 6, p);
        }
        offer_id_drill_line(14, equity_row, p, e.name, "(Equity) ");
        g_equity_total += p;
        g_asset_total -= p;
    }

    float paid = year_payment - from_transfers;   // what the accounts pay: the transfers paid their part
    if (!(age >= g_first_report_age && (p > 0.0f || interest_only) && paid > 1.0f)) return;
    bool plain_loan = e.kind == EVENT_LOAN && e.subtype == LOAN_PLAIN;
    write_event_run_row(g_bigfile, age, {e.name, " Payment"}, 106, paid, plain_loan ? 1 : 2);
    if (plain_loan) {
        g_ie_year_loan_payments += paid;
    } else {
        g_year_loan_payoffs += paid;
    }
    char loan[96];
    format_line(loan, sizeof loan, "%s loan", Money(principal, 13).text);
    float shown_principal = transfers_pay ? p * f : (p - from_transfers) * f;
    format_line(call.line, RESULT_LINE_SIZE,
                  "  %s - %s - withdraw %s for monthly payments - principal=%s interest=%s", e.name, loan,
                  Money(paid * f).text, Money(shown_principal).text, Money(interest * f).text);
    g_year_principal += p * f;
    emit_result_line(payment_line_destination(), g_result_file, call.window, RESULTS_LIST_CONTROL, call.line,
                     call.index);
    format_line(call.line, RESULT_LINE_SIZE, "     Total Principal=%-11.2f", e.working_balance);
    emit_result_line(0, g_result_file, call.window, RESULTS_LIST_CONTROL, call.line, call.index);
    draw_for_loan(call, paid * f, 7, named_payment_account(e));
}

void pay_property_taxes(const EventYearCall& call) {
    const EventRecord& e = g_events[call.index];
    float age = g_current_age;
    if (!(e.run_flag == 0 || age == e.rate_or_age) || !(e.property_taxes * call.fraction >= 1.0f)) return;
    float t = e.property_taxes * call.fraction;
    if (e.subtype == 1) {
        int first = whole_age(e.start_age);
        int now = whole_age(age);
        for (int y = first < 0 ? 0 : first; y < now && y < AGE_TABLE_SIZE; ++y) {
            t *= 1.0f + g_inflation_by_age[y] * 0.01f;
        }
    }
    emit_loan_line(call, "  Withdraw %s for property taxes", Money(t).text);
    g_year_property_taxes += t;
    add_drill_down_line(9, 5, t, age, e.name, "(Property)", 0, 1);
    g_year_taxes_total += t;
    draw_for_loan(call, t, 3, named_payment_account(e));
}
