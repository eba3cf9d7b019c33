// Whole ages inside a run and the check of the scenario's ages before a run.
#include "planner/engine/run_ages.h"

#include "planner/model/scenario_tables.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RunAges, WholeAgesAndTableIndexes) {
    struct Case {
        float age;
        int whole;
        int index;
    } cases[] = {
        {45.6f, 45, 45}, {45.0f, 45, 45}, {120.0f, 120, 120}, {120.5f, 120, 120}, {121.0f, 121, -1},
        {-0.5f, 0, 0},   {-2.0f, -2, -1}, {1045.0f, 1045, -1}, {-3e38f, WHOLE_AGE_INVALID, -1},
        {NAN, WHOLE_AGE_INVALID, -1},     {INFINITY, WHOLE_AGE_INVALID, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whole_age(c.age), c.whole) << c.age;
        EXPECT_EQ(age_index(c.age), c.index) << c.age;
    }
}

TEST(RunAges, DamagedAgesAreRepairedOrTheRunRefused) {
    struct Case {
        float start, end;
        float event_start, event_end;   // one event when event_start is not 0
        int allowed;
        float start_after, end_after;
        const char* caption;            // the box shown, or "" for none
    } cases[] = {
        {60, 62, 0, 0, 1, 60, 62, ""},
        {-3e38f, 62, 0, 0, 1, 35, 62, "Data Errror"},
        {NAN, 84.5f, 50, 70, 1, 50, 84.5f, "Data Errror"},
        {60, NAN, 0, 0, 1, 60, 84, "Data Errror"},
        {60, 500, 61, 90, 1, 60, 90, "Data Errror"},
        {60, 55, 0, 0, 0, 60, 55, "Age Error"},
        {60, 60, 0, 0, 0, 60, 60, "Age Error"},
    };
    for (const Case& c : cases) {
        start_run_test();
        g_scenario_settings.start_age = c.start;
        g_scenario_settings.end_age = c.end;
        if (c.event_start != 0) add_test_event(EVENT_DEPOSIT, c.event_start, c.event_end, 100);
        EXPECT_EQ(check_run_ages(nullptr), c.allowed) << c.start << " " << c.end;
        EXPECT_EQ(+g_scenario_settings.start_age, c.start_after);
        EXPECT_EQ(+g_scenario_settings.end_age, c.end_after);
        if (c.caption[0]) {
            ASSERT_FALSE(recorded_boxes().empty());
            EXPECT_EQ(recorded_boxes().front().caption, c.caption);
        } else {
            EXPECT_TRUE(recorded_boxes().empty());
        }
    }
}
