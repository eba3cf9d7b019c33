// Itemized lists: entry with its age rules, sorts by column, the list and page cells, the copy file taken whole or
// not at all, and OK and Cancel of the dialog for an itemized-list event and for a property's list.
#include "planner/model/account_picker_state.h"
#include "planner/editors/budget_edit.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/ilist_edit.h"
#include "planner/editors/itemized_items.h"
#include "planner/model/report_state.h"
#include "planner/model/command_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/list_view_log.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"
#include "planner/model/report_table.h"
#include "platform/headless/printing_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x468);

class ItemizedLists : public ::testing::Test {
protected:
    std::string folder;
    int slot = 0;
    void SetUp() override {
        folder = start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        clear_list_views();
        g_itemized_list_kind = 1;
        g_editing_existing_event = 0;
        g_dialog_cancelled = 0;
        slot = g_event_count;
    }
    void TearDown() override {
        g_itemized_dialog_open = 0;
        g_itemized_dialog_window = nullptr;
    }
    int press(int id) { return ilist_dialog_command(DIALOG, id, CONTROL_CLICKED); }
    void enter(const char* name, const char* start, const char* end, const char* amount, bool monthly, bool income) {
        set_control_text(DIALOG, BUDGET_ITEM_NAME, name);
        set_control_text(DIALOG, ILIST_ITEM_START, start);
        set_control_text(DIALOG, ILIST_ITEM_END, end);
        set_control_text(DIALOG, BUDGET_ITEM_AMOUNT, amount);
        platform_set_button_checked(DIALOG, BUDGET_ITEM_MONTHLY, monthly);
        platform_set_button_checked(DIALOG, ILIST_INCOME, income);
        press(BUDGET_ENTER);
    }
    const std::vector<std::vector<std::string>>& rows() { return list_rows(DIALOG, ITEM_LIST_VIEW); }
};

TEST_F(ItemizedLists, AMonthlyIncomeGivesItsPagesAndTotals) {
    init_ilist_dialog(DIALOG);
    enter("Rent", "65", "70", "100", true, true);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0][6], "1,200.00");
    EXPECT_EQ(rows()[0][8], "I");
    EXPECT_EQ(rows()[0][10], "None");
    EXPECT_EQ(rows()[0][11], "No Selection");
    press(BUDGET_PRINT);
    EXPECT_EQ(data_file_text(folder, "rpage1"),
              "Name\tStart Age\tEnd Age\tAmount\tMonthly\tTrack\tTax\tI/E/C\tApplied Rate \tYearly Amount\t"
              "Todays Dollars*\n------------------------\n"
              "Rent\t65.00\t70.00\t       100.00 \tX\t \t \tIncome\t   0.000% \t      1200.00 \tNone\nDooone");
    EXPECT_EQ(data_file_text(folder, "rpage2"),
              "Name\tStart Age\tEnd Age\tAssociated Account\n------------------------\n"
              "Rent\t65.00\t70.00\tNo Selection \nDooone");
    // The two pages go to the print dialog under the event's name.
    ASSERT_FALSE(recorded_print_dialogs().empty());
    EXPECT_EQ(recorded_print_dialogs().back().max_page, 2);
    EXPECT_EQ(g_print_code, 113);
    EXPECT_STREQ(g_print_subject, g_events[slot].name);
    clear_print_dialogs();
}

TEST_F(ItemizedLists, TotalsOnThePageSeparateIncomeFromExpenses) {
    init_ilist_dialog(DIALOG);
    enter("Pension", "65", "90", "500", false, true);
    enter("Rent", "65", "90", "100", true, false);
    std::string page = itemized_print_page_text(slot);
    EXPECT_NE(page.find("Total Income\t\t\t\t\t\t\t\t\t       500.00\nRent\t"), std::string::npos) << page;
    EXPECT_NE(page.find("Total Expenses\t\t\t\t\t\t\t\t\t      1200.00\nDooone"), std::string::npos) << page;
    EXPECT_EQ(page.find("Total Capital Expenses"), std::string::npos);
}

TEST_F(ItemizedLists, ColumnClicksSortDescendingFirstThenAscending) {
    init_ilist_dialog(DIALOG);
    enter("Bravo", "65", "70", "2", false, false);
    enter("alpha", "66", "70", "3", false, false);
    enter("Charlie", "67", "70", "1", false, false);
    ilist_column_clicked(DIALOG, 0);
    EXPECT_EQ(rows()[0][0], "Charlie");
    EXPECT_EQ(rows()[2][0], "alpha");
    ilist_column_clicked(DIALOG, 0);
    EXPECT_EQ(rows()[0][0], "alpha");
    ilist_column_clicked(DIALOG, 3);
    EXPECT_EQ(rows()[0][0], "alpha") << "amount, descending";
    EXPECT_EQ(g_event_extensions[slot].list_sort_column, 3);
}

TEST_F(ItemizedLists, GrowthOfAnItemInTodaysMoneyReadsDifferentlyInListAndPage) {
    init_ilist_dialog(DIALOG);
    platform_set_button_checked(DIALOG, TODAYS_MONEY_BOX, 1);
    platform_set_button_checked(DIALOG, GROWTH_BOTH_BUTTON, 1);
    enter("Car", "65", "70", "10", false, false);
    EXPECT_EQ(rows()[0][10], "I+A");
    EXPECT_NE(itemized_print_page_text(slot).find("\tA+I\n"), std::string::npos);
}

