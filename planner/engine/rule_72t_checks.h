// The Rule 72(t) age-span warnings the editors show when an account or a 72(t) event is chosen.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Warns ("Age Warning") when a Rule 72(t) transfer from the account runs within the age span of the event in
// event_slot; the choice is not refused. The first argument is not used. Returns 0.
int32_t warn_rule_72t_account(WindowHandle unused, int32_t account_id, int32_t event_slot, const char* account_name);
// Warns ("Age Conflict Warning") for every other event that uses the source account of the 72(t) transfer in
// event_slot within its age span. Returns 0.
int32_t check_rule_72t_conflicts(int32_t event_slot);
