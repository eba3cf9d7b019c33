// The year end's part of the events: mortgaged property grows, transfer and loan amounts grow, and the Equity
// accounts of mortgages and equity loans are valued.
#include "planner/model/account_lookup.h"
#include "planner/engine/event_group.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end.h"
#include "planner/model/scenario_tables.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

bool takes_part(int i, float age) { return is_event_enabled(i) && g_events[i].start_age <= age; }

// Before the sell age: the property's value grows by the year's rate, and its equity follows.
void grow_mortgaged_property(const YearEndCall& call, int i) {
    EventRecord& e = g_events[i];
    EventExtension& x = g_event_extensions[i];
    if (whole_age(call.age) >= whole_age(e.rate_or_age)) return;
    if (x.appreciation_override != 1) {
        x.appreciation_rate_now = e.appreciation_rate;
        x.appreciation_age = static_cast<float>(whole_age(g_scenario_settings.start_age));
    }
    float rate = whole_age(call.age) < whole_age(x.appreciation_age) ? e.appreciation_rate : x.appreciation_rate_now;
    float change = rate * 0.01f * call.fraction * e.working_amount;
    int equity_row = e.equity_account >= 0 ? find_account_by_id(e.equity_account) : -1;
    if (equity_row >= 0 && !g_quiet && g_infile) {
        char cell[32];
        year_end_row_cell(cell, sizeof cell, call.age);
        run_file_printf(g_infile, "%s\t%s\t%-11.2f\n", cell, g_accounts[equity_row].name, change);
    }
    g_equity_total += change;
    if (rate > 0.0f) {
        g_year_property_appreciation += change;
        if (equity_row >= 0 && !g_quiet && g_accfile) {
            run_file_printf(g_accfile, "%5.1f\t%s\t2\t%d\t%13.2f\n", call.age, g_accounts[equity_row].name, 17, change);
        }
        add_drill_down_line(8, 7, change, call.age, e.name, "(Appreciation)", 0, 1);
        offer_account_drill_line(equity_row, change, call.age, "Appreciation", false);
        g_year_equity_appreciation += change;
        g_year_total_incoming += change;
    } else if (rate < 0.0f) {
        g_year_depreciation += change;
        add_drill_down_line(9, 4, std::fabs(change), call.age, e.name, "(Depreciation)", 0, 1);
        if (equity_row >= 0 && equity_row + 1 == g_drill_column) {
            add_drill_down_line(11, g_drill_column, std::fabs(change), call.age, "Depreciation", " ", 0, 1);
        }
    }
    e.working_amount += change;
    e.working_value = e.one_time == 0 ? e.working_amount - e.amount + e.down_payment + e.working_balance
                                      : e.working_amount;
}

void grow_transfer_amount(EventRecord& e) {
    float growth = e.rate_or_age * 0.01f;
    if (e.subtype != 0) growth += g_current_inflation * 0.01f;
    if (growth != 0.0f) e.working_amount *= 1.0f + growth;
}

void grow_loan_asset(EventRecord& e) {
    int row = e.account >= 0 ? find_account_by_id(e.account) : -1;
    if (row < 0) return;
    int type = g_accounts[row].account_type;
    if (type == ACCOUNT_ASSET || type == ACCOUNT_EQUITY) e.working_amount *= 1.0f + g_accounts[row].rate * 0.01f;
}

bool names_as_equity(int i, const AccountRecord& account) {
    return g_events[i].equity_account >= 0 && g_events[i].equity_account == account.account_id;
}

// The mortgages and loans that can value an Equity account this year, in event order, filed by the low bits of
// the account id they name: gathered once a year so that each account looks only at the few that may name it.
constexpr int EQUITY_BUCKETS = 64;

struct EquityEvents {
    int index[EVENT_COUNT_MAX];
    bool enabled[EVENT_COUNT_MAX];
    uint8_t bucket[EQUITY_BUCKETS][EVENT_COUNT_MAX];   // positions in index, in event order
    int bucket_count[EQUITY_BUCKETS];
};

void gather_equity_events(EquityEvents& out) {
    for (int& n : out.bucket_count) n = 0;
    int found = 0;
    int count = run_event_count();
    for (int i = 0; i < count; ++i) {
        const EventRecord& e = g_events[i];
        if ((e.kind == EVENT_MORTGAGE || e.kind == EVENT_LOAN) && e.start_age < START_AGE_SWITCHED_OFF &&
            e.equity_account >= 0) {
            out.enabled[found] = is_event_enabled(i) != 0;
            out.index[found] = i;
            int b = e.equity_account % EQUITY_BUCKETS;
            out.bucket[b][out.bucket_count[b]++] = static_cast<uint8_t>(found);
            ++found;
        }
    }
}

// The balance of an Equity account that mortgages name: their equity, less what equity loans took out of it.
void value_equity_account(int row, float age, const EquityEvents& events) {
    AccountRecord& account = g_accounts[row];
    int b = account.account_id % EQUITY_BUCKETS;
    const uint8_t* named = events.bucket[b];
    int named_count = events.bucket_count[b];
    for (int n = 0; n < named_count; ++n) {
        int k = named[n];
        int i = events.index[k];
        if (g_events[i].kind == EVENT_MORTGAGE && names_as_equity(i, account) && events.enabled[k]) {
            account.balance = 0.0f;
        }
    }
    int group = g_scenario_options.current_group;
    for (int n = 0; n < named_count; ++n) {
        int k = named[n];
        int i = events.index[k];
        const EventRecord& e = g_events[i];
        if (!names_as_equity(i, account)) continue;
        if (e.kind == EVENT_MORTGAGE) {
            const EventExtension& x = g_event_extensions[i];
            bool in_current = group >= 0 && group < SCENARIO_GROUP_COUNT && x.in_group[group] == 1;
            if (in_current || x.in_group[0] == 1) account.balance += e.working_value;
        } else if (e.kind == EVENT_LOAN && e.subtype == LOAN_EQUITY && events.enabled[k] && e.start_age <= age &&
                   e.one_time == 0) {
            account.balance += e.working_balance - (e.amount - e.down_payment);
        }
    }
}

}  // namespace

void grow_year_end_events(const YearEndCall& call) {
    int count = run_event_count();
    for (int i = 0; i < count; ++i) {
        if (!takes_part(i, call.age)) continue;
        EventRecord& e = g_events[i];
        if (e.kind == EVENT_MORTGAGE) {
            grow_mortgaged_property(call, i);
        } else if (e.kind == EVENT_TRANSFER) {
            grow_transfer_amount(e);
        } else if (e.kind == EVENT_LOAN) {
            grow_loan_asset(e);
        }
    }
    EquityEvents equity_events;
    gather_equity_events(equity_events);
    for (int row = 0; row < run_account_count(); ++row) value_equity_account(row, call.age, equity_events);
}
