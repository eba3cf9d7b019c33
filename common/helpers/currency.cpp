// The currency of the scenario: its number, name and one-byte symbol (Windows-1252).
#include "common/helpers/currency.h"

#include "common/helpers/text_copy.h"

char g_currency_symbol = '$';
char g_currency_name[8] = "Dollars";
std::int32_t g_currency_code = CURRENCY_DOLLARS;
std::int32_t g_currency_is_rands = 0;

namespace {

struct Currency {
    const char* name;
    void (*set_symbol)();
};

const Currency CURRENCIES[] = {
    {"Dollars", set_currency_symbol_dollar}, {"Pounds", set_currency_symbol_pound},
    {"Euros", set_currency_symbol_euro},     {"Yen", set_currency_symbol_yen},
    {"Rupees", set_currency_symbol_rupee},   {"Rands", set_currency_symbol_rand},
    {"Pesos", set_currency_symbol_peso},
};

}  // namespace

void set_currency_symbol_dollar() { g_currency_symbol = '$'; }
void set_currency_symbol_pound() { g_currency_symbol = static_cast<char>(0xA3); }
void set_currency_symbol_euro() { g_currency_symbol = static_cast<char>(0x80); }
void set_currency_symbol_yen() { g_currency_symbol = static_cast<char>(0xA5); }
void set_currency_symbol_rupee() { g_currency_symbol = 'R'; }
void set_currency_symbol_rand() { g_currency_symbol = 'R'; }
void set_currency_symbol_peso() { g_currency_symbol = '$'; }

void set_currency(int code) {
    if (code < CURRENCY_DOLLARS || code > CURRENCY_PESOS) code = CURRENCY_DOLLARS;
    CURRENCIES[code].set_symbol();
    copy_text(g_currency_name, CURRENCIES[code].name);
    g_currency_code = code;
    g_currency_is_rands = code == CURRENCY_RANDS ? 1 : 0;
}
