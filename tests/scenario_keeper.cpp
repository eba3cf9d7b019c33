// Test helper: every scenario table, and the working copies that loading a scenario sets, kept and given back.
#include "tests/scenario_keeper.h"

#include "planner/model/account_picker_state.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/stored_figure_repairs.h"
#include "planner/model/working_options.h"

namespace {

void keep_records(KeptGlobals& kept) {
    kept.keep(g_scenario_settings);
    kept.keep(g_scenario_options);
    kept.keep(g_preferences);
    kept.keep(g_report_header);
    kept.keep(g_report_font);
    kept.keep(g_results_value_font);
    kept.keep(g_folder_font);
    kept.keep(g_colour_block);
    kept.keep(g_graph_colours);
    kept.keep(g_folder_block);
    kept.keep(g_prodata);
    kept.keep(g_events);
    kept.keep(g_event_extensions);
    kept.keep(g_itemized_lists);
    kept.keep(g_event_count);
    kept.keep(g_saved_event_count);
    kept.keep(g_budgets);
    kept.keep(g_account_count);
    kept.keep(g_accounts);
    kept.keep(g_accounts_tail);
}

void keep_account_arrays(KeptGlobals& kept) {
    kept.keep(g_account_penalty_age);
    kept.keep(g_account_penalty_rate);
    kept.keep(g_account_draw_count);
    kept.keep(g_account_aa_withdrawal);
    kept.keep(g_account_first_penalty_age);
    kept.keep(g_account_rmd_table);
    kept.keep(g_account_std_dev);
    kept.keep(g_account_rate_components_on);
    kept.keep(g_rmd_penalty_rate);
    kept.keep(g_rmd_tables);
    kept.keep(g_account_dividend_rate);
    kept.keep(g_account_dividend_taxable);
    kept.keep(g_account_dividend_deposit_id);
    kept.keep(g_account_gain_tax_share);
    kept.keep(g_account_basis_tax_share);
    kept.keep(g_account_fee_amount);
    kept.keep(g_account_fee_percent);
    kept.keep(g_account_allocation);
    kept.keep(g_account_run_allocation);
    kept.keep(g_account_cost_basis);
    kept.keep(g_account_realized_rate);
    kept.keep(g_account_unrealized_rate);
    kept.keep(g_account_interest_rate);
    kept.keep(g_account_run_basis);
    kept.keep(g_account_alert_level);
    kept.keep(g_account_alert_on);
    kept.keep(g_account_alert_state);
    kept.keep(g_account_alert_age);
    kept.keep(g_account_rate_increment);
    kept.keep(g_account_original_rate);
}

void keep_groups_and_blocks(KeptGlobals& kept) {
    kept.keep(g_group_names);
    kept.keep(g_group_random_min);
    kept.keep(g_group_random_max);
    kept.keep(g_capital_gains_tax_rate);
    kept.keep(g_random_distribution);
    kept.keep(g_range_widening_steps);
    kept.keep(g_sd_widening_steps);
    kept.keep(g_group_word);
    kept.keep(g_asset_class_files);
    kept.keep(g_asset_class_names);
    kept.keep(g_account_rules_block);
    kept.keep(g_account_dividends_block);
    kept.keep(g_account_allocations_block);
    kept.keep(g_account_alerts_block);
    kept.keep(g_account_original_rates_block);
    kept.keep(g_groups_block);
    kept.keep(g_asset_classes_block);
}

void keep_loaded_copies(KeptGlobals& kept) {
    kept.keep(g_currency_symbol);
    kept.keep(g_currency_name);
    kept.keep(g_currency_code);
    kept.keep(g_currency_is_rands);
    kept.keep(g_show_years);
    kept.keep(g_birth_year);
    kept.keep(g_birth_month);
    kept.keep(g_birth_day);
    kept.keep(g_todays_dollars);
    kept.keep(g_run_todays_dollars);
    kept.keep(g_run_tax_account);
    kept.keep(g_run_end_age);
    kept.keep(g_plot_age_from);
    kept.keep(g_plot_age_to);
    kept.keep(g_page_margins);
    kept.keep(g_page_margins_device);
    kept.keep(g_page_orientation);
    kept.keep(g_report_columns);
    kept.keep(g_report_boxing);
    kept.keep(g_report_banding);
    kept.keep(g_list_banding);
    kept.keep(g_incremental_rates_active);
    kept.keep(g_incremental_rates_in_use);
    kept.keep(g_backup_defaults_pending);
    kept.keep(g_figures_repaired);
    kept.keep(g_loaded_scenario_steps);
    kept.keep(g_recalc_needed);
    kept.keep(g_scenario_changed);
    kept.keep(g_silent_save);
    kept.keep(g_scenario_path);
    kept.keep(g_save_path);
}

}  // namespace

void keep_scenario_state(KeptGlobals& kept) {
    keep_records(kept);
    keep_account_arrays(kept);
    keep_groups_and_blocks(kept);
    keep_loaded_copies(kept);
}
