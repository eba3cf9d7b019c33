// The return-data plotter's files and statistics.
#include "plotters/return_data.h"

#include "plotters/text_lines.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

ReturnData return_plotter::g_return_data = {};

namespace {


void say(ReturnMessage message, const char* format, const char* path, const char* caption) {
    if (!message) return;
    char text[RETURN_LINE_SIZE + 64];
    std::snprintf(text, sizeof text, format, path);
    message(text, caption);
}

// A whole number alone on its line (blanks around it allowed).
bool whole_number(const char* text, long* value) {
    char* end = nullptr;
    *value = std::strtol(text, &end, 10);
    if (end == text) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

// "%d %f": a year and a finite value (no hexadecimal, no inf or nan).
bool year_and_value(const char* text, long* year, float* value) {
    char* end = nullptr;
    *year = std::strtol(text, &end, 10);
    if (end == text) return false;
    const char* number = end;
    while (*number == ' ' || *number == '\t') ++number;
    if (*number == '\0' || std::strpbrk(number, "xXiInN")) return false;
    double v = std::strtod(number, &end);
    if (end == number || !std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
    *value = static_cast<float>(v);
    return true;
}

void label_of(const char* entry, char (&label)[RETURN_ENTRY_SIZE]) {
    const char* slash = std::strrchr(entry, '\\');
    std::snprintf(label, sizeof label, "%s", slash ? slash + 1 : entry);
}

// Adds the file of entry at the next loaded position; 1 when it was taken.
int load_entry(const char* folder, const char* entry, int other_data, ReturnData& data, ReturnMessage message) {
    if (data.file_count >= RETURN_FILES_MOST) return 0;
    char path[RETURN_LINE_SIZE + RETURN_ENTRY_SIZE];
    std::snprintf(path, sizeof path, "%s%s", folder, entry);
    if (!read_return_data_file(path, data.file_count, other_data, data, message)) return 0;
    std::snprintf(data.entries[data.file_count], RETURN_ENTRY_SIZE, "%s", entry);
    label_of(entry, data.labels[data.file_count]);
    ++data.file_count;
    return 1;
}

}  // namespace

int read_return_data_file(const char* path, int column, int other_data, ReturnData& data, ReturnMessage message) {
    if (column < 0 || column >= RETURN_FILES_MOST) return 0;
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        say(message, "Cannot open %s for reading.", path, "FILE OPEN ERROR");
        return 0;
    }
    char headers[RETURN_HEADER_LINES][RETURN_LINE_SIZE] = {};
    float goal = 0.0f;
    char line[RETURN_LINE_SIZE];
    bool valid = true;
    if (other_data) {
        for (auto& header : headers) read_text_line(file, header, RETURN_LINE_SIZE);
        read_text_line(file, line, sizeof line);
        char* end = nullptr;
        double g = std::strtod(line, &end);
        goal = std::isfinite(g) && std::fabs(g) <= FLT_MAX ? static_cast<float>(g) : 0.0f;
    }
    long count = 0;
    if (!read_text_line(file, line, sizeof line) || !whole_number(line, &count) || count < 0 || count > RETURN_ROWS_MOST)
        valid = false;
    static float column_values[RETURN_ROWS_MOST];
    long first_year = 0;
    for (long k = 0; valid && k < count; ++k) {
        long year = 0;
        float value = 0.0f;
        if (!read_text_line(file, line, sizeof line) || !year_and_value(line, &year, &value)) valid = false;
        if (k == 0) first_year = year;
        column_values[k] = other_data ? value : value * 100.0f;
        if (!std::isfinite(column_values[k])) valid = false;   // a fraction too large to show in percent
    }
    std::fclose(file);
    if (!valid) {
        say(message, "%s is not a valid Nestward file.", path, "FILE OPEN ERROR");
        return 0;
    }
    for (long k = 0; k < count; ++k) data.values[k][column] = column_values[k];
    data.rows[column] = static_cast<int32_t>(count);
    data.first_year = static_cast<int32_t>(first_year);
    if (other_data) {
        std::memcpy(data.header_lines, headers, sizeof headers);
        data.goal = goal;
    }
    data.data_loaded = 1;
    return 1;
}

int read_return_list(const char* folder, const char* list_name, int other_data, ReturnData& data,
                     ReturnMessage message) {
    char path[RETURN_LINE_SIZE + 16];
    std::snprintf(path, sizeof path, "%s%s", folder, list_name);
    std::FILE* list = std::fopen(path, "r");
    if (!list) {
        say(message, "Cannot open %s for reading.", path, "FILE OPEN ERROR");
        return 0;
    }
    data.file_count = 0;
    data.listed_count = 0;
    char line[RETURN_LINE_SIZE];
    long n = 0;
    if (!read_text_line(list, line, sizeof line) || !whole_number(line, &n)) n = 0;
    for (long i = 0; i < n && data.listed_count < RETURN_FILES_MOST; ++i) {
        if (!read_text_line(list, line, sizeof line)) break;
        if (std::strlen(line) >= RETURN_ENTRY_SIZE) {
            say(message, "The file name %s is too long (at most 29 characters); it is left out.", line,
                "FILE OPEN ERROR");
            continue;
        }
        if (!load_entry(folder, line, other_data, data, message)) continue;
        std::snprintf(data.listed_entries[data.listed_count], RETURN_ENTRY_SIZE, "%s", line);
        data.selected[data.listed_count] = 1;
        ++data.listed_count;
    }
    std::fclose(list);
    return 1;
}

void reload_selected_files(const char* folder, int other_data, ReturnData& data, ReturnMessage message) {
    data.file_count = 0;
    for (int i = 0; i < data.listed_count; ++i)
        if (data.selected[i] == 1) load_entry(folder, data.listed_entries[i], other_data, data, message);
}

int compute_return_statistics(ReturnData& d) {
    const int files = d.file_count;
    int rows = files > 0 ? RETURN_ROWS_MOST : 0;
    for (int f = 0; f < files; ++f)
        if (d.rows[f] < rows) rows = d.rows[f];
    d.statistics_rows = rows;
    if (rows == 0 || files == 0) return 0;
    const float n = static_cast<float>(rows);
    for (int i = 0; i < files; ++i) {
        float sum = 0.0f;
        for (int r = 0; r < rows; ++r) sum += d.values[r][i];
        d.means[i] = sum / n;
        float squares = 0.0f;
        for (int r = 0; r < rows; ++r) squares += (d.values[r][i] - d.means[i]) * (d.values[r][i] - d.means[i]);
        d.deviations[i] = std::sqrt(squares / n);
    }
    for (int i = 0; i < files; ++i)
        for (int j = 0; j < files; ++j) {
            float s = 0.0f;
            for (int r = 0; r < rows; ++r) s += (d.values[r][i] - d.means[i]) * (d.values[r][j] - d.means[j]);
            d.covariances[i][j] = s / n;
            const float spread = d.deviations[i] * d.deviations[j];
            d.correlations[i][j] = spread > 0.0f ? (i == j ? 1.0f : (s / n) / spread) : NAN;
        }
    return 1;
}

void correlation_cell(const ReturnData& d, int row, int column, char* text, std::size_t size) {
    const float c = row >= 0 && row < d.file_count && column >= 0 && column < d.file_count ? d.correlations[row][column]
                                                                                           : NAN;
    if (std::isnan(c)) std::snprintf(text, size, "n/a");
    else std::snprintf(text, size, "%-.2f", static_cast<double>(c));
}

int return_rows_shown(const ReturnData& d) {
    int rows = 0;
    for (int f = 0; f < d.file_count; ++f)
        if (d.rows[f] > rows) rows = d.rows[f];
    return rows;
}
