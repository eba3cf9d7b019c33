// Random rates: the program's seeded generator, the uniform and Gaussian rate draws, the draws of a year and
// the drawn-rate result lines.
#include "planner/engine/random_rates.h"

#include "planner/engine/result_lines.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "common/print/printed_text.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"
#include "platform/local_clock.h"
#include "platform/result_sink.h"

#include <cmath>
#include <cstdio>

float g_group_year_rate[GROUP_COUNT] = {};
int32_t g_group_rate_printed[GROUP_COUNT] = {};

namespace {

// A SplitMix64 generator: integer arithmetic only, so its numbers are the same with every compiler.
uint64_t g_random_state = 0x2545F4914F6CDD1DULL;

uint64_t next_random_64() {
    g_random_state += 0x9E3779B97F4A7C15ULL;
    uint64_t z = g_random_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The second value of the polar method, prepared by the call before.
struct GaussianCache {
    double b = 0.0;
    double s = 0.0;
    bool ready = false;
};
GaussianCache g_rate_cache;
GaussianCache g_range_cache;

double next_standard_normal(GaussianCache& cache) {
    double z;
    if (!cache.ready) {
        double a, b, s;
        do {
            double u = next_random_15() / 32767.0;
            double w = next_random_15() / 32767.0;
            a = 2.0 * u - 1.0;
            b = 2.0 * w - 1.0;
            s = a * a + b * b;
        } while (!(s < 1.0) || s == 0.0);
        z = a * std::sqrt(-2.0 * std::log(s) / s);
        cache.b = b;
        cache.s = s;
    } else {
        z = cache.b * std::sqrt(-2.0 * std::log(cache.s) / cache.s);
    }
    cache.ready = !cache.ready;
    return z;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t days_since_1970(int year, int month, int day) {
    int64_t y = year - (month <= 2 ? 1 : 0);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t year_of_era = y - era * 400;
    int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

// The account's own rate: the component sum of an Investment Savings account with rate components on.
float account_own_rate(const AccountRecord& account, int slot) {
    if (slot >= 0 && account.account_type == ACCOUNT_INVESTMENT_SAVINGS && g_account_rate_components_on[slot] == 1) {
        return g_account_realized_rate[slot] + g_account_unrealized_rate[slot] + g_account_interest_rate[slot];
    }
    return account.rate;
}

float draw_around_own_rate(const AccountRecord& account, int slot) {
    float sd = slot >= 0 ? g_account_std_dev[slot] : 0.0f;
    sd = static_cast<float>(sd * (1.0 + 0.1 * g_range_widening_steps));
    return draw_gaussian_rate(account_own_rate(account, slot), sd);
}

void emit_rate_line(WindowHandle list, int32_t mode, const char* name, int name_size, float rate) {
    char head[64];
    format_line(head, sizeof head, "      %.*s%s", name_size, name, " rate=");
    char line[RESULT_LINE_SIZE];
    format_rate_text(head, rate, line, sizeof line);
    emit_result_line(mode, g_result_file, list, RESULTS_LIST_CONTROL, line, LINE_OF_RATE_STATISTICS);
}

}  // namespace

void seed_random_generator(uint64_t seed) {
    g_random_state = seed;
    g_rate_cache = GaussianCache{};
    g_range_cache = GaussianCache{};
    next_random_64();
}

void seed_random_generator_from_clock() {
    LocalTime now = platform_local_time();
    int64_t seconds = days_since_1970(now.year, now.month, now.day) * 86400 + now.hour * 3600 + now.minute * 60 +
                      now.second;
    seed_random_generator(static_cast<uint64_t>(seconds));
}

int32_t next_random_15() { return static_cast<int32_t>(next_random_64() >> 49); }
int32_t next_random_31() { return static_cast<int32_t>(next_random_64() >> 33); }

float draw_uniform_rate(float min, float max) {
    // The number of 0.01 steps, in double precision from the two float inputs.
    double span = static_cast<double>(min) * 100.0;
    span = static_cast<double>(max) * 100.0 - span;
    int64_t steps = 0;
    if (span > -9.0e18 && span < 9.0e18) steps = static_cast<int64_t>(span);
    int64_t k = steps == 0 ? 0 : next_random_31() % steps;  // the draw is never negative, so 0 <= k < |steps|
    return static_cast<float>(static_cast<double>(min) + static_cast<double>(k) * 0.01);
}

float draw_gaussian_rate(float mean, float sd) {
    double z = next_standard_normal(g_rate_cache);
    return static_cast<float>(z * sd + mean);
}

float draw_gaussian_range_rate(float min, float max) {
    float sd = static_cast<float>(std::fabs((max - min) * 0.5 * 0.997 * (1.0 / 3.0)));
    if (g_random_distribution == 0) {
        sd = static_cast<float>(sd + 0.1 * g_range_widening_steps * sd);
    } else if (g_random_distribution == 2) {
        sd = static_cast<float>(sd + 0.1 * g_sd_widening_steps * sd);
    }
    if (min == max) sd = 0.0f;
    double z = next_standard_normal(g_range_cache);
    return static_cast<float>(z * sd + (static_cast<double>(min) + max) * 0.5);
}

int account_random_group(int row) {
    if (row < 0 || row >= ACCOUNT_COUNT_MAX) return -1;
    int group = g_accounts[row].group;
    return group >= 0 && group < GROUP_COUNT ? group : -1;
}

void draw_group_year_rates() {
    if (!g_random_group_rates) return;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        g_group_rate_printed[g] = 0;
        if (g_random_distribution == 0) {
            g_group_year_rate[g] = draw_gaussian_range_rate(g_group_random_min[g], g_group_random_max[g]);
        } else if (g_random_distribution == 1) {
            g_group_year_rate[g] = draw_uniform_rate(g_group_random_min[g], g_group_random_max[g]);
        }
    }
}

float draw_account_year_rate(int row) {
    if (row < 0 || row >= ACCOUNT_COUNT_MAX) return 0.0f;
    const AccountRecord& account = g_accounts[row];
    int slot = run_account_slot(row);
    if (g_random_account_rates) {
        if (g_random_distribution == 0) return draw_gaussian_range_rate(account.random_min_rate, account.random_max_rate);
        if (g_random_distribution == 2) return draw_around_own_rate(account, slot);
        return draw_uniform_rate(account.random_min_rate, account.random_max_rate);
    }
    if (g_random_group_rates) {
        if (g_random_distribution == 2) return draw_around_own_rate(account, slot);
        int group = account_random_group(row);
        return group < 0 ? 0.0f : g_group_year_rate[group];
    }
    return account_own_rate(account, slot);
}

void print_random_rate_line(WindowHandle list, float rate, int row, int32_t mode) {
    if (row < 0 || row >= ACCOUNT_COUNT_MAX) return;
    if (g_random_account_rates) {
        AccountRecord& account = g_accounts[row];
        emit_rate_line(list, mode, account.name, static_cast<int>(sizeof account.name), rate);
        // The account's draw statistics, which the run prints at its end; the random-run commands start them
        // with the minimum at the top of the range and the maximum at its bottom.
        int slot = run_account_slot(row);
        if (slot < 0) return;
        g_account_draw_count[slot] += 1.0f;
        account.drawn_rate_sum = account.drawn_rate_sum + rate;
        if (rate < account.drawn_rate_min) account.drawn_rate_min = rate;
        if (rate > account.drawn_rate_max) account.drawn_rate_max = rate;
        return;
    }
    if (!g_random_group_rates) return;
    int group = account_random_group(row);
    if (group < 0 || g_group_rate_printed[group]) return;
    emit_rate_line(list, mode, g_group_names[group], static_cast<int>(sizeof g_group_names[group]), rate);
    g_group_draw_count[group] += 1.0f;
    g_group_draw_sum[group] += rate;
    if (rate < g_group_draw_min[group]) g_group_draw_min[group] = rate;
    if (rate > g_group_draw_max[group]) g_group_draw_max[group] = rate;
    g_group_rate_printed[group] = 1;
}