TEST_F(ItemizedLists, ACopyRoundTripIsExactAndABadFileChangesNothing) {
    init_ilist_dialog(DIALOG);
    enter("Rent", "65", "70", "123.45", true, true);
    enter("Food", "60", "80", "20", false, false);
    press(BUDGET_COPY_ALL);
    std::string first = data_file_text(folder, "budout.tmp");
    press(BUDGET_CLEAR_ALL);
    press(BUDGET_PASTE_ALL);
    press(BUDGET_COPY_ALL);
    EXPECT_EQ(data_file_text(folder, "budout.tmp"), first);
    std::ofstream(folder + "/budout.tmp") << "1\nX\n 60\n 70\n  0\n  0\nA\t1\t2\tnan\t0\t0\t0\t0\t0\t0\t0\t0\t0\t-1\nDooone";
    clear_recorded_boxes();
    press(BUDGET_PASTE_ALL);
    EXPECT_EQ(recorded_boxes().back().caption, "Budget File Error");
    EXPECT_EQ(g_itemized_lists[slot].item_count, 2);
}

TEST_F(ItemizedLists, OkMakesTheItemizedListEventAndCancelLeavesTheSlotAsItWas) {
    init_ilist_dialog(DIALOG);
    set_control_text(DIALOG, ILIST_DESCRIPTION, "Living costs");
    enter("Rent", "66", "70", "100", true, false);
    enter("Travel", "65", "75", "50", false, false);
    EXPECT_EQ(press(DIALOG_OK), DIALOG_OK);
    ASSERT_EQ(g_event_count, slot + 1);
    EXPECT_EQ(g_events[slot].kind, EVENT_ITEMIZED_LIST);
    EXPECT_STREQ(g_events[slot].name, "Living costs");
    EXPECT_EQ(+g_events[slot].start_age, 65.0f);
    EXPECT_EQ(+g_events[slot].end_age, 75.0f);

    // A property's list: Cancel puts back description, ages and items as they were.
    g_itemized_list_kind = 0;
    g_event_count = slot;   // the property being edited
    g_events[slot].start_age = 67.0f;
    copy_text(g_itemized_lists[slot].description, "Keep");
    init_ilist_dialog(DIALOG);
    enter("Roof", "60", "70", "900", false, false);
    EXPECT_EQ(+g_event_extensions[slot].item_start_age[2], 67.0f) << "not before the purchase";
    EXPECT_EQ(press(DIALOG_CANCEL), DIALOG_CANCEL);
    EXPECT_EQ(g_itemized_lists[slot].item_count, 2);
    EXPECT_STREQ(g_itemized_lists[slot].description, "Keep");
    EXPECT_EQ(g_dialog_cancelled, 0) << "only an itemized-list event's Cancel is reported";
}

int g_picker_answer = 0;
std::intptr_t answer_picker(const char*, void*, WindowHandle) {
    g_picker_value = g_picker_answer;
    return 1;
}

TEST_F(ItemizedLists, TheRowMenuGivesThePickedValueToEverySelectedItem) {
    const int account_id = g_accounts[add_test_account("Checking", ACCOUNT_INVESTMENT_SAVINGS, 100, 1)].account_id;
    init_ilist_dialog(DIALOG);
    for (const char* name : {"Alpha", "Bravo", "Charlie"}) enter(name, "65", "70", "1", false, false);
    register_dialog("evalue", answer_picker);
    register_dialog("elist", answer_picker);
    const int picked[] = {0, 2};
    g_picker_answer = 62;
    ilist_change_selected_items(DIALOG, ILIST_CHANGE_START_AGES, picked, 2);
    g_picker_answer = -1;  // the age picker cancelled
    ilist_change_selected_items(DIALOG, ILIST_CHANGE_END_AGES, picked, 2);
    g_picker_answer = -2;  // the account picker cancelled
    ilist_change_selected_items(DIALOG, ILIST_CHANGE_ACCOUNTS, picked, 2);
    EXPECT_EQ(rows()[0][11], "No Selection");
    g_picker_answer = account_id;
    ilist_change_selected_items(DIALOG, ILIST_CHANGE_ACCOUNTS, picked, 2);
    register_dialog("evalue", nullptr);
    register_dialog("elist", nullptr);
    const struct {
        int row;
        const char* start;
        const char* account;
    } expected[] = {{0, "62.00", "Checking"}, {1, "65.00", "No Selection"}, {2, "62.00", "Checking"}};
    for (const auto& e : expected) {
        EXPECT_EQ(rows()[e.row][1], e.start) << e.row;
        EXPECT_EQ(rows()[e.row][2], "70.00") << e.row;
        EXPECT_EQ(rows()[e.row][11], e.account) << e.row;
    }
    EXPECT_EQ(g_itemized_lists[slot].start_age, 62) << "the list starts with its first item";
}

TEST_F(ItemizedLists, AFullListStillTakesAReplacement) {
    init_ilist_dialog(DIALOG);
    for (int i = 0; i < LIST_ITEM_COUNT_MAX; ++i) enter(("Item " + std::to_string(i)).c_str(), "65", "70", "1", false, false);
    clear_recorded_boxes();
    enter("Item 4", "65", "70", "44", false, false);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_EQ(+g_itemized_lists[slot].item_amount[4], 44.0f);
    enter("Another", "65", "70", "1", false, false);
    EXPECT_EQ(recorded_boxes().back().caption, "Income/Expense Warning");
}

}  // namespace
