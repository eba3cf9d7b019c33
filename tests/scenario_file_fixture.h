// A scenario-file test bench: a temporary data folder, clean tables, and a complete sample scenario.
#pragma once
#include "common/helpers/debug_trace.h"
#include "common/helpers/folders.h"
#include "planner/model/graph_colours.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "platform/headless/file_system_log.h"
#include "platform/headless/message_box_log.h"
#include "tests/scenario_keeper.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Offsets of the blocks in a scenario file with n events.
inline std::size_t block_offset(int block, int events) {
    static const std::size_t sizes[22] = {0,    80,  0,    4124, 740,    246, 1938, 60,   60, 60,   152,
                                          6990, 1100, 786, 5060, 10060, 164, 213894, 0, 1400, 2130, 882};
    std::size_t offset = 0;
    for (int b = 1; b < block; ++b) {
        if (b == 2) offset += 160u * events;
        else if (b == 18) offset += 10064u * events;
        else offset += sizes[b];
    }
    return offset;
}

inline std::vector<unsigned char> file_bytes(const std::string& path) {
    std::string text = read_file_text(path);
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The offset of the first byte where the two differ (or the shorter size); -1 when they are equal.
inline long first_difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

inline bool write_bytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    return write_file_text(path, std::string(bytes.begin(), bytes.end()));
}

// Every table of a scenario cleared as at a fresh start of the planner.
inline void clear_all_scenario_tables() {
    std::memset(g_events, 0, sizeof g_events);
    std::memset(g_event_extensions, 0, sizeof g_event_extensions);
    std::memset(g_itemized_lists, 0, sizeof g_itemized_lists);
    std::memset(g_accounts, 0, sizeof g_accounts);
    std::memset(&g_accounts_tail, 0, sizeof g_accounts_tail);
    std::memset(&g_scenario_settings, 0, sizeof g_scenario_settings);
    std::memset(&g_preferences, 0, sizeof g_preferences);
    std::memset(&g_report_header, 0, sizeof g_report_header);
    std::memset(&g_report_font, 0, sizeof g_report_font);
    std::memset(&g_results_value_font, 0, sizeof g_results_value_font);
    std::memset(&g_folder_font, 0, sizeof g_folder_font);
    std::memset(&g_folder_block, 0, sizeof g_folder_block);
    std::memset(&g_groups_block, 0, sizeof g_groups_block);
    std::memset(&g_account_rules_block, 0, sizeof g_account_rules_block);
    std::memset(g_rmd_tables, 0, sizeof g_rmd_tables);
    std::memset(g_group_random_min, 0, sizeof g_group_random_min);
    std::memset(g_group_random_max, 0, sizeof g_group_random_max);
    g_random_distribution = 0;
    g_range_widening_steps = 0;
    g_sd_widening_steps = 0;
    std::memset(g_group_word, 0, sizeof g_group_word);
    reset_scenario();
    std::memcpy(g_graph_colours, g_default_graph_colours, sizeof g_graph_colours);
    copy_graph_colours_to_block();
    g_preferences.backup_count = 10;
    for (int i = 0; i < 4; ++i) g_preferences.page_margins[i] = (i == 2) ? 500 : 1000;
    g_preferences.page_orientation = 1;
    set_default_page_margins(0, 0);
    g_report_columns = g_report_boxing = g_report_banding = 0;
    g_scenario_options.cash_flow_option_b = 1;
    g_scenario_options.transfer_total_option = 1;
    g_scenario_options.graph_line_width = 2;
    g_rmd_tables[3].start_age = 70;
    copy_text(g_rmd_tables[3].description, "IRA 4");
    set_default_asset_groups();
    g_scenario_changed = 0;
    g_silent_save = 0;
    g_debug_log_enabled = 0;
}

inline void set_account(int row, const char* name, int16_t type, uint16_t id, float amount, float rate) {
    AccountRecord& a = g_accounts[row];
    copy_text(a.name, name);
    a.account_type = type;
    a.account_id = id;
    a.initial_amount = a.balance = amount;
    a.initial_rate = a.rate = rate;
    a.slot = static_cast<int16_t>(row);
    a.group = 0;
    copy_text(a.access_order, row == 0 ? "1" : "2");
    g_account_original_rate[row] = rate;
}

inline void set_event(int slot, int16_t kind, const char* name, float start, float end, float amount, int16_t account) {
    EventRecord& e = g_events[slot];
    e.kind = kind;
    copy_text(e.name, name);
    e.start_age = start;
    e.end_age = end;
    e.amount = amount;
    e.account = account;
    e.equity_account = -1;
    e.list_line = static_cast<int16_t>(slot + 1);
    e.event_id = static_cast<int16_t>(slot + 1);
    EventExtension& x = g_event_extensions[slot];
    x.in_group[0] = 1;
    x.old_group = 99;
}

