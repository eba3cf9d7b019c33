// The yearly schedule of a mortgage event and its print file.
#include "planner/calculators/mortgage_schedule.h"

#include "planner/model/event_editor_state.h"
#include "planner/model/loan_math.h"
#include "planner/calculators/schedule_list.h"
#include "planner/calculators/yearly_growth.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_tables.h"
#include "planner/model/command_state.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"

#include <cmath>
#include <cstdio>

namespace {

const char* const COLUMN_TITLES[MORTGAGE_SCHEDULE_COLUMNS] = {
    "Age", "Principal", "Interest", "Total Principal", "Total Interest", "Total Payment", "Equity",
    "Inflated Equity", "Property Value", "Property Liability"};

// The yearly rate in percent by which today's-dollars amounts grow to the mortgage's start.
double todays_dollars_percent(const EventRecord& e, const EventExtension& x) {
    const double inflation = g_scenario_settings.inflation_rate;
    if (e.growth_mode == 2) return x.todays_dollars_rate;
    if (e.growth_mode == 3) return inflation + x.todays_dollars_rate;
    return inflation;
}

// The scenario's events, also while the mortgage is edited from the event list.
int scenario_event_count() { return stored_event_count(); }

int account_row_of_id(int32_t id) {
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row)
        if (g_accounts[row].account_id == id) return row;
    return -1;
}

}  // namespace

int compute_mortgage_schedule(const EventRecord& event, const EventExtension& extension, MortgageSchedule& out) {
    out.row_count = 0;
    EventRecord e = event;
    EventExtension x = extension;
    const float start = age_without_view_state(e.start_age);
    const float end = age_without_view_state(e.end_age);
    const float sell = age_without_view_state(e.rate_or_age);
    if (!(start >= 1.0f && start <= 120.0f)) return 0;
    if (end != 0.0f && end < start) return 0;
    if (sell != 0.0f && sell < start) return 0;
    if (!(e.amount - e.down_payment > 0.0f)) return 0;
    if (!(e.interest_rate >= 0.0f && e.interest_rate <= 100.0f)) return 0;
    if (e.term_years < 1 || e.term_years > 100) return 0;

    const int32_t scenario_start = static_cast<int32_t>(g_scenario_settings.start_age);
    const int32_t whole_start = static_cast<int32_t>(start);
    if (e.todays_dollars == 1) {
        const double percent = todays_dollars_percent(e, x);
        for (int32_t a = scenario_start < 0 ? 0 : scenario_start; a < whole_start && a <= 120; ++a) {
            e.amount = grown_by_percent(e.amount, percent);
            e.down_payment = grown_by_percent(e.down_payment, percent);
        }
    }
    float accel_now = x.accel_payment;
    float repaid = 0.0f, interest_paid = 0.0f;
    float value = e.amount;
    const float loan = e.amount - e.down_payment;
    const float rate = monthly_loan_rate(e.interest_rate);
    const float months = x.loan_years >= 1.0f ? x.loan_years * 12.0f : static_cast<float>(e.term_years) * 12.0f;
    const float payment = compute_loan_payment(loan, rate, months);   // the same every year: made once
    const int events = scenario_event_count();
    float transfer_amount[EVENT_SLOT_COUNT];
    for (int i = 0; i < EVENT_SLOT_COUNT; ++i) transfer_amount[i] = g_events[i].amount;
    const float rate_now = x.appreciation_override == 1 ? x.appreciation_rate_now : e.appreciation_rate;
    const float switch_age = x.appreciation_override == 1 ? x.appreciation_age : static_cast<float>(scenario_start);

    for (int32_t a = whole_start; static_cast<float>(a) < start + static_cast<float>(e.term_years); ++a) {
        float appreciation = static_cast<float>(a) < switch_age ? e.appreciation_rate : rate_now;
        value = grown_by_percent(value, appreciation);
        if ((end != 0.0f && static_cast<float>(a) >= end) || (sell != 0.0f && static_cast<float>(a) >= sell))
            continue;
        bool accelerated = e.special == 3 || (e.special == 2 && scenario_start <= a);
        float year_interest = 0.0f;
        float principal =
            amortize_one_year_at(payment, loan, repaid, rate, year_interest, accelerated ? accel_now : 0.0f);
        if (accelerated) {
            accel_now += x.accel_yearly_change;
            if (accel_now < 0.0f) accel_now = 0.0f;
        }
        if (e.interest_only == 1) principal = 0.0f;
        for (int32_t t = 0; t < events; ++t) {
            const EventRecord& tr = g_events[t];
            if (tr.kind != EVENT_TRANSFER || tr.account != e.equity_account) continue;
            int32_t t_start = static_cast<int32_t>(age_without_view_state(tr.start_age));
            int32_t t_end = static_cast<int32_t>(age_without_view_state(tr.end_age));
            if (a == t_start && (tr.all_funds == 1 || tr.one_time == 1)) {
                int from = account_row_of_id(tr.from_account);
                // A FROM account that is gone adds nothing.
                principal += tr.all_funds == 1 ? (from >= 0 ? g_accounts[from].initial_amount : 0.0f)
                                               : transfer_amount[t];
            } else if (a >= t_start && a <= t_end) {
                if (tr.all_funds != 1 && tr.one_time != 1) principal += transfer_amount[t];
                double growth = tr.rate_or_age;
                if (tr.subtype == 1 && a >= 0 && a <= 120) growth += g_inflation_by_age[a];
                transfer_amount[t] = grown_by_percent(transfer_amount[t], growth);
            }
        }
        if (e.interest_only == 1) principal += accel_now * 12.0f;
        if (principal > loan - repaid) principal = loan - repaid;
        if (e.interest_only == 1) year_interest = sum_year_interest(loan - repaid, accel_now, e.interest_rate);
        repaid += principal;
        interest_paid += year_interest;
        if (out.row_count >= MORTGAGE_SCHEDULE_ROW_ROOM) break;
        MortgageScheduleRow& row = out.rows[out.row_count++];
        row.label = g_show_years ? static_cast<int32_t>(g_birth_year + a + g_birthday_ahead) : a;
        float equity = e.down_payment + repaid;
        float liability = e.amount - equity;
        const float values[] = {principal, year_interest, repaid, interest_paid, repaid + interest_paid, equity,
                                equity + value - e.amount, value, liability < 0.0f ? 0.0f : liability};
        for (int i = 0; i < MORTGAGE_SCHEDULE_COLUMNS - 1; ++i) {
            if (!std::isfinite(values[i])) {
                out.row_count = 0;
                return MORTGAGE_SCHEDULE_TOO_LARGE;
            }
            row.values[i] = values[i];
        }
    }
    return 1;
}

