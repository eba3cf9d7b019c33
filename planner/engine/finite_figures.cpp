// Figures of a run that stopped being numbers: a run stops before it would show one.
#include "planner/engine/finite_figures.h"

#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/engine/year_accumulators.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

int32_t g_run_overflowed = 0;

namespace {

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool sound(float value) { return std::isfinite(value) && std::fabs(value) <= FIGURE_LIMIT; }

bool all_sound(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!sound(values[i])) return false;
    return true;
}

bool accounts_sound() {
    for (int row = 0; row < run_account_count(); ++row) {
        const AccountRecord& a = g_accounts[row];
        const float figures[] = {a.balance, a.rate, a.initial_amount, a.initial_rate};
        if (!all_sound(figures, 4)) return false;
    }
    return true;
}

bool events_sound() {
    for (int i = 0; i < run_event_count(); ++i) {
        const EventRecord& e = g_events[i];
        const float figures[] = {e.amount,          e.working_amount,  e.down_payment,   e.monthly_payment,
                                 e.interest_rate,   e.working_value,   e.working_balance, e.working_total,
                                 e.appreciation_rate, e.property_taxes, e.closing_costs};
        if (!all_sound(figures, static_cast<int>(sizeof figures / sizeof figures[0]))) return false;
    }
    return true;
}

bool totals_sound() {
    const float figures[] = {
        g_investment_total,     g_tax_free_total,        g_retirement_total,    g_equity_total,
        g_asset_total,          g_asset_extra,           g_equity_extra,        g_debt_total,
        g_current_inflation,    g_current_tax_rate,      g_current_dividend_tax_rate,
        g_current_capital_gains_rate,
        g_year_withdrawals,     g_year_total_incoming,   g_year_interest,       g_year_tax_free_interest,
        g_year_retirement_interest, g_year_loans,        g_year_deposits,       g_year_taxable_income,
        g_year_non_taxable_income,  g_year_interest_paid, g_year_taxes_total,   g_year_principal,
        g_year_loan_debt,       g_ie_year_income,        g_ie_year_expenses,    g_ie_year_taxes,
    };
    return all_sound(figures, static_cast<int>(sizeof figures / sizeof figures[0]));
}

}  // namespace

int text_shows_non_finite_number(const char* text) {
    if (!text) return 0;
    for (const char* c = text; *c; ++c) {
        bool nan = (c[0] | 0x20) == 'n' && (c[1] | 0x20) == 'a' && (c[2] | 0x20) == 'n';
        bool inf = (c[0] | 0x20) == 'i' && (c[1] | 0x20) == 'n' && (c[2] | 0x20) == 'f';
        if (!nan && !inf) continue;
        if (c > text && is_letter(c[-1])) continue;
        // "inf" and "infinity" are both what a C library may print for an infinity.
        const char* after = c + 3;
        if (inf && std::strncmp(after, "inity", 5) == 0) after += 5;
        if (!is_letter(*after)) return 1;
    }
    return 0;
}

int check_run_figures(float age, const char* step) {
    if (accounts_sound() && events_sound() && totals_sound()) return 1;
    g_run_overflowed = 1;
    char text[160];
    std::snprintf(text, sizeof text, "The projection stopped at age %d: %s made a figure too large to calculate.",
                  whole_age(age), step && step[0] ? step : "the year end");
    show_message_box(main_window_handle(), text, "Calculation Error", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
}
