// The rebuild of the automatic RMD events before the Accounts or Scenario tab shows.
#include "planner/host/rmd_event_refresh.h"

#include "planner/engine/rmd_tables.h"
#include "planner/model/scenario_tables.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

TEST(RmdEventRefresh, RebuildsOnlyWhenStaleAndClearsTheMark) {
    start_run_test();
    set_default_rmd_tables();
    int ira = add_test_account("IRA", ACCOUNT_RETIREMENT_SAVINGS, 1000, 0);
    add_test_event(EVENT_DEPOSIT, 60, 70, 100, "Pay");
    g_account_rmd_table[g_accounts[ira].slot] = 20;  // table 2

    g_rmd_events_stale = 0;
    EXPECT_EQ(refresh_stale_rmd_events(), 0);
    EXPECT_EQ(g_event_count, 1) << "nothing is rebuilt while the events are current";

    g_rmd_events_stale = 1;
    EXPECT_EQ(refresh_stale_rmd_events(), 1);
    EXPECT_EQ(g_rmd_events_stale, 0);
    ASSERT_EQ(g_event_count, 2);
    EXPECT_EQ(g_events[1].kind, EVENT_RMD);
    EXPECT_EQ(g_events[1].from_account, 2);

    // The table loses its account: its event goes at the next rebuild, and none is added twice.
    g_account_rmd_table[g_accounts[ira].slot] = 0;
    g_rmd_events_stale = 1;
    refresh_stale_rmd_events();
    EXPECT_EQ(g_event_count, 1);
    EXPECT_STREQ(g_events[0].name, "Pay");
}
