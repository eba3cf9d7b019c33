// Which loan is "the" line of credit of a scenario, which loan a HELOC number names, and whether the
// property a line of credit is tied to has been sold.
#include "planner/engine/line_of_credit.h"

#include "planner/engine/event_processing.h"
#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_tables.h"

int find_line_of_credit() {
    for (int i = 0; i < run_event_count(); ++i) {
        if (g_events[i].kind == EVENT_LOAN && g_events[i].subtype == LOAN_REVERSE_MORTGAGE) return i;
    }
    return -1;
}

float line_of_credit_available() {
    int line = find_line_of_credit();
    return line >= 0 ? g_events[line].accel_payment_now : 0.0f;
}

int find_heloc(int32_t number) {
    if (number <= 0) return -1;
    for (int i = 0; i < run_event_count(); ++i) {
        const EventRecord& e = g_events[i];
        if (e.kind == EVENT_LOAN && e.subtype == LOAN_HELOC && g_event_extensions[i].heloc_number == number) {
            return i;
        }
    }
    return -1;
}

int mortgage_sell_age_reached(int mortgage) {
    if (mortgage < 0 || mortgage >= EVENT_SLOT_COUNT) return 0;
    float sell_age = g_events[mortgage].rate_or_age;
    // A sell age of 0 means the property is kept for good.
    return sell_age > 0.0f && whole_age(sell_age) <= whole_age(g_current_age) ? 1 : 0;
}

int is_assigned_mortgage_sold(int loan_index) {
    return mortgage_sell_age_reached(find_assigned_mortgage(loan_index, run_event_count()));
}
