// Counting the scenario groups that hold events switched on.
#include "planner/model/used_scenario_groups.h"

#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"

#include <gtest/gtest.h>

namespace {

class UsedScenarioGroups : public ::testing::Test {
protected:
    void SetUp() override { reset_scenario(); }
    void TearDown() override { reset_scenario(); }
    static void add_event(int slot, int group, float start_age) {
        g_events[slot].kind = 2;
        g_events[slot].start_age = start_age;
        g_event_extensions[slot].in_group[group] = 1;
    }
};

TEST_F(UsedScenarioGroups, CountsTheBaseLineAndEveryGroupWithAnEventSwitchedOnShownOrNot) {
    EXPECT_EQ(count_used_scenario_groups(), 1);
    add_event(0, 2, 65.0f);
    add_event(1, 4, 1065.0f);   // switched off
    add_event(2, 5, 3065.0f);   // switched off and hidden by the group view
    add_event(3, 3, 2070.0f);   // hidden by the group view, still in its group; beyond the event count at first
    g_event_count = 3;
    EXPECT_EQ(count_used_scenario_groups(), 2);
    EXPECT_EQ(scenario_group_has_events(2), 1);
    EXPECT_EQ(scenario_group_has_events(4), 0);
    EXPECT_EQ(scenario_group_has_events(5), 0);
    EXPECT_EQ(scenario_group_has_events(3), 0);
    g_event_count = 4;
    EXPECT_EQ(count_used_scenario_groups(), 3);
    EXPECT_EQ(scenario_group_has_events(0), 0);
    EXPECT_EQ(scenario_group_has_events(6), 0);
}

TEST_F(UsedScenarioGroups, ACountAboveTheTableReadsOnlyTheTable) {
    g_event_count = 100000;
    EXPECT_EQ(count_used_scenario_groups(), 1);
}

}  // namespace
