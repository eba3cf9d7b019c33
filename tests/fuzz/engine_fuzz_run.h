// One fuzzed projection: the bytes read as a scenario, then run quiet and with its run files, every result line
// checked for a NaN or an infinity. Shared by the engine fuzz target and the replay of its seeds.
#pragma once
#include "planner/engine/finite_figures.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/result_sink_log.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The texts a line may show are made plain, so that only a formatted number can read "nan" or "inf".
inline void make_scenario_texts_plain() {
    for (int slot = 0; slot < EVENT_SLOT_COUNT; ++slot) {
        copy_text(g_events[slot].name, "E");
        copy_text(g_event_extensions[slot].linked_name, "L");
        copy_text(g_event_extensions[slot].to_linked_name, "L");
        copy_text(g_itemized_lists[slot].description, "D");
        for (auto& name : g_itemized_lists[slot].item_name) copy_text(name, "I");
    }
    for (AccountRecord& a : g_accounts) copy_text(a.name, "A");
    for (BudgetRecord& b : g_budgets) {
        copy_text(b.name, "B");
        for (auto& name : b.item_name) copy_text(name, "I");
    }
    for (auto& name : g_group_names) copy_text(name, "G");
    for (auto& name : g_scenario_options.group_names) copy_text(name, "S");
    for (auto& name : g_asset_class_names) copy_text(name, "C");
    for (RmdTable& table : g_rmd_tables) copy_text(table.description, "R");
}

// Reads data as a scenario and runs it twice, quiet and with the run files in data_folder (a scratch folder
// ending with the separator); the life tables come from program_folder. Returns false with the first result line
// that shows a non-finite number.
inline bool run_fuzzed_scenario(const std::uint8_t* data, std::size_t size, const std::string& data_folder,
                                const char* program_folder, std::string* bad_line) {
    copy_text(g_data_folder, data_folder.c_str());
    copy_text(g_base_folder, data_folder.c_str());
    copy_text(g_program_folder, program_folder);
    copy_text(g_scenario_path, "fuzz.qar");
    g_no_recalc = g_run_blocked = g_short_run = g_scenario_text_only = g_suppress_result_lines = 0;
    g_random_account_rates = g_random_group_rates = 0;
    bool sound = true;
    if (read_scenario_bytes(data, size)) {
        make_scenario_texts_plain();
        for (int quiet : {1, 0}) {
            g_quiet = quiet;
            g_recalc_needed = 1;
            clear_result_lists();
            run_scenario(nullptr, RUN_MODE_LIST);
            for (const std::string& line : results_list_lines()) {
                if (sound && text_shows_non_finite_number(line.c_str())) {
                    *bad_line = line;
                    sound = false;
                }
            }
        }
        g_quiet = 0;
    }
    clear_recorded_boxes();
    return sound;
}
