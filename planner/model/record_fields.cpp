// The fields of the scenario's records as name=value texts.
#include "planner/model/record_fields.h"

#include "planner/model/scenario_tables.h"

#include <cstdio>
#include <cstring>

namespace {

template <std::size_t N>
void list_text_field(const char* name, const char (&text)[N], RecordFieldSink sink) {
    char value[N + 1];
    std::snprintf(value, sizeof value, "%.*s", static_cast<int>(N), text);
    sink(name, value);
}

}  // namespace

void list_float_field(const char* name, float value, RecordFieldSink sink) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    sink(name, text);
}

void list_int_field(const char* name, long value, RecordFieldSink sink) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld", value);
    sink(name, text);
}

void list_event_fields(const EventRecord& e, RecordFieldSink sink) {
    list_text_field("name", e.name, sink);
    list_int_field("kind", e.kind, sink);
    list_int_field("subtype", e.subtype, sink);
    list_float_field("start_age", e.start_age, sink);
    list_float_field("end_age", e.end_age, sink);
    list_float_field("rate_or_age", e.rate_or_age, sink);
    list_int_field("one_time", e.one_time, sink);
    list_float_field("amount", e.amount, sink);
    list_int_field("from_account", e.from_account, sink);
    list_int_field("account", e.account, sink);
    list_float_field("down_payment", e.down_payment, sink);
    list_float_field("monthly_payment", e.monthly_payment, sink);
    list_float_field("interest_rate", e.interest_rate, sink);
    list_int_field("term_years", e.term_years, sink);
    list_int_field("payment_account_chosen", e.payment_account_chosen, sink);
    list_float_field("appreciation_rate", e.appreciation_rate, sink);
    list_int_field("budget_index", e.budget_index, sink);
    list_int_field("all_funds", e.all_funds, sink);
    list_int_field("interest_only", e.interest_only, sink);
    list_int_field("event_id", e.event_id, sink);
    list_int_field("payoff_months", e.payoff_months, sink);
    list_int_field("equity_account", e.equity_account, sink);
    list_int_field("assigned_mortgage_id", e.assigned_mortgage_id, sink);
    list_int_field("years_before_start", e.years_before_start, sink);
    list_float_field("property_taxes", e.property_taxes, sink);
    list_float_field("closing_costs", e.closing_costs, sink);
    list_float_field("selling_expense_pct", e.selling_expense_pct, sink);
    list_int_field("todays_dollars", e.todays_dollars, sink);
    list_int_field("growth_mode", e.growth_mode, sink);
    list_int_field("special", e.special, sink);
    list_int_field("payment_account", e.payment_account, sink);
}

void list_rmd_table_fields(const RmdTable& t, RecordFieldSink sink) {
    list_text_field("description", t.description, sink);
    list_int_field("start_age", t.start_age, sink);
    list_float_field("basis", t.basis, sink);
    list_int_field("deposit_account_id", t.deposit_account_id, sink);
    list_int_field("annuity_taxation", t.annuity_taxation, sink);
    for (int i = 0; i < RMD_AGE_COUNT; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "values.%d", i);
        list_float_field(name, t.values[i], sink);
    }
}

int find_event_slot_like(const EventRecord& event, int fallback_slot) {
    for (int slot = 0; slot < g_event_count && slot < EVENT_SLOT_COUNT; ++slot) {
        const EventRecord& e = g_events[slot];
        if (std::strncmp(e.name, event.name, sizeof e.name) == 0 && e.kind == event.kind &&
            e.special == event.special && e.start_age == event.start_age && e.end_age == event.end_age &&
            e.from_account == event.from_account && e.account == event.account)
            return slot;
    }
    return fallback_slot;
}
