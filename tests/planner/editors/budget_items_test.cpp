// The budgets: item entry and its limits, yearly amounts and totals, the copy files taken whole or not at all,
// the print page, and the withdrawal event OK writes.
#include "planner/editors/budget_edit.h"
#include "planner/editors/budget_items.h"
#include "planner/model/command_state.h"
#include "common/helpers/folders.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"
#include "planner/model/account_lookup.h"
#include "platform/headless/combo_box_log.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/list_view_log.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"
#include "planner/model/report_table.h"
#include "platform/headless/printing_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x4611);

std::string text_of(int id) {
    char text[96];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

std::string last_caption() { return recorded_boxes().empty() ? "" : recorded_boxes().back().caption; }

void write_data_file(const std::string& folder, const char* name, const std::string& text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
}

class Budgets : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override {
        folder = start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        clear_list_views();
        g_current_budget = 1;
        std::memset(&g_budgets[1], 0, sizeof g_budgets[1]);
        copy_name("Household");
        g_budgets[1].start_age = 60;
        g_budgets[1].end_age = 62;
        g_budgets[1].account_id = -1;
    }
    void TearDown() override {
        g_budget_dialog_open = 0;
        g_budget_dialog_window = nullptr;
    }
    void copy_name(const char* name) { std::snprintf(g_budgets[1].name, sizeof g_budgets[1].name, "%s", name); }
    int press(int id) { return budget_dialog_command(DIALOG, id, CONTROL_CLICKED); }
    void enter(const char* name, const char* amount, bool monthly, const char* rate = "", bool inflation = false) {
        set_control_text(DIALOG, BUDGET_ITEM_NAME, name);
        set_control_text(DIALOG, BUDGET_ITEM_AMOUNT, amount);
        set_control_text(DIALOG, BUDGET_ITEM_RATE, rate);
        platform_set_button_checked(DIALOG, BUDGET_ITEM_MONTHLY, monthly);
        platform_set_button_checked(DIALOG, BUDGET_ITEM_INFLATION, inflation);
        press(BUDGET_ENTER);
    }
};

TEST_F(Budgets, MonthlyItemShowsItsYearlyAmountTotalAndPrintPage) {
    init_budget_dialog(DIALOG);
    enter("Rent", "100", true, "", true);
    const auto& rows = list_rows(DIALOG, ITEM_LIST_VIEW);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "Rent");
    EXPECT_EQ(rows[0][1], "100.00");
    EXPECT_EQ(rows[0][2], "X");
    EXPECT_EQ(rows[0][3], "Inflation");
    EXPECT_EQ(rows[0][4], "1,200.00");
    EXPECT_EQ(text_of(BUDGET_YEARLY_TOTAL), "$1,200.00");
    EXPECT_EQ(+g_budgets[1].total_expenses, 1200.0f);

    press(BUDGET_PRINT);
    EXPECT_EQ(data_file_text(folder, "rpage1"),
              "Name\tAmount \tMonthly\tTrack\tApplied Rate \tYearly Amount\n------------------------\n"
              "Rent\t       100.00 \tX\t \tInflation \t      1200.00 \n"
              "Total Expenses\t      1200.00\nDooone");
    // The page goes to the print dialog under the budget's name.
    ASSERT_FALSE(recorded_print_dialogs().empty());
    EXPECT_EQ(recorded_print_dialogs().back().max_page, 1);
    EXPECT_EQ(g_print_code, 13);
    EXPECT_STREQ(g_print_subject, g_budgets[1].name);
    clear_print_dialogs();
}

TEST_F(Budgets, RateCellsOfListAndPage) {
    init_budget_dialog(DIALOG);
    enter("Car", "50", false, "3", true);
    enter("Food", "20", false, "-2.5", false);
    const auto& rows = list_rows(DIALOG, ITEM_LIST_VIEW);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][3], "Inf.+  3.000%");
    EXPECT_EQ(rows[1][3], " -2.500%");
    std::string page = budget_print_page_text(g_budgets[1]);
    EXPECT_NE(page.find("Car\t        50.00 \t \t \tInf.+   3.000% \t        50.00 \n"), std::string::npos) << page;
    EXPECT_NE(page.find("Food\t        20.00 \t \t \t  -2.500% \t        20.00 \n"), std::string::npos) << page;
}

TEST_F(Budgets, EnteringAnExistingNameReplacesItEvenWhenTheBudgetIsFull) {
    init_budget_dialog(DIALOG);
    for (int i = 0; i < LIST_ITEM_COUNT_MAX; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Item %02d", i);
        enter(name, "1", false);
    }
    ASSERT_EQ(g_budgets[1].item_count, 30);
    clear_recorded_boxes();
    enter(" \"Item 07\". ", "99", false);   // quotes, blanks and trailing punctuation do not count
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_EQ(g_budgets[1].item_count, 30);
    EXPECT_EQ(+g_budgets[1].item_amount[7], 99.0f);
    enter("Item 30", "1", false);
    EXPECT_EQ(last_caption(), "Budget Warning");
    EXPECT_EQ(g_budgets[1].item_count, 30);
}

