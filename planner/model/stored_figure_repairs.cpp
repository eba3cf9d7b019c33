// Repairs of the figures a scenario or accounts file brought in: no stored float may be a NaN, an infinity or a
// value past any sense for its field when a run starts.
#include "planner/model/stored_figure_repairs.h"

#include "common/helpers/message_box.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

int32_t g_figures_repaired = 0;

namespace {

constexpr int LISTED_REPAIRS_MAX = 8;  // lines of the message; the rest are counted
// RMD divisors: any number will do (one above 99998 means no distribution), only no NaN or infinity.
constexpr float FINITE_LIMIT = std::numeric_limits<float>::max();

struct Repairs {
    int count = 0;
    std::string lines;
    // While set, repairs are made without a word: the figures of list items past the list's count and of account
    // slots no account uses are leftovers the user never sees.
    bool unseen = false;
};

// Checks one figure against its range; a repair is counted and, while there is room, described.
// The description is put together only for a figure that needs the repair: "<field>[ of item n]<owner>".
// The figures lie in packed records: each is read and written through its address, never through a float&.
void check(Repairs& r, void* address, float limit, float fallback, const char* field, const std::string& owner,
           int item = 0) {
    float value;
    std::memcpy(&value, address, sizeof value);
    if (std::isfinite(value) && std::fabs(value) <= limit) return;
    const char* reason = std::isnan(value)   ? "was not a number"
                         : std::isinf(value) ? "was infinite"
                                             : "was out of range";
    std::memcpy(address, &fallback, sizeof fallback);
    if (r.unseen) return;
    if (++r.count > LISTED_REPAIRS_MAX) return;
    std::string items = item > 0 ? " of item " + std::to_string(item) : "";
    char line[260];
    std::snprintf(line, sizeof line, "%s%s%s %s; it is now %g.\n", field, items.c_str(), owner.c_str(), reason,
                  fallback);
    r.lines += line;
}

std::string quoted(const char* name) { return std::string("\"") + name + "\""; }

std::string event_owner(int slot) { return " of event " + quoted(g_events[slot].name); }

// The account that uses the slot; an empty text when none does.
std::string slot_owner(int slot) {
    for (int row = 0; row < g_account_count; ++row)
        if (g_accounts[row].slot == slot) return " of account " + quoted(g_accounts[row].name);
    return "";
}

void check_initial_values(Repairs& r) {
    ScenarioSettings& s = g_scenario_settings;
    const std::string owner = " of the Initial Values";
    check(r, &s.initial_investment_savings, AMOUNT_LIMIT, 0.0f, "The investment savings", owner);
    check(r, &s.initial_tax_free_savings, AMOUNT_LIMIT, 0.0f, "The tax-free savings", owner);
    check(r, &s.initial_retirement_savings, AMOUNT_LIMIT, 0.0f, "The retirement savings", owner);
    check(r, &s.initial_equity, AMOUNT_LIMIT, 0.0f, "The equity", owner);
    check(r, &s.initial_assets, AMOUNT_LIMIT, 0.0f, "The assets", owner);
    check(r, &s.inflation_rate, PERCENT_LIMIT, 0.0f, "The inflation rate", owner);
    check(r, &s.average_equity_rate, PERCENT_LIMIT, 0.0f, "The equity rate", owner);
    check(r, &s.average_asset_rate, PERCENT_LIMIT, 0.0f, "The asset rate", owner);
    check(r, &s.tax_rate, PERCENT_LIMIT, 0.0f, "The tax rate", owner);
    check(r, &s.reserved_rate, PERCENT_LIMIT, 0.0f, "A reserved rate", owner);
    check(r, &s.investment_ror, PERCENT_LIMIT, 0.0f, "The investment rate of return", owner);
    check(r, &s.tax_free_ror, PERCENT_LIMIT, 0.0f, "The tax-free rate of return", owner);
    check(r, &s.retirement_ror, PERCENT_LIMIT, 0.0f, "The retirement rate of return", owner);
    check(r, &s.dividend_tax_rate, PERCENT_LIMIT, 0.0f, "The dividend tax rate", owner);
    check(r, &g_capital_gains_tax_rate, PERCENT_LIMIT, 15.0f, "The capital gains tax rate", owner);
    for (int g = 0; g < GROUP_COUNT; ++g) {
        std::string group = " of group " + quoted(g_group_names[g]);
        check(r, &g_group_random_min[g], PERCENT_LIMIT, 0.0f, "The lowest random rate", group);
        check(r, &g_group_random_max[g], PERCENT_LIMIT, 0.0f, "The highest random rate", group);
    }
    check(r, &g_scenario_options.incremental_rate_step, PERCENT_LIMIT, 0.0f, "The rate step", owner);
}

// The i-th float of a packed array.
void* item_address(void* first, int i) { return static_cast<unsigned char*>(first) + i * sizeof(float); }

void check_list_items(Repairs& r, void* yearly, void* amount, void* current, void* rate, int count,
                      const std::string& owner) {
    for (int i = 0; i < LIST_ITEM_COUNT_MAX; ++i) {
        r.unseen = i >= count;
        check(r, item_address(yearly, i), AMOUNT_LIMIT, 0.0f, "The yearly amount", owner, i + 1);
        check(r, item_address(amount, i), AMOUNT_LIMIT, 0.0f, "The amount", owner, i + 1);
        check(r, item_address(current, i), AMOUNT_LIMIT, 0.0f, "The current amount", owner, i + 1);
        check(r, item_address(rate, i), PERCENT_LIMIT, 0.0f, "The rate", owner, i + 1);
    }
    r.unseen = false;
}

void check_event(Repairs& r, int slot) {
    EventRecord& e = g_events[slot];
    const std::string owner = event_owner(slot);
    const ScenarioSettings& s = g_scenario_settings;
    check(r, &e.start_age, NUMBER_LIMIT, s.start_age, "The start age", owner);
    check(r, &e.end_age, NUMBER_LIMIT, s.end_age, "The end age", owner);
    check(r, &e.rate_or_age, NUMBER_LIMIT, 0.0f, "The rate or age", owner);
    check(r, &e.amount, AMOUNT_LIMIT, 0.0f, "The amount", owner);
    check(r, &e.working_amount, AMOUNT_LIMIT, 0.0f, "The working amount", owner);
    check(r, &e.down_payment, AMOUNT_LIMIT, 0.0f, "The down payment", owner);
    check(r, &e.monthly_payment, AMOUNT_LIMIT, 0.0f, "The monthly payment", owner);
    check(r, &e.interest_rate, PERCENT_LIMIT, 0.0f, "The interest rate", owner);
    check(r, &e.working_value, AMOUNT_LIMIT, 0.0f, "The working value", owner);
    check(r, &e.working_balance, AMOUNT_LIMIT, 0.0f, "The working balance", owner);
    check(r, &e.working_total, AMOUNT_LIMIT, 0.0f, "The working total", owner);
    check(r, &e.appreciation_rate, PERCENT_LIMIT, 0.0f, "The appreciation rate", owner);
    check(r, &e.property_taxes, AMOUNT_LIMIT, 0.0f, "The property taxes", owner);
    check(r, &e.closing_costs, AMOUNT_LIMIT, 0.0f, "The closing costs", owner);
    check(r, &e.selling_expense_pct, PERCENT_LIMIT, 0.0f, "The selling expense", owner);
    check(r, &e.accel_payment_now, AMOUNT_LIMIT, 0.0f, "The extra payment", owner);

    EventExtension& x = g_event_extensions[slot];
    for (int i = 0; i < LIST_ITEM_COUNT_MAX; ++i) {
        r.unseen = i >= g_itemized_lists[slot].item_count;
        check(r, item_address(x.item_start_age, i), NUMBER_LIMIT, 0.0f, "The start age", owner, i + 1);
        check(r, item_address(x.item_end_age, i), NUMBER_LIMIT, 0.0f, "The end age", owner, i + 1);
    }
    r.unseen = false;
    check(r, &x.monthly_fee, AMOUNT_LIMIT, 0.0f, "The monthly fee", owner);
    check(r, &x.percent, PERCENT_LIMIT, 0.0f, "The percent", owner);
    for (int i = 0; i < 2; ++i)
        check(r, item_address(x.property_worksheet_a, i), AMOUNT_LIMIT, 0.0f, "A worksheet figure", owner);
    for (int i = 0; i < 5; ++i)
        check(r, item_address(x.property_worksheet_b.values, i), AMOUNT_LIMIT, 0.0f, "A worksheet figure", owner);
    check(r, &x.appreciation_rate_now, PERCENT_LIMIT, 0.0f, "The working appreciation rate", owner);
    check(r, &x.appreciation_age, NUMBER_LIMIT, 0.0f, "The appreciation age", owner);
    check(r, &x.loan_years, NUMBER_LIMIT, 0.0f, "The loan years", owner);
    check(r, &x.accel_yearly_change, PERCENT_LIMIT, 0.0f, "The yearly change of the extra payment", owner);
    check(r, &x.accel_payment, AMOUNT_LIMIT, 0.0f, "The extra payment", owner);
    check(r, &x.todays_dollars_rate, PERCENT_LIMIT, 0.0f, "The today's-money rate", owner);
    check(r, &x.if_balance_above, AMOUNT_LIMIT, 0.0f, "The balance above", owner);
    check(r, &x.if_balance_below, AMOUNT_LIMIT, 0.0f, "The balance below", owner);

    ItemizedList& list = g_itemized_lists[slot];
    const std::string list_owner = " of the list" + owner;
    check_list_items(r, list.item_yearly_amount, list.item_amount, list.item_current_amount, list.item_rate,
                     list.item_count, list_owner);
    check(r, &list.total_income, AMOUNT_LIMIT, 0.0f, "The total income", list_owner);
    check(r, &list.total_expenses, AMOUNT_LIMIT, 0.0f, "The total expenses", list_owner);
}

void check_budgets(Repairs& r) {
    for (BudgetRecord& b : g_budgets) {
        const std::string owner = " of budget " + quoted(b.name);
        check_list_items(r, b.item_yearly_amount, b.item_amount, b.item_current_amount, b.item_rate, b.item_count,
                         owner);
        check(r, &b.total_income, AMOUNT_LIMIT, 0.0f, "The total income", owner);
        check(r, &b.total_expenses, AMOUNT_LIMIT, 0.0f, "The total expenses", owner);
    }
}

void check_accounts(Repairs& r) {
    int count = g_account_count < 0 ? 0 : (g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count);
    for (int row = 0; row < count; ++row) {
        AccountRecord& a = g_accounts[row];
        const std::string owner = " of account " + quoted(a.name);
        check(r, &a.balance, AMOUNT_LIMIT, 0.0f, "The balance", owner);
        check(r, &a.rate, PERCENT_LIMIT, 0.0f, "The rate", owner);
        check(r, &a.initial_amount, AMOUNT_LIMIT, 0.0f, "The initial amount", owner);
        check(r, &a.initial_rate, PERCENT_LIMIT, 0.0f, "The initial rate", owner);
        check(r, &a.random_min_rate, PERCENT_LIMIT, 0.0f, "The lowest random rate", owner);
        check(r, &a.random_max_rate, PERCENT_LIMIT, 0.0f, "The highest random rate", owner);
        check(r, &a.drawn_rate_min, PERCENT_LIMIT, 0.0f, "The lowest drawn rate", owner);
        check(r, &a.drawn_rate_max, PERCENT_LIMIT, 0.0f, "The highest drawn rate", owner);
        check(r, &a.drawn_rate_sum, NUMBER_LIMIT, 0.0f, "The sum of drawn rates", owner);
    }
    const std::string tail = " of the accounts";
    check(r, &g_accounts_tail.aa_min_withdrawal, AMOUNT_LIMIT, 0.0f, "The least allocation withdrawal", tail);
    check(r, &g_accounts_tail.aa_start_age, NUMBER_LIMIT, 0.0f, "The allocation start age", tail);

    for (int slot = 0; slot < ACCOUNT_COUNT_MAX; ++slot) {
        const std::string owner = slot_owner(slot);
        r.unseen = owner.empty();
        check(r, &g_account_penalty_age[slot], NUMBER_LIMIT, 59.0f, "The penalty age", owner);
        check(r, &g_account_penalty_rate[slot], PERCENT_LIMIT, 10.0f, "The penalty rate", owner);
        check(r, &g_account_draw_count[slot], NUMBER_LIMIT, 0.0f, "The draw count", owner);
        check(r, &g_account_std_dev[slot], PERCENT_LIMIT, 0.0f, "The standard deviation", owner);
        check(r, &g_account_dividend_rate[slot], PERCENT_LIMIT, 0.0f, "The dividend rate", owner);
        check(r, &g_account_dividend_taxable[slot], PERCENT_LIMIT, 100.0f, "The taxable share of dividends", owner);
        check(r, &g_account_fee_amount[slot], AMOUNT_LIMIT, 0.0f, "The fee", owner);
        check(r, &g_account_fee_percent[slot], PERCENT_LIMIT, 0.0f, "The fee percent", owner);
        for (int c = 0; c < ASSET_CLASS_COUNT; ++c) {
            check(r, &g_account_allocation[c][slot], PERCENT_LIMIT, 0.0f, "An asset allocation", owner);
            check(r, &g_account_run_allocation[c][slot], PERCENT_LIMIT, 0.0f, "A working allocation", owner);
        }
        check(r, &g_account_cost_basis[slot], AMOUNT_LIMIT, 0.0f, "The cost basis", owner);
        check(r, &g_account_realized_rate[slot], PERCENT_LIMIT, 0.0f, "The realized gains rate", owner);
        check(r, &g_account_unrealized_rate[slot], PERCENT_LIMIT, 0.0f, "The unrealized gains rate", owner);
        check(r, &g_account_interest_rate[slot], PERCENT_LIMIT, 0.0f, "The interest rate", owner);
        check(r, &g_account_run_basis[slot], AMOUNT_LIMIT, 0.0f, "The working basis", owner);
        check(r, &g_account_alert_level[slot], AMOUNT_LIMIT, 0.0f, "The alert level", owner);
        check(r, &g_account_rate_increment[slot], PERCENT_LIMIT, 0.0f, "The rate increment", owner);
        check(r, &g_account_original_rate[slot], PERCENT_LIMIT, 0.0f, "The original rate", owner);
    }
    r.unseen = false;
    check(r, &g_rmd_penalty_rate, PERCENT_LIMIT, 0.0f, "The RMD penalty rate", tail);
    for (RmdTable& table : g_rmd_tables) {
        const std::string owner = " of RMD table " + quoted(table.description);
        for (int i = 0; i < RMD_AGE_COUNT; ++i)
            check(r, item_address(table.values, i), FINITE_LIMIT, 0.0f, "A divisor", owner);
        check(r, &table.basis, AMOUNT_LIMIT, 0.0f, "The basis", owner);
        check(r, &table.run_basis, AMOUNT_LIMIT, 0.0f, "The working basis", owner);
    }
}

int report(Repairs& r) {
    g_figures_repaired = r.count;
    if (r.count == 0) return 0;
    std::string text = "Some figures of the file were damaged -- the program has set them as follows:\n" + r.lines;
    if (r.count > LISTED_REPAIRS_MAX) text += "... and " + std::to_string(r.count - LISTED_REPAIRS_MAX) + " more.\n";
    text += "Please Check These Values and Save the Scenario";
    show_message_box(main_window_handle(), text.c_str(), "Data Errror", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
    g_scenario_changed = 1;
    return r.count;
}

}  // namespace

int repair_stored_figures() {
    Repairs r;
    check_initial_values(r);
    int events = g_event_count < 0 ? 0 : (g_event_count > EVENT_SLOT_COUNT ? EVENT_SLOT_COUNT : g_event_count);
    for (int slot = 0; slot < events; ++slot) check_event(r, slot);
    check_budgets(r);
    check_accounts(r);
    return report(r);
}

int repair_account_figures() {
    Repairs r;
    check_accounts(r);
    return report(r);
}
