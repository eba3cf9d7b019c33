// The red flags of a run: what went wrong and the first age it happened, listed after the run.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

// Each flag is set by the engine step that detects it, at the first whole age it happens.
extern int16_t g_flag_tax_account_depleted_age;
extern int16_t g_flag_cg_tax_withdrawal_age;
extern int16_t g_flag_reverse_mortgage_age;
extern int32_t g_flag_penalty_age;
extern int32_t g_penalty_noted;
extern int32_t g_flag_retirement_tax_age;
extern int32_t g_flag_retirement_tax_raised;
extern int32_t g_flag_liquid_depleted;
extern int32_t g_flag_liquid_depleted_age;
extern int32_t g_flag_withdrawal_depleted;
extern int32_t g_flag_withdrawal_depleted_age;
extern int32_t g_flag_rmd_depleted;
extern int32_t g_flag_rmd_depleted_age;
extern int32_t g_flag_transfers_failed_count;
extern int32_t g_flag_transfers_failed_age;
extern int32_t g_flag_net_worth_negative;
extern int32_t g_flag_net_worth_negative_age;
extern int32_t g_flag_rule_72t_conflict_age;
// Account alerts: g_account_alert_state / g_account_alert_age of the slot (scenario_tables.h); any raised.
extern uint8_t g_account_alert_raised;

// Clears every flag and flag age (the account alert states are cleared in the first year of the run).
void clear_red_flags();
// 1 when any flag is raised.
int any_red_flag_raised();
// Emits the heading and one line per raised flag in their fixed order (mode, file, window as for result lines).
void emit_red_flags(int32_t mode, std::FILE* file, WindowHandle window);
