// The age-span checks around Rule 72(t) distributions: the span of any event, the run's red flag when another
// event takes money from a 72(t) account, and the warnings the event editors show.
#pragma once
#include "planner/engine/rule_72t_checks.h"

#include <cstdint>

// The two event slots of the first conflict recorded in a run: the event that drew and the 72(t) transfer.
extern int32_t g_flag_rule_72t_conflict_events[2];

// start = whole start age. Deposits, transfers and withdrawals: end = whole end age, or start when one-time;
// mortgages and loans: end = start + term_years, lowered to the whole end age or the whole sell age when that
// is less; any other kind leaves end as it was.
void get_event_age_span(int32_t event_index, int32_t& start, int32_t& end);

// The run's check when event_index takes money from account account_id at whole_age: while no conflict is
// recorded and the event is no 72(t) transfer itself, the first 72(t) transfer from the same account whose whole
// start age is below whole_age and whose whole end age is above it sets g_flag_rule_72t_conflict_age.
void record_rule_72t_conflict(int32_t whole_age, int32_t account_id, int32_t event_index);

// warn_rule_72t_account and check_rule_72t_conflicts, the editors' warnings, are declared in rule_72t_checks.h.
