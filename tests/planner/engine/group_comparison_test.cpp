// Scenario-group comparisons: the values stored per group, the list file cfiles.tmp with its graph files, the
// all-groups table spage1, safe graph-file names, and command 972.
#include "planner/engine/group_comparison.h"

#include "planner/model/account_totals.h"

#include "planner/editors/scenario_group_filter.h"
#include "planner/model/run_state.h"
#include "planner/model/used_scenario_groups.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_tables.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "platform/headless/window_messages_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

char g_window_tag;

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Tax Free Savings "TFS", 10,000 at 0 %, start 60, end 63, no tax and no inflation:
//   base line  a deposit of 1,000 a year at 60 to 62
//   group 2    + a deposit of 500 a year at 60 to 62
//   group 4    + a one-time deposit of 2,000 at 61
//   group 1    only a switched-off event; group 3 only an event of the base line's group filter
// Net worth at the start of each year (deposits credited in their year):
//            60       61       62
//   base   10,000   11,000   12,000
//   g2     10,000   11,500   13,000
//   g4     10,000   11,000   14,000
// Deposits of each year: base 1,000 / 1,000 / 1,000; g2 1,500 each year; g4 1,000 / 3,000 / 1,000.
class GroupComparison : public ::testing::Test {
protected:
    void SetUp() override {
        folder = start_run_test();
        g_main_window = &g_window_tag;
        g_scenario_settings.end_age = 63.0f;
        tfs = add_test_account("TFS", ACCOUNT_TAX_FREE_SAVINGS, 10000.0f, 0.0f);
        deposit(60.0f, 62.0f, 1000.0f, 0);
        deposit(60.0f, 62.0f, 500.0f, 2);
        int once = deposit(61.0f, 61.0f, 2000.0f, 4);
        g_events[once].one_time = 1;
        deposit(1060.0f, 1062.0f, 700.0f, 1);   // switched off: group 1 is not used
        const char* names[] = {"Base Line", "Lean", "Frugal", "Spare", "Windfall", "Unused"};
        for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) copy_text(g_scenario_options.group_names[g], names[g]);
        g_scenario_options.current_group = 0;
        sum_accounts_by_type();   // the initial values follow the accounts, as the Accounts pane keeps them
        clear_recorded_boxes();
        clear_recorded_launches();
        clear_recorded_window_messages();
    }
    void TearDown() override {
        g_main_window = nullptr;
        g_comparison_group = -1;
    }
    int deposit(float from, float to, float amount, int group) {
        int slot = add_test_event(EVENT_DEPOSIT, from, to, amount, "Savings");
        g_events[slot].account = static_cast<int16_t>(g_accounts[tfs].account_id);
        g_events[slot].from_account = 0;   // not taxed
        for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) g_event_extensions[slot].in_group[g] = g == group ? 1 : 0;
        return slot;
    }
    std::string folder;
    int tfs = 0;
};

}  // namespace

TEST_F(GroupComparison, EachUsedGroupFillsItsOwnSlot) {
    g_scenario_options.current_group = 4;
    ASSERT_EQ(write_group_summary_table(0), 1);
    EXPECT_EQ(g_comparison_group_count, 3) << "base line, group 2, group 4";
    EXPECT_EQ(g_comparison_group, -1);
    EXPECT_EQ(g_scenario_options.current_group, 4);
    EXPECT_NEAR(g_account_year_balances[2][tfs], 14000.0f, 0.005f) << "the last run is of the group selected before";

    struct Cell {
        int age, slot, measure;
        float value;
    };
    const Cell cells[] = {
        {60, 0, 0, 10000.0f}, {61, 0, 0, 11000.0f}, {62, 0, 0, 12000.0f},   // net worth
        {61, 1, 0, 11500.0f}, {62, 1, 0, 13000.0f}, {61, 2, 0, 11000.0f}, {62, 2, 0, 14000.0f},
        {62, 2, 1, 14000.0f},                                               // no inflation: today's dollars alike
        {62, 1, 3, 13000.0f},                                               // tax-free accounts
        {62, 1, 2, 0.0f},     {62, 1, 4, 0.0f},                             // no investment, no retirement
        {60, 0, 8, 1000.0f},  {60, 1, 8, 1500.0f},  {61, 2, 8, 3000.0f}, {62, 2, 8, 1000.0f},   // deposits
        {61, 2, 12, 0.0f},    {61, 2, 13, 0.0f},                            // no withdrawals, no taxes
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " slot " << c.slot << " measure " << c.measure);
        EXPECT_NEAR(g_group_comparison[c.age][c.slot][c.measure], c.value, 0.005f);
    }
}

