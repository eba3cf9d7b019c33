// The amount rules the deposit, withdrawal and transfer steps share, and their money texts and lines.
#include "planner/engine/event_processing_steps.h"

#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/year_tables.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

bool is_start_year(const EventRecord& event) { return whole_age(event.start_age) == whole_age(g_current_age); }

float todays_dollars_factor(int growth_mode, float inflation, float rate) {
    switch (growth_mode) {
        case GROWTH_RATE_ONLY: return 1.0f + rate * 0.01f;
        case GROWTH_BOTH: return 1.0f + (inflation + rate) * 0.01f;
        default: return 1.0f + inflation * 0.01f;
    }
}

void convert_event_to_todays_dollars(EventRecord& event) {
    if (!is_start_year(event) || event.todays_dollars != 1) return;
    event.working_amount = event.amount;
    int first = whole_age(g_scenario_settings.start_age);
    int current = age_index(g_current_age);
    for (int y = first < 0 ? 0 : first; y < current; ++y) {
        float rate = event.rate_or_age;
        if (y == first) rate *= g_first_year_fraction;
        event.working_amount *= todays_dollars_factor(event.growth_mode, g_inflation_by_age[y], rate);
    }
}

void grow_event_amount(EventRecord& event) {
    float growth = 0.0f;
    if (event.rate_or_age != 0.0f) growth = event.rate_or_age * 0.01f;
    if (event.subtype != 0) growth += g_current_inflation * 0.01f;
    if (growth != 0.0f) event.working_amount *= 1.0f + growth;
}

BudgetRecord* withdrawal_budget(const EventRecord& event) {
    if (event.kind != EVENT_WITHDRAWAL || event.special != SPECIAL_BUDGET_WITHDRAWAL) return nullptr;
    if (event.budget_index < 1 || event.budget_index > BUDGET_COUNT) return nullptr;
    return &g_budgets[event.budget_index - 1];
}

void event_money_text(char* out, std::size_t size, float x) { withdrawal_money_text(out, size, x); }

void event_amount_text(char* out, std::size_t size, float x, bool monthly) {
    event_money_text(out, size, x);
    if (!monthly) return;
    char month[MONEY_TEXT_SIZE];
    event_money_text(month, sizeof month, x / 12.0f);
    char whole[2 * MONEY_TEXT_SIZE + 16];
    format_line(whole, sizeof whole, "%s (%s/month)", out, month);
    format_line(out, size, "%s", whole);
}

void emit_event_line(const EventYearCall& call, const char* text) {
    emit_result_line(call.mode, g_result_file, call.window, RESULTS_LIST_CONTROL, text, call.index);
}

void year_or_age_cell(char* out, std::size_t size) { format_year_or_age_cell(out, size, g_current_age, 5); }
