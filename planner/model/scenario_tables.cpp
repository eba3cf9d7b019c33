// Definitions of the scenario tables.
#include "planner/model/scenario_tables.h"

ScenarioSettings g_scenario_settings;
ScenarioOptions g_scenario_options;
Preferences g_preferences;
ReportHeaderBlock g_report_header;
FontRecord g_report_font;
FontRecord g_results_value_font;
FontRecord g_folder_font;
ColourBlock g_colour_block;
uint32_t g_graph_colours[GRAPH_COLOUR_COUNT];
FolderBlock g_folder_block;
ProdataRecord g_prodata;

EventRecord g_events[EVENT_SLOT_COUNT];
EventExtension g_event_extensions[EVENT_SLOT_COUNT];
ItemizedList g_itemized_lists[EVENT_SLOT_COUNT];
int32_t g_event_count;
int32_t g_saved_event_count;

BudgetRecord g_budgets[BUDGET_COUNT];

int16_t g_account_count;
AccountRecord g_accounts[ACCOUNT_COUNT_MAX];
AccountsTail g_accounts_tail;

float g_account_penalty_age[ACCOUNT_COUNT_MAX];
float g_account_penalty_rate[ACCOUNT_COUNT_MAX];
float g_account_draw_count[ACCOUNT_COUNT_MAX];
int16_t g_account_aa_withdrawal[ACCOUNT_COUNT_MAX];
int16_t g_account_first_penalty_age[ACCOUNT_COUNT_MAX];
int16_t g_account_rmd_table[ACCOUNT_COUNT_MAX];
float g_account_std_dev[ACCOUNT_COUNT_MAX];
int16_t g_account_rate_components_on[ACCOUNT_COUNT_MAX];
float g_rmd_penalty_rate;
RmdTable g_rmd_tables[RMD_TABLE_COUNT];

float g_account_dividend_rate[ACCOUNT_COUNT_MAX];
float g_account_dividend_taxable[ACCOUNT_COUNT_MAX];
int16_t g_account_dividend_deposit_id[ACCOUNT_COUNT_MAX];
int16_t g_account_gain_tax_share[ACCOUNT_COUNT_MAX];
int16_t g_account_basis_tax_share[ACCOUNT_COUNT_MAX];
float g_account_fee_amount[ACCOUNT_COUNT_MAX];
float g_account_fee_percent[ACCOUNT_COUNT_MAX];

float g_account_allocation[ASSET_CLASS_COUNT][ACCOUNT_COUNT_MAX];
float g_account_run_allocation[ASSET_CLASS_COUNT][ACCOUNT_COUNT_MAX];
float g_account_cost_basis[ACCOUNT_COUNT_MAX];
float g_account_realized_rate[ACCOUNT_COUNT_MAX];
float g_account_unrealized_rate[ACCOUNT_COUNT_MAX];
float g_account_interest_rate[ACCOUNT_COUNT_MAX];
float g_account_run_basis[ACCOUNT_COUNT_MAX];

float g_account_alert_level[ACCOUNT_COUNT_MAX];
uint8_t g_account_alert_on[ACCOUNT_COUNT_MAX];
uint8_t g_account_alert_state[ACCOUNT_COUNT_MAX];
uint8_t g_account_alert_age[ACCOUNT_COUNT_MAX];
float g_account_rate_increment[ACCOUNT_COUNT_MAX];

float g_account_original_rate[ACCOUNT_COUNT_MAX];

char g_group_names[GROUP_COUNT][21];
float g_group_random_min[GROUP_COUNT];
float g_group_random_max[GROUP_COUNT];
float g_capital_gains_tax_rate;
int16_t g_random_distribution;
int16_t g_range_widening_steps;
int16_t g_sd_widening_steps;
char g_group_word[20];

char g_asset_class_files[ASSET_CLASS_COUNT][21];
char g_asset_class_names[ASSET_CLASS_COUNT][21];

AccountRulesBlock g_account_rules_block;
AccountDividendsBlock g_account_dividends_block;
AccountAllocationsBlock g_account_allocations_block;
AccountAlertsBlock g_account_alerts_block;
AccountOriginalRatesBlock g_account_original_rates_block;
GroupsBlock g_groups_block;
AssetClassesBlock g_asset_classes_block;
