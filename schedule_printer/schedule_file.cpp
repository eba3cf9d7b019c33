// Reading the schedule file into the schedule tables.
#include "schedule_printer/schedule_file.h"

#include "common/helpers/field_trim.h"
#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "schedule_printer/schedule_log.h"
#include "schedule_printer/schedule_table.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int LINE_SIZE = 1024;
constexpr int SHORT_NAME = 13;     // column names shorter than this get the standard width
constexpr int STANDARD_WIDTH = 15;  // average character widths

// The lines of the file, from a stream or from memory, each with its line end, at most 1023 characters.
struct LineSource {
    std::FILE* file;
    const char* text;
    std::size_t size;
    std::size_t at;
};

bool next_line(LineSource& in, char (&line)[LINE_SIZE]) {
    if (in.file) return std::fgets(line, LINE_SIZE, in.file) != nullptr;
    if (in.at >= in.size) return false;
    std::size_t n = 0;
    while (in.at < in.size && n < LINE_SIZE - 1) {
        char c = in.text[in.at++];
        line[n++] = c;
        if (c == '\n') break;
    }
    line[n] = '\0';
    return true;
}

bool has(const char* line, const char* word) { return std::strstr(line, word) != nullptr; }

// Calls take(field, length) for each non-empty field between tabs and the line end.
template <typename Take>
void split_fields(const char* line, Take take) {
    const char* start = line;
    for (const char* p = line;; ++p) {
        if (*p == '\t' || *p == '\n' || *p == '\r' || *p == '\0') {
            if (p > start) take(start, static_cast<int>(p - start));
            if (*p == '\0') return;
            start = p + 1;
        }
    }
}

void read_setup_block(LineSource& in, char (&line)[LINE_SIZE]) {
    // Each step reads one line; "ENDOFSETUP" ends the block and leaves the rest at its defaults.
    for (int step = 0; step < 7; ++step) {
        if (!next_line(in, line)) return;
        if (has(line, "ENDOFSETUP")) return;
        switch (step) {
        case 0: g_print_banner = has(line, "NOBANNER") ? 0 : 1; break;
        case 1:
            if (has(line, "NOCOLOR")) break;
            for (Colour& colour : g_schedule_colours) {
                if (!next_line(in, line)) return;
                unsigned long value = 0;
                if (std::sscanf(line, "%lx", &value) == 1) colour = static_cast<Colour>(value);
            }
            break;
        case 2: g_print_logo = has(line, "NOLOGO") ? 0 : 1; break;
        case 3: g_print_watermark = has(line, "NOWATERMARK") ? 0 : 1; break;
        default:
            if (std::strlen(line) >= 4) copy_text(g_header_texts[step - 4], line);
            break;
        }
    }
}

void read_header_row(DrawSurface* printer, const char* line) {
    ScheduleTable& t = g_schedule_table;
    split_fields(line, [&](const char* field, int length) {
        if (t.column_count >= SCHEDULE_MAX_COLUMNS) return;
        char* name = t.names[t.column_count];
        int n = length < SCHEDULE_NAME_SIZE - 2 ? length : SCHEDULE_NAME_SIZE - 2;
        std::memcpy(name, field, static_cast<std::size_t>(n));
        name[n] = ' ';
        name[n + 1] = '\0';
        DrawSize extent = text_extent(printer, name);
        int width = extent.width;
        if (t.column_count > 0 && n + 1 < SHORT_NAME) width = STANDARD_WIDTH * g_average_char_width;
        t.widths[t.column_count] = width;
        t.heights[t.column_count] = extent.height;
        g_schedule_line_height = extent.height;
        ++t.column_count;
    });
}

// Returns false when a cell is not a finite number.
bool read_row(const char* line, int row) {
    int column = 0;
    bool finite = true;
    split_fields(line, [&](const char* field, int length) {
        if (column >= SCHEDULE_MAX_COLUMNS) return;
        char cell[LINE_SIZE];
        std::memcpy(cell, field, static_cast<std::size_t>(length));
        cell[length] = '\0';
        float value = static_cast<float>(std::strtod(cell, nullptr));
        if (!std::isfinite(value)) finite = false;
        g_schedule_table.values[row][column++] = value;
    });
    return finite;
}

ScheduleRead read_lines(DrawSurface* printer, LineSource& in, const char* name) {
    reset_schedule();
    measure_schedule_printer(printer);
    TextMetrics metrics = text_metrics(printer);
    g_schedule_line_height = metrics.height;
    char line[LINE_SIZE];
    read_setup_block(in, line);

    if (next_line(in, line)) g_print_graphs = has(line, "PLOT") && !has(line, "NOPLOT") ? 1 : 0;
    if (next_line(in, line)) g_print_table = has(line, "NODATA") ? 0 : 1;
    for (char* text : g_header_texts) trim_field_text_keeping(text, 1);

    g_title_line_count = SCHEDULE_TITLE_LINES;
    for (char* title : g_title_lines) {
        if (!next_line(in, line)) break;
        copy_text(title, SCHEDULE_TITLE_SIZE, line);
        trim_field_text_keeping(title, 1);
        g_title_line_count += static_cast<std::int32_t>(std::strlen(title) / 72);
    }

    if (next_line(in, line)) read_header_row(printer, line);

    ScheduleTable& t = g_schedule_table;
    int dropped = 0;
    while (next_line(in, line)) {
        if (has(line, "---------") || std::strlen(line) < 2) continue;
        if (has(line, "ENDOFDATA") || has(line, "Do")) break;
        if (t.row_count >= SCHEDULE_MAX_ROWS) {
            ++dropped;
            continue;
        }
        if (!read_row(line, t.row_count)) {
            write_schedule_log("%s is damaged: row %d holds a value that is not a number.", name, t.row_count + 1);
            t.row_count = 0;
            return SCHEDULE_DAMAGED;
        }
        ++t.row_count;
    }
    if (dropped > 0) write_schedule_log("%s: %d rows past the first %d were left out.", name, dropped, SCHEDULE_MAX_ROWS);
    return SCHEDULE_READ;
}

}  // namespace

void measure_schedule_printer(DrawSurface* printer) {
    g_average_char_width = text_metrics(printer).average_width;
    g_left_margin = 5 * g_average_char_width;
}

void open_schedule_run_log(const char* path, const char* bitmap_folder) {
    char log_path[FOLDER_PATH_SIZE];
    char watermark[FOLDER_PATH_SIZE];
    join_folder_path(log_path, bitmap_folder, SCHEDULE_LOG_FILE);
    join_folder_path(watermark, bitmap_folder, "bmps\\wmark.bmp");
    if (open_schedule_log(log_path)) {
        write_schedule_log("%s", path);
        write_schedule_log("%s", log_path);
        write_schedule_log("%s", watermark);
    }
}

ScheduleRead read_schedule_file(DrawSurface* printer, const char* path, const char* bitmap_folder) {
    open_schedule_run_log(path, bitmap_folder);
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        reset_schedule();
        write_schedule_log("Cannot open %s for reading.", path);
        return SCHEDULE_UNREADABLE;
    }
    LineSource in{file, nullptr, 0, 0};
    ScheduleRead result = read_lines(printer, in, path);
    std::fclose(file);
    return result;
}

ScheduleRead read_schedule_text(DrawSurface* printer, const char* text, std::size_t size) {
    LineSource in{nullptr, text, size, 0};
    return read_lines(printer, in, "The schedule");
}