void mortgage_schedule_column_widths(int32_t usable_width, int32_t widths[MORTGAGE_SCHEDULE_COLUMNS]) {
    schedule_column_widths(g_mortgage_schedule_list.shares, g_mortgage_schedule_list.share_total, usable_width,
                           widths);
}

const char* mortgage_schedule_column_title(int column) {
    if (column == 0) return g_show_years ? "Year" : "Age";
    return column > 0 && column < MORTGAGE_SCHEDULE_COLUMNS ? COLUMN_TITLES[column] : "";
}

int write_mortgage_schedule_file(const MortgageSchedule& schedule) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, "psched.tmp");
    std::FILE* file = std::fopen(path, "wt");
    if (!file) return 0;
    std::fputs(g_show_years ? "Year\t" : "Age\t", file);
    for (int c = 1; c < MORTGAGE_SCHEDULE_COLUMNS; ++c) std::fprintf(file, "%s\t", COLUMN_TITLES[c]);
    std::fputc('\n', file);
    for (int r = 0; r < schedule.row_count; ++r) {
        const MortgageScheduleRow& row = schedule.rows[r];
        std::fprintf(file, g_show_years ? "%4d\t" : "%3d\t", row.label);
        for (int i = 0; i < MORTGAGE_SCHEDULE_COLUMNS - 1; ++i)
            std::fprintf(file, i < 2 ? "%14.2f\t" : "%16.2f\t", static_cast<double>(row.values[i]));
        std::fputc('\n', file);
    }
    std::fputs("Dooone", file);
    int ok = std::ferror(file) == 0;
    return std::fclose(file) == 0 && ok;
}
