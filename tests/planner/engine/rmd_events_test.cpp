// The automatic RMD events, their removal with the marker events, and the RMD table defaults.
#include "planner/engine/rmd_events.h"

#include "planner/engine/rmd_tables.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

void use_table(int row, int table) { g_account_rmd_table[g_accounts[row].slot] = static_cast<int16_t>(table * 10); }

std::vector<std::string> event_names() {
    std::vector<std::string> names;
    for (int i = 0; i < g_event_count; ++i) names.push_back(g_events[i].name);
    return names;
}

int add_rmd_event(int table) {
    int slot = add_test_event(EVENT_RMD, 70, 120, 0, "RMD");
    g_events[slot].from_account = static_cast<int16_t>(table);
    return slot;
}

}  // namespace

TEST(RmdTables, DefaultsKeepTheDivisors) {
    start_run_test();
    g_rmd_tables[2].values[0] = 27.4f;
    g_rmd_tables[2].start_age = 75;
    set_default_rmd_tables();
    for (int t = 0; t < RMD_TABLE_COUNT; ++t) {
        EXPECT_EQ(+g_rmd_tables[t].start_age, 70);
        EXPECT_EQ(std::string(g_rmd_tables[t].description), "IRA " + std::to_string(t + 1));
    }
    EXPECT_EQ(g_rmd_tables[2].values[0], 27.4f);
    EXPECT_STREQ(RMD_DEFAULT_VALUE_TEXTS[0], "27.4");
    EXPECT_STREQ(RMD_DEFAULT_VALUE_TEXTS[29], "6.7");
}

TEST(RmdEvents, OneEventPerTableInUse) {
    start_run_test();
    set_default_rmd_tables();
    int a = add_test_account("IRA A", ACCOUNT_RETIREMENT_SAVINGS, 1000, 0);
    int b = add_test_account("IRA B", ACCOUNT_RETIREMENT_SAVINGS, 1000, 0);
    add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 1000, 0);
    use_table(a, 3);
    use_table(b, 1);
    copy_text(g_rmd_tables[2].description, "Roll-over");
    g_rmd_tables[2].start_age = 72;
    add_test_event(EVENT_DEPOSIT, 60, 70, 100, "Pay");

    EXPECT_EQ(add_auto_rmd_events(), 2);
    ASSERT_EQ(g_event_count, 3);
    const EventRecord& first = g_events[1];
    EXPECT_EQ(first.kind, EVENT_RMD);
    EXPECT_STREQ(first.name, "IRA 1-RMD using Table 1.");
    EXPECT_EQ(first.from_account, 1);
    EXPECT_EQ(+first.start_age, 70.0f);
    EXPECT_EQ(+first.end_age, 120.0f);
    EXPECT_STREQ(g_event_extensions[1].sort_id, "rmd");
    EXPECT_STREQ(g_events[2].name, "Roll-over-RMD using Table 3.");
    EXPECT_EQ(+g_events[2].start_age, 72.0f);

    EXPECT_EQ(add_auto_rmd_events(), 0) << "a table that has its event gets no second one";
    EXPECT_EQ(g_event_count, 3);

    // The table that loses its last account loses its event at the next rebuild.
    use_table(a, 0);
    remove_auto_rmd_events();
    add_auto_rmd_events();
    EXPECT_EQ(event_names(), (std::vector<std::string>{"Pay", "IRA 1-RMD using Table 1."}));
}

TEST(RmdEvents, NoRoomLeavesTheEventsAsTheyWere) {
    start_run_test();
    int a = add_test_account("IRA", ACCOUNT_RETIREMENT_SAVINGS, 1000, 0);
    int b = add_test_account("IRA 2", ACCOUNT_RETIREMENT_SAVINGS, 1000, 0);
    use_table(a, 1);
    use_table(b, 2);
    for (int i = 0; i < EVENT_COUNT_MAX - 1; ++i) add_test_event(EVENT_DEPOSIT, 60, 70, 100, "Pay");
    clear_recorded_boxes();

    EXPECT_EQ(add_auto_rmd_events(), 0);
    EXPECT_EQ(g_event_count, EVENT_COUNT_MAX - 1) << "room for one of two: none is added";
    EXPECT_EQ(g_events[EVENT_COUNT_MAX - 1].kind, EVENT_FREE);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_NE(recorded_boxes()[0].text.find("at most 150 events"), std::string::npos) << recorded_boxes()[0].text;

    use_table(b, 0);
    EXPECT_EQ(add_auto_rmd_events(), 1) << "one event fits";
    EXPECT_EQ(g_event_count, EVENT_COUNT_MAX);
}

TEST(RmdEvents, RemovalTakesEveryMatchHoweverManyInARow) {
    start_run_test();
    g_accounts_tail.aa_withdrawal_method = 0;
    add_test_event(EVENT_DEPOSIT, 60, 70, 100, "Keep 1");
    for (int i = 0; i < 6; ++i) add_rmd_event(1 + i % 4);
    add_test_event(EVENT_INVALID, 60, 70, 0, "Kind 0");
    add_test_event(EVENT_ASSET_ALLOCATION, 65, 120, 1000, "Marker");
    add_test_event(EVENT_ASSET_ALLOCATION, 65, 120, 1000, "Marker");
    add_test_event(EVENT_WITHDRAWAL, 60, 70, 100, "Keep 2");
    int manual = add_test_event(EVENT_RMD, 70, 120, 0, "Keep 3");
    g_events[manual].from_account = 0;   // names no table: not an automatic event

    remove_auto_rmd_events();
    EXPECT_EQ(event_names(), (std::vector<std::string>{"Keep 1", "Keep 2", "Keep 3"}));
    for (int slot = g_event_count; slot < g_event_count + 10; ++slot) EXPECT_EQ(g_events[slot].kind, EVENT_FREE);

    // While the asset-allocation option is on its marker stays.
    add_test_event(EVENT_ASSET_ALLOCATION, 65, 120, 1000, "Marker");
    g_accounts_tail.aa_withdrawal_method = 1;
    remove_auto_rmd_events();
    EXPECT_EQ(g_event_count, 4);
}
