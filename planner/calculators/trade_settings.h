// The trade-off analysis: up to three named options, their end amounts after a number of periods, the settings
// file tradeinf.dat kept between runs and the plot file trade.tmp for the trade-off plotter.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int TRADE_OPTIONS = 3;
constexpr int TRADE_VALUE_COUNT = 15;
constexpr std::size_t TRADE_NAME_SIZE = 30;
// Indexes of g_trade_values: fixed cost, cost per period, fixed amount, income per period (option k adds k).
constexpr int TRADE_FIXED_COST = 0;
constexpr int TRADE_PERIOD_COST = 3;
constexpr int TRADE_FIXED_AMOUNT = 6;
constexpr int TRADE_PERIOD_INCOME = 9;
constexpr int TRADE_PERIODS = 12;
constexpr int TRADE_USE_TAX = 13;    // 1.0 when the scenario's tax rate applies
constexpr std::int32_t TRADE_MOST_PERIODS = 999999999;

extern char g_trade_option_names[TRADE_OPTIONS][TRADE_NAME_SIZE];
extern float g_trade_values[TRADE_VALUE_COUNT];

// The whole number of periods of value 12, kept in 0 .. TRADE_MOST_PERIODS first.
std::int32_t trade_period_count(float periods_value);
// 1 when the whole part of value 13 is exactly 1.
int trade_tax_switch_on(float switch_value);
// 1 - percent x 0.01 in floats: the share taken by tax is stored as a float before it is taken from 1.
float trade_tax_factor(float percent);

// The end amounts of the three options after the periods, taxed by factor (1 - tax_percent x 0.01 with the
// switch on, else 1). Non-finite amounts come back as they are; the caller refuses them.
struct TradeEndAmounts {
    float amount[TRADE_OPTIONS];
};
TradeEndAmounts compute_trade_end_amounts(const float* values, float tax_percent);

// tradeinf.dat: three name lines and fifteen value lines ("%s\n", "%f\n").
std::string trade_settings_text();
// Reads the text of tradeinf.dat: whole lines whatever their length; names cut to 29 characters; a value taken
// only from a line that starts with a finite number, the others kept as they were.
void read_trade_settings_text(const char* text, std::size_t size);
// Reads tradeinf.dat of the data folder (defaults when there is none); returns 1 in every case.
int read_trade_settings();
// Writes tradeinf.dat without ever leaving half a file; 1 on success, 0 after "Cannot open tradeinf.dat for
// writing!".
int save_trade_settings(WindowHandle owner);

// The text of trade.tmp for N periods with the tax percent (cut to whole percent); empty when an amount of a
// named option is not finite.
std::string trade_plot_text(const char names[TRADE_OPTIONS][TRADE_NAME_SIZE], const float* values,
                            float tax_percent);
// Writes trade.tmp of the data folder: refused with its message for fewer than 3 or more than 100 periods, or
// when it cannot be written. 1 on success.
int write_trade_plot_file(WindowHandle owner);
