// A transfer's year (whether it runs and with how much; the transfer step moves the money) and an RMD event's.
#include "planner/model/account_lookup.h"
#include "planner/engine/event_processing_steps.h"
#include "planner/engine/line_of_credit.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rmd_distribution.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/transfers.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

namespace {

// A transfer into the equity account of a mortgage whose sell age has passed does nothing.
bool is_after_equity_sale(const EventRecord& transfer) {
    for (int j = 0; j < run_event_count(); ++j) {
        const EventRecord& other = g_events[j];
        if (other.equity_account == transfer.account && g_event_extensions[j].interest_only_changed == 1 &&
            whole_age(g_current_age) > whole_age(other.rate_or_age)) {
            return true;
        }
    }
    return false;
}

// The credit still available on the line of credit, found by the one rule the transfer step also uses.
float line_of_credit_credit_for_percent() { return line_of_credit_available(); }

// The balance of the account with that id, or false when the key names no account.
bool account_balance(int32_t account_id, float& balance) {
    int row = account_id >= 0 ? find_account_by_id(account_id) : -1;
    if (row < 0) return false;
    balance = g_accounts[row].balance;
    return true;
}

const char* account_name_of(int32_t account_id) {
    int row = account_id >= 0 ? find_account_by_id(account_id) : -1;
    return row >= 0 ? g_accounts[row].name : "";
}

void emit_transferring(const EventYearCall& call, float a) {
    char money[64];
    event_money_text(money, sizeof money, a);
    format_line(call.line, RESULT_LINE_SIZE, "  Transfering %s.", money);
    emit_event_line(call, call.line);
}

// The minimum-left and maximum-reached conditions; false when they cancel the transfer this year. Ordinary
// transfers compare the balances after the transfer, all-funds transfers those before it. A condition whose
// account key names no account is left out.
bool apply_transfer_conditions(const EventYearCall& call, float& a, bool all_funds) {
    const EventRecord& e = g_events[call.index];
    const EventExtension& x = g_event_extensions[call.index];
    float from = 0.0f;
    if (x.if_balance_above_on == 1 && account_balance(e.from_account, from)) {
        float compared = all_funds ? from : from - a;
        if (compared < x.if_balance_above) {
            format_line(call.line, RESULT_LINE_SIZE,
                          "  %s - Conditional Transfer - The %s account has insufficient funds for a full transfer.",
                          e.name, account_name_of(e.from_account));
            emit_event_line(call, call.line);
            a = from - x.if_balance_above;
            if (a <= 0.0f) return false;
            emit_transferring(call, a);
        }
    }
    float to = 0.0f;
    if (x.if_balance_below_on == 1 && account_balance(e.account, to)) {
        float compared = all_funds ? to : to + a;
        if (x.if_balance_below < compared) {
            format_line(call.line, RESULT_LINE_SIZE,
                          "  %s - Conditional Transfer - The %s account balance has not met the minimum for this "
                          "transfer.",
                          e.name, account_name_of(e.account));
            emit_event_line(call, call.line);
            a = x.if_balance_below - to;
            if (a <= 0.0f) return false;
            emit_transferring(call, a);
        }
    }
    return true;
}

}  // namespace

void process_transfer(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    if (is_after_equity_sale(e)) return;
    if (e.special == SPECIAL_RULE_72T) {
        if (g_current_age <= e.end_age) {
            apply_transfer_event(call.window, g_current_age, call.mode, g_result_file, call.index, e.amount);
        }
        return;
    }
    bool one_time = e.one_time != 0;
    bool all_funds = e.all_funds == 1;
    if (one_time) {
        if (e.start_age >= g_current_age) e.run_state = 2;
    } else if (g_current_age >= e.end_age) {
        e.run_state = 2;
    }
    if (all_funds && e.start_age >= g_current_age) e.run_state = 2;
    if (g_current_age > e.end_age && !((one_time || all_funds) && is_start_year(e))) return;

    float a = 0.0f;
    if (!all_funds) {
        convert_event_to_todays_dollars(e);
        a = e.working_amount;
        if (g_event_extensions[call.index].percent_option == 1) {
            float from = 0.0f;
            if (e.from_account == LINE_OF_CREDIT_KEY) {
                from = line_of_credit_credit_for_percent();
            } else {
                account_balance(e.from_account, from);
            }
            a = g_event_extensions[call.index].percent * 0.01f * from;
        }
        if (!apply_transfer_conditions(call, a, false)) return;
        if (!one_time) a *= call.fraction;
    } else {
        account_balance(e.from_account, a);
        if (!apply_transfer_conditions(call, a, true)) return;
    }
    reset_rmd_basis_context();
    apply_transfer_event(call.window, g_current_age, call.mode, g_result_file, call.index, a);
    if (g_rmd_basis_withdrawn > 0.0f) settle_rmd_basis(call.index, g_result_file, call.window, call.line, call.mode);
}

void process_rmd_event(const EventYearCall& call) {
    const EventRecord& e = g_events[call.index];
    if (g_current_age > e.end_age || whole_age(g_current_age) < whole_age(g_scenario_settings.start_age)) return;
    reset_rmd_basis_context();
    apply_rmd_distribution(whole_age(g_current_age), g_result_file, call.index, call.window, call.mode, e.from_account);
    if (g_rmd_basis_withdrawn > 0.0f) settle_rmd_basis(call.index, g_result_file, call.window, call.line, call.mode);
}
