// A withdrawal event's year, budget-driven or not: its amount, its lines and tracked items, and its draw.
#include "planner/model/account_lookup.h"
#include "planner/engine/event_processing_steps.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_tables.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

namespace {

int budget_item_count(const BudgetRecord& budget) {
    if (budget.item_count < 0) return 0;
    return budget.item_count > LIST_ITEM_COUNT_MAX ? LIST_ITEM_COUNT_MAX : budget.item_count;
}

float sum_budget_items(const BudgetRecord& budget) {
    float sum = 0.0f;
    for (int j = 0; j < budget_item_count(budget); ++j) sum += budget.item_current_amount[j];
    return sum;
}

// In the start year of a budget entered in today's money: every item grown from the scenario start age to
// the current age by the budget's growth mode and the item's rate.
void convert_budget_to_todays_dollars(EventRecord& e, BudgetRecord& budget) {
    if (!is_start_year(e) || e.todays_dollars != 1) return;
    int first = whole_age(g_scenario_settings.start_age);
    int current = age_index(g_current_age);
    for (int y = first < 0 ? 0 : first; y < current; ++y) {
        e.working_amount = 0.0f;
        for (int j = 0; j < budget_item_count(budget); ++j) {
            float rate = budget.item_rate[j];
            if (y == first) rate *= g_first_year_fraction;
            budget.item_current_amount[j] *= todays_dollars_factor(budget.growth_mode, g_inflation_by_age[y], rate);
            e.working_amount += budget.item_current_amount[j];
        }
    }
}

void emit_tracked_items(const EventYearCall& call, const BudgetRecord& budget, bool one_time) {
    bool any = false;
    for (int j = 0; j < budget_item_count(budget) && !any; ++j) any = budget.item_track[j] == 1;
    if (!any) return;
    emit_event_line(call, "           Tracking budget item(s):");
    for (int j = 0; j < budget_item_count(budget); ++j) {
        if (budget.item_track[j] != 1) continue;
        char name[sizeof budget.item_name[j] + 1] = {};   // a stored name need not end within its field
        for (std::size_t k = 0; k < sizeof budget.item_name[j] && budget.item_name[j][k]; ++k) {
            name[k] = budget.item_name[j][k];
        }
        char amount[MONEY_TEXT_SIZE];
        float current = budget.item_current_amount[j];
        event_money_text(amount, sizeof amount, one_time ? current : current * call.fraction);
        if (budget.item_monthly[j] == 1) {
            char month[MONEY_TEXT_SIZE];
            event_money_text(month, sizeof month, current / 12.0f);
            format_line(call.line, RESULT_LINE_SIZE, "                %30s %15s  (%s/month)", name, amount, month);
        } else {
            format_line(call.line, RESULT_LINE_SIZE, "                %30s %15s", name, amount);
        }
        emit_event_line(call, call.line);
    }
}

void grow_budget_items(BudgetRecord& budget) {
    for (int j = 0; j < budget_item_count(budget); ++j) {
        float growth = budget.item_rate[j] + (budget.item_apply_inflation[j] == 1 ? g_current_inflation : 0.0f);
        budget.item_current_amount[j] *= 1.0f + growth * 0.01f;
    }
}

}  // namespace

void process_withdrawal(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    bool budget_driven = e.special == SPECIAL_BUDGET_WITHDRAWAL;
    BudgetRecord* budget = withdrawal_budget(e);
    if (budget) {
        convert_budget_to_todays_dollars(e, *budget);
    } else if (!budget_driven) {
        convert_event_to_todays_dollars(e);
    }
    bool one_time = e.one_time != 0;
    if (one_time) {
        if (e.start_age >= g_current_age) e.run_state = 2;
    } else if (g_current_age >= e.end_age) {
        e.run_state = 2;
    }
    if (g_current_age > e.end_age && !(one_time && is_start_year(e))) return;
    if (budget) e.working_amount = sum_budget_items(*budget);

    int row = e.account >= 0 ? find_account_by_id(e.account) : -1;
    float a = e.working_amount;
    if (g_event_extensions[call.index].percent_option == 1) {
        a = (row >= 0 ? g_accounts[row].balance : 0.0f) * g_event_extensions[call.index].percent * 0.01f;
    }
    if (!one_time) a *= call.fraction;

    bool equity = row >= 0 && g_accounts[row].account_type == ACCOUNT_EQUITY;
    bool rows = !g_quiet && g_bigfile;
    // An Equity account's outgoing row is written here once; the line below adds no second one.
    if (rows && whole_age(g_current_age) >= whole_age(g_scenario_settings.start_age)) {
        write_event_row(g_bigfile, g_current_age, {"", e.name}, 6, a, equity ? 999 : 1);
    }
    g_year_withdrawals += a;
    add_drill_down_line(9, 2, a, g_current_age, e.name, " ", 0, 1);

    char amount_text[2 * MONEY_TEXT_SIZE + 16];
    event_amount_text(amount_text, sizeof amount_text, a, e.equity_account == 1);
    if (budget_driven) {
        if (equity) {
            join_line(call.line, RESULT_LINE_SIZE, {"  ", e.name, " - Withdraw ", amount_text, " from Equity."});
        } else {
            if (rows) write_event_row(g_bigfile, g_current_age, {"Budget: ", e.name}, 106, a, 0);
            g_ie_year_expenses += a;
            join_line(call.line, RESULT_LINE_SIZE, {"  ", e.name, " - Withdraw ", amount_text, "."});
        }
    } else {
        if (equity) {
            join_line(call.line, RESULT_LINE_SIZE,
                      {"  ", e.name, " - Withdraw ", amount_text, " from ", g_accounts[row].name});
        } else {
            if (rows) write_event_row(g_bigfile, g_current_age, {"", e.name}, 106, a, 0);
            g_ie_year_expenses += a;
            join_line(call.line, RESULT_LINE_SIZE, {"  ", e.name, " - Withdraw ", amount_text});
        }
    }
    emit_event_line(call, call.line);

    // Only a budget-driven withdrawal has a budget whose items it tracks.
    if (budget) {
        emit_tracked_items(call, *budget, one_time);
        grow_budget_items(*budget);
    } else if (!budget_driven) {
        grow_event_amount(e);
    }
    int32_t named = e.account >= 0 && e.term_years == ACCOUNT_CHOSEN_MARK ? e.account : -1;
    run_draw_sequence(a, 1, named, call.index, call.mode, call.line, call.window);
}
