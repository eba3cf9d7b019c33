// The yearly schedule of a mortgage event against worked figures, its column widths and its print file.
#include "planner/calculators/mortgage_schedule.h"

#include "planner/shell/display_state.h"
#include "planner/shell/scenario_tables.h"
#include "tests/loan_test_support.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// 200,000 bought at 40 with nothing down, 8 % over 30 years, 3 % appreciation.
int add_mortgage() {
    int slot = add_test_event(EVENT_MORTGAGE, 40, 0, 200000, "Home");
    make_usual_mortgage(g_events[slot]);
    return slot;
}

class MortgageScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = start_run_test();
        g_scenario_settings.start_age = 40.0f;
        schedule_ = std::make_unique<MortgageSchedule>();
    }
    MortgageSchedule& run(int slot) {
        compute_mortgage_schedule(g_events[slot], g_event_extensions[slot], *schedule_);
        return *schedule_;
    }
    std::string folder_;
    std::unique_ptr<MortgageSchedule> schedule_;
};

}  // namespace

// The first year pays 12 x 1,467.53 = 17,610.36: 1,670.73 principal and 15,939.62 interest; the house is worth
// 206,000 after a year of 3 %, and 198,329.27 is still owed.
TEST_F(MortgageScheduleTest, ThirtyYearsFromForty) {
    int slot = add_mortgage();
    EventRecord before = g_events[slot];
    MortgageSchedule& s = run(slot);
    ASSERT_EQ(s.row_count, 30);
    EXPECT_EQ(s.rows[0].label, 40);
    EXPECT_EQ(s.rows[29].label, 69);
    const float first[] = {1670.73f, 15939.62f, 1670.73f, 15939.62f, 17610.36f, 1670.73f, 7670.73f, 206000.00f,
                           198329.27f};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(s.rows[0].values[i], first[i], 0.02f) << "column " << i + 1;
    EXPECT_NEAR(s.rows[29].values[8], 0.0f, 0.5f) << "repaid by the end of the term";
    EXPECT_EQ(std::memcmp(&before, &g_events[slot], sizeof before), 0) << "the event is not changed";
}

TEST_F(MortgageScheduleTest, PayoffAgeEndsTheRows) {
    int slot = add_mortgage();
    g_events[slot].end_age = 50.0f;
    MortgageSchedule& s = run(slot);
    ASSERT_EQ(s.row_count, 10);
    EXPECT_EQ(s.rows[9].label, 49);
}

// 200 more a month from the start: the first year repays 1,670.73 + 2,400 and the interest that saves.
TEST_F(MortgageScheduleTest, AcceleratedPaymentRepaysEarly) {
    int slot = add_mortgage();
    g_events[slot].special = 3;
    g_event_extensions[slot].accel_payment = 200.0f;
    EventRecord before = g_events[slot];
    MortgageSchedule& s = run(slot);
    ASSERT_EQ(s.row_count, 30);
    EXPECT_NEAR(s.rows[0].values[0], 4160.72f, 0.02f);
    EXPECT_GT(s.rows[19].values[8], 0.0f);
    EXPECT_EQ(s.rows[20].label, 60);
    EXPECT_GT(s.rows[20].values[0], 0.0f) << "the year that pays it off";
    for (int r = 20; r < 30; ++r) EXPECT_EQ(s.rows[r].values[8], 0.0f) << "age " << s.rows[r].label;
    for (int r = 21; r < 30; ++r) {
        EXPECT_EQ(s.rows[r].values[0], 0.0f) << "age " << s.rows[r].label;
        EXPECT_EQ(s.rows[r].values[1], 0.0f) << "age " << s.rows[r].label;
    }
    EXPECT_EQ(std::memcmp(&before, &g_events[slot], sizeof before), 0);
}

TEST_F(MortgageScheduleTest, EventsThatFailAChecksGiveNoRows) {
    int slot = add_mortgage();
    g_events[slot].term_years = 0;
    EXPECT_EQ(compute_mortgage_schedule(g_events[slot], g_event_extensions[slot], *schedule_), 0);
    EXPECT_EQ(schedule_->row_count, 0);
    // Switched off, the mortgage is scheduled at its real age.
    g_events[slot].term_years = 30;
    g_events[slot].start_age = 1040.0f;
    EXPECT_EQ(run(slot).row_count, 30);
    EXPECT_EQ(schedule_->rows[0].label, 40);
}

TEST_F(MortgageScheduleTest, ColumnWidthsAndFile) {
    int32_t widths[MORTGAGE_SCHEDULE_COLUMNS];
    mortgage_schedule_column_widths(1000, widths);
    const int32_t expected[] = {52, 123, 123, 136, 136, 136, 136, 136, 136, 144};
    for (int i = 0; i < MORTGAGE_SCHEDULE_COLUMNS; ++i) EXPECT_EQ(widths[i], expected[i]) << i;
    int slot = add_mortgage();
    ASSERT_EQ(write_mortgage_schedule_file(run(slot)), 1);
    std::string text = data_file_text(folder_, "psched.tmp");
    EXPECT_EQ(text.substr(0, 14), "Age\tPrincipal\t");
    EXPECT_NE(text.find("\n 40\t       1670.73\t      15939.62\t         1670.73\t"), std::string::npos) << text.substr(0, 300);
    EXPECT_EQ(last_line_of(text), "Dooone");
}
