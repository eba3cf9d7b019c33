// The scenario file (*.qar): the scenario tables written block by block, read back with defaults and repairs.
#include "planner/model/scenario_file.h"

#include "planner/model/account_lookup.h"
#include "planner/model/account_picker_state.h"
#include "planner/model/account_slots.h"
#include "planner/model/backups.h"
#include "planner/model/birthday.h"
#include "common/helpers/currency.h"
#include "planner/model/data_files.h"
#include "common/helpers/debug_trace.h"
#include "planner/model/display_state.h"
#include "common/helpers/folder_path.h"
#include "planner/model/graph_tab_state.h"
#include "common/helpers/path_limits.h"
#include "planner/model/graph_colours.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_blocks.h"
#include "planner/model/scenario_file_blocks.h"
#include "planner/model/scenario_repairs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/stored_figure_repairs.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "platform/window_geometry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

char g_scenario_path[SCENARIO_PATH_SIZE];
char g_save_path[SCENARIO_PATH_SIZE];
int32_t g_silent_save = 0;
LoadedScenarioSteps g_loaded_scenario_steps = {};

namespace {

// A whole scenario file being read or written.
unsigned char g_file_image[SCENARIO_FILE_SIZE_MAX];

// Room for a path of the planner and the text around it.
constexpr std::size_t MESSAGE_SIZE = SCENARIO_PATH_SIZE + 96;

constexpr const char* SCENARIO_GROUP_DEFAULT_NAMES[SCENARIO_GROUP_COUNT] = {
    "Base Line", "Scenario Group 1", "Scenario Group 2", "Scenario Group 3", "Scenario Group 4", "Scenario Group 5",
};

constexpr int16_t OLD_KIND_LOAN = 3;

template <typename T>
void zero(T& object) {
    std::memset(&object, 0, sizeof object);
}

}  // namespace

void set_title_with_path(const char* path) {
    char title[MESSAGE_SIZE];
    std::snprintf(title, sizeof title, "Nestward - %s", path);
    set_main_window_title(title);
}

