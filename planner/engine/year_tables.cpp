// The per-year and per-age tables a run leaves for the reports and graphs.
#include "planner/engine/year_tables.h"

YearSummaryRecord g_year_summary[YEAR_ROW_COUNT] = {};
float g_account_year_balances[YEAR_ROW_COUNT][BALANCE_COLUMN_COUNT] = {};
char g_account_column_names[ACCOUNT_COUNT_MAX + 1][ACCOUNT_COLUMN_NAME_SIZE] = {};
float g_debt_by_row[YEAR_ROW_COUNT] = {};
double g_purchasing_power_by_row[PURCHASING_POWER_ROW_COUNT] = {};

float g_investment_by_age[AGE_TABLE_SIZE] = {};
float g_tax_free_by_age[AGE_TABLE_SIZE] = {};
float g_retirement_by_age[AGE_TABLE_SIZE] = {};
float g_assets_by_age[AGE_TABLE_SIZE] = {};
float g_equity_by_age[AGE_TABLE_SIZE] = {};
float g_liabilities_by_age[AGE_TABLE_SIZE] = {};
float g_inflation_by_age[AGE_TABLE_SIZE] = {};
float g_withheld_tax_by_age[AGE_TABLE_SIZE] = {};
int32_t g_withheld_tax_flag_by_age[AGE_TABLE_SIZE] = {};

int16_t g_account_group_snapshot[ACCOUNT_COUNT_MAX] = {};
