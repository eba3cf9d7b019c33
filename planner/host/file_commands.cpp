// The file commands: new, open, save and save as, recent scenarios, accounts files, graph files and re-indexing.
#include "planner/host/command_handlers.h"

#include "planner/model/account_order.h"
#include "planner/model/account_picker_state.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/import_choosers.h"
#include "planner/engine/graph_files.h"
#include "planner/model/group_graph_names.h"
#include "planner/model/accounts_file.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/host/command_steps.h"
#include "common/helpers/dialog_table.h"
#include "common/helpers/folder_path.h"
#include "planner/host/main_window_state.h"
#include "common/helpers/message_box.h"
#include "planner/host/projection.h"
#include "planner/model/recent_files.h"
#include "planner/host/save_question.h"
#include "planner/model/scenario_file.h"
#include "planner/host/scenario_open.h"
#include "planner/model/scenario_repairs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/stored_figure_repairs.h"
#include "common/helpers/text_copy.h"
#include "platform/file_system.h"
#include "platform/shell_folders.h"
#include "platform/window_messages.h"

const char* const ACCOUNT_RATE_WARNING_TEXT =
    "You may have changed your account rates with the Incremental Rate Option and not restored them back to the "
    "original values.\nAre you sure you want to save this file?";

namespace {

// File dialog filters: pairs of description and pattern.
const char* const SCENARIO_FILTER[] = {"Scenario Files (*.QAR)", "*.qar", "Scenario Backup Files (*.QAR*)",
                                       "*.qar*", "All Files (*.*)", "*.*", nullptr};
const char* const ACCOUNTS_FILTER[] = {"Account Files (*.ACC)", "*.acc", "All Files (*.*)", "*.*", nullptr};
const char* const GRAPHS_FILTER[] = {"Plot Files (*.KQP)", "*.kqp", "All Files (*.*)", "*.*", nullptr};

constexpr std::size_t FILE_DIALOG_BUFFER = 264;
const char* const INITIAL_VALUES_FOOTER =
    "Filling out this form is the first step when you create a new scenario.\nSee the Quick Tips -> Getting "
    "Started menu item for futher instructions on creating a new scenario.";

// Each changed account rate asks once; a No ends the question (and the command) with 1.
int account_rate_warning() {
    if (g_incremental_rates_active != 1) return 0;
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row) {
        int slot = g_accounts[row].slot;
        if (slot < 0 || slot >= ACCOUNT_COUNT_MAX) continue;
        if (g_accounts[row].initial_rate == g_account_original_rate[slot]) continue;
        int answer = show_message_box(g_main_window, ACCOUNT_RATE_WARNING_TEXT, "Account Rate Warning", " ",
                                      BOX_YESNO | BOX_ICONWARNING | BOX_SYSTEMMODAL);
        if (answer == BOX_ANSWER_NO) return 1;
    }
    return 0;
}

