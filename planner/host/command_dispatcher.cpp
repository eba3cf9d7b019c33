// The one handler of every command of the main window: menu, accelerators, toolbar and the private ids that
// panes and dialogs send.
#include "planner/host/command_dispatcher.h"

#include "planner/reports/print_state.h"
#include "planner/host/command_handlers.h"
#include "planner/model/command_ids.h"
#include "planner/host/command_steps.h"
#include "common/helpers/help_topic.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/startup_state.h"
#include "platform/window_messages.h"

namespace {

int g_redo_depth = 0;

struct HelpCommand {
    int command;
    int topic;
};
const HelpCommand HELP_COMMANDS[] = {
    {CMD_HELP_TOPIC_601, 768},
    {CMD_HELP_TOPIC_643, 1545},
    {CMD_GETTING_STARTED, 1592},
    {CMD_TIP_IMPORTING, 1542},
    {CMD_TIP_EXPORTING, 1543},
    {CMD_TIP_SUMMARY_FOLDER, 1557},
    {CMD_TIP_ACCOUNTS_FOLDER, 1553},
    {CMD_TIP_RESULTS_FOLDER, 1554},
    {CMD_TIP_GRAPHS, 1544},
    {CMD_TIP_ASSET_ALLOCATION, 1576},
    {CMD_TIP_REQUIRED_MINIMUM, 1574},
    {CMD_TIP_PRINTING, 1575},
    {CMD_TIP_COLLEGE_PLAN, 1577},
    {CMD_TIP_LIGHTER_BANDING, 1584},
    {CMD_TIP_REMOVING_SUMMARY, 1587},
    {CMD_TIP_789, 1594},
    {CMD_HELP_TOPIC_923, 1603},
    {CMD_TIP_FONT_SIZE, 1605},
    {CMD_TIP_937, 1607},
    {CMD_TIP_AGE_AND_YEAR, 1608},
    {CMD_TIP_EXPORTING_REPORTS, 1606},
    {CMD_TIP_DRILLING_DOWN, 1611},
};

}  // namespace

int help_topic_of_command(int command_id) {
    if (command_id == CMD_HELP_CONTENTS) return 0;
    for (const HelpCommand& h : HELP_COMMANDS)
        if (h.command == command_id) return h.topic;
    return -1;
}

void select_tab_with_code(int tab, int code) { platform_send_notification(g_main_window, nullptr, tab, code); }

void redo_last_command() {
    int command = g_last_command & 0xFFFF;
    if (g_redo_depth > 0 || (command >= CMD_SCENARIO_GROUP_BASE && command <= CMD_SCENARIO_GROUP_5)) return;
    ++g_redo_depth;
    dispatch_main_command(static_cast<std::uintptr_t>(g_last_command));
    --g_redo_depth;
}

std::int32_t dispatch_main_command(std::uintptr_t wparam) {
    const int command = static_cast<int>(wparam & 0xFFFF);

    int topic = help_topic_of_command(command);
    if (topic >= 0) {
        show_help_topic(g_main_window, "finance.chm", topic == 0 ? 0u : 15u, static_cast<std::uintptr_t>(topic));
        return 0;
    }
    if (command >= CMD_SCENARIO_GROUP_BASE && command <= CMD_SCENARIO_GROUP_5) {
        select_scenario_group(command - CMD_SCENARIO_GROUP_BASE);
        return 0;
    }
    // A print job dispatches messages while the spooler works: no command starts inside it.
    if (g_print_busy || g_printing) return 0;
    // Each part of the planner serves its own ids; an id no part serves does nothing.
    using CommandFile = std::int32_t (*)(int);
    static const CommandFile COMMAND_FILES[] = {
        handle_file_command,   handle_program_command, handle_rule_command,          handle_view_command,
        handle_account_command, handle_event_command, handle_report_command,        handle_graph_command,
        handle_loan_calculator_command, handle_analysis_calculator_command, handle_print_command,
        handle_budget_command, handle_account_import_command, handle_option_command,
    };
    for (CommandFile handle : COMMAND_FILES) {
        std::int32_t result = handle(command);
        if (result != COMMAND_NOT_HANDLED) return result;
    }
    return 0;
}
