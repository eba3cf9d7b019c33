// Which menu items and toolbar buttons are enabled or checked, and the Budgets submenu.
#pragma once
#include "platform/menu_items.h"

// The menu and toolbar state for a loaded scenario: "Print Current Graph" greyed, the scenario's items and
// buttons enabled, the group report items reworded.
void enable_scenario_menus();
// Enables printing of the current graph (menu item 404, toolbar button 403); used when a graph tab shows.
void enable_result_menus();
// Greys printing of the current graph again (a list tab shows).
void disable_result_menus();
// Items 461..465 named after the five budgets (an empty name becomes "Budget N" and is stored), enabled,
// checked while the budget is active; then the menu bar is redrawn.
void update_budget_menu(MenuHandle menu);
// The check marks of the four report inclusion items from the scenario options; redraws the menu bar.
void update_report_option_checks();
// Item 1002 "Show Graph/Report Values in Age %d Dollars\tAlt+F5" with the whole start age, checked while the
// scenario shows today's money.
void update_todays_dollars_item();

// The lists the two enabling steps use (for tests).
extern const int SCENARIO_MENU_ITEMS[];
extern const int SCENARIO_MENU_ITEM_COUNT;
extern const int SCENARIO_TOOLBAR_BUTTONS[];
extern const int SCENARIO_TOOLBAR_BUTTON_COUNT;
