// The display options: report inclusions, today's money, line widths, years or ages and the graph extras.
#include "planner/host/command_handlers.h"

#include "planner/model/account_totals.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/model/command_line_switches.h"
#include "planner/host/command_steps.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/host/projection.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/window_messages.h"

void refresh_panes_after_account_change() {
    if (g_results_open) {
        g_summary_panel = 0;
        g_results_built = 0;
        project_scenario();
        select_tab_with_code(3, 1046);
        return;
    }
    sum_accounts_by_type();
    project_scenario();
    if (g_accounts_pane_open) {
        g_accountinfo_open = 0;
        lay_out_accounts_pane();
    } else if (g_event_list_open) {
        lay_out_scenario_pane();
    } else {
        platform_repaint_window(g_graph_pane);
    }
    repaint_main_window_frame();
}

namespace {

void toggle_option(std::int16_t& option, int menu_item) {
    option = option == 1 ? 0 : 1;
    platform_menu_check_item(g_main_menu, menu_item, option == 1);
}

void toggle_todays_dollars(int command) {
    int now = command == CMD_TODAYS_DOLLARS_KEY ? g_todays_dollars : g_scenario_settings.todays_dollars;
    int next = now ? 0 : 1;
    g_todays_dollars = next;
    g_scenario_settings.todays_dollars = static_cast<std::int16_t>(next);
    g_groups_block.todays_dollars_copy = static_cast<std::int16_t>(next);
    platform_menu_check_item(g_main_menu, CMD_TODAYS_DOLLARS, next);
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    if (command == CMD_TODAYS_DOLLARS_KEY) {
        project_scenario();
        platform_repaint_window(g_graph_pane);
        return;
    }
    refresh_panes_after_account_change();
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

}  // namespace

std::int32_t handle_view_command(int command) {
    switch (command) {
    case CMD_INCLUDE_TRANSFERS: toggle_option(g_scenario_options.include_transfers, command); break;
    case CMD_INCLUDE_EQUITY: toggle_option(g_scenario_options.include_equity, command); break;
    case CMD_INCLUDE_ASSETS: toggle_option(g_scenario_options.include_assets, command); break;
    case CMD_INCLUDE_TAX_FREE_INCOME:
        toggle_option(g_scenario_options.include_tax_free_retirement_income, command);
        break;
    case CMD_TODAYS_DOLLARS_KEY:
    case CMD_TODAYS_DOLLARS: toggle_todays_dollars(command); break;
    case CMD_THINNER_LINES: change_line_width(-1); break;
    case CMD_WIDER_LINES: change_line_width(1); break;
    case CMD_SHOW_YEARS: toggle_show_years(); break;
    case CMD_OUTGOING_OVERLAY:
        g_show_outgoing_overlay = !g_show_outgoing_overlay;
        platform_repaint_window(g_graph_pane);
        break;
    case CMD_GRADIENT_BARS:
        g_gradient_fill = !g_gradient_fill;
        if (g_graph_pane) platform_repaint_window(g_graph_pane);
        break;
    case CMD_RANDOM_SUMMARY:
        if (raise_open_dialogs()) break;
        g_random_summary = !g_random_summary;
        break;
    case CMD_RECALCULATE: g_no_recalc = 0; break;
    default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
