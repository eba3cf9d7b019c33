// The menu retiremenu as Windows holds it: its items, the check marks the view commands set, greyed items,
// the Budgets and group report items, and the accelerator table.
#include "planner/model/run_state.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/display_state.h"
#include "planner/host/group_report_menu.h"
#include "planner/host/main_window_state.h"
#include "planner/host/menu_state.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSA cls = {};
        cls.lpfnWndProc = DefWindowProcA;
        cls.hInstance = GetModuleHandleA(nullptr);
        cls.lpszClassName = "MenuStateTestWindow";
        RegisterClassA(&cls);
        menu_ = LoadMenuA(GetModuleHandleA(nullptr), "retiremenu");
        ASSERT_NE(menu_, nullptr);
        window_ = CreateWindowA("MenuStateTestWindow", "menu test", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr,
                                menu_, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window_, nullptr);
        g_main_window = window_;
        g_main_menu = menu_;
        reset_scenario();
        g_no_recalc = 1;  // no projection runs in these tests
    }
    void TearDown() override {
        DestroyWindow(window_);
        g_main_window = nullptr;
        g_main_menu = nullptr;
        g_no_recalc = 0;
    }
    UINT state(int id) { return GetMenuState(menu_, static_cast<UINT>(id), MF_BYCOMMAND); }
    bool checked(int id) { return (state(id) & MF_CHECKED) != 0; }
    bool greyed(int id) { return (state(id) & MF_GRAYED) != 0; }
    std::string text(int id) {
        char buf[200] = {};
        GetMenuStringA(menu_, static_cast<UINT>(id), buf, sizeof buf, MF_BYCOMMAND);
        return buf;
    }
    HMENU menu_ = nullptr;
    HWND window_ = nullptr;
};

}  // namespace

TEST_F(MenuWindow, HoldsEveryItemWithItsKeyText) {
    struct Item {
        int id;
        const char* text;
    } items[] = {
        {1, "&New\tAlt+n"},
        {4, "S&ave as..\tAlt+a"},
        {8, "Save A&ccounts\tCtrl+q"},
        {941, "Reverse Mortgage\tCrtl k"},
        {1002, "Show Graph/Report Values in Age 60 Dollars\tAlt+F5"},
        {972, "Compare All Scenario Groups Graphically\tShift+c"},
        {969, "Print Selected Scenario Events\tShift-j"},
        {971, "Group Incoming/Outgoing (ginout.txt)\tShift-u"},
        {404, "Print Current &Graph\tCtrl+g"},
        {964, "'Drilling Down' a Value on Reports and Graphs\tShift-9"},
        {963, "Change Tolvern Folder Locations\tShift-l"},
        {671, "Open the PDF version of the manual\tF10"},
        {6, "A&bout the Tolvern Nestward\tAlt+b"},
    };
    for (const Item& item : items) EXPECT_EQ(text(item.id), item.text) << item.id;
    for (int id = 461; id <= 465; ++id) EXPECT_EQ(text(id), "Budget " + std::to_string(id - 460));
    for (int id : {936, 942, 947, 965, 1002, 404}) EXPECT_FALSE(checked(id)) << "every item starts unchecked";

    HACCEL keys = LoadAcceleratorsA(GetModuleHandleA(nullptr), "retiremenu");
    ASSERT_NE(keys, nullptr);
    EXPECT_GT(CopyAcceleratorTableA(keys, nullptr, 0), 120);
    DestroyAcceleratorTable(keys);
}

TEST_F(MenuWindow, ViewCommandsFlipTheirCheckMarksAndOptions) {
    struct Toggle {
        int id;
        std::int16_t ScenarioOptions::*option;
    } toggles[] = {
        {936, &ScenarioOptions::include_transfers},
        {942, &ScenarioOptions::include_equity},
        {947, &ScenarioOptions::include_assets},
        {965, &ScenarioOptions::include_tax_free_retirement_income},
    };
    for (const Toggle& t : toggles) {
        dispatch_main_command(t.id);
        EXPECT_TRUE(checked(t.id)) << t.id;
        EXPECT_EQ(g_scenario_options.*t.option, 1) << t.id;
        dispatch_main_command(t.id);
        EXPECT_FALSE(checked(t.id)) << t.id;
        EXPECT_EQ(g_scenario_options.*t.option, 0) << t.id;
    }

    g_scenario_settings.start_age = 62.0f;
    update_todays_dollars_item();
    EXPECT_EQ(text(1002), "Show Graph/Report Values in Age 62 Dollars\tAlt+F5");
    dispatch_main_command(1002);
    EXPECT_TRUE(checked(1002));
    EXPECT_EQ(g_scenario_settings.todays_dollars, 1);
    dispatch_main_command(962);  // Alt+F5 tests the display flag and flips both back
    EXPECT_FALSE(checked(1002));
    EXPECT_EQ(g_todays_dollars, 0);
}

TEST_F(MenuWindow, LoadedScenarioGreysPrintCurrentGraphAndNamesBudgetsAndGroups) {
    for (auto& name : g_group_names) name[0] = '\0';
    EnableMenuItem(menu_, 2, MF_BYCOMMAND | MF_GRAYED);
    enable_scenario_menus();
    EXPECT_TRUE(greyed(404));
    EXPECT_FALSE(greyed(2));
    EXPECT_TRUE(greyed(895)) << "no group is named";
    enable_result_menus();
    EXPECT_FALSE(greyed(404));

    g_budgets[0].name[0] = '\0';
    copy_text(g_budgets[1].name, "Travel");
    g_budgets[1].active = 1;
    update_budget_menu(menu_);
    EXPECT_EQ(text(461), "Budget 1");
    EXPECT_STREQ(g_budgets[0].name, "Budget 1") << "the default name is stored";
    EXPECT_EQ(text(462), "Travel");
    EXPECT_TRUE(checked(462));
    EXPECT_FALSE(checked(461));

    copy_text(g_group_word, "Family");
    copy_text(g_group_names[3], "Kids college");
    EXPECT_EQ(update_group_report_menu(), 1);
    EXPECT_EQ(text(895), "Family Allocations by Value (groups.txt)\tShift-v");
    EXPECT_EQ(text(971), "Family Incoming/Outgoing - Including Transfers (ginout.txt)\tShift-u");
    EXPECT_FALSE(greyed(792));
}