// Opening, Save As and a new scenario by hand share one sequence.
void open_save_or_create(int entry) {
    const bool save_as = entry == CMD_SAVE_AS;
    const bool creating = entry == CMD_NEW_BY_HAND;
    if (entry != CMD_OPEN) {
        clear_event_sort_choice();
        if (!save_as) {
            g_preferences.printer_line_width_offset = 0;
            reset_preference_defaults(6);
        }
        delete_group_graph_files();
        if (!save_as) g_creating_scenario = 1;
    }
    if (raise_open_dialogs() || (!save_as && confirm_save_changes() == SAVE_ANSWER_CANCEL)) {
        if (creating) g_creating_scenario = 0;  // a refused command leaves no trace
        return;
    }

    char old_path[SCENARIO_PATH_SIZE];
    copy_text(old_path, g_scenario_path);
    const std::int32_t changed_before = g_scenario_changed;
    char chosen[SCENARIO_DIALOG_BUFFER] = "";
    int have_file = 0;
    g_file_dialog_open = 1;
    if (g_creating_scenario) {
        g_temp_scenario_counter += 1;
        if (g_temp_scenario_counter > 9) g_temp_scenario_counter = 1;
        char relative[32];
        std::snprintf(relative, sizeof relative, "scenarios\\temp%d%d.qar", static_cast<int>(g_temp_scenario_counter),
                      1);
        char template_file[FOLDER_PATH_SIZE];
        join_path(template_file, g_program_folder, "dontdel.qar");
        if (join_folder_path(chosen, sizeof chosen, g_base_folder, relative)) {
            if (!platform_copy_file(template_file, chosen, 0)) {
                // Without the template nothing is made: an older file of that name is not opened in its place.
                char text[FOLDER_PATH_SIZE + SCENARIO_DIALOG_BUFFER + 64];
                std::snprintf(text, sizeof text, "Cannot copy the scenario template %s to %s!", template_file, chosen);
                error_box(text, "Read Error");
                g_file_dialog_open = 0;
                g_creating_scenario = 0;
                return;
            }
            have_file = 1;
        }
    } else {
        if (save_as) {
            copy_text(chosen, g_scenario_path);
        } else {
            char relative[SCENARIO_PATH_SIZE] = "";
            build_scenario_path(g_scenario_path, relative, sizeof relative, 0);
            join_folder_path(chosen, sizeof chosen, g_base_folder, relative);
        }
        have_file = choose_file(save_as, save_as ? "Save Scenario With a New Name" : "Open a Scenario",
                                SCENARIO_FILTER, "qar", chosen, sizeof chosen, 1, nullptr);
        g_file_dialog_open = 0;
    }
    if (have_file) have_file = take_chosen_path(chosen, g_scenario_path, sizeof g_scenario_path);

    if (have_file) {
        char path[SCENARIO_PATH_SIZE];
        copy_text(path, g_scenario_path);
        if (open_scenario_file(g_main_window, save_as ? 1 : 0, path)) {
            // A scenario whose figures the reader had to repair stays marked changed, so that they are saved.
            g_scenario_changed = !save_as && g_figures_repaired > 0 ? 1 : 0;
            update_recent_files_menu(g_main_menu, old_path);
        } else if (save_as) {
            // Nothing was written: the scenario keeps its own file and stays marked as it was.
            copy_text(g_scenario_path, old_path);
            g_scenario_changed = changed_before;
        } else {
            g_add_event_open = 1;
            select_tab_with_code(0, g_creating_scenario ? 1055 : 1056);
            g_scenario_changed = 0;
        }
    }

    g_file_dialog_open = 0;
    clear_dialog_open_flags();
    handle_scenario_opened();
    platform_set_current_folder(g_startup_folder);
    project_scenario();
    describe_events();
    if (g_creating_scenario) {
        show_message_box(g_main_window, "The program will now open up the Initial Values Dialog",
                         "Creating a Scenario by Hand", INITIAL_VALUES_FOOTER, BOX_OK | BOX_ICONINFORMATION);
        platform_send_command(g_main_window, CMD_INITIAL_VALUES);
    } else {
        g_creating_scenario = 0;
    }
}

void open_recent_scenario(int index) {
    if (index < 0 || index >= RECENT_FILE_COUNT || g_recent_paths[index][0] == '\0') return;
    if (confirm_save_changes() == SAVE_ANSWER_CANCEL) return;
    if (raise_open_dialogs()) return;
    char old_path[SCENARIO_PATH_SIZE];
    copy_text(old_path, g_scenario_path);
    char path[SCENARIO_PATH_SIZE];
    copy_text(path, g_recent_paths[index]);
    copy_text(g_scenario_path, path);
    int opened = open_scenario_file(g_main_window, 0, path);
    if (opened) update_recent_files_menu(g_main_menu, old_path);
    project_scenario();
    describe_events();
    g_scenario_changed = opened && g_figures_repaired > 0 ? 1 : 0;
}

void new_scenario() {
    clear_event_sort_choice();
    delete_group_graph_files();
    set_default_asset_groups();
    reset_preference_defaults(3);
    g_preferences.printer_line_width_offset = 0;
    if (raise_open_dialogs()) return;
    if (confirm_save_changes() == SAVE_ANSWER_CANCEL) return;
    g_scenario_changed = 0;
    g_dialog_cancelled = 0;
    // The chooser's choice (a tab file, a comma-delimited file or by hand) runs once the chooser has closed.
    show_newtab_dialog(g_hinstance, g_main_window);
    int chosen = take_chooser_command();
    if (chosen) {
        dispatch_main_command(static_cast<std::uintptr_t>(chosen));
        reset_preference_defaults(2);
        g_scenario_changed = 1;
        g_recalc_needed = 1;
        g_preferences.printer_line_width_offset = 0;
    }
    g_newtab_open = 0;
    if (g_dialog_cancelled)
        g_dialog_cancelled = 0;
    else
        g_creating_scenario = 0;
}

// The accounts and graph files are kept in the data folder: their dialogs start there.
void save_accounts() {
    if (raise_open_dialogs()) return;
    g_file_dialog_open = 1;
    char chosen[FILE_DIALOG_BUFFER] = "";
    int have_file = choose_file(1, "Write Accounts", ACCOUNTS_FILTER, "acc", chosen, sizeof chosen, 0, g_data_folder);
    g_file_dialog_open = 0;
    if (!have_file || !take_chosen_path(chosen, g_accounts_file_path, sizeof g_accounts_file_path)) return;
    if (!write_accounts_file(0)) {
        char text[FILE_DIALOG_BUFFER + 64];
        std::snprintf(text, sizeof text, "Cannot write %s accounts file!", g_accounts_file_path);
        error_box(text, "Write Error");
    }
}

