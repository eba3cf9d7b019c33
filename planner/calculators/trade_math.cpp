// The trade-off options' end amounts after a number of periods, in single precision step by step.
#include "planner/calculators/trade_settings.h"

#include <cmath>

char g_trade_option_names[TRADE_OPTIONS][TRADE_NAME_SIZE] = {"Option 1", "Option 2", "Option 3"};
float g_trade_values[TRADE_VALUE_COUNT] = {};

std::int32_t trade_period_count(float periods_value) {
    if (!(periods_value > 0.0f)) return 0;
    if (periods_value >= static_cast<float>(TRADE_MOST_PERIODS)) return TRADE_MOST_PERIODS;
    return static_cast<std::int32_t>(periods_value);
}

int trade_tax_switch_on(float switch_value) { return switch_value >= 1.0f && switch_value < 2.0f ? 1 : 0; }

float trade_tax_factor(float percent) {
    const float share = static_cast<float>(percent * 0.01);
    return 1.0f - share;
}

TradeEndAmounts compute_trade_end_amounts(const float* values, float tax_percent) {
    TradeEndAmounts out{};
    float factor = trade_tax_switch_on(values[TRADE_USE_TAX]) ? trade_tax_factor(tax_percent) : 1.0f;
    std::int32_t periods = trade_period_count(values[TRADE_PERIODS]);
    for (int k = 0; k < TRADE_OPTIONS; ++k) {
        float end = factor * values[TRADE_FIXED_AMOUNT + k] - values[TRADE_FIXED_COST + k];
        float step = factor * (values[TRADE_PERIOD_INCOME + k] - values[TRADE_PERIOD_COST + k]);
        for (std::int32_t i = 0; i < periods; ++i) {
            float next = end + step;
            // Once a sum no longer changes (too small a step for the float, or no longer finite), no later
            // period changes it either.
            if (next == end || !std::isfinite(next)) {
                end = next;
                break;
            }
            end = next;
        }
        out.amount[k] = end;
    }
    return out;
}
