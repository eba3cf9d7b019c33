// The age-span checks around Rule 72(t) distributions: the span of any event, the run's red flag when another
// event takes money from a 72(t) account, and the warnings the event editors show.
#include "planner/engine/rule_72t_conflicts.h"

#include "planner/engine/red_flags.h"
#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

int32_t g_flag_rule_72t_conflict_events[2] = {-1, -1};

namespace {

bool in_table(int32_t event_index) { return event_index >= 0 && event_index < EVENT_COUNT_MAX; }

bool is_72t_transfer(const EventRecord& e) { return e.kind == EVENT_TRANSFER && e.special == SPECIAL_RULE_72T; }

// The account key of a transfer's source as an account id (keys below 0 name no account).
bool takes_from(const EventRecord& transfer, int32_t account_id) {
    return account_id >= 0 && transfer.from_account == account_id;
}

// The strict overlap test of two age spans.
bool spans_overlap(int32_t start_a, int32_t end_a, int32_t start_b, int32_t end_b) {
    return start_a < end_b && start_b < end_a;
}

// Whether event e names account_id in a way that moves money in or out of it.
bool uses_account(const EventRecord& e, int32_t account_id) {
    if (account_id < 0) return false;
    switch (e.kind) {
        case EVENT_DEPOSIT:
        case EVENT_WITHDRAWAL:
        case EVENT_LOAN: return e.account == account_id;
        case EVENT_TRANSFER: return e.from_account == account_id || e.account == account_id;
        case EVENT_MORTGAGE: return e.payment_account == account_id || e.equity_account == account_id;
        default: return false;
    }
}

}  // namespace

void get_event_age_span(int32_t event_index, int32_t& start, int32_t& end) {
    if (!in_table(event_index)) return;
    const EventRecord& e = g_events[event_index];
    start = whole_age(e.start_age);
    switch (e.kind) {
        case EVENT_DEPOSIT:
        case EVENT_TRANSFER:
        case EVENT_WITHDRAWAL: end = e.one_time != 0 ? start : whole_age(e.end_age); break;
        case EVENT_MORTGAGE:
        case EVENT_LOAN: {
            end = start + e.term_years;
            int32_t payoff = whole_age(e.end_age);
            int32_t sale = whole_age(e.rate_or_age);
            int32_t earlier = payoff < sale ? payoff : sale;
            if (earlier < end) end = earlier;
            break;
        }
        default: break;
    }
}

void record_rule_72t_conflict(int32_t whole_age_now, int32_t account_id, int32_t event_index) {
    if (g_flag_rule_72t_conflict_age >= 1 || !in_table(event_index)) return;
    if (is_72t_transfer(g_events[event_index])) return;
    for (int i = 0; i < run_event_count(); ++i) {
        const EventRecord& t = g_events[i];
        if (i == event_index || !is_72t_transfer(t) || !takes_from(t, account_id)) continue;
        if (whole_age(t.start_age) < whole_age_now && whole_age(t.end_age) > whole_age_now) {
            g_flag_rule_72t_conflict_age = whole_age_now;
            g_flag_rule_72t_conflict_events[0] = event_index;
            g_flag_rule_72t_conflict_events[1] = i;
            return;
        }
    }
}

int32_t warn_rule_72t_account(WindowHandle unused, int32_t account_id, int32_t event_index, const char* account_name) {
    (void)unused;
    if (!in_table(event_index)) return 0;
    int32_t start = 0;
    int32_t end = 0;
    get_event_age_span(event_index, start, end);
    // Every slot is looked at: while an editor is open the counts name the slot being edited.
    for (int i = 0; i < EVENT_COUNT_MAX; ++i) {
        const EventRecord& t = g_events[i];
        if (i == event_index || !is_72t_transfer(t) || !takes_from(t, account_id)) continue;
        int32_t t_start = 0;
        int32_t t_end = 0;
        get_event_age_span(i, t_start, t_end);
        if (!spans_overlap(t_start, t_end, start, end)) continue;
        char text[256];
        format_line(text, sizeof text,
                      "You should not assign the %s account.\nIt has a Rule 72t Distribution with a Start Age and End "
                      "Age within the age span of this event.",
                      account_name ? account_name : "");
        show_message_box(nullptr, text, "Age Warning", " ", BOX_SYSTEMMODAL | BOX_ICONERROR);
        break;
    }
    return 0;
}

int32_t check_rule_72t_conflicts(int32_t event_index) {
    if (!in_table(event_index)) return 0;
    const EventRecord& transfer = g_events[event_index];
    int32_t start = 0;
    int32_t end = 0;
    get_event_age_span(event_index, start, end);
    for (int i = 0; i < EVENT_COUNT_MAX; ++i) {
        const EventRecord& e = g_events[i];
        if (i == event_index || is_72t_transfer(e) || !uses_account(e, transfer.from_account)) continue;
        int32_t e_start = 0;
        int32_t e_end = 0;
        get_event_age_span(i, e_start, e_end);
        if (!spans_overlap(start, end, e_start, e_end)) continue;
        char text[256];
        format_line(text, sizeof text,
                      "You have a conflict between this 72t distribution and the %.*s event.\nThe age spans conflict.",
                      static_cast<int>(sizeof e.name), e.name);
        show_message_box(nullptr, text, "Age Conflict Warning", " ", BOX_SYSTEMMODAL | BOX_ICONERROR);
    }
    return 0;
}
