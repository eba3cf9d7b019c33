// Random rates: the seeded generator, the uniform and Gaussian draws, the year's draws and their lines.
#include "planner/engine/random_rates.h"

#include "planner/model/run_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/local_clock_setting.h"
#include "platform/headless/result_sink_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr uint64_t SEED = 20120301;

// The numbers of a fixed seed are written out here, so that the same test run natively and under Wine shows
// that both builds draw identical sequences (integers, uniform and Gaussian draws alike).
TEST(RandomRates, FixedSeedGivesFixedSequence) {
    seed_random_generator(SEED);
    const int32_t integers[] = {118341539, 848461045, 1888005704, 150752736};
    for (int32_t expected : integers) EXPECT_EQ(next_random_31(), expected);
    const int32_t small[] = {14414, 9494, 22399, 29208};
    for (int32_t expected : small) EXPECT_EQ(next_random_15(), expected);

    seed_random_generator(SEED);
    const float uniform[] = {5.38999987f, 5.44999981f, 7.03999996f, 7.36000013f};
    for (float expected : uniform) EXPECT_EQ(draw_uniform_rate(5.0f, 10.0f), expected);
    const float gaussian[] = {5.00017691f, 2.50252342f, 6.64791012f, 7.38128567f, 7.94104433f, 6.75555897f};
    for (float expected : gaussian) EXPECT_EQ(draw_gaussian_rate(6.0f, 2.0f), expected);
}

TEST(RandomRates, SameSeedSameSequenceAndClockSeedsInSeconds) {
    seed_random_generator(SEED);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) first.push_back(draw_gaussian_range_rate(0.0f, 12.0f));
    seed_random_generator(SEED);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(draw_gaussian_range_rate(0.0f, 12.0f), first[i]) << "draw " << i;

    // 1 March 2012, midnight, is 1,330,560,000 seconds after 1 January 1970.
    set_local_time({2012, 3, 1, 0, 0, 0});
    seed_random_generator_from_clock();
    int32_t from_clock = next_random_31();
    use_real_local_time();
    seed_random_generator(1330560000);
    EXPECT_EQ(next_random_31(), from_clock);
}

TEST(RandomRates, UniformDrawBoundsAndSteps) {
    struct Case {
        float min, max, lowest, highest;
    } cases[] = {
        {5.0f, 10.0f, 5.0f, 9.99f},
        {7.5f, 7.5f, 7.5f, 7.5f},
        {10.0f, 5.0f, 10.0f, 14.99f},   // min above max counts upward from min
        {-3.0f, 2.0f, -3.0f, 1.99f},
    };
    seed_random_generator(SEED);
    for (const Case& c : cases) {
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 20000; ++i) {
            float v = draw_uniform_rate(c.min, c.max);
            double steps = (static_cast<double>(v) - c.min) * 100.0;
            ASSERT_NEAR(steps, std::round(steps), 1e-3) << v << " is no 0.01 step from " << c.min;
            lowest = std::fmin(lowest, v);
            highest = std::fmax(highest, v);
        }
        EXPECT_FLOAT_EQ(lowest, c.lowest) << c.min << ".." << c.max;
        EXPECT_FLOAT_EQ(highest, c.highest) << c.min << ".." << c.max;
    }
}

// Mean and standard deviation of many draws.
void expect_spread(float (*draw)(float, float), float a, float b, double mean, double sd) {
    const int count = 40000;
    double sum = 0.0, squares = 0.0;
    for (int i = 0; i < count; ++i) {
        double v = draw(a, b);
        sum += v;
        squares += v * v;
    }
    double m = sum / count;
    EXPECT_NEAR(m, mean, 0.03 * (sd > 0 ? sd : 1.0));
    EXPECT_NEAR(std::sqrt(squares / count - m * m), sd, 0.02 * sd + 1e-6);
}

