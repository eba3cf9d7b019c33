// One year of a credit card: month by month its purchases, interest and payments until the debt is paid.
#include "planner/engine/loan_steps.h"
#include "planner/engine/event_rows.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/scenario_tables.h"

void pay_credit_card_year(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    float age = g_current_age;
    if (!(e.working_amount > 0.0f)) return;
    int months = static_cast<int>(12.0f * call.fraction);
    float purchases = e.property_taxes;
    float payment = e.monthly_payment;
    float paid = 0.0f;
    float year_interest = 0.0f;
    for (int month = 0; month < months; ++month) {
        e.working_amount += purchases;
        e.working_balance += purchases;
        g_debt_total += purchases;
        if (e.working_amount - payment < payment) {
            // The last payment clears the whole debt. No interest is charged on this month, so none is counted
            // as paid either: the interest paid is what the card charged.
            float rest = e.working_amount;
            paid += rest;
            g_debt_total -= rest;
            g_year_withdrawals += rest;
            add_drill_down_line(9, 2, rest, age, e.name, " ", 0, 1);
            e.working_amount = 0.0f;
            break;
        }
        float interest = e.working_amount * e.interest_rate * 30.0f / 365.0f * 0.01f;
        float principal = payment - interest;
        e.working_amount -= principal;
        g_year_interest_paid += interest;
        add_drill_down_line(9, 3, interest, age, e.name, " ", 0, 1);
        year_interest += interest;
        e.working_total += interest;
        g_debt_total -= principal;
        paid += payment;
        g_year_withdrawals += payment;
        add_drill_down_line(9, 2, payment, age, e.name, " ", 0, 1);
    }
    emit_loan_line(call, "  %s - Withdraw %s for credit card payment.", e.name, Money(paid).text);
    write_event_run_row(g_bigfile, age, {"Credit Card: ", e.name, " payment"}, 106, paid, 0);
    g_ie_year_expenses += paid;
    emit_loan_line(call, "       Interest this year = %s", Money(year_interest).text);
    emit_loan_line(call, "       Accumulated interest = %s", Money(e.working_total).text);
    emit_loan_line(call, "       Accumulated debt = %s", Money(e.working_amount).text);
    emit_loan_line(call, "       Total Purchases = %s", Money(e.working_balance).text);
    draw_for_loan(call, paid, 1, chosen_loan_account(e));
}
