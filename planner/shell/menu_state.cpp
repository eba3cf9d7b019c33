// Which menu items and toolbar buttons are enabled or checked, and the Budgets submenu.
#include "planner/shell/menu_state.h"

#include "planner/shell/group_report_menu.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/text_copy.h"
#include "platform/toolbar.h"

#include <cstdio>

const int SCENARIO_MENU_ITEMS[] = {2,   3,   4,   7,   8,   9,   11,  12,  13,  101, 102, 106, 107, 108,
                                   109, 110, 177, 178, 179, 401, 466, 501, 776, 777, 778, 782, 783, 784,
                                   881, 882, 888, 889, 891, 892, 893, 894, 895, 897, 898, 899, 971, 972};
const int SCENARIO_MENU_ITEM_COUNT = sizeof SCENARIO_MENU_ITEMS / sizeof SCENARIO_MENU_ITEMS[0];
const int SCENARIO_TOOLBAR_BUTTONS[] = {1,   2,   3,   4,   8,   9,   11,  12,  13,  177, 178, 179,
                                        180, 401, 403, 467, 501, 881, 882, 883, 884, 886, 904, 972};
const int SCENARIO_TOOLBAR_BUTTON_COUNT = sizeof SCENARIO_TOOLBAR_BUTTONS / sizeof SCENARIO_TOOLBAR_BUTTONS[0];

void enable_scenario_menus() {
    platform_menu_enable_item(g_main_menu, 404, 0);
    for (int i = 0; i < SCENARIO_MENU_ITEM_COUNT; ++i)
        platform_menu_enable_item(g_main_menu, SCENARIO_MENU_ITEMS[i], 1);
    for (int i = 0; i < SCENARIO_TOOLBAR_BUTTON_COUNT; ++i)
        platform_enable_toolbar_button(SCENARIO_TOOLBAR_BUTTONS[i], 1);
    update_group_report_menu();
}

void enable_result_menus() {
    platform_menu_enable_item(g_main_menu, 404, 1);
    platform_enable_toolbar_button(403, 1);
}

void disable_result_menus() {
    platform_menu_enable_item(g_main_menu, 404, 0);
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
    platform_menu_check_item(g_main_menu, 965, g_scenario_options.include_tax_free_retirement_income == 1);
    platform_menu_check_item(g_main_menu, 936, g_scenario_options.include_transfers == 1);
    platform_menu_check_item(g_main_menu, 947, g_scenario_options.include_assets == 1);
    platform_menu_check_item(g_main_menu, 942, g_scenario_options.include_equity == 1);
    platform_redraw_menu_bar(g_main_window);
}

void update_todays_dollars_item() {
    char text[80];
    std::snprintf(text, sizeof text, "Show Graph/Report Values in Age %d Dollars\tAlt+F5",
                  static_cast<int>(g_scenario_settings.start_age));
    platform_menu_set_item_text(g_main_menu, 1002, text);
    platform_menu_check_item(g_main_menu, 1002, g_scenario_settings.todays_dollars != 0);
}
