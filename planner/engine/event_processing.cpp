// One enabled event through one projection year: its start, its yearly amount, the money it moves and its lines.
#include "planner/engine/event_processing.h"

#include "planner/engine/event_processing_steps.h"
#include "planner/engine/loans_in_run.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_steps.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/scenario_tables.h"

#include <cstring>

namespace {

// The start step: the event begins in the first year whose age reaches its start age.
void start_event(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    if (BudgetRecord* budget = withdrawal_budget(e)) {
        int items = budget->item_count < 0 ? 0 : (budget->item_count > LIST_ITEM_COUNT_MAX ? LIST_ITEM_COUNT_MAX
                                                                                          : budget->item_count);
        for (int j = 0; j < items; ++j) budget->item_current_amount[j] = budget->item_yearly_amount[j];
    }
    e.working_amount = e.amount;
    if (e.kind == EVENT_LOAN && is_start_year(e)) open_line_of_credit_debt(call.index);
    e.run_state = 1;
    e.run_flag = 0;
    if (e.kind == EVENT_FUNDAMENTALS) {
        apply_rate_change(call);
        e.run_state = 2;
    } else if (e.kind == EVENT_MORTGAGE || e.kind == EVENT_LOAN) {
        start_loan_event(call.index, call.mode, call.line, call.window, call.fraction);
    }
}

}  // namespace

void process_event_year(int32_t event_index, int32_t mode, char* line, WindowHandle window, float fraction,
                        int32_t unused) {
    (void)unused;
    if (event_index < 0 || event_index >= run_event_count()) return;
    char own_line[RESULT_LINE_SIZE];
    EventYearCall call{event_index, mode, line ? line : own_line, window, fraction};
    g_withdrawal_window = window;
    EventRecord& e = g_events[event_index];
    if (e.run_state == 0 && e.start_age <= g_current_age) start_event(call);
    if (e.run_state != 1) return;
    switch (e.kind) {
        case EVENT_TRANSFER: process_transfer(call); break;
        case EVENT_RMD: process_rmd_event(call); break;
        case EVENT_DEPOSIT: process_deposit(call); break;
        case EVENT_WITHDRAWAL: process_withdrawal(call); break;
        case EVENT_MORTGAGE:
        case EVENT_LOAN: process_loan_year(event_index, mode, call.line, window, fraction); break;
        default: break;   // itemized lists, older budgets, the allocation marker: no money of their own
    }
}

int find_assigned_mortgage(int event_index, int count) {
    if (g_rmd_not_strict || event_index < 0 || event_index >= EVENT_SLOT_COUNT) return -1;
    if (count > EVENT_SLOT_COUNT) count = EVENT_SLOT_COUNT;
    int16_t id = g_events[event_index].assigned_mortgage_id;
    for (int i = 0; i < count; ++i) {
        if (g_events[i].kind == EVENT_MORTGAGE && g_events[i].event_id == id) return i;
    }
    return -1;
}

int find_assigned_reverse_mortgage(int event_index, int count) {
    if (g_rmd_not_strict || event_index < 0 || event_index >= EVENT_SLOT_COUNT) return -1;
    if (count > EVENT_SLOT_COUNT) count = EVENT_SLOT_COUNT;
    const EventRecord& mortgage = g_events[event_index];
    for (int i = 0; i < count; ++i) {
        const EventRecord& e = g_events[i];
        if (e.kind != EVENT_LOAN || e.subtype != LOAN_REVERSE_MORTGAGE) continue;
        if (e.assigned_mortgage_id == mortgage.event_id) return i;
        if (std::strncmp(g_event_extensions[i].linked_name, mortgage.name, sizeof mortgage.name) == 0) return i;
    }
    return -1;
}
