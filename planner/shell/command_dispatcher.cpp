// The one handler of every command of the main window: menu, accelerators, toolbar and the private ids that
// panes and dialogs send.
#include "planner/shell/command_dispatcher.h"

#include "planner/editors/account_order.h"
#include "planner/editors/account_picker_state.h"
#include "planner/editors/account_totals.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/graph_files.h"
#include "planner/engine/group_comparison.h"
#include "planner/engine/run_services.h"
#include "planner/engine/run_state.h"
#include "planner/shell/accounts_file.h"
#include "planner/shell/child_programs.h"
#include "planner/shell/command_line_switches.h"
#include "planner/shell/display_state.h"
#include "planner/shell/event_list_lines.h"
#include "planner/shell/folder_path.h"
#include "planner/shell/folders.h"
#include "planner/shell/graph_tab_state.h"
#include "planner/shell/help_topic.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/message_box.h"
#include "planner/shell/open_dialogs.h"
#include "planner/shell/projection.h"
#include "planner/shell/recent_files.h"
#include "planner/shell/save_question.h"
#include "planner/shell/scenario_file.h"
#include "planner/shell/scenario_repairs.h"
#include "planner/shell/scenario_reset.h"
#include "planner/shell/scenario_state.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/settings_files.h"
#include "planner/shell/shell_dialogs.h"
#include "planner/shell/path_limits.h"
#include "planner/shell/shell_hooks.h"
#include "planner/shell/stored_figure_repairs.h"
#include "planner/shell/startup_state.h"
#include "planner/shell/text_copy.h"
#include "platform/file_dialog.h"
#include "platform/file_system.h"
#include "platform/menu_items.h"
#include "platform/program_launch.h"
#include "platform/shell_folders.h"
#include "platform/window_messages.h"

#include <cstdio>
#include <cstring>

std::int32_t g_creating_scenario = 0;
std::int32_t g_edit_from_event_list = 0;
std::int32_t g_dialog_cancelled = 0;
std::int32_t g_refinance_applied = 0;
std::int32_t g_refinance_event_slot = 0;
std::int32_t g_refinanced_mortgage_slot = 0;
float g_refinance_saved_sell_age = 0.0f;
float g_refinance_saved_selling_expense = 0.0f;
std::int32_t g_credit_card_calculator_mode = 0;
std::int32_t g_current_budget = 0;
std::int32_t g_show_outgoing_overlay = 0;
std::int32_t g_gradient_fill = 0;

const char* const ACCOUNT_RATE_WARNING_TEXT =
    "You may have changed your account rates with the Incremental Rate Option and not restored them back to the "
    "original values.\nAre you sure you want to save this file?";

