// One fuzzed read of tradeinf.dat: the bytes read as the trade-off settings, which must come out as three
// terminated names of at most 29 characters and fifteen finite values, and write back as eighteen lines that
// read again to the same names. Shared by the fuzz target and the replay of its seeds.
#pragma once
#include "planner/calculators/trade_settings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

inline bool read_fuzzed_trade_settings(const std::uint8_t* data, std::size_t size, std::string* fault) {
    for (int k = 0; k < TRADE_OPTIONS; ++k) std::strcpy(g_trade_option_names[k], "Option");
    for (float& v : g_trade_values) v = 0.0f;
    read_trade_settings_text(reinterpret_cast<const char*>(data), size);
    std::string names[TRADE_OPTIONS];
    for (int k = 0; k < TRADE_OPTIONS; ++k) {
        std::size_t length = strnlen(g_trade_option_names[k], TRADE_NAME_SIZE);
        if (length >= TRADE_NAME_SIZE) {
            *fault = "a name without its end";
            return false;
        }
        names[k] = g_trade_option_names[k];
    }
    for (int i = 0; i < TRADE_VALUE_COUNT; ++i) {
        if (!std::isfinite(g_trade_values[i])) {
            *fault = "value " + std::to_string(i) + " is not finite";
            return false;
        }
    }
    std::string text = trade_settings_text();
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    // A name holding a line end of its own cannot be: lines are cut there.
    if (lines != 3 + TRADE_VALUE_COUNT) {
        *fault = "the settings wrote " + std::to_string(lines) + " lines";
        return false;
    }
    read_trade_settings_text(text.data(), text.size());
    for (int k = 0; k < TRADE_OPTIONS; ++k) {
        if (names[k] != g_trade_option_names[k]) {
            *fault = "name " + std::to_string(k + 1) + " changed in a round trip";
            return false;
        }
    }
    return true;
}