namespace {

// Blocks 4, 6, 12, 13, 14, 19, 20 and 21, the options, the budgets, the itemized lists and the first event
// slot cleared before a file is read; the Budgets menu and the budgets get their default names.
void clear_tables_for_reading() {
    zero(g_groups_block);
    unpack_groups_block();
    zero(g_scenario_options);
    zero(g_events[0]);
    zero(g_event_extensions[0]);
    zero(g_account_rules_block);
    unpack_account_rules_block();
    zero(g_budgets);
    zero(g_itemized_lists);
    zero(g_account_dividends_block);
    unpack_account_dividends_block();
    zero(g_asset_classes_block);
    unpack_asset_classes_block();
    zero(g_account_allocations_block);
    unpack_account_allocations_block();
    zero(g_account_alerts_block);
    unpack_account_alerts_block();
    zero(g_folder_block);
    zero(g_account_original_rates_block);
    unpack_account_original_rates_block();
    for (int b = 0; b < BUDGET_COUNT; ++b) {
        std::snprintf(g_budgets[b].name, sizeof g_budgets[b].name, "Budget %d", b + 1);
        g_budgets[b].account_id = -1;
    }
}

// A file that cannot be opened leaves the tables alone but for the page defaults and the banding colour.
void handle_unreadable_file() {
    g_loaded_scenario_steps.page_margins = PAGE_MARGINS_DEFAULT;
    g_graph_colours[15] = system_scroll_bar_colour();
    copy_graph_colours_to_block();
    g_loaded_scenario_steps.colours_read = 1;
}

int reject_scenario_file() {
    char text[MESSAGE_SIZE];
    std::snprintf(text, sizeof text, "%s doesn't seem to be a valid Tolvern Nestward file.", g_scenario_path);
    show_message_box(main_window_handle(), text, "FILE WARNING", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
    // Nothing of the damaged file may linger in the slots or settings that the reset keeps.
    zero(g_events);
    zero(g_event_extensions);
    zero(g_itemized_lists);
    zero(g_scenario_settings);
    reset_scenario();
    g_todays_dollars = 0;
    g_run_todays_dollars = 0;
    copy_text(g_scenario_path, REJECTED_SCENARIO_PATH);
    copy_text(g_save_path, REJECTED_SCENARIO_PATH);
    return 0;
}

void clamp_item_count(int16_t& count) {
    if (count < 0) count = 0;
    if (count > LIST_ITEM_COUNT_MAX) count = LIST_ITEM_COUNT_MAX;
}

// Every text field loaded from the file becomes a terminated text, and every item count fits its lists.
void make_loaded_texts_safe() {
    for (int slot = 0; slot < EVENT_SLOT_COUNT; ++slot) {
        terminate_field(g_events[slot].name);
        EventExtension& x = g_event_extensions[slot];
        terminate_field(x.linked_name);
        terminate_field(x.to_linked_name);
        terminate_field(x.group_marker);
        terminate_field(x.sort_id);
        terminate_field(x.copy_text);
        ItemizedList& list = g_itemized_lists[slot];
        terminate_field(list.description);
        for (auto& name : list.item_name) terminate_field(name);
        clamp_item_count(list.item_count);
    }
    for (BudgetRecord& budget : g_budgets) {
        terminate_field(budget.name);
        for (auto& name : budget.item_name) terminate_field(name);
        clamp_item_count(budget.item_count);
    }
    terminate_field(g_report_header.title1);
    terminate_field(g_report_header.title2);
    terminate_field(g_report_header.title3);
    terminate_field(g_report_header.report_title);
    for (auto& name : g_scenario_options.group_names) terminate_field(name);
    terminate_field(g_scenario_options.baseline_only_label);
    terminate_field(g_report_font.face_name);
    terminate_field(g_results_value_font.face_name);
    terminate_field(g_folder_font.face_name);
    terminate_field(g_folder_block.data_folder_text);
    terminate_field(g_folder_block.folder_base);
    terminate_account_texts();
}

bool in_range(float value, float low, float high) { return value >= low && value <= high; }

void clamp_steps(int16_t& steps) {
    if (steps < 0) steps = 0;
    if (steps > 10) steps = 10;
}

void check_group_random_rates() {
    for (int g = 0; g < GROUP_COUNT; ++g) {
        float& low = g_group_random_min[g];
        float& high = g_group_random_max[g];
        if (!in_range(low, -50.0f, 100.0f)) low = 0.0f;
        if (!in_range(high, -50.0f, 100.0f)) high = 0.0f;
        if (low > high) low = high = 0.0f;
    }
    if (g_random_distribution == 0) clamp_steps(g_range_widening_steps);
    if (g_random_distribution == 2) clamp_steps(g_sd_widening_steps);
}

void check_scenario_options() {
    ScenarioOptions& o = g_scenario_options;
    o.incremental_rate_step = 0.0f;
    if (o.report_view_flag < 0 || o.report_view_flag > 1) o.report_view_flag = 0;
    if (o.report_view_mode < 0 || o.report_view_mode > 6) o.report_view_mode = 0;
    if (o.graph_line_width < 1 || o.graph_line_width > 7) o.graph_line_width = 2;
    o.cash_flow_option_b = 1;
    o.transfer_total_option = 1;
}

// Kinds, sell ages, tax flags and scenario-group memberships of the loaded events, once their slots are final.
void convert_loaded_events() {
    int count = g_event_count;
    float sell_age = g_scenario_settings.end_age + 1.0f;
    for (int slot = 0; slot < count; ++slot) {
        EventRecord& e = g_events[slot];
        if (e.kind == OLD_KIND_LOAN) e.kind = EVENT_LOAN;
        if (e.kind != EVENT_LOAN || e.subtype == LOAN_REVERSE_MORTGAGE) continue;
        int row = find_account_by_id(e.account);
        if (row >= 0 && g_accounts[row].account_type != ACCOUNT_ASSET) e.rate_or_age = sell_age;
    }
    for (int slot = 0; slot < EVENT_COUNT_MAX; ++slot)
        if (g_events[slot].kind == EVENT_WITHDRAWAL) g_event_extensions[slot].includes_taxes = 0;
    for (int slot = 0; slot < count; ++slot) {
        EventExtension& x = g_event_extensions[slot];
        if (x.old_group >= 0 && x.old_group < SCENARIO_GROUP_COUNT) x.in_group[x.old_group] = 1;
        x.old_group = 99;
        if (x.in_group[0] == 1)
            for (int g = 1; g < SCENARIO_GROUP_COUNT; ++g) x.in_group[g] = 0;
    }
}

// Reads the blocks of a scenario file from memory into the tables, then repairs what it found.
int load_scenario_image(const unsigned char* data, std::size_t size) {
    g_figures_repaired = 0;
    clear_tables_for_reading();
    BlockSource source{data, size, 0};

    reset_scenario();
    ScenarioSettings& s = g_scenario_settings;
    if (take_bytes(source, &s, sizeof s) != sizeof s) {
        // Not to be opened again at the next start; the other settings of finance.dat stay.
        forget_rejected_scenario(g_scenario_path);
        return reject_scenario_file();
    }
    if (s.event_count < 0 || s.event_count > EVENT_COUNT_MAX) return reject_scenario_file();

    g_loaded_scenario_steps.settings_read = 1;
    if (debug_trace_is_open()) {
        debug_trace("no_events=%d\n", s.event_count);
        s.end_age = s.start_age + 1.0f;
    }
    g_event_count = s.event_count;
    g_plot_age_from = whole_number(s.start_age);
    g_plot_age_to = whole_number(s.end_age) + 1;
    int todays = s.todays_dollars != 0 ? 1 : 0;
    g_todays_dollars = todays;
    g_run_todays_dollars = todays;
    g_groups_block.todays_dollars_copy = static_cast<int16_t>(todays);
    debug_trace("show_todays=%d\n", todays);

    for (int slot = 0; slot < g_event_count; ++slot) {
        if (take_bytes(source, &g_events[slot], sizeof(EventRecord)) != sizeof(EventRecord))
            return reject_scenario_file();
        g_events[slot].interest_only = 0;
    }
    if (read_accounts_block(source) != 1) return reject_scenario_file();
    debug_trace("no accounts=%d\n", g_account_count);

    // Block 4.
    pack_groups_block();
    take_bytes(source, &g_groups_block, sizeof g_groups_block);
    unpack_groups_block();
    if (!in_range(g_capital_gains_tax_rate, 0.0f, 100.0f)) g_capital_gains_tax_rate = 15.0f;
    g_loaded_scenario_steps.groups_read = 1;

    // Blocks 5 and 6.
    if (take_bytes(source, &g_report_header, sizeof g_report_header) != sizeof g_report_header) {
        g_report_header.use_title1 = g_report_header.use_title2 = g_report_header.use_title3 = 0;
        zero(g_report_header.title1);
        zero(g_report_header.title2);
        zero(g_report_header.title3);
        apply_account_row_defaults();
    }
    read_account_rules_block(source);
    int16_t& legacy = g_account_rules_block.rmd_legacy_deposit_account;
    if (legacy >= 0) {
        for (RmdTable& table : g_rmd_tables)
            if (table.deposit_account_id == 0) table.deposit_account_id = legacy;
        legacy = -1;
    }
    repair_account_slots();

    // Blocks 7 to 10.
    take_bytes(source, &g_report_font, sizeof g_report_font);
    take_bytes(source, &g_results_value_font, sizeof g_results_value_font);
    take_bytes(source, &g_folder_font, sizeof g_folder_font);
    bool preferences_complete = take_bytes(source, &g_preferences, sizeof g_preferences) == sizeof g_preferences;
    debug_trace("accounts=%d\n", g_account_count);
    Preferences& p = g_preferences;
    if (preferences_complete) {
        std::memcpy(g_page_margins, p.page_margins, sizeof g_page_margins);
        g_loaded_scenario_steps.page_margins = PAGE_MARGINS_FROM_FILE;
        g_page_orientation = p.page_orientation;
        g_report_columns = p.report_columns;
        g_report_boxing = p.report_boxing;
        g_report_banding = p.report_banding;
        if (p.printer_line_width_offset > 15) p.printer_line_width_offset = 0;
        if (p.backup_count == 0) reset_preference_defaults();
    } else {
        g_loaded_scenario_steps.page_margins = PAGE_MARGINS_DEFAULT;
        p.printer_line_width_offset = 0;
        reset_preference_defaults();
    }

    // Blocks 11 to 14.
    static BudgetRecord budgets[BUDGET_COUNT];
    if (take_bytes(source, budgets, sizeof budgets) == sizeof budgets) {
        std::memcpy(g_budgets, budgets, sizeof g_budgets);
        g_loaded_scenario_steps.budgets_read = 1;
    }
    read_account_dividends_block(source);
    read_asset_classes_block(source);
    read_account_allocations_block(source);

    // Block 15.
    take_bytes(source, &g_scenario_options, sizeof g_scenario_options);
    ScenarioOptions& o = g_scenario_options;
    g_run_tax_account = o.tax_withdrawal_account;
    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) {
        terminate_field(o.group_names[g]);
        if (std::strlen(o.group_names[g]) < 2) copy_text(o.group_names[g], SCENARIO_GROUP_DEFAULT_NAMES[g]);
    }
    set_currency(o.currency_code);
    g_show_years = o.show_years;
    g_birth_year = o.birth_year;
    check_scenario_options();

    // Block 16.
    ColourBlock colours = g_colour_block;
    if (take_bytes(source, &colours, sizeof colours) == sizeof colours) {
        g_colour_block = colours;
        std::memcpy(g_graph_colours, colours.colours, sizeof g_graph_colours);
        if (colours_have_equal_neighbours(g_graph_colours)) restore_default_graph_colours();
    } else {
        g_graph_colours[15] = system_scroll_bar_colour();
        copy_graph_colours_to_block();
    }
    g_loaded_scenario_steps.colours_read = 1;

    // Blocks 17 and 18: the extensions are read for the count the file stores, before any event moves.
    take_bytes(source, g_itemized_lists, sizeof g_itemized_lists);
    std::size_t extensions = static_cast<std::size_t>(g_event_count) * sizeof(EventExtension);
    if (take_bytes(source, g_event_extensions, extensions) != extensions) std::memset(g_event_extensions, 0, extensions);

    // Blocks 19 to 21.
    read_account_alerts_block(source, 0);
    FolderBlock folder;
    if (take_bytes(source, &folder, sizeof folder) == sizeof folder)
        g_folder_block = folder;
    else
        zero(g_folder_block);
    pack_account_original_rates_block();
    take_bytes(source, &g_account_original_rates_block, sizeof g_account_original_rates_block);
    unpack_account_original_rates_block();

    make_loaded_texts_safe();

    // Every block is in: the repairs may now move whole event slots.
    debug_trace("Before delete_bogus_events\n");
    delete_bogus_events();
    debug_trace("After delete_bogus_events\n");
    convert_old_event_kinds();
    for (int slot = 0; slot < g_event_count; ++slot)
        debug_trace("%s indx=%d type=%d\n", g_events[slot].name, slot, g_events[slot].kind);
    repair_initial_ages();
    repair_stored_figures();
    g_birth_month = s.birth_month;
    g_birth_day = s.birth_day;
    update_birthday_ahead();
    renumber_event_links();
    convert_loaded_events();

    for (float step : g_account_rate_increment)
        if (step > 0.0f) g_incremental_rates_in_use = 1;

    set_default_asset_groups();
    RmdTable& table4 = g_rmd_tables[3];
    if (table4.start_age == 0) {
        zero(table4.values);
        table4.start_age = 70;
        copy_text(table4.description, "IRA 4");
    }
    g_list_banding = 1;
    g_loaded_scenario_steps.complete = 1;
    check_group_random_rates();

    g_event_count = s.event_count;
    check_account_ids();
    copy_text(g_save_path, g_scenario_path);
    g_recalc_needed = 1;
    g_file_dialog_open = 0;
    for (int row = 0; row < g_account_count; ++row)
        g_account_original_rate[g_accounts[row].slot] = g_accounts[row].initial_rate;
    return 1;
}

void start_reading() {
    g_loaded_scenario_steps = {};
    copy_graph_colours_to_block();
    g_incremental_rates_active = 0;
    g_incremental_rates_in_use = 0;
    reset_graph_year_range();
}

// The fields a write changes before it writes, put back when the write fails.
struct WriteSnapshot {
    float incremental_rate_step;
    ColourBlock colours;
    Preferences preferences;
    int16_t event_count;
};

WriteSnapshot take_write_snapshot() {
    return {g_scenario_options.incremental_rate_step, g_colour_block, g_preferences, g_scenario_settings.event_count};
}

void restore_write_snapshot(const WriteSnapshot& snapshot) {
    g_scenario_options.incremental_rate_step = snapshot.incremental_rate_step;
    g_colour_block = snapshot.colours;
    g_preferences = snapshot.preferences;
    g_scenario_settings.event_count = snapshot.event_count;
}

int event_count_to_write() {
    if (g_event_count < 0) return 0;
    return g_event_count > EVENT_COUNT_MAX ? EVENT_COUNT_MAX : g_event_count;
}

}  // namespace

