// One year of a reverse mortgage or its line of credit: the lump sum and fees of the first year, the monthly
// payouts, interest and fees, the growth of the available credit and the status lines.
#include "planner/engine/event_processing.h"
#include "planner/engine/event_rows.h"
#include "planner/engine/line_of_credit.h"
#include "planner/engine/loan_steps.h"
#include "planner/engine/red_flags.h"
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

namespace {

void pay_out(int row, const EventRecord& e, float amount) {
    if (row < 0) return;
    g_accounts[row].balance += amount;
    add_to_category_total(e.account, amount);
}

// Fees paid out of the accounts: the line, the year's withdrawals and the two rows, then the draw.
void withdraw_fees(const EventYearCall& call, const char* line_format, const char* drill_label,
                   const char* row_format, float fees) {
    const EventRecord& e = g_events[call.index];
    float age = g_current_age;
    emit_loan_line(call, line_format, Money(fees).text);
    g_year_withdrawals += fees;
    add_drill_down_line(9, 2, fees, age, e.name, drill_label, 0, 1);
    write_run_row(g_bigfile, row_format, age, e.name, 106, fees, 1);
    write_event_run_row(g_bigfile, age, {e.name}, 6, fees, 1);
    draw_for_loan(call, fees, 1, chosen_loan_account(e));
}

}  // namespace

void pay_reverse_mortgage_year(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    const EventExtension& x = g_event_extensions[call.index];
    float age = g_current_age;
    int mortgage = find_assigned_mortgage(call.index, run_event_count());
    if (mortgage_sell_age_reached(mortgage)) {
        e.one_time = 1;   // the property is sold: the line is closed
        return;
    }
    if (!(e.working_amount >= 0.0f || e.accel_payment_now >= 0.0f)) return;
    bool line_only = x.line_is_heloc == 1;
    bool first_year = whole_age(age) == whole_age(e.start_age);
    int months = static_cast<int>(12.0f * call.fraction);
    int row = loan_account_row(e.account);
    const char* name = loan_account_name(row);
    float lump = 0.0f;

    if (first_year) {
        if (mortgage >= 0 && g_events[mortgage].end_age > e.start_age) {
            g_flag_reverse_mortgage_age = static_cast<int16_t>(whole_age(age));
            if (!line_only) {
                emit_loan_line(call,
                               "The Assigned Mortage, %s, and its associated equity loans must be paid off by the "
                               "start age of this Reverse Mortgage!",
                               g_events[mortgage].name);
            }
        }
        float c = e.closing_costs;
        if (x.fixed_fees_in_loan == 1 && c > 0.0f) {
            g_debt_total += c;
            g_year_loan_debt += c;
            add_drill_down_line(9, 4, c, age, e.name, "Initial Fixed Fee", 0, 1);
            e.working_amount += c;
        }
        lump = e.down_payment;
        if (lump > 0.0f) {   // the debt holds the lump sum since the start
            e.working_balance += lump;
            g_year_loans += lump;
            g_year_loan_debt += lump;
            add_drill_down_line(9, 4, lump, age, e.name, "Lump Sum Payout Debt", 0, 1);
            g_debt_total += lump;
            pay_out(row, e, lump);
        } else {
            lump = 0.0f;   // a negative lump sum pays nothing
        }
    }

    float interest = 0.0f;
    float payouts = 0.0f;
    float fees_in_debt = 0.0f;
    float fees_withdrawn = 0.0f;
    float payout = e.property_taxes;
    float fee = e.selling_expense_pct;
    for (int month = 0; month < months; ++month) {
        e.working_amount += payout;
        float i = e.working_amount * e.interest_rate * 0.01f / 12.0f;
        if (!line_only) {   // the line's interest is paid from the accounts below
            e.working_amount += i;
            g_debt_total += i;
        }
        g_year_interest_paid += i;
        e.working_total += i;
        interest += i;
        e.working_balance += payout;
        g_year_loans += payout;
        g_year_loan_debt += payout;
        payouts += payout;
        pay_out(row, e, payout);
        g_debt_total += payout;
        if (x.monthly_fees_in_loan == 1) {
            g_debt_total += fee;
            g_year_loan_debt += fee;
            e.working_amount += fee;
            fees_in_debt += fee;
        } else {
            fees_withdrawn += fee;
        }
        if (e.rate_or_age > 0.0f) e.accel_payment_now += e.accel_payment_now * e.rate_or_age * 0.01f / 12.0f;
    }

    add_drill_down_line(9, 3, interest, age, e.name, " ", 0, 1);
    add_drill_down_line(9, 4, payouts, age, e.name, "Monthly Payout Debt", 0, 1);
    add_drill_down_line(9, 4, fees_in_debt, age, e.name, "Monthly Fees", 0, 1);
    if (payouts > 0.0f) {
        add_drill_down_line(8, 5, payouts, age, e.name, "Monthly Income", 0, 1);
        offer_row_drill_line(12, row, payouts, e.name, "Monthly Income");
        add_drill_down_line(8, 5, lump, age, e.name, "Lump Sum Payment", 0, 1);
        offer_row_drill_line(12, row, lump, e.name, "Lump Sum Payment");
    }
    float received = payouts + lump;
    if (row >= 0) {
        write_flow_row(g_infile, name, received, 13);
        write_account_run_row(g_accfile, age, name, "2", 1, received);
        offer_id_drill_line(13, row, e.down_payment, e.name, " ");
    }
    if (e.account >= 0 && e.term_years == ACCOUNT_CHOSEN_MARK) {
        if (received == 0.0f) {
            emit_loan_line(call, "  %s:", e.name);
        } else if (!line_only) {
            write_event_run_row(g_bigfile, age, {"Reverse Mortgage: To ", name}, 102, received, 0);
            emit_loan_line(call, "  %s - Deposited %s to %s.", e.name, Money(received).text, name);
        }
    }
    if (first_year && x.fixed_fees_in_loan == 0 && e.closing_costs > 0.0f) {
        withdraw_fees(call, "       Withdrew %s for loan fees and expenses.", "(Initial Fees)",
                      "%5.1f\t%s - Initial Fee\t%d\t%13.2f\t%d\n", e.closing_costs);
    }
    if (fees_withdrawn > 0.0f) {
        withdraw_fees(call, "       Withdrew %s for monthly loan fees.", "(Monthly Fees)",
                      "%5.1f\t%s - Monthly Fees\t%d\t%13.2f\t%d\n", fees_withdrawn);
    }
    emit_loan_line(call, "       Interest this year = %s", Money(interest).text);
    if (line_only && e.account != LINE_OF_CREDIT_KEY) {
        draw_for_loan(call, interest, 9, e.account >= 0 ? e.account : -1);
    }

    if (!line_only) emit_loan_line(call, "       Accumulated interest = %s", Money(e.working_total).text);
    char debt[256];
    format_line(debt, sizeof debt, "       Accumulated debt = %s", Money(e.working_amount).text);
    if (mortgage >= 0) {
        const EventRecord& m = g_events[mortgage];
        e.working_value = m.working_amount;
        if (!line_only) {
            char tail[160];
            format_line(tail, sizeof tail, " - %s equity = %s", m.name, Money(m.working_amount, 12).text);
            format_line(debt + std::strlen(debt), sizeof debt - std::strlen(debt), "%s", tail);
        }
    }
    emit_loan_line(call, "%s", debt);
    if (!line_only) emit_loan_line(call, "       Accumulated income = %s", Money(e.working_balance).text);
    if (e.monthly_payment > 0.0f) {
        emit_loan_line(call, "       Available line of credit = %s", Money(e.accel_payment_now).text);
    }
}
