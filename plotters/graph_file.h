// The graph viewer's tables and the reader of the plot file and saved graph files (*.KQP): the titles and
// captions, the yearly account values and summaries, the groups and the asset allocations; and colors.dat.
#pragma once
#include <cstddef>
#include <cstdint>

// The planner's ages run from 0 to 120: a plot file holds at most 121 years.
constexpr int GRAPH_AGE_MOST = 120;
constexpr int GRAPH_YEARS_MAX = GRAPH_AGE_MOST + 1;
constexpr int GRAPH_ACCOUNTS_MAX = 51;
constexpr int GRAPH_GROUP_COUNT = 10;
constexpr int GRAPH_ASSET_CLASSES = 10;
constexpr int GRAPH_SUMMARY_VALUES = 20;
constexpr int GRAPH_COLOURS = 16;
constexpr std::size_t GRAPH_NAME_SIZE = 30;
constexpr std::size_t GRAPH_LINE_SIZE = 264;
constexpr std::size_t GRAPH_TITLE_SIZE = 32;

namespace graph_viewer {
// The summary values of one year row as the graph file gives them: 0 the age, 1 to 5 the account-type totals,
// 6 net worth, 7 total incoming, 8 to 19 the incoming and outgoing categories.
struct YearSummaryRecord {
    float values[GRAPH_SUMMARY_VALUES];
};
}  // namespace graph_viewer

struct GraphData {
    char title[GRAPH_TITLE_SIZE];
    char value_note[GRAPH_LINE_SIZE];
    int32_t value_note_hidden;
    char captions[3][GRAPH_LINE_SIZE];
    float year_count;   // used as its whole part
    int32_t account_count;
    char account_names[GRAPH_ACCOUNTS_MAX][GRAPH_NAME_SIZE];
    float account_values[GRAPH_YEARS_MAX][GRAPH_ACCOUNTS_MAX];
    graph_viewer::YearSummaryRecord year_summaries[GRAPH_YEARS_MAX];
    char group_names[GRAPH_GROUP_COUNT][GRAPH_NAME_SIZE];
    int32_t account_group[GRAPH_ACCOUNTS_MAX];   // -1: no group
    char asset_class_names[GRAPH_ASSET_CLASSES][GRAPH_NAME_SIZE];
    float allocations[GRAPH_ACCOUNTS_MAX][GRAPH_ASSET_CLASSES];
    int32_t has_allocations;
};

// The viewer's tables as the last read left them; the names the painters and the pane know them by. The
// planner has tables of some of these names, so the viewer's stand in a namespace of their own.
namespace graph_viewer {
extern GraphData g_graph_data;
inline char (&g_graph_title)[GRAPH_TITLE_SIZE] = g_graph_data.title;
inline int32_t& g_graph_account_count = g_graph_data.account_count;
inline float (&g_graph_account_values)[GRAPH_YEARS_MAX][GRAPH_ACCOUNTS_MAX] = g_graph_data.account_values;
inline YearSummaryRecord (&g_graph_year_summaries)[GRAPH_YEARS_MAX] = g_graph_data.year_summaries;
inline int32_t& g_has_allocations = g_graph_data.has_allocations;
}  // namespace graph_viewer

// Why a graph file was refused: the message and caption the viewer shows (the message names the path).
struct GraphFileProblem {
    char text[GRAPH_LINE_SIZE + 64];
    const char* caption;
};

// The whole years of data.
int graph_years(const GraphData& data);

// Reads the graph file at path into out. The file is read into fresh tables: a refused file leaves out as it
// was (0 returned, problem filled). It may end, or hold a line beginning "Done", after its first line at any of
// the points the format allows; what was read up to there is taken (1). Years outside 0..121, accounts outside
// 0..51, a year whose age lies outside 0..120 and values that are not finite floats make the file not valid; long lines are cut to their field,
// missing counts are 0, group numbers outside 0..9 belong to no group.
int read_graph_file(const char* path, GraphData& out, GraphFileProblem& problem);

// The title of a first line: the text after its first blank among the first 90 characters (cut to the title's
// room); a line without a blank there leaves title as it was.
void read_graph_title(const char* line, char (&title)[GRAPH_TITLE_SIZE]);

// The default series colours (0x00BBGGRR).
extern const uint32_t DEFAULT_GRAPH_COLOURS[GRAPH_COLOURS];
// colors.dat of folder: a first line "16" and sixteen hexadecimal lines replace the colours; a colour line that
// is no hexadecimal number keeps its colour. A missing file or another count changes nothing. Returns 1 when the
// file held sixteen colours.
int read_colors_dat(const char* folder, uint32_t (&colours)[GRAPH_COLOURS]);
