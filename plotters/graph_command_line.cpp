// The graph viewer's command line.
#include "plotters/graph_command_line.h"

#include "common/helpers/currency.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace graph_viewer {
char g_graph_file_path[GRAPH_PATH_SIZE] = "";
int32_t g_general_mode = 0;
int16_t g_year_mode = 0;
int16_t g_birthday_ahead = 0;
int16_t g_birth_year = 0;
int32_t g_rand_mode = 0;
int32_t g_legend_pad_blanks = 2;
}  // namespace graph_viewer

using namespace graph_viewer;

namespace {

struct CurrencyWord {
    const char* word;
    char symbol;
    const char* name;
    int rand_mode;
    int arial_face;
};
// Tested in this order; a later word found wins.
const CurrencyWord CURRENCY_WORDS[] = {
    {"Dollars", '$', "Dollars", 0, 0},
    {"Rupee", 'R', "Rupees", 0, 0},
    {"Pound", static_cast<char>(0xA3), "Pounds", 0, 0},
    {"Euro", static_cast<char>(0x80), "Euro", 0, 1},
    {"Yen", static_cast<char>(0xA5), "Yen", 0, 0},
    {"Pesos", '$', "Pesos", 0, 0},
    {"Rand", 'R', "Rand", 1, 0},
};

// Where the path ends in text (one past its last character) and where the words after it begin.
void split_path(const char* text, std::size_t* path_start, std::size_t* path_end, std::size_t* rest) {
    std::size_t at = 0;
    while (text[at] == ' ') ++at;
    if (text[at] == '"') {
        const char* close = std::strchr(text + at + 1, '"');
        *path_start = at + 1;
        *path_end = close ? static_cast<std::size_t>(close - text) : std::strlen(text);
        *rest = close ? *path_end + 1 : *path_end;
        return;
    }
    *path_start = at;
    for (const char* found = std::strstr(text + at, "tmp"); found; found = std::strstr(found + 1, "tmp")) {
        const char after = found[3];
        if (after == '\0' || after == ' ') {
            *path_end = static_cast<std::size_t>(found - text) + 3;
            *rest = *path_end;
            return;
        }
    }
    const char* blank = std::strchr(text + at, ' ');
    *path_end = blank ? static_cast<std::size_t>(blank - text) : std::strlen(text);
    *rest = *path_end;
}

void read_year(const char* text, std::size_t rest) {
    const std::size_t length = std::strlen(text);
    const char* found = std::strstr(text + rest, "year-");
    if (!found || static_cast<std::size_t>(found - text) + 8 >= length) return;
    const char digit = found[5];
    if (!std::isdigit(static_cast<unsigned char>(digit)) || found[6] != ' ') return;
    const char* year_text = found + 7;
    if (!std::isdigit(static_cast<unsigned char>(*year_text))) return;
    char* end = nullptr;
    long year = std::strtol(year_text, &end, 10);
    if (year < 1 || year > 9999 || (*end != '\0' && *end != ' ')) return;
    g_birthday_ahead = static_cast<int16_t>(digit - '0');
    g_birth_year = static_cast<int16_t>(year);
    g_year_mode = 1;
}

// The currency sign and name, and the rand flag, where money labels read them.
void use_currency(char symbol, const char* name) {
    g_currency_symbol = symbol;
    std::snprintf(g_currency_name, sizeof g_currency_name, "%s", name);
    g_currency_is_rands = g_rand_mode;
}

}  // namespace

int parse_graph_command_line(const char* text) {
    g_graph_file_path[0] = '\0';
    g_general_mode = g_rand_mode = 0;
    g_year_mode = g_birthday_ahead = g_birth_year = 0;
    g_legend_pad_blanks = 2;
    use_currency('$', "Dollars");
    if (!text) return 1;
    std::size_t start = 0, end = 0, rest = 0;
    split_path(text, &start, &end, &rest);
    if (end - start > GRAPH_PATH_MOST) return 0;
    std::memcpy(g_graph_file_path, text + start, end - start);
    g_graph_file_path[end - start] = '\0';
    const char* words = text + rest;
    const CurrencyWord* currency = nullptr;
    for (const CurrencyWord& c : CURRENCY_WORDS) {
        if (!std::strstr(words, c.word)) continue;
        currency = &c;
        if (c.rand_mode) g_rand_mode = 1;
        if (c.arial_face) g_legend_pad_blanks = 4;
    }
    if (currency) use_currency(currency->symbol, currency->name);
    read_year(text, rest);
    g_general_mode = std::strstr(words, "general") != nullptr;
    return 1;
}

int graph_face_is_arial() { return g_legend_pad_blanks == 4; }