// A scenario that uses every block and that the reader takes as it is (nothing in it needs normalising).
inline void fill_sample_scenario() {
    ScenarioSettings& s = g_scenario_settings;
    s.start_age = 45.0f;
    s.end_age = 90.0f;
    s.inflation_rate = 3.0f;
    s.tax_rate = 20.0f;
    s.birth_month = 4;
    s.birth_day = 12;
    s.use_birthday = 0;

    g_account_count = 3;
    set_account(0, "Checking", ACCOUNT_ASSET, 1, 15000.0f, 1.5f);
    set_account(1, "Brokerage", ACCOUNT_INVESTMENT_SAVINGS, 2, 80000.0f, 7.0f);
    set_account(2, "IRA", ACCOUNT_RETIREMENT_SAVINGS, 3, 120000.0f, 6.5f);
    g_account_rmd_table[2] = 10;
    g_account_dividend_rate[1] = 2.0f;
    g_account_dividend_taxable[1] = 100.0f;
    g_account_dividend_deposit_id[1] = 1;
    g_account_allocation[0][1] = 60.0f;
    g_account_allocation[2][1] = 40.0f;
    g_account_alert_on[0] = 1;
    g_account_alert_level[0] = 5000.0f;
    g_accounts_tail.next_account_id = 4;
    g_accounts_tail.rmd_withdrawal_method = 1;

    g_event_count = 4;
    set_event(0, EVENT_DEPOSIT, "Salary savings", 45.0f, 65.0f, 12000.0f, 2);
    set_event(1, EVENT_WITHDRAWAL, "Living costs", 66.0f, 90.0f, 30000.0f, 1);
    set_event(2, EVENT_MORTGAGE, "House", 50.0f, 80.0f, 300000.0f, 1);
    g_events[2].interest_rate = 4.5f;
    g_events[2].term_years = 30;
    set_event(3, EVENT_ITEMIZED_LIST, "Travel list", 66.0f, 80.0f, 0.0f, 1);
    copy_text(g_event_extensions[3].sort_id, "tr");
    g_event_extensions[3].item_start_age[0] = 66.0f;
    g_event_extensions[3].item_end_age[0] = 80.0f;
    ItemizedList& list = g_itemized_lists[3];
    list.item_count = 2;
    copy_text(list.description, "Travel list");
    copy_text(list.item_name[0], "Flights");
    copy_text(list.item_name[1], "Hotels");
    list.item_amount[0] = 3000.0f;
    list.item_amount[1] = 2500.0f;

    copy_text(g_budgets[0].name, "Household");
    g_budgets[0].item_count = 1;
    copy_text(g_budgets[0].item_name[0], "Food");
    g_budgets[0].item_amount[0] = 9000.0f;

    copy_text(g_group_names[1], "Stocks");
    g_group_random_min[1] = -10.0f;
    g_group_random_max[1] = 25.0f;
    g_capital_gains_tax_rate = 15.0f;
    copy_text(g_report_header.title1, "Plan for the Smiths");
    copy_text(g_report_header.report_title, "Net Worth");
    copy_text(g_report_font.face_name, "Lucida");
    g_report_font.height = -12;
    for (int i = 0; i < 30; ++i) g_rmd_tables[0].values[i] = 27.4f - i * 0.9f;
    g_rmd_tables[0].start_age = 70;
    copy_text(g_rmd_tables[0].description, "IRA 1");
    g_preferences.backup_count = 3;
    g_preferences.window_width = 700;
    g_preferences.window_height = 620;
    g_scenario_options.birth_year = 1967;
    g_scenario_options.tax_withdrawal_account = -1;
    g_scenario_options.detail_level = 2;
    copy_text(g_folder_block.data_folder_text, "C:\\data\\");
    copy_text(g_folder_block.folder_base, "C:\\base\\");

    // Reserved bytes travel with the file.
    g_groups_block.reserved_290[5] = 0x5A;
    g_event_extensions[1].reserved_0[100] = 0x33;
    g_scenario_options.reserved_5564[10] = 0x44;
    g_account_rules_block.reserved_1882[3] = 9;
    g_account_rules_block.rmd_legacy_deposit_account = -1;  // what every load leaves
    g_colour_block.reserved_64[7] = 0x77;
}

class ScenarioFileTest : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override {
        keep_scenario_state(kept_);
        kept_.keep(g_data_folder);
        kept_.keep(g_base_folder);
        kept_.keep(g_program_folder);
        folder = make_temp_folder();
        copy_text(g_data_folder, folder.c_str());
        copy_text(g_base_folder, folder.c_str());
        copy_text(g_program_folder, folder.c_str());
        std::filesystem::create_directories(folder + "backups");
        clear_recorded_boxes();
        clear_all_scenario_tables();
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        clear_recorded_boxes();
        kept_.put_back();
    }

    std::string path(const std::string& name) const { return folder + name; }

    // Saves the tables to a new file at name (created empty first, as Save As and the first save do).
    bool save_to(const std::string& name) {
        std::string target = path(name);
        if (!std::filesystem::exists(target)) write_file_text(target, "");
        copy_text(g_save_path, target.c_str());
        copy_text(g_scenario_path, target.c_str());
        g_silent_save = 1;
        return write_scenario_file() == 1;
    }

    int read_from(const std::string& name) {
        copy_text(g_scenario_path, path(name).c_str());
        return read_scenario_file();
    }

    bool box_shown(const std::string& caption, const std::string& text_part) const {
        for (const RecordedBox& box : recorded_boxes())
            if (box.caption == caption && box.text.find(text_part) != std::string::npos) return true;
        return false;
    }

private:
    KeptGlobals kept_;   // the tables, copies and folders above, as the test found them
};
