// The monthly payment of a mortgage or loan event.
#include "planner/editors/event_loan_payment.h"

#include "planner/model/loan_math.h"
#include "planner/engine/loan_steps.h"
#include "planner/model/scenario_tables.h"

void compute_event_loan_payment(int slot) {
    if (slot < 0 || slot >= EVENT_SLOT_COUNT) return;
    EventRecord& e = g_events[slot];
    LoanTerms t = loan_terms(slot);
    e.monthly_payment = e.interest_only == 1 ? t.principal * e.interest_rate * 0.01f / 12.0f
                                             : compute_loan_payment(t.principal, t.monthly_rate, t.months);
}
