// The state of a projection run: where the run stands, its category totals and working rates, and its switches.
#include "planner/model/run_state.h"

#include "planner/model/scenario_tables.h"

float g_current_age = 0.0f;
float g_first_whole_age = 0.0f;
float g_first_report_age = 0.0f;
float g_run_end_age = 0.0f;
int32_t g_year_row = -1;
float g_first_year_fraction = 1.0f;
float g_current_inflation = 0.0f;
float g_saved_inflation_rate = 0.0f;

float g_investment_total = 0.0f;
float g_tax_free_total = 0.0f;
float g_retirement_total = 0.0f;
float g_equity_total = 0.0f;
float g_asset_total = 0.0f;
float g_asset_extra = 0.0f;
float g_equity_extra = 0.0f;
float g_debt_total = 0.0f;
float g_net_worth = 0.0f;
float g_final_net_worth = 0.0f;
float g_final_purchasing_power = 0.0f;

float g_current_tax_rate = 0.0f;
float g_current_capital_gains_rate = 0.0f;
float g_current_dividend_tax_rate = 0.0f;

int32_t g_no_recalc = 0;
int32_t g_run_blocked = 0;
int32_t g_collect_rate_statistics = 0;
int32_t g_quiet = 0;
int32_t g_scenario_text_only = 0;
int32_t g_short_run = 0;
int32_t g_saving_results = 0;
int32_t g_recalc_needed = 0;
int32_t g_save_scenario_text = 0;
int32_t g_no_blank_marker = 0;
int32_t g_taxes_withheld = 0;

int32_t g_probe_account_id = -1;
int32_t g_probe_age = -1;
float g_probe_balance = 0.0f;

int32_t g_keep_results_position = 0;
int32_t g_results_saved_top = 0;

float g_account_year_rate[ACCOUNT_COUNT_MAX] = {};
int32_t g_random_account_rates = 0;
int32_t g_random_group_rates = 0;

float g_additional_tax_due = 0.0f;
float g_additional_cg_tax_due = 0.0f;
float g_gain_tax_totals[GAIN_TAX_COLUMN_COUNT] = {};
int32_t g_account_depleted_noted[ACCOUNT_COUNT_MAX] = {};
int16_t g_transfer_depletion_noted[EVENT_SLOT_COUNT] = {};
float g_group_draw_count[GROUP_COUNT] = {};
float g_group_draw_sum[GROUP_COUNT] = {};
float g_group_draw_min[GROUP_COUNT] = {};
float g_group_draw_max[GROUP_COUNT] = {};


float compute_net_worth(int with_equity_extra) {
    float worth = g_investment_total + g_tax_free_total + g_retirement_total + g_equity_total + g_asset_total +
                  g_asset_extra;
    if (with_equity_extra) worth += g_equity_extra;
    return worth - g_debt_total;
}

int32_t g_transfers_first = 1;
int16_t g_transfer_sort_key = 0;
