// The main window's import and export commands: Import Account Data and Export Account Results with their
// choosers, a new scenario from a statement, updating balances from one and the results export.
#include "planner/host/command_handlers.h"

#include "planner/editors/account_import.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/import_choosers.h"
#include "planner/editors/results_export.h"
#include "planner/model/group_graph_names.h"
#include "planner/engine/rmd_tables.h"
#include "planner/model/report_state.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/command_state.h"
#include "planner/host/command_steps.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/graph_colours.h"
#include "planner/host/main_window_state.h"
#include "planner/host/menu_state.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/host/projection.h"
#include "planner/model/quick_scenario.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t STATEMENT_PATH_BUFFER = 260;
constexpr std::size_t EXPORT_PATH_BUFFER = 264;
const char* const TAB_IMPORT_FILTER[] = {"Import From Text File (*.TXT)", "*.txt", "Import from Tab File (*.KQI)",
                                         "*.kqi", "All Files (*.*)", "*.*", nullptr};
const char* const TEXT_FILTER[] = {"Text Files (*.TXT)", "*.txt", "All Files (*.*)", "*.*", nullptr};
const char* const CSV_IMPORT_FILTER[] = {"Import CSV Files (*.CSV)", "*.csv", "Text Files (*.TXT)", "*.txt",
                                         "'123' Files (*.PRN)", "*.prn", "All Files (*.*)", "*.*", nullptr};
const char* const TAB_EXPORT_FILTER[] = {"Export Tab Files (*.TXT)", "*.txt", "Text Files (*.KQE)", "*.kqe",
                                         "All Files (*.*)", "*.*", nullptr};
const char* const CSV_EXPORT_FILTER[] = {"Export CSV Files (*.CSV)", "*.csv", "Text Files (*.TXT)", "*.txt",
                                         "'123' Files (*.PRN)", "*.prn", "All Files (*.*)", "*.*", nullptr};
const char* const INITIAL_VALUES_FOOTER =
    "Filling out this form is the first step when you create a new scenario.\nSee the Quick Tips -> Getting "
    "Started menu item for futher instructions on creating a new scenario.";

// The chooser `show` opens, then the command its OK chose.
void run_chooser(EditorShowFunction show) {
    show(g_hinstance, g_main_window);
    int chosen = take_chooser_command();
    if (chosen) dispatch_main_command(static_cast<std::uintptr_t>(chosen));
}

// The open dialog of a statement. A tab-delimited one starts in the current folder with "txt" under QMODE; an
// update offers the text filter there, a new scenario keeps the tab import filter.
int choose_statement(int tab, bool update, const char* title, char (&path)[STATEMENT_PATH_BUFFER]) {
    path[0] = '\0';
    g_file_dialog_open = 1;
    int chosen = tab ? (g_open_in_current_folder
                            ? choose_file(0, title, update ? TEXT_FILTER : TAB_IMPORT_FILTER, "txt", path,
                                          sizeof path, 0, ".")
                            : choose_file(0, title, TAB_IMPORT_FILTER, "kqi", path, sizeof path, 0, nullptr))
                     : choose_file(0, title, CSV_IMPORT_FILTER, "csv", path, sizeof path, 0, nullptr);
    g_file_dialog_open = 0;
    return chosen;
}

void update_accounts(int command) {
    if (raise_open_dialogs()) return;
    const bool tab = command == CMD_UPDATE_FROM_TAB_FILE;
    char path[STATEMENT_PATH_BUFFER];
    if (!choose_statement(tab, true, tab ? "Update Accounts From a Tab File"
                                   : "Update Accounts From a Comma-delimited(*.CSV) File",
                          path))
        return;
    import_account_balances(path, tab ? STATEMENT_TAB : STATEMENT_COMMA);
    g_scenario_changed = 1;
    g_recalc_needed = 1;
    refresh_panes_after_account_change();
}