TEST_F(GroupComparison, TableLaysOutMeasuresBySlotWithSentinels) {
    ASSERT_EQ(write_group_summary_table(0), 1);
    std::string text = data_file_text(folder, "spage1");
    std::vector<std::string> lines = split(text, '\n');
    ASSERT_EQ(lines.size(), 9u) << text;   // header, three empty lines, rows 60 to 62, "Dooone", the end
    std::vector<std::string> titles = split(lines[0], '\t');
    ASSERT_EQ(titles.size(), 52u);
    EXPECT_EQ(titles[0], "Age");
    EXPECT_EQ(titles[1], "Base Line - Net Worth");
    EXPECT_EQ(titles[2], "Frugal - Net Worth");
    EXPECT_EQ(titles[3], "Windfall - Net Worth");
    EXPECT_EQ(titles[4], "Base Line - Today's Dollars");
    EXPECT_EQ(titles[1 + 8 * 3 + 2], "Windfall - Deposits");
    EXPECT_EQ(titles[51], "Windfall - Other / Loans / Mortgages");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    std::vector<std::string> row = split(lines[6], '\t');
    ASSERT_EQ(row.size(), 52u);
    EXPECT_EQ(row[0], "62");
    EXPECT_EQ(row[1], "12000.00");
    EXPECT_EQ(row[2], "13000.00");
    EXPECT_EQ(row[3], "14000.00");
    EXPECT_EQ(split(lines[5], '\t')[1 + 8 * 3 + 2], "3000.00");
    EXPECT_EQ(lines[4].substr(0, 3), "60\t");
    EXPECT_EQ(lines[7], "Dooone");
    EXPECT_EQ(lines[8], "");
}

TEST_F(GroupComparison, TableRowsFollowTheWholeAgesAndYearMode) {
    struct Case {
        float start, end;
        int show_years;
        std::vector<int> first_cells;   // ages, or in year mode the years of birth year 1960 + age
    };
    const Case cases[] = {
        {60.5f, 63.0f, 0, {60, 61, 62}},   // the end age has no row
        {60.0f, 63.0f, 1, {60, 61, 62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show_years);
        g_scenario_settings.start_age = c.start;
        g_scenario_settings.end_age = c.end;
        g_show_years = static_cast<int16_t>(c.show_years);
        g_scenario_options.birth_year = 1960;
        g_birth_year = 1960;
        ASSERT_EQ(write_group_summary_table(0), 1);
        std::vector<std::string> lines = split(data_file_text(folder, "spage1"), '\n');
        ASSERT_EQ(lines.size(), 4 + c.first_cells.size() + 2);
        EXPECT_EQ(lines[0].substr(0, 4), c.show_years ? "Year" : "Age\t");
        for (std::size_t i = 0; i < c.first_cells.size(); ++i) {
            int cell = c.show_years ? 1960 + c.first_cells[i] + g_birthday_ahead : c.first_cells[i];
            EXPECT_EQ(split(lines[4 + i], '\t')[0], std::to_string(cell));
        }
        EXPECT_EQ(lines[4 + c.first_cells.size()], "Dooone");
    }
    g_show_years = 0;
}

TEST_F(GroupComparison, TodaysMoneyStoresEveryMeasureInStartAgeMoney) {
    // 10 % inflation: the 11,000 and 1,000 of age 61 are 10,000 and 909.09 in money of age 60.
    g_scenario_settings.inflation_rate = 10.0f;
    g_todays_dollars = 1;
    g_scenario_settings.todays_dollars = 1;
    ASSERT_EQ(write_group_summary_table(0), 1);
    for (int age = 60; age <= 62; ++age) {
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_FLOAT_EQ(g_group_comparison[age][slot][0], g_group_comparison[age][slot][1]) << age << slot;
    }
    EXPECT_NEAR(g_group_comparison[61][0][0], 10000.0f, 0.01f);
    EXPECT_NEAR(g_group_comparison[61][0][8], 909.09f, 0.01f);
    g_todays_dollars = 0;
}

TEST_F(GroupComparison, OnlyTheBaseLineGivesOneSlotAndNoList) {
    for (int slot = 1; slot < 3; ++slot) g_events[slot].start_age += 1000.0f;   // switch groups 2 and 4 off
    EXPECT_EQ(write_group_compare_files(0), 0);
    EXPECT_EQ(data_file_text(folder, "cfiles.tmp"), "") << "the list file is left empty";
    EXPECT_FALSE(std::filesystem::exists(folder + "Base Line.kqp"));
    ASSERT_EQ(write_group_summary_table(0), 1);
    EXPECT_EQ(g_comparison_group_count, 1);
    std::vector<std::string> lines = split(data_file_text(folder, "spage1"), '\n');
    EXPECT_EQ(split(lines[0], '\t').size(), 18u);
    EXPECT_EQ(split(lines[4], '\t').size(), 18u);
}

TEST_F(GroupComparison, ListNamesEachGroupsGraphFile) {
    g_scenario_options.current_group = 2;
    ASSERT_EQ(write_group_compare_files(0), 1);
    EXPECT_EQ(g_scenario_options.current_group, 2);
    EXPECT_NEAR(g_account_year_balances[2][tfs], 13000.0f, 0.005f) << "the last run is of the group selected before";
    std::string expected = "3\n" + folder + "Base Line.kqp\nBase Line\n" + folder + "Frugal.kqp\nFrugal\n" + folder +
                           "Windfall.kqp\nWindfall\n";
    EXPECT_EQ(data_file_text(folder, "cfiles.tmp"), expected);
    for (const char* name : {"Base Line.kqp", "Frugal.kqp", "Windfall.kqp"}) {
        SCOPED_TRACE(name);
        std::string graph = data_file_text(folder, name);
        EXPECT_EQ(last_line_of(graph), "Done");
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "Lean.kqp")) << "a group with only switched-off events";
    EXPECT_NE(data_file_text(folder, "Frugal.kqp"), data_file_text(folder, "Windfall.kqp"));
}

