// A rate-change event: new account, tax, capital gains, dividend tax and inflation rates from its year on.
#include "planner/model/account_lookup.h"
#include "planner/engine/event_processing_steps.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "common/print/printed_text.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

namespace {

// When value differs from current: the line prefix + value, and true (the caller puts the value in place).
bool rate_changes(const EventYearCall& call, float current, float value, const char* prefix) {
    if (current == value) return false;
    format_rate_text(prefix, value, call.line, RESULT_LINE_SIZE);
    emit_event_line(call, call.line);
    return true;
}

}  // namespace

void apply_rate_change(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    format_line(call.line, RESULT_LINE_SIZE, "  %s - Rate Change(s): ", e.name);
    emit_event_line(call, call.line);
    int row = e.account >= 0 ? find_account_by_id(e.account) : -1;
    if (row >= 0) {
        char prefix[64];
        format_line(prefix, sizeof prefix, "     %s = ", g_accounts[row].name);
        if (rate_changes(call, g_accounts[row].rate, e.interest_rate, prefix)) g_accounts[row].rate = e.interest_rate;
    }
    if (rate_changes(call, g_current_tax_rate, e.amount, "     Tax Rate = ")) g_current_tax_rate = e.amount;
    if (rate_changes(call, g_current_capital_gains_rate, e.property_taxes, "     CG Tax Rate = ")) {
        g_current_capital_gains_rate = e.property_taxes;
    }
    if (rate_changes(call, g_current_dividend_tax_rate, e.closing_costs, "     Div. Tax Rate = ")) {
        g_current_dividend_tax_rate = e.closing_costs;
    }
    if (rate_changes(call, g_current_inflation, e.down_payment, "     Inflation Rate = ")) {
        g_current_inflation = e.down_payment;
        g_scenario_settings.inflation_rate = e.down_payment;
        int index = age_index(g_current_age);
        if (index >= 0) g_inflation_by_age[index] = e.down_payment;
    }
}
