// Menu state decisions: what a loaded scenario enables and greys, the Budgets items and the check marks.
#include "planner/host/menu_state.h"

#include "planner/host/main_window_state.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/menu_items_setting.h"
#include "platform/headless/toolbar_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

char g_menu_tag;

class MenuState : public ::testing::Test {
protected:
    void SetUp() override {
        clear_menus();
        clear_headless_toolbar();
        reset_scenario();
        g_main_menu = &g_menu_tag;
        for (int id : {2, 3, 5, 7, 404, 461, 462, 463, 464, 465, 501, 792, 895, 936, 942, 947, 965, 971, 972, 1002})
            menu_items(g_main_menu).push_back({id, "item", false});
        for (MenuItem& item : menu_items(g_main_menu)) item.enabled = false;  // see what gets enabled
    }
    void TearDown() override {
        clear_menus();
        g_main_menu = nullptr;
    }
    const MenuItem& item(int id) {
        auto& items = menu_items(g_main_menu);
        return *std::find_if(items.begin(), items.end(), [id](const MenuItem& m) { return m.command_id == id; });
    }
};

}  // namespace

TEST_F(MenuState, LoadedScenarioEnablesItsItemsAndGreysPrintCurrentGraph) {
    for (auto& name : g_group_names) name[0] = '\0';
    menu_items(g_main_menu)[4].enabled = true;  // 404 was enabled: a loaded scenario greys it
    enable_scenario_menus();
    EXPECT_FALSE(item(404).enabled);
    for (int id : {2, 3, 7, 501, 972}) EXPECT_TRUE(item(id).enabled) << id;
    EXPECT_FALSE(item(5).enabled) << "Exit is not on the list and keeps its state";
    EXPECT_FALSE(item(895).enabled) << "no group is named, so the group reports stay grey";
    auto& buttons = headless_toolbar_buttons();
    for (int id : {1, 2, 3, 4, 401, 403, 467, 904, 972}) EXPECT_EQ(buttons[id], 1) << id;
    EXPECT_EQ(buttons.count(6), 0u) << "About is not touched";

    enable_result_menus();
    EXPECT_TRUE(item(404).enabled);
    disable_result_menus();
    EXPECT_FALSE(item(404).enabled);
    EXPECT_EQ(headless_toolbar_buttons()[403], 0);
}

TEST_F(MenuState, BudgetsMenuNamesAndChecksTheFiveBudgets) {
    copy_text(g_budgets[0].name, "Home");
    g_budgets[0].active = 1;
    g_budgets[2].name[0] = '\0';
    g_budgets[2].active = 0;
    copy_text(g_budgets[4].name, "Travel");
    g_budgets[4].active = 1;
    update_budget_menu(g_main_menu);
    EXPECT_EQ(item(461).text, "Home");
    EXPECT_TRUE(item(461).checked);
    EXPECT_TRUE(item(461).enabled);
    EXPECT_EQ(item(463).text, "Budget 3");
    EXPECT_STREQ(g_budgets[2].name, "Budget 3") << "the default name is stored in the scenario";
    EXPECT_FALSE(item(463).checked);
    EXPECT_TRUE(item(465).checked);
    EXPECT_GT(menu_bar_redraws(), 0);
}

TEST_F(MenuState, ReportOptionsAndTodaysMoneyItemFollowTheScenario) {
    g_scenario_options.include_transfers = 1;
    g_scenario_options.include_assets = 1;
    update_report_option_checks();
    EXPECT_TRUE(item(936).checked);
    EXPECT_TRUE(item(947).checked);
    EXPECT_FALSE(item(942).checked);
    EXPECT_FALSE(item(965).checked);

    g_scenario_settings.start_age = 57.9f;
    g_scenario_settings.todays_dollars = 1;
    update_todays_dollars_item();
    EXPECT_EQ(item(1002).text, "Show Graph/Report Values in Age 57 Dollars\tAlt+F5");
    EXPECT_TRUE(item(1002).checked);
}
