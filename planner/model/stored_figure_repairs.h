// Repairs of the figures a scenario or accounts file brought in: no stored float may be a NaN, an infinity or a
// value past any sense for its field when a run starts.
#pragma once
#include <cstdint>

// Every stored figure of the loaded scenario (initial values, events with their extensions and lists, budgets,
// accounts and their per-account tables, RMD tables): one that is not a finite number or lies outside the
// field's range becomes 0 or the field's default. When any was repaired one message ("Data Errror") names each
// field, whose it is and what it was set to, and the scenario is marked changed so that the repair can be
// saved. Returns the number of figures repaired; g_figures_repaired holds it too.
int repair_stored_figures();

// The same for the account tables alone (an accounts file or cashacc.dat).
int repair_account_figures();

extern int32_t g_figures_repaired;  // figures the last repair changed

// The ranges a stored figure must lie in.
constexpr float AMOUNT_LIMIT = 1.0e12f;   // money: a trillion either way
constexpr float PERCENT_LIMIT = 1000.0f;  // rates and shares in percent
constexpr float NUMBER_LIMIT = 1.0e6f;    // ages (with their switched-off offsets), divisors, counts
