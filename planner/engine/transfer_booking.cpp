// The money of one transfer moving once its amount is final: balances, debts, class totals, temp-file rows and
// drill-down lines of both sides, the transfer line and the shortfall report.
#include "planner/engine/capital_gains.h"
#include "planner/engine/event_rows.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rmd_tables.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/transfer_steps.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "planner/engine/year_accumulators.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

namespace {

const char* source_name(const TransferCall& t) {
    switch (t.from) {
        case TransferSide::ACCOUNT: return g_accounts[t.from_row].name;
        case TransferSide::LINE_OF_CREDIT: return "Line of Credit";
        case TransferSide::HELOC: return t.extension->linked_name;
    }
    return "";
}

bool account_type_is(int row, int type) { return row >= 0 && g_accounts[row].account_type == type; }

bool named_by_mortgage(int row) {
    for (int i = 0; i < run_event_count(); ++i) {
        const EventRecord& m = g_events[i];
        if (m.kind == EVENT_MORTGAGE && m.equity_account >= 0 && m.equity_account == g_accounts[row].account_id) {
            return true;
        }
    }
    return false;
}

// Step 7.3: an account gives the amount.
void take_from_account(const TransferCall& t) {
    float a = t.amount;
    AccountRecord& source = g_accounts[t.from_row];
    if (source.account_type == ACCOUNT_INVESTMENT_SAVINGS) apply_capital_gains_tax(t.from_row, a);
    check_balance_alert(t.from_row, a, t.index);
    source.balance -= a;
    offer_row_drill_line(11, t.from_row, a, t.to_name, " ");
    write_flow_row(g_outfile, source.name, a, -11);
    offer_row_drill_line(12, t.to_row, a, source.name, " ");
    write_flow_row(g_infile, t.to_name, a, -11);
    write_account_run_row(g_accfile, t.age, source.name, "5", 1, a);
    offer_id_drill_line(16, t.from_row, a, t.to_name, " ");
}

// Step 7.4: the bigfile.tmp row of the source side.
void write_source_row(const TransferCall& t) {
    float a = t.amount;
    const char* name = source_name(t);
    if (t.rule_72t) {
        write_event_run_row(g_bigfile, t.age, {"72T: From ", name}, 4, a, 5);
    } else if (t.non_deductible) {
        write_event_run_row(g_bigfile, t.age, {"Non - ", name}, 4, a, 5);
    } else if (t.from == TransferSide::LINE_OF_CREDIT) {
        write_event_run_row(g_bigfile, t.age, {"Line of Credit:"}, 4, a, 5);
    } else if (t.from == TransferSide::ACCOUNT) {
        write_event_run_row(g_bigfile, t.age, {"Account: From ", name}, 4, a, 5);
    } else {
        write_event_run_row(g_bigfile, t.age, {name, ":"}, 4, a, 5);
    }
}

// Step 7.5: the class total of a source account.
void lower_source_totals(const TransferCall& t) {
    if (t.from != TransferSide::ACCOUNT) return;
    float a = t.amount;
    const AccountRecord& source = g_accounts[t.from_row];
    add_to_category_total(source.account_id, -a);
    bool from_property = source.account_type == ACCOUNT_ASSET || source.account_type == ACCOUNT_EQUITY;
    if (from_property && account_type_is(t.to_row, ACCOUNT_INVESTMENT_SAVINGS) &&
        g_scenario_options.transfer_total_option != 0) {
        write_event_run_row(g_bigfile, t.age, {"Deposit From Asset ", source.name}, 102, a, 4);
        g_ie_year_asset_income += a;
    }
}

// Step 7.6: the bigfile.tmp rows of the destination side.
void write_destination_rows(const TransferCall& t) {
    float a = t.amount;
    const char* to = t.to_name;
    bool from_account = t.from == TransferSide::ACCOUNT;
    if (t.rule_72t && from_account) {
        write_event_run_row(g_bigfile, t.age, {"72T: To ", to}, 3, a, 6);
    } else if (t.non_deductible && from_account) {
        write_event_run_row(g_bigfile, t.age, {"Non: From ", to}, 3, a, 6);
    } else if (t.from == TransferSide::LINE_OF_CREDIT) {
        write_event_run_row(g_bigfile, t.age, {"Line of Credit: To ", to}, 102, a, 0);
        write_event_run_row(g_bigfile, t.age, {"Line of Credit: To ", to}, 3, a, 6);
    } else if (from_account) {
        write_event_run_row(g_bigfile, t.age, {"Account: To ", to}, 3, a, 6);
    } else {
        const char* heloc = t.extension->linked_name;
        write_event_run_row(g_bigfile, t.age, {heloc, " To ", to}, 102, a, 0);
        write_event_run_row(g_bigfile, t.age, {heloc, " To ", to}, 3, a, 6);
    }
}

// Step 7.7: the class total of a destination account.
void raise_destination_totals(const TransferCall& t) {
    if (t.to != TransferSide::ACCOUNT) return;
    float a = t.amount;
    const AccountRecord& dest = g_accounts[t.to_row];
    switch (dest.account_type) {
        case ACCOUNT_EQUITY:
            if (named_by_mortgage(t.to_row)) return;   // the mortgage books its equity
            write_account_run_row(g_accfile, t.age, dest.name, "4", 6, a);
            offer_id_drill_line(14, t.to_row, a, source_name(t), " ");
            write_flow_row(g_infile, dest.name, a, -11);
            break;
        case ACCOUNT_INVESTMENT_SAVINGS:
            if (t.rule_72t && t.from == TransferSide::ACCOUNT) {
                write_event_run_row(g_bigfile, t.age, {"72T: Deposit From ", source_name(t)}, 102, a, 0);
                g_ie_year_income += a;
            } else if (t.from == TransferSide::ACCOUNT && (account_type_is(t.from_row, ACCOUNT_RETIREMENT_SAVINGS) ||
                                                          account_type_is(t.from_row, ACCOUNT_TAX_FREE_SAVINGS))) {
                write_event_run_row(g_bigfile, t.age, {"Deposit From ", source_name(t)}, 102, a, 0);
                g_ie_year_income += a;
            }
            break;
        default: break;
    }
    add_to_category_total(dest.account_id, a);
}

float not_below_zero(float value) { return value < 0.0f ? 0.0f : value; }

// Step 7.8: a HELOC destination's debt falls by the amount, never below 0.
void pay_down_heloc(const TransferCall& t) {
    EventRecord& heloc = g_events[t.to_loan];
    float a = t.amount;
    heloc.working_amount -= a;
    g_debt_total -= a;
    g_year_loans -= a;
    g_year_loan_debt -= a;
    heloc.working_amount = not_below_zero(heloc.working_amount);
    heloc.working_balance = not_below_zero(heloc.working_balance);
    g_debt_total = not_below_zero(g_debt_total);
    g_year_loans = not_below_zero(g_year_loans);
    g_year_loan_debt = not_below_zero(g_year_loan_debt);
}

// The line of credit as destination: its debt falls by what actually moved (at most its debt, see the
// destination limit) and its available credit grows by the same.
void pay_down_line_of_credit(const TransferCall& t) {
    EventRecord& line = g_events[t.to_loan];
    line.working_amount -= t.amount;
    line.accel_payment_now += t.amount;
    g_debt_total -= t.amount;
}

}  // namespace

