// The graph viewer's command line: the graph file's path first, then the currency word, "year-D YYYY" and
// "general" in any order, separated by blanks.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr std::size_t GRAPH_PATH_SIZE = 309;
constexpr std::size_t GRAPH_PATH_MOST = 300;   // characters of a path the viewer takes

// The viewer's settings from its command line. The planner has display globals of the same names, so the
// viewer's stand in a namespace of their own.
namespace graph_viewer {
extern char g_graph_file_path[GRAPH_PATH_SIZE];   // the graph file (the command line's, or the Open dialog's)
extern int32_t g_general_mode;                     // 1: only account tabs
extern int16_t g_year_mode;                        // 1: the x axes show calendar years
extern int16_t g_birthday_ahead;                   // the digit after "year-", added to a calendar year
extern int16_t g_birth_year;                       // added to an age to make a calendar year
extern int32_t g_rand_mode;                        // 1 for rands: 'R' stays 'R' in money labels
extern int32_t g_legend_pad_blanks;                // 4 with "Euro" (the face is Arial), else 2 (Courier)
}  // namespace graph_viewer

// Parses text into the settings above and makes its currency the one money labels use (its sign and name, and
// whether 'R' is the rand). The path is a quoted path up to its closing quote, or the text up to and including
// the first "tmp" that ends a word (the whole first word when there is none); the words are looked for only
// after it, so a folder named "Randy" or "Europe" changes nothing. "year-" takes one digit, a blank and a year
// of 1 to 9999, and counts only when it starts before the text's last eight characters. Returns 0 (the path
// empty, the settings and the currency at their defaults) when the path is longer than GRAPH_PATH_MOST
// characters.
int parse_graph_command_line(const char* text);
// 1 while the graphs' face is Arial (the "Euro" line), else Courier.
int graph_face_is_arial();
