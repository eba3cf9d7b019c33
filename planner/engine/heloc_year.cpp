// One year of a draw-and-repay HELOC: its daily draws with their interest and monthly fees, the first year's
// fees and the status lines.
#include "planner/engine/event_processing.h"
#include "planner/engine/event_rows.h"
#include "planner/engine/loan_steps.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>
#include <cstring>

void pay_heloc_year(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    const EventExtension& x = g_event_extensions[call.index];
    float age = g_current_age;
    if (!(e.working_amount >= 0.0f || e.accel_payment_now >= 0.0f)) return;
    int days = static_cast<int>(365.0f * call.fraction);
    int row = loan_account_row(e.account);
    const char* name = loan_account_name(row);
    float draw = e.property_taxes;
    float interest = 0.0f;
    float draws = 0.0f;
    float fees = 0.0f;
    for (int day = 1; day <= days; ++day) {
        e.working_amount += draw;
        float i = e.working_amount * e.interest_rate / static_cast<float>(days) * 0.01f;
        e.working_amount += i;
        g_year_interest_paid += i;
        e.working_total += i;
        g_debt_total += i;
        interest += i;
        e.working_balance += draw;
        g_year_loans += draw;
        g_year_loan_debt += draw;
        draws += draw;
        if (row >= 0) {
            g_accounts[row].balance += draw;
            add_to_category_total(e.account, draw);
        }
        g_debt_total += draw;
        if (day % 30 == 0) {
            // The fee joins the debt, and so the debt total that the payoff lowers by the whole debt.
            e.working_amount += x.monthly_fee;
            g_debt_total += x.monthly_fee;
            fees += x.monthly_fee;
        }
    }
    add_drill_down_line(9, 3, interest, age, e.name, " ", 0, 1);
    add_drill_down_line(9, 4, draws, age, e.name, "Monthly HELOC Payout Debt", 0, 1);
    if (row >= 0) {
        write_flow_row(g_infile, name, draws, 13);
        write_account_run_row(g_accfile, age, name, "2", 1, draws);
        offer_id_drill_line(13, row, e.down_payment, e.name, " ");
    }
    bool deposits = e.account >= 0 && e.payment_account_chosen == ACCOUNT_CHOSEN_MARK;
    if (deposits) {
        if (draws == 0.0f) {
            emit_loan_line(call, "  %s:", e.name);
        } else {
            write_event_run_row(g_bigfile, age, {x.linked_name, " To ", name}, 102, draws, 0);
            emit_loan_line(call, "  %s - Deposited %s to %s.", e.name, Money(draws).text, name);
        }
    }
    float c = e.closing_costs;
    if (whole_age(age) == whole_age(e.start_age) && x.fixed_fees_in_loan == 0 && c > 0.0f) {
        emit_loan_line(call, "       Withdrew %s for loan fees and expenses.", Money(c).text);
        draw_for_loan(call, c, 1, deposits ? e.account : -1);
    }
    if (x.monthly_fees_in_loan == 0 && fees > 0.0f) {
        emit_loan_line(call, "       %s was added to the loan debt for monthly fees.", Money(fees).text);
    }
    emit_loan_line(call, "       Interest this year = %s", Money(interest).text);
    emit_loan_line(call, "       Accumulated interest = %s", Money(e.working_total).text);
    char debt[256];
    format_line(debt, sizeof debt, "       Accumulated debt = %s", Money(e.working_amount).text);
    int mortgage = find_assigned_mortgage(call.index, run_event_count());
    if (mortgage >= 0) {
        const EventRecord& m = g_events[mortgage];
        e.working_value = m.working_amount;
        std::size_t used = std::strlen(debt);
        format_line(debt + used, sizeof debt - used, " - %s equity = %s", m.name, Money(m.working_amount, 12).text);
    }
    emit_loan_line(call, "%s", debt);
    emit_loan_line(call, "       Accumulated income = %s", Money(e.working_balance).text);
    if (e.monthly_payment > 0.0f) {
        emit_loan_line(call, "       Available line of credit = %s", Money(e.accel_payment_now).text);
    }
}
