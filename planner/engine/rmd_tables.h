// The four required-minimum-distribution tables: their defaults, which table an account uses, and the state
// their dialogs and automatic events share.
#pragma once
#include "planner/model/account_records.h"

#include <cstdint>

constexpr int RMD_DEFAULT_START_AGE = 70;
// The divisors the mrdtable template carries for ages 70 to 99; OK on a table whose values are 0 stores them.
inline constexpr const char* RMD_DEFAULT_VALUE_TEXTS[RMD_AGE_COUNT] = {
    "27.4", "26.5", "25.6", "24.7", "23.8", "22.9", "22.0", "21.2", "20.3", "19.5", "18.7", "17.9", "17.1", "16.3", "15.5",
    "14.8", "14.1", "13.4", "12.7", "12.0", "11.4", "10.8", "10.2", "9.6",  "9.1",  "8.6",  "8.1",  "7.6",  "7.1",  "6.7",
};
constexpr float RMD_SKIP_THRESHOLD = 99998.0f;   // a divisor above it means no distribution at that age

// 1: the automatic RMD events must be rebuilt (the main window does it before it shows the Accounts or Scenario
// tab); the mrw dialog and the account dialog set it.
extern int16_t g_rmd_events_stale;
// The table 1..4 that the mrdtable dialog shows; set by its opener.
extern int32_t g_rmd_table_being_edited;

// A new scenario's tables: the per-account run tables cleared, start age 70 and the descriptions "IRA 1" to
// "IRA 4" (the divisors are left as they are).
void set_default_rmd_tables();
// Table t (1..4), or null for any other number.
RmdTable* find_rmd_table(int t);
// The RMD table number (0 none, 1..4) of account row; 0 for a row or slot outside the tables.
int get_account_rmd_table(int row);