TEST_F(Budgets, BadEntriesChangeNothingAndEmptyReadsZero) {
    init_budget_dialog(DIALOG);
    struct Case {
        const char* amount;
        const char* rate;
        const char* caption;
    } cases[] = {{"abc", "", "AMOUNT ERROR"}, {"nan", "", "AMOUNT ERROR"}, {"inf", "", "AMOUNT ERROR"},
                 {"100000100", "", "AMOUNT ERROR"}, {"-1", "", "AMOUNT ERROR"}, {"5", "101", "APPLY RATE ERROR"},
                 {"5", "nan", "APPLY RATE ERROR"}};
    for (const Case& c : cases) {
        clear_recorded_boxes();
        enter("Gas", c.amount, false, c.rate);
        EXPECT_EQ(last_caption(), c.caption) << c.amount << " " << c.rate << text_of(BUDGET_ITEM_AMOUNT);
        EXPECT_EQ(g_budgets[1].item_count, 0) << c.amount;
    }
    enter("Gas", "", false, "");
    ASSERT_EQ(g_budgets[1].item_count, 1);
    EXPECT_EQ(+g_budgets[1].item_amount[0], 0.0f);
}

TEST_F(Budgets, DeletingMovesLaterItemsWithAllTheirFields) {
    init_budget_dialog(DIALOG);
    enter("A", "1", false);
    enter("B", "2", true);
    enter("C", "3", false, "", true);
    set_control_text(DIALOG, BUDGET_ITEM_NAME, "B");
    press(BUDGET_DELETE);
    ASSERT_EQ(g_budgets[1].item_count, 2);
    EXPECT_STREQ(g_budgets[1].item_name[1], "C");
    EXPECT_EQ(g_budgets[1].item_apply_inflation[1], 1);
    EXPECT_EQ(+g_budgets[1].item_amount[1], 3.0f);
    EXPECT_EQ(g_budgets[1].item_name[2][0], '\0');
}

TEST_F(Budgets, CopyAllAndPasteAllRoundTripByteForByte) {
    init_budget_dialog(DIALOG);
    copy_name("Car Co.");
    enter("Rent", "123.45", true, "2.5", true);
    enter("Food", "10", false, "-1");
    press(BUDGET_COPY_ALL);
    std::string first = data_file_text(folder, "budout.tmp");
    EXPECT_EQ(first.substr(0, 41), "2\nCar Co.                       \n 60\n 62\n");
    press(BUDGET_CLEAR_ALL);
    EXPECT_EQ(g_budgets[1].item_count, 0);
    press(BUDGET_PASTE_ALL);
    EXPECT_STREQ(g_budgets[1].name, "Car Co.");
    press(BUDGET_COPY_ALL);
    EXPECT_EQ(data_file_text(folder, "budout.tmp"), first);
}

TEST_F(Budgets, PasteAllTakesAWholeValidFileOrNothing) {
    init_budget_dialog(DIALOG);
    enter("Rent", "100", true);
    const char* const HEADER = "Other\n 61\n 70\n  1\n  0\n  1\n";
    struct Case {
        std::string text;
    } cases[] = {
        {"31\n" + std::string(HEADER) + "Dooone"},                                     // count out of range
        {"2\n" + std::string(HEADER) + "A\t1.0\t0\t0\t0.0\t0\nDooone"},               // one item short
        {"1\n" + std::string(HEADER) + "A\tnan\t0\t0\t0.0\t0\nDooone"},               // not finite
        {"1\n" + std::string(HEADER) + "A\t1.0\t0\t0\t0.0\nDooone"},                  // five cells
        {"1\n" + std::string(HEADER) + "A\t1.0\t0.5\t0\t0.0\t0\nDooone"},             // a flag not whole
        {"1\nOther\n 61.5\n 70\n  1\n  0\n  1\nA\t1\t0\t0\t0\t0\nDooone"},            // an age not whole
        {"x\n"},
        {""},
    };
    for (const Case& c : cases) {
        write_data_file(folder, "budout.tmp", c.text);
        clear_recorded_boxes();
        press(BUDGET_PASTE_ALL);
        EXPECT_EQ(last_caption(), "Budget File Error") << c.text;
        EXPECT_STREQ(g_budgets[1].name, "Household");
        EXPECT_EQ(g_budgets[1].item_count, 1);
        EXPECT_EQ(g_budgets[1].start_age, 60);
        EXPECT_STREQ(g_budgets[1].item_name[0], "Rent");
    }
    // Empty cells read 0 and lines may be of any length.
    write_data_file(folder, "budout.tmp",
                    "1\r\nOther" + std::string(5000, ' ') + "\r\n 61\n 70\n  1\n  0\n  1\nA\t\t1\t\t4.5\t1\nDooone");
    clear_recorded_boxes();
    press(BUDGET_PASTE_ALL);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_STREQ(g_budgets[1].name, "Other");
    EXPECT_EQ(g_budgets[1].item_count, 1);
    EXPECT_EQ(+g_budgets[1].item_amount[0], 0.0f);
    EXPECT_EQ(+g_budgets[1].item_rate[0], 4.5f);
    EXPECT_EQ(g_budgets[1].item_monthly[0], 1);
}