TEST(RandomRates, GaussianMeanAndSpread) {
    seed_random_generator(SEED);
    g_random_distribution = 0;
    g_range_widening_steps = 0;
    g_sd_widening_steps = 0;
    expect_spread(draw_gaussian_rate, 6.0f, 2.0f, 6.0, 2.0);
    expect_spread(draw_gaussian_range_rate, 0.0f, 12.0f, 6.0, 1.994);
    g_range_widening_steps = 5;
    expect_spread(draw_gaussian_range_rate, 0.0f, 12.0f, 6.0, 2.991);
    expect_spread(draw_gaussian_range_rate, 12.0f, 0.0f, 6.0, 2.991);
    // The standard-deviation setting widens by its own step count.
    g_random_distribution = 2;
    g_sd_widening_steps = 10;
    expect_spread(draw_gaussian_range_rate, 0.0f, 12.0f, 6.0, 3.988);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(draw_gaussian_range_rate(4.0f, 4.0f), 4.0f);
    g_random_distribution = 0;
    g_range_widening_steps = g_sd_widening_steps = 0;
}

// Two calls of draw_gaussian_rate share one pair of uniform draws; a range draw in between keeps its own pair.
TEST(RandomRates, GaussianCachesAreSeparate) {
    seed_random_generator(SEED);
    float a = draw_gaussian_rate(0.0f, 1.0f);
    float b = draw_gaussian_rate(0.0f, 1.0f);
    seed_random_generator(SEED);
    EXPECT_EQ(draw_gaussian_rate(0.0f, 1.0f), a);
    draw_gaussian_range_rate(0.0f, 12.0f);
    EXPECT_EQ(draw_gaussian_rate(0.0f, 1.0f), b);
}

class RandomRateYear : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        g_current_age = 60.0f;
        g_first_report_age = 60.0f;
        g_scenario_options.detail_level = 4;
        seed_random_generator(SEED);
        g_random_distribution = 1;
        g_range_widening_steps = g_sd_widening_steps = 0;
        for (int g = 0; g < GROUP_COUNT; ++g) {
            g_group_random_min[g] = static_cast<float>(g);
            g_group_random_max[g] = static_cast<float>(g) + 1.0f;
            g_group_draw_count[g] = g_group_draw_sum[g] = 0.0f;
            g_group_draw_min[g] = 100.0f;
            g_group_draw_max[g] = -100.0f;
        }
        copy_text(g_group_names[3], "Stocks");
        stocks_a_ = add_test_account("Stocks A", ACCOUNT_INVESTMENT_SAVINGS, 1000.0f, 5.0f);
        stocks_b_ = add_test_account("Stocks B", ACCOUNT_RETIREMENT_SAVINGS, 0.0f, 6.0f);
        loose_ = add_test_account("Loose", ACCOUNT_TAX_FREE_SAVINGS, 500.0f, 4.0f);
        g_accounts[stocks_a_].group = 3;
        g_accounts[stocks_b_].group = 3;
        g_accounts[loose_].group = 12;   // no group of the ten
        for (int row = 0; row < g_account_count; ++row) {
            g_accounts[row].rate = g_accounts[row].initial_rate;
            g_accounts[row].balance = g_accounts[row].initial_amount;
        }
    }
    void TearDown() override {
        g_random_account_rates = g_random_group_rates = 0;
        g_random_distribution = 0;
    }
    int stocks_a_ = 0, stocks_b_ = 0, loose_ = 0;
};

TEST_F(RandomRateYear, GroupRatesAreSharedAndLinedOnceAYear) {
    g_random_group_rates = 1;
    draw_group_year_rates();
    // All ten groups drew one value each, whether or not an account belongs to them.
    seed_random_generator(SEED);
    for (int g = 0; g < GROUP_COUNT; ++g) {
        float expected = draw_uniform_rate(g_group_random_min[g], g_group_random_max[g]);
        EXPECT_EQ(g_group_year_rate[g], expected) << "group " << g;
        EXPECT_GE(g_group_year_rate[g], static_cast<float>(g));
        EXPECT_LT(g_group_year_rate[g], static_cast<float>(g) + 1.0f);
    }

    float rate_a = draw_account_year_rate(stocks_a_);
    float rate_b = draw_account_year_rate(stocks_b_);
    EXPECT_EQ(rate_a, g_group_year_rate[3]);
    EXPECT_EQ(rate_b, rate_a);
    EXPECT_EQ(account_random_group(loose_), -1);
    EXPECT_EQ(draw_account_year_rate(loose_), 0.0f);   // no group rate, no growth

    for (int row : {stocks_a_, stocks_b_, loose_}) print_random_rate_line(nullptr, draw_account_year_rate(row), row, 0);
    char expected_line[64];
    std::snprintf(expected_line, sizeof expected_line, "      Stocks rate=%.3f%%", rate_a);
    ASSERT_EQ(results_list_lines().size(), 1u);
    EXPECT_EQ(results_list_lines()[0], expected_line);
    EXPECT_EQ(g_group_draw_count[3], 1.0f);
    EXPECT_EQ(g_group_draw_sum[3], rate_a);
    EXPECT_EQ(g_group_draw_min[3], rate_a);
    EXPECT_EQ(g_group_draw_max[3], rate_a);
    EXPECT_EQ(g_group_rate_printed[3], 1);
    EXPECT_EQ(g_group_draw_count[9], 0.0f);

    // Next year the group gets its line again.
    draw_group_year_rates();
    EXPECT_EQ(g_group_rate_printed[3], 0);
    print_random_rate_line(nullptr, draw_account_year_rate(stocks_a_), stocks_a_, 0);
    EXPECT_EQ(results_list_lines().size(), 2u);
    EXPECT_EQ(g_group_draw_count[3], 2.0f);
}

