// The return-data plotter's files: the list file (hfiles.tmp, or mfiles.tmp for other data) naming up to 11
// data files, each data file read into one column of the value table, and the statistics of the columns
// (means, population deviations, correlations).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int RETURN_FILES_MOST = 11;
constexpr int RETURN_ROWS_MOST = 30000;
constexpr std::size_t RETURN_ENTRY_SIZE = 30;
constexpr std::size_t RETURN_LINE_SIZE = 264;
constexpr int RETURN_HEADER_LINES = 8;

struct ReturnData {
    float values[RETURN_ROWS_MOST][RETURN_FILES_MOST + 1];
    int32_t rows[RETURN_FILES_MOST];   // the data lines of each loaded file
    int32_t first_year;                // of the last file read
    float goal;                        // other data: the goal of the last file read
    char header_lines[RETURN_HEADER_LINES][RETURN_LINE_SIZE];
    char entries[RETURN_FILES_MOST][RETURN_ENTRY_SIZE];   // by loaded position
    char labels[RETURN_FILES_MOST][RETURN_ENTRY_SIZE];
    int32_t listed_count;                                 // files read at start-up
    char listed_entries[RETURN_FILES_MOST][RETURN_ENTRY_SIZE];
    int16_t selected[RETURN_FILES_MOST];                  // by listed position
    int32_t file_count;
    int32_t data_loaded;
    // Statistics over the rows every loaded file holds.
    int32_t statistics_rows;
    float means[RETURN_FILES_MOST];
    float deviations[RETURN_FILES_MOST];
    float correlations[RETURN_FILES_MOST][RETURN_FILES_MOST];   // NaN where a deviation is 0
    float covariances[RETURN_FILES_MOST][RETURN_FILES_MOST];
};

// The plotter's tables as the reads left them; the names the program knows them by. The graph viewer has
// tables of some of these names, so the plotter's stand in a namespace of their own.
namespace return_plotter {
extern ReturnData g_return_data;
inline float (&g_value_table)[RETURN_ROWS_MOST][RETURN_FILES_MOST + 1] = g_return_data.values;
inline int32_t& g_first_year = g_return_data.first_year;
inline float& g_goal = g_return_data.goal;
inline char (&g_header_lines)[RETURN_HEADER_LINES][RETURN_LINE_SIZE] = g_return_data.header_lines;
inline char (&g_file_entries)[RETURN_FILES_MOST][RETURN_ENTRY_SIZE] = g_return_data.entries;
inline char (&g_file_labels)[RETURN_FILES_MOST][RETURN_ENTRY_SIZE] = g_return_data.labels;
inline int16_t (&g_file_selected)[RETURN_FILES_MOST] = g_return_data.selected;
inline int32_t& g_file_count = g_return_data.file_count;
inline int32_t& g_listed_file_count = g_return_data.listed_count;
inline int32_t& g_data_loaded = g_return_data.data_loaded;
inline float (&g_file_means)[RETURN_FILES_MOST] = g_return_data.means;
inline float (&g_file_deviations)[RETURN_FILES_MOST] = g_return_data.deviations;
inline float (&g_correlations)[RETURN_FILES_MOST][RETURN_FILES_MOST] = g_return_data.correlations;
inline float (&g_covariances)[RETURN_FILES_MOST][RETURN_FILES_MOST] = g_return_data.covariances;
}  // namespace return_plotter

// Where a message goes (the program shows a box; tests record them).
using ReturnMessage = void (*)(const char* text, const char* caption);

// Reads the data file at path into column (normal mode: the fractions as percent). The file is read whole
// before anything changes: a count that is no number or above 30000, a data line that is not "%d %f", a value
// that is not a finite float, or fewer lines than the count make it "%s is not a valid Nestward file." (a
// missing file "Cannot open %s for reading."). Returns 1 when it was taken.
int read_return_data_file(const char* path, int column, int other_data, ReturnData& data, ReturnMessage message);

// Reads the list file list_name of folder and every data file it names, in order, into the loaded positions;
// at most 11 entries, an entry over 29 characters is reported and skipped. Returns 0 (with the message) when
// the list cannot be opened.
int read_return_list(const char* folder, const char* list_name, int other_data, ReturnData& data,
                     ReturnMessage message);

// Reads the listed files that are selected again into the loaded positions (after the Data Files dialog).
void reload_selected_files(const char* folder, int other_data, ReturnData& data, ReturnMessage message);

// The statistics of the loaded files over the rows all of them hold; 0 when there are no rows or no files.
int compute_return_statistics(ReturnData& data);

// The cell of the correlation table: "%-.2f", or "n/a" where a deviation is 0.
void correlation_cell(const ReturnData& data, int row, int column, char* text, std::size_t size);

// The rows the graph draws: the most any loaded file holds.
int return_rows_shown(const ReturnData& data);
namespace return_plotter {
// The year count the graphs draw over now: the rows shown of the plotter's tables.
inline int g_year_count() { return return_rows_shown(g_return_data); }
}  // namespace return_plotter