void read_accounts() {
    int read = 0;
    if (g_creating_scenario == 1) {
        if (!read_cashacc_dat()) {
            char path[FOLDER_PATH_SIZE];
            cashacc_dat_path(path, sizeof path);
            char text[FOLDER_PATH_SIZE + 64];
            std::snprintf(text, sizeof text, "Cannot read %s accounts file!", path);
            error_box(text, "Read Error");
            return;
        }
    } else {
        if (raise_open_dialogs()) return;
        g_file_dialog_open = 1;
        char chosen[FILE_DIALOG_BUFFER] = "";
        int have_file = choose_file(0, "Read Accounts", ACCOUNTS_FILTER, "acc", chosen, sizeof chosen, 0,
                                    g_data_folder);
        g_file_dialog_open = 0;
        if (!have_file) return;
        if (take_chosen_path(chosen, g_accounts_file_path, sizeof g_accounts_file_path)) read = read_accounts_file();
        if (!read) {
            char text[FILE_DIALOG_BUFFER + 64];
            std::snprintf(text, sizeof text, "Cannot read %s accounts file!", chosen);
            error_box(text, "Read Error");
            return;
        }
    }
    g_results_built = 0;
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    if (g_results_open) {
        g_results_open = 0;
        if (g_current_pane == g_results_pane) g_current_pane = nullptr;
        platform_destroy_window(g_results_pane);
        g_results_pane = g_results_window = nullptr;
    }
    if (g_current_pane) {
        platform_destroy_window(g_current_pane);
        g_current_pane = nullptr;
    }
    select_tab_with_code(1, 1040);
    g_file_dialog_open = 0;
}

// The save dialog starts with the graph file chosen last (empty at first) and leaves its choice there.
void save_graphs() {
    if (raise_open_dialogs()) return;
    g_file_dialog_open = 1;
    char chosen[FILE_DIALOG_BUFFER];
    copy_text(chosen, g_graph_file_path);
    int have_file =
        choose_file(1, "Save Graphs To a File", GRAPHS_FILTER, "kqp", chosen, sizeof chosen, 0, g_data_folder);
    g_file_dialog_open = 0;
    if (!have_file || !take_chosen_path(chosen, g_graph_file_path, sizeof g_graph_file_path)) return;
    save_graph_file();
}

void reindex_accounts() {
    int answer = show_message_box(g_main_window,
                                  "This may change the account assignments in your scenario!\nDo you wish to continue?",
                                  "Accounts", " ", BOX_YESNO | BOX_ICONQUESTION | BOX_SYSTEMMODAL);
    if (answer == BOX_ANSWER_NO) return;
    g_accounts_tail.next_account_id = 0;
    g_sort_asc_name = 1;
    for (int i = 0; i < 3; ++i) sort_accounts_by_name();
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row)
        g_accounts[row].account_id = static_cast<std::uint16_t>(g_accounts_tail.next_account_id++);
    warning_box("The Accounts have been re-indexed.\nPlease check the account assignments in your scenario.",
                "Accounts");
    select_tab_with_code(2, 1021);
}

}  // namespace

int account_rates_moved() {
    if (g_incremental_rates_active != 1) return 0;
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row) {
        int slot = g_accounts[row].slot;
        if (slot >= 0 && slot < ACCOUNT_COUNT_MAX && g_accounts[row].initial_rate != g_account_original_rate[slot])
            return 1;
    }
    return 0;
}

std::int32_t handle_file_command(int command) {
    if (command >= CMD_RECENT_1 && command <= CMD_RECENT_5) {
        open_recent_scenario(command - CMD_RECENT_1);
        return 0;
    }
    switch (command) {
    case CMD_NEW: new_scenario(); break;
    case CMD_OPEN: open_save_or_create(CMD_OPEN); break;
    case CMD_SAVE:
        if (account_rate_warning()) return 1;
        if (raise_open_dialogs()) break;
        write_scenario_file();
        break;
    case CMD_SAVE_AS:
        if (account_rate_warning()) return 1;
        if (raise_open_dialogs()) break;
        open_save_or_create(CMD_SAVE_AS);
        break;
    case CMD_NEW_BY_HAND: open_save_or_create(CMD_NEW_BY_HAND); break;
    case CMD_RECENT_6: open_recent_scenario(5); break;
    case CMD_SAVE_ACCOUNTS: save_accounts(); break;
    case CMD_READ_ACCOUNTS: read_accounts(); break;
    case CMD_SAVE_GRAPHS: save_graphs(); break;
    case CMD_REINDEX_ACCOUNTS: reindex_accounts(); break;
    case CMD_REINDEX_SCENARIO:
        reindex_scenario_events();
        show_message_box(g_main_window, "Your scenario has be re-indexed\nPlease check your results.",
                         "Scenario Re-index", " ", BOX_OK | BOX_ICONWARNING);
        break;
    default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