TEST_F(RandomRateYear, GroupStandardDeviationDrawsAroundEachAccountsRate) {
    g_random_group_rates = 1;
    g_random_distribution = 2;
    g_account_std_dev[g_accounts[stocks_a_].slot] = 0.0f;
    g_account_std_dev[g_accounts[loose_].slot] = 0.0f;
    const int slot = g_accounts[stocks_a_].slot;
    g_account_rate_components_on[slot] = 1;
    g_account_interest_rate[slot] = 1.0f;
    g_account_realized_rate[slot] = 2.0f;
    g_account_unrealized_rate[slot] = 3.5f;
    draw_group_year_rates();   // distribution 2 draws no group rate
    int32_t next = next_random_31();
    seed_random_generator(SEED);
    EXPECT_EQ(next, next_random_31());
    EXPECT_FLOAT_EQ(draw_account_year_rate(stocks_a_), 6.5f);   // the component sum, no spread
    EXPECT_FLOAT_EQ(draw_account_year_rate(loose_), 4.0f);      // needs no group
}

TEST_F(RandomRateYear, AccountRatesDrawEveryAccountAndLineEach) {
    g_random_account_rates = 1;
    g_accounts[stocks_a_].random_min_rate = 2.0f;
    g_accounts[stocks_a_].random_max_rate = 4.0f;
    g_accounts[stocks_b_].random_min_rate = 8.0f;
    g_accounts[stocks_b_].random_max_rate = 8.0f;
    float a = draw_account_year_rate(stocks_a_);
    EXPECT_GE(a, 2.0f);
    EXPECT_LT(a, 4.0f);
    EXPECT_EQ(draw_account_year_rate(stocks_b_), 8.0f);   // a zero balance draws too
    print_random_rate_line(nullptr, 7.25f, stocks_a_, 0);
    print_random_rate_line(nullptr, 8.0f, stocks_b_, 0);
    ASSERT_EQ(results_list_lines().size(), 2u);
    EXPECT_EQ(results_list_lines()[0], "      Stocks A rate=7.250%");
    EXPECT_EQ(results_list_lines()[1], "      Stocks B rate=8.000%");
    EXPECT_EQ(g_group_draw_count[3], 0.0f);   // account mode keeps no group statistics
}

TEST_F(RandomRateYear, AccountDrawsKeepTheStatisticsTheRunPrints) {
    g_random_account_rates = 1;
    AccountRecord& a = g_accounts[stocks_a_];
    int slot = a.slot;
    // As the random-run commands leave them: no draws, minimum at the range's top, maximum at its bottom.
    g_account_draw_count[slot] = 0.0f;
    a.random_min_rate = 2.0f;
    a.random_max_rate = 9.0f;
    a.drawn_rate_min = 9.0f;
    a.drawn_rate_max = 2.0f;
    a.drawn_rate_sum = 0.0f;
    for (float r : {5.0f, 3.0f, 7.0f}) print_random_rate_line(nullptr, r, stocks_a_, 0);
    EXPECT_EQ(g_account_draw_count[slot], 3.0f);
    EXPECT_FLOAT_EQ(+a.drawn_rate_sum, 15.0f);
    EXPECT_FLOAT_EQ(+a.drawn_rate_min, 3.0f);
    EXPECT_FLOAT_EQ(+a.drawn_rate_max, 7.0f);
}

}  // namespace