void move_transfer_money(TransferCall& t) {
    if (!(t.amount > 0.0f)) return;
    float a = t.amount;
    if (t.from == TransferSide::LINE_OF_CREDIT || t.from == TransferSide::HELOC) {
        g_events[t.from_loan].accel_payment_now -= a;
    }
    if (t.to == TransferSide::ACCOUNT) g_accounts[t.to_row].balance += a;
    if (t.to == TransferSide::LINE_OF_CREDIT) pay_down_line_of_credit(t);
    if (t.from == TransferSide::ACCOUNT) take_from_account(t);
    write_source_row(t);
    lower_source_totals(t);
    write_destination_rows(t);
    raise_destination_totals(t);
    if (t.to == TransferSide::HELOC) pay_down_heloc(t);
}

void write_transfer_line(TransferCall& t) {
    if (!(t.amount > 0.0f)) return;
    const EventRecord& e = *t.event;
    char money[MONEY_TEXT_SIZE];
    withdrawal_money_text(money, sizeof money, t.amount);
    char amount[2 * MONEY_TEXT_SIZE + 16];
    join_line(amount, sizeof amount, {money});
    if (t.from == TransferSide::LINE_OF_CREDIT) {
        join_line(t.line, sizeof t.line,
                  {"  ", e.name, " ", t.label, " ", amount, " from your Line of Credit to ", t.to_text, " "});
    } else {
        if (t.from == TransferSide::ACCOUNT && e.equity_account == 1) {
            char month[MONEY_TEXT_SIZE];
            withdrawal_money_text(month, sizeof month, t.amount / 12.0f);
            join_line(amount, sizeof amount, {money, " (", month, "/month)"});
        }
        join_line(t.line, sizeof t.line,
                  {"  ", e.name, " ", t.label, " ", amount, " from ", source_name(t), " to ", t.to_text, " "});
    }
    emit_transfer_line(t, t.line);
    if (!t.non_deductible || t.rule_72t) return;
    int table = get_account_rmd_table(t.to_row);
    format_line(t.line, sizeof t.line,
                  "    This transfer is a non-deductible contribution to the retirement account(s) associated by RMD "
                  "table %d",
                  table);
    emit_transfer_line(t, t.line);
    add_to_rmd_basis(table, t.amount);
    char basis[MONEY_TEXT_SIZE];
    withdrawal_money_text(basis, sizeof basis, get_rmd_basis(table));
    format_line(t.line, sizeof t.line, "         Current Basis = %s", basis);
    emit_transfer_line(t, t.line);
}

void report_transfer_shortfall(TransferCall& t) {
    if (!(t.shortfall > 0.0f)) return;
    const EventRecord& e = *t.event;
    char money[MONEY_TEXT_SIZE];
    withdrawal_money_text(money, sizeof money, t.shortfall);
    if (t.from == TransferSide::ACCOUNT) {
        format_line(t.line, sizeof t.line, "  %s - %s depleted %s not transferred!", e.name, source_name(t), money);
        emit_transfer_line(t, t.line);
    } else if (g_transfer_depletion_noted[t.index] == 0) {
        if (t.from == TransferSide::LINE_OF_CREDIT) {
            format_line(t.line, sizeof t.line, "  %s - Your Line of Credit is depleted %s not transferred!", e.name,
                          money);
        } else {
            format_line(t.line, sizeof t.line, "  %s - Your %s is depleted %s not transferred!", e.name,
                          t.extension->linked_name, money);
        }
        emit_transfer_line(t, t.line);
        g_transfer_depletion_noted[t.index] = 1;
    }
    if (g_flag_transfers_failed_age == 0) g_flag_transfers_failed_age = t.whole;
    g_flag_transfers_failed_count += 1;
}