void export_results(int command) {
    if (raise_open_dialogs()) return;
    const bool comma = command == CMD_EXPORT_CSV_FILE;
    char path[EXPORT_PATH_BUFFER] = "";
    g_file_dialog_open = 1;
    int chosen = comma ? choose_file(1, "Export Results To a Comma-delimited File (*.CSV)", CSV_EXPORT_FILTER, "csv",
                                     path, sizeof path, 0, nullptr)
                       : choose_file(1, "Export Results To a Tab-delimited File (*.KQE)", TAB_EXPORT_FILTER, "kqe",
                                     path, sizeof path, 0, nullptr);
    g_file_dialog_open = 0;
    if (!chosen || !open_export_file(path)) return;
    std::string header = export_header_text(comma ? 1 : 0);
    std::fputs(header.c_str(), g_export_file);
    (comma ? g_export_csv : g_export_tab) = 1;
    project_scenario();
    g_export_csv = g_export_tab = 0;
    finish_export_file(path);
}

}  // namespace

// Clears the scenario for a new one made from a statement; 0 when its quick file cannot be written.
int start_fresh_scenario() {
    enable_scenario_menus();
    g_scenario_changed = 0;
    g_event_count = 0;
    reset_scenario();
    if (!write_temp_scenario_file()) {
        if (colours_have_equal_neighbours(g_graph_colours)) restore_default_graph_colours();
        if (g_graph_colours[15] == 0) g_graph_colours[15] = system_scroll_bar_colour();   // the banding colour
        return 0;
    }
    char title[SCENARIO_PATH_SIZE + 16];
    std::snprintf(title, sizeof title, "Nestward - %s", g_scenario_path);
    set_main_window_title(title);
    enable_scenario_menus();
    close_scenario_panes();
    return 1;
}

namespace {

void new_scenario_from_statement(int command) {
    const bool tab = command == CMD_NEW_FROM_ACCOUNTS_FILE;
    clear_event_sort_choice();
    g_preferences.printer_line_width_offset = 0;
    reset_preference_defaults(tab ? 5 : 4);
    delete_group_graph_files();
    set_default_rmd_tables();
    set_default_asset_groups();
    if (!start_fresh_scenario()) return;
    char path[STATEMENT_PATH_BUFFER];
    if (choose_statement(tab, false,
                         tab ? "Read Accounts From a Tab File" : "Read Accounts From a CSV (comma-delimited) File",
                         path))
        import_accounts_from_file(path, tab ? STATEMENT_TAB : STATEMENT_COMMA);
    set_default_rmd_tables();
    platform_repaint_window(g_main_window);
    if (!tab) g_scenario_changed = 0;
    g_creating_scenario = 1;
    show_message_box(g_main_window, "The program will now open up the Initial Values Dialog",
                     tab ? "Creating a Scenario from a Tab-delimited File"
                         : "Creating a Scenario from a Comma-delimited File",
                     INITIAL_VALUES_FOOTER, BOX_OK | BOX_ICONINFORMATION);
    platform_send_command(g_main_window, CMD_INITIAL_VALUES);
}

}  // namespace

std::int32_t handle_account_import_command(int command) {
    switch (command) {
        case CMD_EXPORT_ACCOUNT_RESULTS:
            if (!raise_open_dialogs()) run_chooser(show_export_dialog);
            break;
        case CMD_IMPORT_ACCOUNT_DATA:
            if (!raise_open_dialogs()) run_chooser(show_updatetab_dialog);
            break;
        case CMD_NEW_FROM_ACCOUNTS_FILE:
        case CMD_NEW_FROM_IMPORT: new_scenario_from_statement(command); break;
        case CMD_UPDATE_FROM_TAB_FILE:
        case CMD_UPDATE_FROM_CSV_FILE: update_accounts(command); break;
        case CMD_EXPORT_TAB_FILE:
        case CMD_EXPORT_CSV_FILE: export_results(command); break;
        default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
