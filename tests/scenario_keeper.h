// Test helper: every scenario table, and the working copies that loading a scenario sets, kept and given back.
#pragma once
#include "tests/test_support.h"

// Keeps the tables of a scenario (records, per-account arrays, groups, the stored block images, the RMD tables
// that a new scenario keeps) and what reading a file copies out of them (currency, display copies, page and
// report options, run copies, colours, paths), so that a test that resets, fills or loads a scenario leaves the
// tests that follow the state it found.
void keep_scenario_state(KeptGlobals& kept);
