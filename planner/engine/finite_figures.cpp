// Figures of a run that stopped being numbers: a run stops before it would show one.
#include "planner/engine/finite_figures.h"

#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/engine/year_accumulators.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

int32_t g_run_overflowed = 0;

namespace {

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A float's bits without the sign, as an unsigned number: a NaN and an infinity lie above every finite magnitude.
// Adding SOUND_ROOM carries a magnitude beyond the limit's into the top bit and leaves the top bit of every sound
// one (finite and no larger than the limit) clear, so one OR of the sums tells whether any figure is unsound.
constexpr uint32_t LIMIT_BITS = std::bit_cast<uint32_t>(FIGURE_LIMIT);
constexpr uint32_t SOUND_ROOM = 0x7FFFFFFFu - LIMIT_BITS;

// The figures' sums ORed together, without a branch a figure (the compiler takes them four at a time); its top
// bit is set when any of them is unsound. Callers OR a row's sums with the next row's and test once.
template <std::size_t N>
uint32_t unsound_sums(const float (&figures)[N]) {
    uint32_t sums = 0;
    for (float f : figures) sums |= (std::bit_cast<uint32_t>(f) & 0x7FFFFFFFu) + SOUND_ROOM;
    return sums;
}

template <std::size_t N>
bool any_unsound(const float (&figures)[N]) { return (unsound_sums(figures) >> 31) != 0; }

bool accounts_sound() {
    uint32_t sums = 0;
    for (int row = 0; row < run_account_count(); ++row) {
        const AccountRecord& a = g_accounts[row];
        const float figures[] = {a.balance, a.rate, a.initial_amount, a.initial_rate};
        sums |= unsound_sums(figures);
    }
    return (sums >> 31) == 0;
}

uint32_t event_sums(const EventRecord& e) {
    // Eleven figures and a twelfth that is always sound: three groups of four.
    const float figures[] = {e.amount,          e.working_amount,  e.down_payment,   e.monthly_payment,
                             e.interest_rate,   e.working_value,   e.working_balance, e.working_total,
                             e.appreciation_rate, e.property_taxes, e.closing_costs, 0.0f};
    return unsound_sums(figures);
}

bool event_unsound(const EventRecord& e) { return (event_sums(e) >> 31) != 0; }

bool events_sound() {
    uint32_t sums = 0;
    for (int i = 0; i < run_event_count(); ++i) sums |= event_sums(g_events[i]);
    return (sums >> 31) == 0;
}

// The events whose figures the year end changes: mortgaged property, transfer and loan amounts grow there. Every
// other event's figures change only in its own year, checked right after it. The list is made as the run starts
// (a run adds, removes and re-sorts no event), so that the year end's check reads only these events.
int16_t g_year_end_events[EVENT_COUNT_MAX];
int g_year_end_event_count = 0;

bool grows_at_year_end(const EventRecord& e) {
    return e.kind == EVENT_MORTGAGE || e.kind == EVENT_TRANSFER || e.kind == EVENT_LOAN;
}

void list_year_end_events() {
    g_year_end_event_count = 0;
    for (int i = 0; i < run_event_count(); ++i)
        if (grows_at_year_end(g_events[i])) g_year_end_events[g_year_end_event_count++] = static_cast<int16_t>(i);
}

bool year_end_events_sound() {
    uint32_t sums = 0;
    for (int n = 0; n < g_year_end_event_count; ++n) sums |= event_sums(g_events[g_year_end_events[n]]);
    return (sums >> 31) == 0;
}

// The category totals: every amount an event moves into or out of an account moves one of them too.
bool category_totals_sound() {
    const float figures[] = {g_investment_total, g_tax_free_total, g_retirement_total, g_equity_total,
                             g_asset_total,      g_asset_extra,    g_equity_extra,     g_debt_total};
    return !any_unsound(figures);
}

bool totals_sound() {
    const float figures[] = {
        g_current_inflation,    g_current_tax_rate,      g_current_dividend_tax_rate,
        g_current_capital_gains_rate,
        g_year_withdrawals,     g_year_total_incoming,   g_year_interest,       g_year_tax_free_interest,
        g_year_retirement_interest, g_year_loans,        g_year_deposits,       g_year_taxable_income,
        g_year_non_taxable_income,  g_year_interest_paid, g_year_taxes_total,   g_year_principal,
        g_year_loan_debt,       g_ie_year_income,        g_ie_year_expenses,    g_ie_year_taxes,
    };
    return category_totals_sound() && !any_unsound(figures);
}

int stop_for_figure(float age, const char* step) {
    g_run_overflowed = 1;
    char text[160];
    std::snprintf(text, sizeof text, "The projection stopped at age %d: %s made a figure too large to calculate.",
                  whole_age(age), step && step[0] ? step : "the year end");
    show_message_box(main_window_handle(), text, "Calculation Error", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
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
    list_year_end_events();
    if (accounts_sound() && events_sound() && totals_sound()) return 1;
    return stop_for_figure(age, step);
}

int check_year_figures(float age) {
    if (accounts_sound() && year_end_events_sound() && totals_sound()) return 1;
    return stop_for_figure(age, "the year end");
}

int check_event_figures(int event_index, float age) {
    const EventRecord& e = g_events[event_index];
    if (!event_unsound(e) && category_totals_sound()) return 1;
    return stop_for_figure(age, e.name);
}
