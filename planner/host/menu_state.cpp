// Which menu items and toolbar buttons are enabled or checked, and the Budgets submenu.
#include "planner/host/menu_state.h"

#include "planner/model/command_ids.h"
#include "planner/host/group_report_menu.h"
#include "planner/host/main_window_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/toolbar.h"

#include <cstdio>

const int SCENARIO_MENU_ITEMS[] = {
    CMD_OPEN, CMD_SAVE, CMD_SAVE_AS, CMD_INITIAL_VALUES, CMD_SAVE_ACCOUNTS, CMD_READ_ACCOUNTS, CMD_SAVE_GRAPHS,
    CMD_EXPORT_ACCOUNT_RESULTS, CMD_IMPORT_ACCOUNT_DATA, CMD_WITHDRAWAL, CMD_GROUP_NAMES, CMD_DEPOSIT, CMD_LOAN,
    CMD_MORTGAGE, CMD_TRANSFER, CMD_FUNDAMENTALS, CMD_INFLATION_CALCULATOR, CMD_COMPARE_SCENARIOS,
    CMD_TRADE_OFF_ANALYSIS, CMD_PRINT_RESULTS_SCREEN, CMD_CREDIT_CARD_DEBT, CMD_GRAPH_WINDOW, CMD_TIP_IMPORTING,
    CMD_TIP_EXPORTING, CMD_TIP_GRAPHS, CMD_TIP_ASSET_ALLOCATION, CMD_TIP_REQUIRED_MINIMUM, CMD_TIP_PRINTING,
    CMD_MORTGAGE_CALCULATOR, CMD_REFINANCE_ANALYSIS, CMD_ASSET_ALLOCATION_OPTIONS, CMD_RMD_OPTIONS,
    CMD_REPORT_NET_WORTH, CMD_REPORT_INCOMING, CMD_REPORT_OUTGOING, CMD_REPORT_ACCOUNTS,
    CMD_REPORT_GROUP_ALLOCATIONS, CMD_REPORT_INCOMING_EVENTS, CMD_REPORT_OUTGOING_EVENTS,
    CMD_REPORT_ACCOUNTS_IN_OUT, CMD_REPORT_GROUP_IN_OUT, CMD_COMPARE_ALL_GROUPS,
};
const int SCENARIO_MENU_ITEM_COUNT = sizeof SCENARIO_MENU_ITEMS / sizeof SCENARIO_MENU_ITEMS[0];
const int SCENARIO_TOOLBAR_BUTTONS[] = {
    CMD_NEW, CMD_OPEN, CMD_SAVE, CMD_SAVE_AS, CMD_SAVE_ACCOUNTS, CMD_READ_ACCOUNTS, CMD_SAVE_GRAPHS,
    CMD_EXPORT_ACCOUNT_RESULTS, CMD_IMPORT_ACCOUNT_DATA, CMD_INFLATION_CALCULATOR, CMD_COMPARE_SCENARIOS,
    CMD_TRADE_OFF_ANALYSIS, CMD_TAXES_INFLATION_ANALYSIS, CMD_PRINT_RESULTS_SCREEN, CMD_PRINT_TOOLBAR,
    CMD_CREDIT_CARD_PAYOFF, CMD_GRAPH_WINDOW, CMD_MORTGAGE_CALCULATOR, CMD_REFINANCE_ANALYSIS,
    CMD_ACCELERATED_PAYMENTS, CMD_WINDOWS_CALCULATOR, CMD_EFFECTIVE_RATE, CMD_RULE_72T_CALCULATOR,
    CMD_COMPARE_ALL_GROUPS,
};
const int SCENARIO_TOOLBAR_BUTTON_COUNT = sizeof SCENARIO_TOOLBAR_BUTTONS / sizeof SCENARIO_TOOLBAR_BUTTONS[0];

void enable_scenario_menus() {
    platform_menu_enable_item(g_main_menu, CMD_PRINT_CURRENT_GRAPH, 0);
    for (int i = 0; i < SCENARIO_MENU_ITEM_COUNT; ++i)
        platform_menu_enable_item(g_main_menu, SCENARIO_MENU_ITEMS[i], 1);
    for (int i = 0; i < SCENARIO_TOOLBAR_BUTTON_COUNT; ++i)
        platform_enable_toolbar_button(SCENARIO_TOOLBAR_BUTTONS[i], 1);
    update_group_report_menu();
}

void enable_result_menus() {
    platform_menu_enable_item(g_main_menu, CMD_PRINT_CURRENT_GRAPH, 1);
    platform_enable_toolbar_button(403, 1);
}

void disable_result_menus() {
    platform_menu_enable_item(g_main_menu, CMD_PRINT_CURRENT_GRAPH, 0);
    platform_enable_toolbar_button(403, 0);
}

void update_budget_menu(MenuHandle menu) {
    for (int i = 0; i < BUDGET_COUNT; ++i) {
        BudgetRecord& budget = g_budgets[i];
        terminate_field(budget.name);
        if (budget.name[0] == '\0') std::snprintf(budget.name, sizeof budget.name, "Budget %d", i + 1);
        platform_menu_set_item_text(menu, 461 + i, budget.name);
        if (budget.active == 1) platform_menu_check_item(menu, 461 + i, 1);
    }
    platform_redraw_menu_bar(g_main_window);
}

void update_report_option_checks() {
    platform_menu_check_item(g_main_menu, CMD_INCLUDE_TAX_FREE_INCOME, g_scenario_options.include_tax_free_retirement_income == 1);
    platform_menu_check_item(g_main_menu, CMD_INCLUDE_TRANSFERS, g_scenario_options.include_transfers == 1);
    platform_menu_check_item(g_main_menu, CMD_INCLUDE_ASSETS, g_scenario_options.include_assets == 1);
    platform_menu_check_item(g_main_menu, CMD_INCLUDE_EQUITY, g_scenario_options.include_equity == 1);
    platform_redraw_menu_bar(g_main_window);
}

void update_todays_dollars_item() {
    char text[80];
    std::snprintf(text, sizeof text, "Show Graph/Report Values in Age %d Dollars\tAlt+F5",
                  static_cast<int>(g_scenario_settings.start_age));
    platform_menu_set_item_text(g_main_menu, 1002, text);
    platform_menu_check_item(g_main_menu, CMD_TODAYS_DOLLARS, g_scenario_settings.todays_dollars != 0);
}