TEST_F(GroupComparison, GroupNameCannotLeaveTheDataFolder) {
    std::string inner = folder + "data" + PATH_SEP;
    std::filesystem::create_directory(inner);
    copy_text(g_data_folder, inner.c_str());
    copy_text(g_scenario_options.group_names[2], "..\\..\\evil");
    ASSERT_EQ(write_group_compare_files(0), 1);
    std::vector<std::string> lines = split(data_file_text(inner, "cfiles.tmp"), '\n');
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], inner + "______evil.kqp");
    EXPECT_EQ(lines[4], "..\\..\\evil") << "the plotter still shows the name as typed";
    EXPECT_TRUE(std::filesystem::exists(inner + "______evil.kqp"));
    for (const std::string& name : {std::string("evil.kqp"), std::string("..\\..\\evil.kqp")})
        EXPECT_FALSE(std::filesystem::exists(folder + name));
}

TEST_F(GroupComparison, FilesThatCannotBeCreated) {
    std::filesystem::create_directory(folder + "cfiles.tmp");   // a folder in the way of each file
    std::filesystem::create_directory(folder + "spage1");
    g_scenario_options.current_group = 4;
    EXPECT_EQ(write_group_compare_files(0), 0);
    EXPECT_TRUE(recorded_boxes().empty()) << "nothing is shown";
    EXPECT_EQ(g_scenario_options.current_group, 4);

    EXPECT_EQ(write_group_summary_table(0), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot Open spage1");
    EXPECT_EQ(recorded_boxes()[0].caption, "Open File Error");
    EXPECT_EQ(g_comparison_group, -1);
    EXPECT_EQ(g_scenario_options.current_group, 4);
    EXPECT_NEAR(g_account_year_balances[2][tfs], 14000.0f, 0.005f);
}

TEST_F(GroupComparison, StoreStaysInsideTheTable) {
    // An end age of 120 stores the end-age row's flows at 120, outside the table; a slot past the last too.
    struct Case {
        float age;
        int slot;
    };
    const Case cases[] = {{120.0f, 0}, {-1.0f, 0}, {70.0f, COMPARISON_SLOT_COUNT}, {70.0f, -1}};
    std::vector<float> before(&g_group_comparison[0][0][0],
                              &g_group_comparison[0][0][0] + sizeof g_group_comparison / sizeof(float));
    g_year_deposits = 5.0f;
    g_investment_total = 7.0f;
    for (const Case& c : cases) {
        g_current_age = c.age;
        g_comparison_group = c.slot;
        store_year_comparison(2, 1.0f, 0.0f);
        store_group_comparison(2, 1.0f, 0.0f);
    }
    g_current_age = 70.0f;
    g_comparison_group = 1;
    store_group_comparison(3, 1.0f, 0.0f);   // a mode that stores nothing
    std::vector<float> after(&g_group_comparison[0][0][0],
                             &g_group_comparison[0][0][0] + sizeof g_group_comparison / sizeof(float));
    EXPECT_EQ(before, after);
    store_group_comparison(2, 1.0f, 4.0f);
    EXPECT_FLOAT_EQ(g_group_comparison[70][1][8], 5.0f);
    EXPECT_FLOAT_EQ(g_group_comparison[70][1][16], 4.0f);
    EXPECT_FLOAT_EQ(g_group_comparison[70][1][17], 0.0f) << "measure 17 is never written";
}

TEST_F(GroupComparison, CommandStartsThePlotterWithTheGroupList) {
    copy_text(g_program_folder, folder.c_str());
    clear_dialog_open_flags();
    ASSERT_EQ(raise_open_dialogs(), 0) << "no dialog left open";
    dispatch_main_command(972);
    ASSERT_EQ(recorded_launches().size(), 1u);
    const std::string& line = recorded_launches()[0].command_line;
    EXPECT_EQ(line.find("\"" + folder + "kqcomp.exe\" "), 0u) << line;
    EXPECT_NE(line.find(" COMPARESCENARIOS QARVERS"), std::string::npos) << line;
    EXPECT_FALSE(data_file_text(folder, "cfiles.tmp").empty());
    bool tab_selected = false;
    for (const RecordedWindowMessage& m : recorded_window_messages())
        tab_selected |= m.kind == WindowMessageKind::Notification && m.id == 2 && m.code == 1042;
    EXPECT_TRUE(tab_selected) << "the command first shows tab 2";

    // With no group in use it compares the current scenario as command 178 does.
    for (int slot = 1; slot < 3; ++slot) g_events[slot].start_age += 1000.0f;   // switch groups 2 and 4 off
    clear_recorded_launches();
    dispatch_main_command(972);
    ASSERT_EQ(recorded_launches().size(), 1u);
    EXPECT_EQ(recorded_launches()[0].command_line.find("QARVERS"), std::string::npos);
}

// "Show included group only." on while the base line is shown: the events of groups 2 and 4 carry +2000.
class GroupView : public GroupComparison {
protected:
    void SetUp() override {
        GroupComparison::SetUp();
        g_scenario_options.show_included_group_only = 1;
        set_scenario_group_offsets();
        for (int slot = 0; slot < g_event_count; ++slot) filtered[slot] = g_events[slot].start_age;
    }
    void TearDown() override {
        g_scenario_options.show_included_group_only = 0;
        g_event_list_open = 0;
        GroupComparison::TearDown();
    }
    void expect_filtered_ages() {
        for (int slot = 0; slot < g_event_count; ++slot)
            EXPECT_FLOAT_EQ(g_events[slot].start_age, filtered[slot]) << "slot " << slot;
    }
    float filtered[EVENT_SLOT_COUNT] = {};
};

TEST_F(GroupView, ComparisonsRunHiddenGroupsWithTheirEventsAndHideThemAgain) {
    ASSERT_FLOAT_EQ(filtered[1], 2060.0f) << "group 2's deposit is hidden";
    EXPECT_EQ(count_used_scenario_groups(), 3) << "hidden by the view, still used";

    ASSERT_EQ(write_group_compare_files(0), 1);
    std::string expected = "3\n" + folder + "Base Line.kqp\nBase Line\n" + folder + "Frugal.kqp\nFrugal\n" + folder +
                           "Windfall.kqp\nWindfall\n";
    EXPECT_EQ(data_file_text(folder, "cfiles.tmp"), expected);
    EXPECT_NE(data_file_text(folder, "Frugal.kqp"), data_file_text(folder, "Base Line.kqp"))
        << "group 2 ran with its own deposit";
    expect_filtered_ages();

    ASSERT_EQ(write_group_summary_table(0), 1);
    EXPECT_EQ(g_comparison_group_count, 3);
    EXPECT_NEAR(g_group_comparison[62][0][0], 12000.0f, 0.005f);
    EXPECT_NEAR(g_group_comparison[62][1][0], 13000.0f, 0.005f);
    EXPECT_NEAR(g_group_comparison[62][2][0], 14000.0f, 0.005f);
    expect_filtered_ages();
    EXPECT_NEAR(g_account_year_balances[2][tfs], 12000.0f, 0.005f) << "the last run is the base line's, as shown";
}

TEST_F(GroupView, ChangingGroupWithThePaneClosedRunsTheNewGroupsEvents) {
    g_event_list_open = 0;
    select_scenario_group(2);
    EXPECT_FLOAT_EQ(g_events[1].start_age, 60.0f) << "group 2's deposit shown";
    EXPECT_FLOAT_EQ(g_events[2].start_age, 2061.0f) << "group 4's one-time deposit hidden";
    EXPECT_NEAR(g_account_year_balances[2][tfs], 13000.0f, 0.005f) << "10,000 + 1,500 at 60 and at 61";
    select_scenario_group(0);
    expect_filtered_ages();
}