namespace {

// File dialog filters: pairs of description and pattern.
const char* const SCENARIO_FILTER[] = {"Scenario Files (*.QAR)", "*.qar", "Scenario Backup Files (*.QAR*)",
                                       "*.qar*", "All Files (*.*)", "*.*", nullptr};
const char* const ACCOUNTS_FILTER[] = {"Account Files (*.ACC)", "*.acc", "All Files (*.*)", "*.*", nullptr};
const char* const GRAPHS_FILTER[] = {"Plot Files (*.KQP)", "*.kqp", "All Files (*.*)", "*.*", nullptr};

constexpr std::size_t SCENARIO_DIALOG_BUFFER = 1040;  // the scenario dialogs' name buffer
constexpr std::size_t FILE_DIALOG_BUFFER = 264;
constexpr std::size_t FILE_TITLE_BUFFER = 263;

const char* const INITIAL_VALUES_FOOTER =
    "Filling out this form is the first step when you create a new scenario.\nSee the Quick Tips -> Getting "
    "Started menu item for futher instructions on creating a new scenario.";

int g_redo_depth = 0;

void error_box(const char* text, const char* caption) {
    show_message_box(g_main_window, text, caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

void warning_box(const char* text, const char* caption) {
    show_message_box(g_main_window, text, caption, " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
}

// A chosen path that does not fit the planner's path buffers is refused with a message.
int take_chosen_path(const char* chosen, char* out, std::size_t size) {
    if (path_fits(chosen, size)) {
        copy_text(out, size, chosen);
        return 1;
    }
    show_path_too_long(g_main_window, "file", chosen, size - 1);
    return 0;
}

int choose_file(int save, const char* title, const char* const* filter, const char* extension, char* path,
                std::size_t size, int may_change_folder, const char* start_folder) {
    char file_title[FILE_TITLE_BUFFER] = "";
    FileDialogRequest request = {save,       title, filter,        extension,        path,
                                 size,       file_title, sizeof file_title, may_change_folder, start_folder};
    return platform_choose_file(g_main_window, request);
}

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

void describe_events() { describe_scenario_events(g_event_list_pane, nullptr); }

// Opening (2), Save As (4) and a new scenario by hand (443) share one sequence.
void open_save_or_create(int entry) {
    const bool save_as = entry == 4;
    const bool creating = entry == 443;
    if (entry != 2) {
        clear_event_list_click_state();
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
            platform_copy_file(template_file, chosen, 0);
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
        platform_send_command(g_main_window, 7);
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
    clear_event_list_click_state();
    delete_group_graph_files();
    set_default_asset_groups();
    reset_preference_defaults(3);
    g_preferences.printer_line_width_offset = 0;
    if (raise_open_dialogs()) return;
    if (confirm_save_changes() == SAVE_ANSWER_CANCEL) return;
    g_scenario_changed = 0;
    g_dialog_cancelled = 0;
    // The new-scenario chooser (tab file, comma-delimited file or by hand) belongs to the account import; until
    // it is there, New takes the by-hand way that its third choice sends.
    open_save_or_create(443);
    if (g_dialog_cancelled)
        g_dialog_cancelled = 0;
    else
        g_creating_scenario = 0;
}

void save_accounts() {
    if (raise_open_dialogs()) return;
    g_file_dialog_open = 1;
    char chosen[FILE_DIALOG_BUFFER] = "";
    int have_file = choose_file(1, "Write Accounts", ACCOUNTS_FILTER, "acc", chosen, sizeof chosen, 0, nullptr);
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
        read = read_cashacc_dat();
    } else {
        if (raise_open_dialogs()) return;
        g_file_dialog_open = 1;
        char chosen[FILE_DIALOG_BUFFER] = "";
        int have_file = choose_file(0, "Read Accounts", ACCOUNTS_FILTER, "acc", chosen, sizeof chosen, 0, nullptr);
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
    int have_file = choose_file(1, "Save Graphs To a File", GRAPHS_FILTER, "kqp", chosen, sizeof chosen, 0, nullptr);
    g_file_dialog_open = 0;
    if (!have_file || !take_chosen_path(chosen, g_graph_file_path, sizeof g_graph_file_path)) return;
    save_graph_file();
}

// Puts the true event count back after an editor worked on an existing event.
void end_edit_from_event_list() {
    g_event_count = g_saved_event_count;
    g_edit_from_event_list = 0;
}

void run_results_again() {
    if (g_results_window) platform_send_command(g_results_window, 111);
}

// An editor that was cancelled ends its command: 1 after the flags are put back.
int editor_was_cancelled() {
    if (!g_dialog_cancelled) return 0;
    if (g_edit_from_event_list) end_edit_from_event_list();
    g_dialog_cancelled = 0;
    return 1;
}

// An event editor: busy check, the modal editor, then on OK the Results run again (an event of the event list)
// or the Scenario tab selected with the editor's code.
// A new event needs a slot the scenario file keeps: with the table full the user is told, and no editor opens
// (the event it added past the limit would be lost at the next save).
int refuse_new_event_when_full() {
    if (g_event_count < EVENT_COUNT_MAX) return 0;
    char text[160];
    std::snprintf(text, sizeof text, "A scenario holds at most %d events: remove an event before adding another.",
                  EVENT_COUNT_MAX);
    warning_box(text, "EVENT LIMIT");
    return 1;
}

void run_event_editor(std::intptr_t (*editor)(void*, WindowHandle), int tab_code, int project_first) {
    if (raise_open_dialogs()) return;
    if (!g_edit_from_event_list && refuse_new_event_when_full()) return;
    if (project_first) project_scenario();
    if (editor(g_hinstance, g_main_window) == 0) return;
    if (editor_was_cancelled()) return;
    if (g_edit_from_event_list) {
        end_edit_from_event_list();
        run_results_again();
    } else {
        select_tab_with_code(2, tab_code);
    }
    platform_repaint_window(g_main_window);
}

// Before an option dialog that keeps its settings in an event of the kind: unless the event list already chose
// the event, the first such event (from slot 1) becomes the slot the dialog edits. Returns 1 when one was found;
// otherwise the dialog adds a new event at the count.
int find_option_event(int kind) {
    if (g_edit_from_event_list) return 0;
    g_edit_from_event_list = 1;
    g_saved_event_count = g_event_count;
    for (int slot = 1; slot < g_event_count && slot < EVENT_SLOT_COUNT; ++slot) {
        if (g_events[slot].kind == kind) {
            g_event_count = slot;
            return 1;
        }
    }
    end_edit_from_event_list();
    return 0;
}

// After OK of an option dialog that edited a found event: the count back and the Results run again.
void end_option_event_edit(int found) {
    if (!found) return;
    end_edit_from_event_list();
    run_results_again();
}

void asset_allocation_options() {
    if (raise_open_dialogs()) return;
    int found = find_option_event(EVENT_ASSET_ALLOCATION);
    if (!found && refuse_new_event_when_full()) return;
    show_aa_dialog(g_hinstance, g_main_window);
    if (editor_was_cancelled()) return;
    end_option_event_edit(found);
    reselect_current_tab();
}

void required_minimum_distribution_options() {
    if (raise_open_dialogs()) return;
    int found = find_option_event(EVENT_RMD);
    if (!found && refuse_new_event_when_full()) return;
    show_mrw_dialog(g_hinstance, g_main_window);
    if (editor_was_cancelled()) return;
    end_option_event_edit(found);
    if (g_event_list_open) {
        describe_events();
        select_tab_with_code(2, 1047);
    }
    // An open Accounts pane shows the tables the accounts use once it is built again.
    platform_repaint_window(g_main_window);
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

void start_graph_viewer(const char* program, const char* with_years_extra, const char* without_years_extra) {
    char line[3 * FOLDER_PATH_SIZE];
    const char* extra = g_show_years ? with_years_extra : without_years_extra;
    if (graph_viewer_command_line(program, g_show_years, extra, line, sizeof line)) start_child_program(line);
}

void open_folder(const char* name) {
    if (raise_open_dialogs()) return;
    char folder[FOLDER_PATH_SIZE];
    if (name)
        join_path(folder, g_base_folder, name);
    else
        copy_text(folder, g_data_folder);
    char line[FOLDER_PATH_SIZE + 32];
    if (explorer_command_line(folder, line, sizeof line)) start_child_program(line);
}

void open_manual() {
    if (raise_open_dialogs()) return;
    join_folder_path(g_path_buffer, g_base_folder, "documentation\\kqplan16.pdf");
    if (!platform_open_document(g_path_buffer))
        show_message_box(g_main_window, "There is a problem opening up the kqplanner manual.", "Open Error",
                         "Check your Tolvern Documentation Folder", BOX_OK | BOX_ICONWARNING);
}

void toggle_option(std::int16_t& option, int menu_item) {
    option = option == 1 ? 0 : 1;
    platform_menu_check_item(g_main_menu, menu_item, option == 1);
}

void toggle_todays_dollars(int command) {
    int now = command == 962 ? g_todays_dollars : g_scenario_settings.todays_dollars;
    int next = now ? 0 : 1;
    g_todays_dollars = next;
    g_scenario_settings.todays_dollars = static_cast<std::int16_t>(next);
    g_groups_block.todays_dollars_copy = static_cast<std::int16_t>(next);
    platform_menu_check_item(g_main_menu, 1002, next);
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    if (command == 962) {
        project_scenario();
        platform_repaint_window(g_graph_pane);
        return;
    }
    if (g_results_open) {
        g_summary_panel = 0;
        g_results_built = 0;
        project_scenario();
        select_tab_with_code(3, 1046);
        return;
    }
    sum_accounts_by_type();
    project_scenario();
    if (g_accounts_pane_open)
        g_accountinfo_open = 0;
    else if (!g_event_list_open)
        platform_repaint_window(g_graph_pane);
    repaint_main_window_frame();
}

void change_line_width(int step) {
    int width = g_scenario_options.graph_line_width + step;
    if (width < 1 || width >= 7) {
        g_scenario_options.graph_line_width = static_cast<std::int16_t>(width < 1 ? 1 : 6);
        g_scenario_changed = 1;
        return;
    }
    g_scenario_options.graph_line_width = static_cast<std::int16_t>(width);
    platform_repaint_window(g_graph_pane);
}

void toggle_show_years() {
    if (g_show_years == 1) {
        g_show_years = 0;
        g_scenario_options.show_years = 0;
    } else if (g_birth_year < 1900 || g_birth_year > 2999) {
        warning_box("There seems to be a problem with the value of your Birth Year\nCheck its value in the Edit / "
                    "Initial Values menu item.",
                    "Birth Year Warning");
    } else {
        g_show_years = 1;
        g_scenario_options.show_years = 1;
    }
    project_scenario();
    platform_repaint_window(g_main_window);
}

struct HelpCommand {
    int command;
    int topic;
};
const HelpCommand HELP_COMMANDS[] = {
    {601, 768},  {643, 1545}, {916, 1592}, {776, 1542}, {777, 1543}, {781, 1557}, {779, 1553}, {780, 1554},
    {778, 1544}, {782, 1576}, {783, 1574}, {784, 1575}, {785, 1577}, {786, 1584}, {787, 1587}, {789, 1594},
    {923, 1603}, {933, 1605}, {937, 1607}, {938, 1608}, {934, 1606}, {964, 1611},
};

}  // namespace

int help_topic_of_command(int command_id) {
    if (command_id == 104) return 0;
    for (const HelpCommand& h : HELP_COMMANDS)
        if (h.command == command_id) return h.topic;
    return -1;
}

int account_rates_moved() {
    if (g_incremental_rates_active != 1) return 0;
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row) {
        int slot = g_accounts[row].slot;
        if (slot >= 0 && slot < ACCOUNT_COUNT_MAX && g_accounts[row].initial_rate != g_account_original_rate[slot])
            return 1;
    }
    return 0;
}

void select_tab_with_code(int tab, int code) { platform_send_notification(g_main_window, nullptr, tab, code); }

void redo_last_command() {
    int command = g_last_command & 0xFFFF;
    if (g_redo_depth > 0 || (command >= 973 && command <= 978)) return;
    ++g_redo_depth;
    dispatch_main_command(static_cast<std::uintptr_t>(g_last_command));
    --g_redo_depth;
}

std::int32_t dispatch_main_command(std::uintptr_t wparam) {
    const int command = static_cast<int>(wparam & 0xFFFF);

    if (command >= 602 && command <= 606) {
        open_recent_scenario(command - 602);
        return 0;
    }
    int topic = help_topic_of_command(command);
    if (topic >= 0) {
        show_help_topic(g_main_window, "finance.chm", topic == 0 ? 0u : 15u, static_cast<std::uintptr_t>(topic));
        return 0;
    }
    if (command >= 973 && command <= 978) {
        select_scenario_group(command - 973);
        return 0;
    }

    switch (command) {
    // Files and scenarios.
    case 1: new_scenario(); break;
    case 2: open_save_or_create(2); break;
    case 3:
        if (account_rate_warning()) return 1;
        if (raise_open_dialogs()) break;
        write_scenario_file();
        break;
    case 4:
        if (account_rate_warning()) return 1;
        if (raise_open_dialogs()) break;
        open_save_or_create(4);
        break;
    case 443: open_save_or_create(443); break;
    case 609: open_recent_scenario(5); break;
    case 8: save_accounts(); break;
    case 9: read_accounts(); break;
    case 11: save_graphs(); break;
    case 14: reindex_accounts(); break;
    case 961:
        reindex_scenario_events();
        show_message_box(g_main_window, "Your scenario has be re-indexed\nPlease check your results.",
                         "Scenario Re-index", " ", BOX_OK | BOX_ICONWARNING);
        break;

    // Other programs and folders.
    case 501:
        if (raise_open_dialogs()) break;
        g_quiet = 0;
        project_scenario();
        start_graph_viewer("kqplot3.exe", "", "");
        break;
    case 178:
        if (raise_open_dialogs()) break;
        g_quiet = 0;
        project_scenario();
        start_graph_viewer("kqcomp.exe", "", "");
        break;
    case 972:
        if (raise_open_dialogs()) break;
        select_tab_with_code(2, 1042);
        if (write_group_compare_files(0)) {
            start_graph_viewer("kqcomp.exe", " QARVERS", " COMPARESCENARIOS QARVERS");
            break;
        }
        // Nothing to compare between groups: compare the current scenario as 178 does.
        g_quiet = 0;
        project_scenario();
        start_graph_viewer("kqcomp.exe", "", "");
        break;
    case 904: {
        char line[FOLDER_PATH_SIZE + 32];
        if (rule72_command_line(line, sizeof line)) start_child_program(line);
        break;
    }
    case 884:
        if (raise_open_dialogs()) break;
        if (platform_start_program("calc.exe") < 33)
            error_box("The Window's Calculator could not be found in the path.", "Execution Error");
        break;
    case 966: {
        char line[FOLDER_PATH_SIZE + 48];
        if (help_viewer_command_line("Keyboard Key Assignments", line, sizeof line)) start_child_program(line);
        break;
    }
    case 952: open_folder("reports"); break;
    case 953: open_folder("hdata"); break;
    case 954: open_folder("bmps"); break;
    case 955: open_folder(nullptr); break;
    case 956: open_folder("backups"); break;
    case 959: open_folder("scenarios"); break;
    case 1019: open_folder("documentation"); break;
    case 671: open_manual(); break;

    // Dialogs of the shell.
    case 5: platform_post_close(g_main_window); break;
    case 6: open_shell_dialog(g_shell_dialogs.about); break;
    case 963:
        if (raise_open_dialogs()) break;
        open_shell_dialog(g_shell_dialogs.change_folders);
        break;

    // Rules of the projection.
    case 794: run_event_editor(show_rule_dialog, 1022, 1); break;
    case 888: asset_allocation_options(); break;
    case 889: required_minimum_distribution_options(); break;

    // Display options.
    case 936: toggle_option(g_scenario_options.include_transfers, 936); break;
    case 942: toggle_option(g_scenario_options.include_equity, 942); break;
    case 947: toggle_option(g_scenario_options.include_assets, 947); break;
    case 965: toggle_option(g_scenario_options.include_tax_free_retirement_income, 965); break;
    case 962:
    case 1002: toggle_todays_dollars(command); break;
    case 950: change_line_width(-1); break;
    case 951: change_line_width(1); break;
    case 935: toggle_show_years(); break;
    case 958:
        g_show_outgoing_overlay = !g_show_outgoing_overlay;
        platform_repaint_window(g_graph_pane);
        break;
    case 1003:
        g_gradient_fill = !g_gradient_fill;
        if (g_graph_pane) platform_repaint_window(g_graph_pane);
        break;
    case 902:
        if (raise_open_dialogs()) break;
        g_random_summary = !g_random_summary;
        break;
    case 911: g_no_recalc = 0; break;

    // The editors, calculators, choosers, reports, printing, budgets and incremental rates open windows of the
    // account and event editors, the calculators, the account import and the reports, which are not part of
    // this program yet: their commands (7, 10, 12, 13, 101-110, 112, 177-180, 200, 401-406, 441, 442, 444-447,
    // 461-467, 790-793, 881-887, 890-899, 905-931, 941, 943, 968-971, 981, 986-991, 1004) do nothing until
    // they are.
    default: break;
    }
    return 0;
}