std::size_t build_scenario_image(unsigned char* out, std::size_t capacity, int only_first_blocks) {
    BlockSink sink{out, capacity, 0};
    std::size_t count = static_cast<std::size_t>(event_count_to_write());
    // Block 1 stores the number of event records that follow, whatever count the settings were left holding
    // (a new scenario keeps the last one's).
    ScenarioSettings settings = g_scenario_settings;
    settings.event_count = static_cast<int16_t>(count);
    bool ok = put_bytes(sink, &settings, sizeof settings) &&
              put_bytes(sink, g_events, count * sizeof(EventRecord)) && put_accounts_block(sink);
    if (ok && !only_first_blocks) {
        pack_groups_block();
        ok = put_bytes(sink, &g_groups_block, sizeof g_groups_block) &&
             put_bytes(sink, &g_report_header, sizeof g_report_header) && put_account_rules_block(sink) &&
             put_bytes(sink, &g_report_font, sizeof g_report_font) &&
             put_bytes(sink, &g_results_value_font, sizeof g_results_value_font) &&
             put_bytes(sink, &g_folder_font, sizeof g_folder_font) &&
             put_bytes(sink, &g_preferences, sizeof g_preferences) && put_bytes(sink, g_budgets, sizeof g_budgets) &&
             put_account_dividends_block(sink) && put_asset_classes_block(sink) &&
             put_account_allocations_block(sink) &&
             put_bytes(sink, &g_scenario_options, sizeof g_scenario_options) &&
             put_bytes(sink, &g_colour_block, sizeof g_colour_block) &&
             put_bytes(sink, g_itemized_lists, sizeof g_itemized_lists) &&
             put_bytes(sink, g_event_extensions, count * sizeof(EventExtension)) && put_account_alerts_block(sink) &&
             put_bytes(sink, &g_folder_block, sizeof g_folder_block);
        if (ok) {
            pack_account_original_rates_block();
            ok = put_bytes(sink, &g_account_original_rates_block, sizeof g_account_original_rates_block);
        }
    }
    return ok ? sink.size : 0;
}

