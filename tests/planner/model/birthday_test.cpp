// The part of a year since the birthday and the birthday-ahead flag, against a fixed clock.
#include "planner/model/birthday.h"

#include "planner/model/display_state.h"
#include "platform/headless/local_clock_setting.h"

#include <gtest/gtest.h>

namespace {

class Birthday : public ::testing::Test {
protected:
    void TearDown() override {
        use_real_local_time();
        g_birth_month = 0;
        g_birth_day = 0;
        g_show_years = 0;
        g_birthday_ahead = 0;
    }
    static void today(int month, int day) { set_local_time({2012, month, day, 9, 0, 0}); }
};

TEST_F(Birthday, YearFractionCountsDaysSinceTheLastBirthday) {
    struct Case {
        int birth_month, birth_day, month, day;
        int days;
    } cases[] = {
        {1, 15, 3, 10, 16 + 28 + 10},       // 15 January to 10 March
        {1, 15, 1, 15, 0},                  // the birthday itself
        {1, 15, 1, 20, 5},                  // later the same month
        {1, 15, 1, 10, 365 - 5},            // earlier the same month: almost a year
        {11, 20, 2, 5, 10 + 31 + 31 + 5},   // across the year end: rest of November, December, January
        {12, 31, 1, 1, 1},
        {1, 1, 12, 31, 30 + 28 + 31 + 30 + 31 + 30 + 31 + 31 + 30 + 31 + 30 + 31},  // 364
        {2, 29, 3, 1, 0},                   // February has 28 days: no day of it follows the 29th
        {2, 31, 3, 1, 0},                   // an impossible birthday never gives a negative part
        {3, 1, 2, 29, 364},                 // capped at 364
        {0, 10, 5, 5, 0},                   // no birth month set
    };
    for (const Case& c : cases) {
        g_birth_month = static_cast<std::int16_t>(c.birth_month);
        g_birth_day = static_cast<std::int16_t>(c.birth_day);
        today(c.month, c.day);
        EXPECT_FLOAT_EQ(compute_year_fraction(), c.days / 365.0f)
            << "birthday " << c.birth_day << "/" << c.birth_month << " today " << c.day << "/" << c.month;
    }
}

TEST_F(Birthday, BirthdayAheadOnlyWhileYearsAreShown) {
    struct Case {
        int show_years, month, day;
        int ahead;
    } cases[] = {
        {1, 3, 9, 1},   // birthday 10 June
        {1, 6, 9, 1},
        {1, 6, 10, 0},
        {1, 7, 1, 0},
        {0, 3, 9, 7},   // years not shown: the flag keeps its value
    };
    g_birth_month = 6;
    g_birth_day = 10;
    for (const Case& c : cases) {
        g_show_years = static_cast<std::int16_t>(c.show_years);
        g_birthday_ahead = 7;
        today(c.month, c.day);
        EXPECT_EQ(update_birthday_ahead(), c.month);
        EXPECT_EQ(g_birthday_ahead, c.ahead) << "today " << c.day << "/" << c.month;
    }
}

}  // namespace
