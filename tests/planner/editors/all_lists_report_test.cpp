// The report of every itemized list: each list sorted as asked, its items' yearly amounts by age of the
// scenario, the lists' totals and the grand totals, the same whatever the printer page holds.
#include "planner/editors/all_lists_report.h"
#include "planner/editors/itemized_items.h"
#include "planner/reports/print_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/printing_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

ItemizedItemEntry item(const char* name, float start, float end, float amount, int monthly, int income, float rate,
                       int inflation) {
    ItemizedItemEntry e = {};
    copy_text(e.name, name);
    e.start_age = start;
    e.end_age = end;
    e.amount = amount;
    e.monthly = monthly;
    e.income = income;
    e.rate = rate;
    e.apply_inflation = inflation;
    e.account = -1;
    return e;
}

int add_list(const char* name, int start, int end) {
    int slot = add_test_event(EVENT_ITEMIZED_LIST, static_cast<float>(start), static_cast<float>(end), 0.0f, name);
    g_itemized_lists[slot].start_age = static_cast<int16_t>(start);
    g_itemized_lists[slot].end_age = static_cast<int16_t>(end);
    return slot;
}

}  // namespace

// Ages 60-63, inflation 2%. Living: Rent 100 a month (1,200 a year) 60-62, Salary 500 a year growing 10% from 61
// (500, 550, 605). Car: T, a one-letter name, 50 a year with inflation (50, 51, 52.02, 53.0604).
TEST(AllItemizedListsReport, GathersEveryListByAgeWithTheirTotals) {
    const std::string folder = start_run_test();
    clear_print_dialogs();
    const int kept_lines = g_lines_per_page;
    g_scenario_settings.end_age = 63.0f;
    g_scenario_settings.inflation_rate = 2.0f;
    int living = add_list("Living", 60, 63);
    enter_itemized_item(living, item("Rent", 60, 62, 100, 1, 0, 0, 0));
    enter_itemized_item(living, item("Salary", 61, 63, 500, 0, 1, 10, 0));
    add_test_event(EVENT_WITHDRAWAL, 60, 63, 10, "Not a list");
    int car = add_list("Car", 60, 63);
    enter_itemized_item(car, item("T", 60, 63, 50, 0, 0, 0, 1));
    const std::string expected =
        "\t60\t61\t62\t63\n\n\n"
        "Living\n"
        "   Salary\t0.00\t500.00\t550.00\t605.00\n"
        "   Rent\t1200.00\t1200.00\t1200.00\t0.00\n"
        "       Living -  Total Income\t0.00\t500.00\t550.00\t605.00\n"
        "       Living -  Total Expenses\t1200.00\t1200.00\t1200.00\t0.00\n"
        "Car\n"
        "   T\t50.00\t51.00\t52.02\t53.06\n"
        "       Car -  Total Income\t0.00\t0.00\t0.00\t0.00\n"
        "       Car -  Total Expenses\t50.00\t51.00\t52.02\t53.06\n"
        "                  Grand Total Income\t0.00\t500.00\t550.00\t605.00\n"
        "                Grand Total Expenses\t1250.00\t1251.00\t1252.02\t53.06\n"
        "Dooone\n";
    // A page of 60 lines holds each list whole; a page of 2 lines splits every list over a page per age.
    for (int lines : {60, 2}) {
        g_lines_per_page = lines;
        ASSERT_EQ(write_all_itemized_lists_report(3, 1), 1) << lines;  // by amount, the largest first
        EXPECT_EQ(data_file_text(folder, "allbud.tmp"), expected) << lines;
        EXPECT_FALSE(std::filesystem::exists(folder + "rpage1")) << "the pages are read and removed";
    }
    EXPECT_EQ(g_event_extensions[living].list_sort_direction[3], 1);
    EXPECT_TRUE(recorded_print_dialogs().empty()) << "the report prints nothing";
    // By name, ascending: Rent before Salary.
    ASSERT_EQ(write_all_itemized_lists_report(0, 0), 1);
    const std::string text = data_file_text(folder, "allbud.tmp");
    EXPECT_LT(text.find("   Rent"), text.find("   Salary"));
    // A column or direction outside the list's is refused.
    EXPECT_EQ(write_all_itemized_lists_report(12, 0), 0);
    EXPECT_EQ(write_all_itemized_lists_report(0, 2), 0);
    g_lines_per_page = kept_lines;
}
