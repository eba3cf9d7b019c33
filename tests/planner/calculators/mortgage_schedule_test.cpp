// The yearly schedule of a mortgage event against worked figures, its column widths and its print file.
#include "planner/calculators/mortgage_schedule.h"

#include "planner/engine/year_tables.h"
#include "planner/model/account_records.h"
#include "planner/model/command_state.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"
#include "tests/loan_test_support.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// 200,000 bought at 40 with nothing down, 8 % over 30 years, 3 % appreciation.
int add_mortgage() {
    int slot = add_test_event(EVENT_MORTGAGE, 40, 0, 200000, "Home");
    make_usual_mortgage(g_events[slot]);
    return slot;
}

// The usual mortgage whose property is the equity account "Home" (id 1), beside "Savings" (id 2) of 10,000.
int add_mortgage_on_home() {
    add_test_account("Home", ACCOUNT_EQUITY, 0.0f, 0.0f);
    add_test_account("Savings", ACCOUNT_INVESTMENT_SAVINGS, 10000.0f, 0.0f);
    int slot = add_mortgage();
    g_events[slot].equity_account = 1;
    return slot;
}

// A transfer into "Home".
int add_home_transfer(float start, float end, float amount, const char* name) {
    int slot = add_test_event(EVENT_TRANSFER, start, end, amount, name);
    g_events[slot].account = 1;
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

// A year's growth is rounded only where it is kept: 150,000 grown 3 % a year for five years is
// 150,000 x 1.03^5 = 150,000 x 1.1592741 = 173,891.11 (rounding each year's growth to a float as well, and 3 %
// as 0.03 in float, gives 173,891.09). The same holds for the appreciation of the property, shown from the
// first row on, and for a price in today's dollars grown by inflation from the scenario's start at 35.
TEST_F(MortgageScheduleTest, GrowthIsRoundedOnlyWhereItIsKept) {
    int slot = add_mortgage();
    g_events[slot].amount = 150000.0f;
    MortgageSchedule& grown = run(slot);
    ASSERT_GE(grown.row_count, 5);
    EXPECT_NEAR(grown.rows[4].values[7], 173891.11f, 0.005f) << "the property value at 44";

    g_scenario_settings.start_age = 35.0f;
    g_scenario_settings.inflation_rate = 3.0f;
    g_events[slot].todays_dollars = 1;
    g_events[slot].appreciation_rate = 0.0f;
    MortgageSchedule& inflated = run(slot);
    ASSERT_GE(inflated.row_count, 1);
    EXPECT_NEAR(inflated.rows[0].values[7], 173891.11f, 0.005f) << "the price of 35 in the dollars of 40";
    g_scenario_settings.inflation_rate = 0.0f;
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

// An interest-only loan repays nothing from its payment: 8 % of 200,000 is 16,000 a year, and an accelerated
// 100 a month repays 1,200 a year, its interest falling by 100 x 8 % / 12 each month (15,956.00).
TEST_F(MortgageScheduleTest, InterestOnlyLoanRepaysOnlyItsExtraPayments) {
    struct Case {
        float accelerated;
        float principal, interest, liability;
    } const cases[] = {{0.0f, 0.0f, 16000.00f, 200000.00f}, {100.0f, 1200.00f, 15956.00f, 198800.00f}};
    for (const Case& c : cases) {
        SetUp();
        int slot = add_mortgage();
        g_events[slot].interest_only = 1;
        g_event_extensions[slot].accel_payment = c.accelerated;
        MortgageSchedule& s = run(slot);
        ASSERT_EQ(s.row_count, 30) << c.accelerated;
        EXPECT_NEAR(s.rows[0].values[0], c.principal, 0.01f) << c.accelerated;
        EXPECT_NEAR(s.rows[0].values[1], c.interest, 0.05f) << c.accelerated;
        EXPECT_NEAR(s.rows[0].values[8], c.liability, 0.01f) << c.accelerated;
        EXPECT_NEAR(s.rows[29].values[8], 200000.0f - 30.0f * c.principal, 0.5f) << c.accelerated;
    }
}

// Transfers into the property's equity account add to the year's principal, against the plain schedule of the
// same mortgage: the first year of a yearly transfer, a one-time transfer, all the funds of an account of
// 10,000 (nothing from an account that is gone), a transfer switched off at its real age.
TEST_F(MortgageScheduleTest, TransfersIntoTheEquityAccountPayItDown) {
    struct Case {
        const char* what;
        float start, end, amount;
        int16_t all_funds, one_time, from;
        int row;
        float extra;
    } const cases[] = {
        {"5,000 a year from 45", 45, 49, 5000, 0, 0, 2, 5, 5000.0f},
        {"switched off, from its real age 45", 1045, 49, 5000, 0, 0, 2, 5, 5000.0f},
        {"3,000 once at 43", 43, 43, 3000, 0, 1, 2, 3, 3000.0f},
        {"all of Savings at 42", 42, 42, 0, 1, 0, 2, 2, 10000.0f},
        {"all of an account that is gone", 42, 42, 0, 1, 0, 9, 2, 0.0f},
    };
    auto plain = std::make_unique<MortgageSchedule>();
    *plain = run(add_mortgage_on_home());
    for (const Case& c : cases) {
        SetUp();
        int slot = add_mortgage_on_home();
        int transfer = add_home_transfer(c.start, c.end, c.amount, c.what);
        g_events[transfer].from_account = c.from;
        g_events[transfer].all_funds = c.all_funds;
        g_events[transfer].one_time = c.one_time;
        g_events[transfer].rate_or_age = 10.0f;
        MortgageSchedule& s = run(slot);
        ASSERT_EQ(s.row_count, 30) << c.what;
        for (int r = 0; r < c.row; ++r) EXPECT_EQ(s.rows[r].values[0], plain->rows[r].values[0]) << c.what;
        EXPECT_NEAR(s.rows[c.row].values[0] - plain->rows[c.row].values[0], c.extra, 0.01f) << c.what;
        if (c.all_funds || c.one_time) continue;
        // Growing 10 % a year, the five years bring 30,525.50 and the interest they save.
        EXPECT_LT(s.rows[9].values[8], plain->rows[9].values[8] - 30525.50f) << c.what;
        EXPECT_NEAR(s.rows[6].values[0] - plain->rows[6].values[0], 5500.0f, 500.0f) << c.what;
    }

    // Edited from the event list, the mortgage is the slot g_event_count points at; a transfer in a later slot
    // still counts.
    SetUp();
    int slot = add_mortgage_on_home();
    int transfer = add_home_transfer(45, 45, 5000, "After the mortgage");
    g_events[transfer].one_time = 1;
    g_saved_event_count = g_event_count;
    g_event_count = slot;
    g_edit_from_event_list = 1;
    MortgageSchedule& s = run(slot);
    g_edit_from_event_list = 0;
    g_event_count = g_saved_event_count;
    EXPECT_NEAR(s.rows[5].values[0] - plain->rows[5].values[0], 5000.0f, 0.01f);
}

// Amounts in today's dollars grow with inflation from the scenario's start to the purchase, on copies: 200,000.55
// bought at 42 in a scenario from 40 at 3 % cost 212,180.58 then, worth 218,545.99 a year later; the event keeps
// its amounts. A transfer that grows with inflation by age takes none past the table's last age.
TEST_F(MortgageScheduleTest, TodaysDollarsAreWorkedOnCopies) {
    g_scenario_settings.inflation_rate = 3.0f;
    int slot = add_mortgage();
    g_events[slot].start_age = 42.0f;
    g_events[slot].amount = 200000.55f;
    g_events[slot].todays_dollars = 1;
    EventRecord before = g_events[slot];
    MortgageSchedule& s = run(slot);
    ASSERT_EQ(s.row_count, 30);
    EXPECT_EQ(s.rows[0].label, 42);
    EXPECT_NEAR(s.rows[0].values[7], 218545.99f, 0.05f);
    EXPECT_EQ(std::memcmp(&before, &g_events[slot], sizeof before), 0);

    SetUp();
    std::vector<float> kept(std::begin(g_inflation_by_age), std::end(g_inflation_by_age));
    for (float& inflation : g_inflation_by_age) inflation = 2.0f;
    int late_slot = add_mortgage_on_home();
    g_events[late_slot].start_age = 100.0f;
    g_events[add_home_transfer(100, 129, 100, "Inflated")].subtype = 1;
    MortgageSchedule& late = run(late_slot);
    ASSERT_EQ(late.row_count, 30);
    EXPECT_EQ(late.rows[29].label, 129);
    std::copy(kept.begin(), kept.end(), std::begin(g_inflation_by_age));
}

// Appreciation of 1,000 % a year grows the value elevenfold each year: past what a float holds after 37
// years (-1,000 % multiplies it by -9). Such a schedule shows no rows; over 30 years it is still shown.
TEST_F(MortgageScheduleTest, FiguresTooLargeToShowGiveNoRows) {
    struct Case {
        float appreciation;
        int16_t years;
        int answer, rows;
    } const cases[] = {{1000.0f, 50, MORTGAGE_SCHEDULE_TOO_LARGE, 0}, {-1000.0f, 50, MORTGAGE_SCHEDULE_TOO_LARGE, 0},
                       {1000.0f, 30, 1, 30}};
    for (const Case& c : cases) {
        int slot = add_mortgage();
        g_events[slot].appreciation_rate = c.appreciation;
        g_events[slot].term_years = c.years;
        EXPECT_EQ(compute_mortgage_schedule(g_events[slot], g_event_extensions[slot], *schedule_), c.answer)
            << c.appreciation << " over " << c.years;
        EXPECT_EQ(schedule_->row_count, c.rows) << c.appreciation << " over " << c.years;
    }
}

TEST_F(MortgageScheduleTest, EventsThatFailAChecksGiveNoRows) {
    int slot = add_mortgage();
    g_events[slot].term_years = 0;
    EXPECT_EQ(compute_mortgage_schedule(g_events[slot], g_event_extensions[slot], *schedule_), 0);
    EXPECT_EQ(schedule_->row_count, 0);
    // Switched off, hidden by the group view, or both, the mortgage is scheduled at its real age.
    g_events[slot].term_years = 30;
    for (float start : {1040.0f, 2040.0f, 3040.0f}) {
        g_events[slot].start_age = start;
        EXPECT_EQ(run(slot).row_count, 30) << start;
        EXPECT_EQ(schedule_->rows[0].label, 40) << start;
    }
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