int read_scenario_file() {
    start_reading();
    // The unfinished file of a save that broke off is never taken for the scenario.
    std::FILE* file = is_safe_write_temp(g_scenario_path) ? nullptr : std::fopen(g_scenario_path, "rb");
    if (!file) {
        handle_unreadable_file();
        return 0;
    }
    std::size_t size = std::fread(g_file_image, 1, sizeof g_file_image, file);
    std::fclose(file);
    return load_scenario_image(g_file_image, size);
}

int read_scenario_bytes(const unsigned char* data, std::size_t size) {
    start_reading();
    return load_scenario_image(data, data ? size : 0);
}

int write_scenario_file() {
    WriteSnapshot snapshot = take_write_snapshot();
    g_scenario_options.incremental_rate_step = 0.0f;
    copy_graph_colours_to_block();
    ScreenRect rect;
    if (platform_get_window_rect(main_window_handle(), &rect)) {
        g_preferences.window_width = std::abs(rect.right - rect.left);
        g_preferences.window_height = std::abs(rect.bottom - rect.top);
    }
    std::memcpy(g_preferences.page_margins, g_page_margins, sizeof g_preferences.page_margins);
    g_preferences.page_orientation = g_page_orientation;
    g_preferences.report_boxing = g_report_boxing;
    g_preferences.report_banding = g_report_banding;
    g_preferences.report_columns = g_report_columns;
    g_scenario_settings.event_count = static_cast<int16_t>(event_count_to_write());

    remove_stale_safe_write(g_save_path);
    std::size_t size = 0;
    bool written = file_can_be_updated(g_save_path) &&
                   (size = build_scenario_image(g_file_image, sizeof g_file_image, 0)) > 0 &&
                   write_file_safely(g_save_path, g_file_image, size, 0);
    if (!written) {
        restore_write_snapshot(snapshot);
        write_colors_dat();
        char text[MESSAGE_SIZE];
        std::snprintf(text, sizeof text, "Cannot open the file %s!", g_save_path);
        show_message_box(main_window_handle(), text, "FILE ERROR", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
        g_scenario_changed = 1;
        g_silent_save = 0;
        return 0;
    }
    if (!g_silent_save) {
        if (g_preferences.backup_count > 0 && !g_preferences.backups_off) backup_scenario_file(g_scenario_path);
        char text[MESSAGE_SIZE];
        std::snprintf(text, sizeof text, "Saved scenario to %s.", g_save_path);
        show_message_box(main_window_handle(), text, "Saving Scenario", " ", BOX_ICONWARNING | BOX_SYSTEMMODAL);
    }
    g_silent_save = 0;
    g_scenario_changed = 0;
    set_title_with_path(g_scenario_path);
    return 1;
}

int save_scenario_as() {
    char text[MESSAGE_SIZE];
    bool created = false;
    if (file_exists_for_reading(g_scenario_path)) {
        std::snprintf(text, sizeof text, "%s exists - Overwrite anyway?", g_scenario_path);
        int answer = show_message_box(main_window_handle(), text, "FILE WARNING", " ",
                                      BOX_ICONERROR | BOX_YESNO | BOX_SYSTEMMODAL);
        if (answer != BOX_ANSWER_YES) return 0;
        // Only tested for writing here: the old contents stay until the new file replaces them whole.
        if (!file_can_be_updated(g_scenario_path)) {
            std::snprintf(text, sizeof text, "Cannot open %s!", g_scenario_path);
            show_message_box(main_window_handle(), text, "FILE ERROR", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
            return 0;
        }
    } else {
        std::FILE* file = std::fopen(g_scenario_path, "wb");
        if (!file) {
            show_message_box(main_window_handle(), "Cannot open file!", "FILE ERROR", " ",
                             BOX_ICONERROR | BOX_SYSTEMMODAL);
            return 0;
        }
        std::fclose(file);
        created = true;
    }
    copy_text(g_save_path, g_scenario_path);
    g_silent_save = 1;
    if (!write_scenario_file()) {
        if (created) std::remove(g_scenario_path);
        return 0;
    }
    return write_scenario_file();
}

void build_scenario_path(const char* path, char* out, std::size_t size, int only_name) {
    if (only_name || !out || size == 0) return;
    const char* name = file_name_of(path);
    char relative[SCENARIO_PATH_SIZE + 16];
    if (!path || name == path)
        copy_text(relative, "scenarios\\*.qar");
    else
        std::snprintf(relative, sizeof relative, "scenarios\\%s", name);
    join_folder_path(out, size, "", relative);
}

void handle_scenario_opened() {}
