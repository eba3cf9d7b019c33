// The graph viewer's command line: the graph file's path first, then the currency word, "year-D YYYY" and
// "general" in any order, separated by blanks.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr std::size_t GRAPH_PATH_SIZE = 309;
constexpr std::size_t GRAPH_PATH_MOST = 300;   // characters of a path the viewer takes

struct GraphCommandLine {
    char path[GRAPH_PATH_SIZE];
    char currency_symbol;       // '$', 'R', 0xA3, 0x80 or 0xA5
    char currency_name[20];     // "Dollars", "Rupees", "Pounds", "Euro", "Yen", "Pesos", "Rand"
    int32_t rand_mode;          // 1 for rands: 'R' stays 'R' in money labels
    int32_t arial_face;         // 1 with "Euro": the graphs' face is Arial (4 legend pad blanks), else Courier (2)
    int32_t year_mode;          // 1: the x axes show calendar years
    int32_t birthday_ahead;     // the digit after "year-"
    int32_t birth_year;
    int32_t general;            // 1: only account tabs
};

// Parses text into out. The path is a quoted path up to its closing quote, or the text up to and including the
// first "tmp" that ends a word (the whole first word when there is none); the words are looked for only after
// it, so a folder named "Randy" or "Europe" changes nothing. "year-" takes one digit, a blank and a year of
// 1 to 9999, and counts only when it starts before the text's last eight characters. Returns 0 (out.path
// empty) when the path is longer than GRAPH_PATH_MOST characters.
int parse_graph_command_line(const char* text, GraphCommandLine& out);
// Makes the line's currency the one money labels use: its sign and name, and whether 'R' is the rand.
void apply_graph_currency(const GraphCommandLine& line);
