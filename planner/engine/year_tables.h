// The per-year and per-age tables a run leaves for the reports and graphs.
#pragma once
#include "planner/engine/run_ages.h"
#include "planner/model/account_records.h"

#include <cstdint>

// Rows of the per-year tables: every reported year plus the end-age row of the longest run the ages 0..120
// allow. A run never writes a row past them.
constexpr int YEAR_ROW_COUNT = MAX_AGE + 1;
constexpr int BALANCE_COLUMN_COUNT = ACCOUNT_COUNT_MAX + 2;   // the accounts, the total, one spare
constexpr int ACCOUNT_COLUMN_NAME_SIZE = 60;
constexpr int PURCHASING_POWER_ROW_COUNT = 150;

// One year row. Fields 1..6 are the balances at the start of the row's year, 7..19 the flows of the year; all
// but age are in start-age money while amounts are shown in today's money.
struct YearSummaryRecord {
    float age;
    float investment_total;
    float tax_free_total;
    float retirement_total;
    float asset_accounts_total;   // balances of the Asset accounts
    float equity_total;           // with the second equity amount
    float net_worth;              // without the second equity amount
    float total_incoming;
    float deposits;
    float taxable_income;
    float non_taxable_income;
    float total_outgoing;
    float withdrawals;
    float taxes;
    float interest_paid;
    float penalties;
    float loans;
    float asset_income;
    float equity_income;
    float other_outgoing;
};
static_assert(sizeof(YearSummaryRecord) == 20 * sizeof(float));

extern YearSummaryRecord g_year_summary[YEAR_ROW_COUNT];
// [year row][account row]; column [g_account_count] holds the row's total.
extern float g_account_year_balances[YEAR_ROW_COUNT][BALANCE_COLUMN_COUNT];
// The account names in account-row order, then "Total".
extern char g_account_column_names[ACCOUNT_COUNT_MAX + 1][ACCOUNT_COLUMN_NAME_SIZE];
extern float g_debt_by_row[YEAR_ROW_COUNT];
extern double g_purchasing_power_by_row[PURCHASING_POWER_ROW_COUNT];   // net worth in start-age money

// By whole age 0..120.
extern float g_investment_by_age[AGE_TABLE_SIZE];
extern float g_tax_free_by_age[AGE_TABLE_SIZE];
extern float g_retirement_by_age[AGE_TABLE_SIZE];
extern float g_assets_by_age[AGE_TABLE_SIZE];        // asset total + the second asset amount
extern float g_equity_by_age[AGE_TABLE_SIZE];        // equity total + the second equity amount
extern float g_liabilities_by_age[AGE_TABLE_SIZE];   // debt
extern float g_inflation_by_age[AGE_TABLE_SIZE];     // inflation percent of each whole age; basis of all deflation
extern float g_withheld_tax_by_age[AGE_TABLE_SIZE];
extern int32_t g_withheld_tax_flag_by_age[AGE_TABLE_SIZE];

// The group of every account row at the end of the last run.
extern int16_t g_account_group_snapshot[ACCOUNT_COUNT_MAX];

// 1 when row is a row of the per-year tables.
inline bool is_year_row(int row) { return row >= 0 && row < YEAR_ROW_COUNT; }