TEST_F(Budgets, OkActiveWithoutAccountAppendsACleanEventAndInactiveRemovesIt) {
    int slot = g_event_count;
    g_events[slot].one_time = 1;   // a cancelled editor's leftovers in the free slot
    g_events[slot].rate_or_age = 7.0f;
    init_budget_dialog(DIALOG);
    enter("Rent", "100", true);
    platform_set_combo_selection(DIALOG, BUDGET_ACCOUNT, 0);
    platform_set_button_checked(DIALOG, BUDGET_ACTIVE, 1);
    EXPECT_EQ(press(DIALOG_OK), DIALOG_OK) << (recorded_boxes().empty() ? "" : recorded_boxes().back().text);
    ASSERT_EQ(g_event_count, slot + 1);
    const EventRecord& e = g_events[slot];
    EXPECT_STREQ(e.name, "Household");
    EXPECT_EQ(e.kind, EVENT_WITHDRAWAL);
    EXPECT_EQ(e.special, SPECIAL_BUDGET_WITHDRAWAL);
    EXPECT_EQ(e.budget_index, 2);
    EXPECT_EQ(e.account, -1);
    EXPECT_EQ(+e.start_age, 60.0f);
    EXPECT_EQ(+e.end_age, 62.0f);
    EXPECT_EQ(+e.amount, 1200.0f);
    EXPECT_EQ(e.one_time, 0);
    EXPECT_EQ(+e.rate_or_age, 0.0f);
    EXPECT_EQ(g_budget_dialog_open, 0);

    init_budget_dialog(DIALOG);
    platform_set_button_checked(DIALOG, BUDGET_ACTIVE, 0);
    EXPECT_EQ(press(DIALOG_OK), DIALOG_OK);
    EXPECT_EQ(g_event_count, slot);
}

// The Associated Account combo lists "None" and the accounts in name order, as every account combo does, and
// the account chosen by its entry is the one OK stores.
TEST_F(Budgets, AccountComboListsTheAccountsByNameAndOkStoresTheChosenOne) {
    add_test_account("Savings", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.0f);
    const int brokerage = add_test_account("brokerage", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.0f);
    add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.0f);
    const int16_t brokerage_id = g_accounts[brokerage].account_id;
    g_budgets[1].account_id = brokerage_id;
    init_budget_dialog(DIALOG);
    EXPECT_EQ(combo_items(DIALOG, BUDGET_ACCOUNT), (std::vector<std::string>{"None", "brokerage", "Cash", "Savings"}));
    EXPECT_EQ(platform_get_combo_selection(DIALOG, BUDGET_ACCOUNT), 1) << "the budget's own account is chosen";
    platform_set_combo_selection(DIALOG, BUDGET_ACCOUNT, 2);
    ASSERT_EQ(press(DIALOG_OK), DIALOG_OK) << last_caption();
    const int cash = find_account_by_id(g_budgets[1].account_id);
    ASSERT_GE(cash, 0);
    EXPECT_STREQ(g_accounts[cash].name, "Cash");
}

TEST_F(Budgets, OkRefusalsKeepTheDialogOpenWithNothingStored) {
    init_budget_dialog(DIALOG);
    set_control_text(DIALOG, BUDGET_NAME, "Renamed");
    set_control_text(DIALOG, BUDGET_START_AGE, "70");
    set_control_text(DIALOG, BUDGET_END_AGE, "65");
    EXPECT_EQ(press(DIALOG_OK), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_caption(), "Age Error");
    EXPECT_STREQ(g_budgets[1].name, "Household");

    set_control_text(DIALOG, BUDGET_START_AGE, "60");
    set_control_text(DIALOG, BUDGET_END_AGE, "121");
    EXPECT_EQ(press(DIALOG_OK), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_caption(), "AGE ERROR");

    set_control_text(DIALOG, BUDGET_END_AGE, "65");
    platform_set_button_checked(DIALOG, BUDGET_ACTIVE, 1);
    int count = g_event_count;
    g_event_count = EVENT_COUNT_MAX;
    EXPECT_EQ(press(DIALOG_OK), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_caption(), "EVENT LIMIT");
    EXPECT_STREQ(g_budgets[1].name, "Household");
    EXPECT_EQ(g_budgets[1].active, 0);
    g_event_count = count;
}

TEST_F(Budgets, CancelPutsBackTheBudgetAsItWasAtOpening) {
    enter("Rent", "100", true);   // before the dialog: items the budget already had
    init_budget_dialog(DIALOG);
    enter("Food", "5", false);
    set_control_text(DIALOG, BUDGET_ITEM_NAME, "Rent");
    press(BUDGET_DELETE);
    press(TODAYS_MONEY_BOX);
    EXPECT_EQ(press(DIALOG_CANCEL), DIALOG_CANCEL);
    ASSERT_EQ(g_budgets[1].item_count, 1);
    EXPECT_STREQ(g_budgets[1].item_name[0], "Rent");
    EXPECT_EQ(g_budget_dialog_open, 0);
}

}  // namespace
