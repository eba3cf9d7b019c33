// The currency of the scenario: its number, name and one-byte symbol (Windows-1252).
#pragma once
#include <cstdint>

constexpr int CURRENCY_DOLLARS = 0;
constexpr int CURRENCY_POUNDS = 1;
constexpr int CURRENCY_EUROS = 2;
constexpr int CURRENCY_YEN = 3;
constexpr int CURRENCY_RUPEES = 4;
constexpr int CURRENCY_RANDS = 5;
constexpr int CURRENCY_PESOS = 6;

extern char g_currency_symbol;         // one byte: '$', 0xA3, 0x80, 0xA5 or 'R'
extern char g_currency_name[8];        // "Dollars", "Pounds", "Euros", "Yen", "Rupees", "Rands", "Pesos"
extern std::int32_t g_currency_code;   // 0..6, stored as ScenarioOptions.currency_code
extern std::int32_t g_currency_is_rands;  // 1 while the currency is Rands (the symbol R then needs no "Rs.")

// Symbol, name and code from the code (any code outside 0..6 is Dollars).
void set_currency(int code);

// Each stores only the symbol byte.
void set_currency_symbol_dollar();
void set_currency_symbol_pound();
void set_currency_symbol_euro();
void set_currency_symbol_yen();
void set_currency_symbol_rupee();
void set_currency_symbol_rand();
void set_currency_symbol_peso();
