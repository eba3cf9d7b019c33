// Scenarios built in memory for the run tests: a clean scenario, accounts and events, the run switches, and one
// engine year for the tests of a single step.
#include "tests/run_test_support.h"

#include "planner/engine/event_order.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/graph_state.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/file_system_log.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/result_sink_log.h"
#include "platform/result_sink.h"
#include "tests/test_support.h"

#include <cstring>

std::string start_run_test() {
    reset_scenario();
    g_scenario_settings.start_age = 60.0f;
    g_scenario_settings.end_age = 62.0f;
    g_scenario_settings.inflation_rate = 0.0f;
    g_scenario_settings.use_birthday = 0;
    g_scenario_settings.todays_dollars = 0;
    g_scenario_options.detail_level = 3;
    set_currency(CURRENCY_DOLLARS);
    std::string folder = make_temp_folder();
    copy_text(g_data_folder, folder.c_str());
    g_quiet = g_no_recalc = g_run_blocked = g_short_run = g_scenario_text_only = 0;
    g_suppress_result_lines = g_save_scenario_text = g_no_blank_marker = 0;
    g_random_account_rates = g_random_group_rates = 0;
    g_todays_dollars = 0;
    g_show_years = 0;
    g_birthday_ahead = 0;
    g_detailed_lines = g_yearly_summary = g_account_summary = 0;
    g_in_summary_block = g_in_account_summary_block = g_in_net_worth_block = 0;
    g_print_selected_events = 0;
    g_event_list_line_count = 0;
    g_transfers_first = 1;
    g_transfer_sort_key = 0;
    g_plot_account_selection = PLOT_ALL_ACCOUNTS;
    g_results_view_mode = 0;
    g_current_age = 0.0f;
    g_first_report_age = 0.0f;
    platform_set_results_list(nullptr);
    clear_result_lists();
    clear_recorded_boxes();
    clear_recorded_file_dialogs();
    clear_slept_milliseconds();
    return folder;
}

int add_test_account(const char* name, int type, float amount, float rate) {
    int row = g_account_count++;
    AccountRecord& a = g_accounts[row];
    copy_text(a.name, name);
    a.account_type = static_cast<int16_t>(type);
    a.initial_amount = amount;
    a.initial_rate = rate;
    a.account_id = static_cast<uint16_t>(row + 1);
    a.slot = static_cast<int16_t>(row);
    a.group = 0;
    g_accounts_tail.next_account_id = row + 2;
    return row;
}

int add_test_event(int kind, float start_age, float end_age, float amount, const char* name) {
    int slot = g_event_count++;
    // The slot as a freshly started program holds it, whatever an earlier test left in it.
    std::memset(&g_events[slot], 0, sizeof g_events[slot]);
    std::memset(&g_event_extensions[slot], 0, sizeof g_event_extensions[slot]);
    reset_event_slot(slot);
    EventRecord& e = g_events[slot];
    e.kind = static_cast<int16_t>(kind);
    e.start_age = start_age;
    e.end_age = end_age;
    e.amount = amount;
    e.event_id = static_cast<int16_t>(slot + 1);
    e.from_account = -1;
    e.account = -1;
    e.equity_account = -1;
    copy_text(e.name, name);
    return slot;
}

std::string read_text_file(const std::string& path) {
    std::string text = read_file_text(path);
    std::string plain;
    for (char c : text) {
        if (c != '\r') plain += c;
    }
    return plain;
}

std::string data_file_text(const std::string& folder, const char* name) { return read_text_file(folder + name); }

std::string last_line_of(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    std::size_t cut = t.rfind('\n');
    return cut == std::string::npos ? t : t.substr(cut + 1);
}

void start_engine_year(const std::vector<TestAccount>& accounts, float age, float tax_rate, int detail_level) {
    make_accounts(accounts);
    set_currency(CURRENCY_DOLLARS);
    g_scenario_options.tax_withdrawal_account = -1;
    g_scenario_options.detail_level = detail_level;
    apply_detail_level();
    g_scenario_settings.start_age = age;
    g_current_age = age;
    g_first_report_age = age;
    g_current_tax_rate = tax_rate;
    g_quiet = 1;
    reset_year_totals();
    clear_run_start_totals();
    clear_red_flags();
    clear_result_lists();
    g_investment_total = g_tax_free_total = g_retirement_total = g_equity_total = g_asset_total = 0.0f;
    for (std::size_t row = 0; row < accounts.size(); ++row) {
        add_to_category_total(100 + static_cast<int>(row), accounts[row].amount);
    }
}

bool has_result_line(const std::string& text) {
    for (const std::string& line : results_list_lines())
        if (line == text) return true;
    return false;
}

int lines_containing(const std::string& part) {
    int count = 0;
    for (const std::string& line : results_list_lines()) count += line.find(part) != std::string::npos;
    return count;
}
