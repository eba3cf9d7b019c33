// The report table and the tests every page-file reader shares.
#include "planner/model/report_table.h"

#include "planner/model/report_ids.h"
#include "planner/model/field_text.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

char g_report_column_names[REPORT_TABLE_COLUMNS][REPORT_COLUMN_NAME_SIZE] = {};
float g_report_values[REPORT_TABLE_COLUMNS * REPORT_TABLE_ROWS] = {};
char g_report_row_labels[REPORT_TABLE_ROWS][REPORT_ROW_LABEL_SIZE] = {};
std::int32_t g_report_row_count = 0;
std::int32_t g_report_column_count = 0;
std::int32_t g_print_code = 0;
std::int32_t g_keep_short_header_cells = 0;

int split_page_cells(const char* line, std::size_t size, void (*cell)(int, const char*, void*), void* context) {
    if (!line || size == 0) return 0;
    std::string text;
    int count = 0;
    for (const char* p = line; *p; ++p) {
        if (*p == '\t' || *p == '\n') {
            text += ' ';
            if (text.size() > size - 1) text.resize(size - 1);
            cell(count++, text.c_str(), context);
            text.clear();
        } else {
            text += *p;
        }
    }
    return count;
}

void strip_spaces(char* text) {
    if (!text) return;
    char* out = text;
    for (const char* p = text; *p; ++p) {
        if (*p != ' ') *out++ = *p;
    }
    *out = '\0';
}

bool is_page_data_row(const char* line) {
    if (!line) return false;
    std::size_t length = std::strlen(line);
    static const int ORDER[4] = {0, 1, 3, 2};
    for (int i : ORDER) {
        if (static_cast<std::size_t>(i) < length && line[i] >= '1' && line[i] <= '9') return true;
    }
    return false;
}

bool is_totals_row(const char* line) {
    return line && std::strstr(line, "-99.0") && line[0] == '-' && line[1] == '9' && std::strlen(line) >= 5 &&
           line[4] == '0';
}

namespace {

void store_header_cell(int, const char* text, void*) {
    if (!g_keep_short_header_cells && std::strlen(text) <= 2) return;
    if (g_report_column_count >= REPORT_TABLE_COLUMNS) return;
    char title[REPORT_COLUMN_NAME_SIZE];
    copy_text(title, text);
    if (g_current_report_id == REPORT_COMPARE_GROUPS) {
        trim_field_text(title);
        strip_spaces(title);
    }
    copy_text(g_report_column_names[g_report_column_count], title);
    ++g_report_column_count;
}

void store_row_cell(int column, const char* text, void* context) {
    int row = *static_cast<int*>(context);
    if (column == 0 && g_print_code == REPORT_CASH_FLOW) {
        copy_text(g_report_row_labels[row], text);
        return;
    }
    if (column >= REPORT_TABLE_COLUMNS) return;
    g_report_values[column * REPORT_TABLE_ROWS + row] = static_cast<float>(std::strtod(text, nullptr));
}

// Reads one line of at most size - 1 characters; false at the end of the file.
bool read_line(std::FILE* file, char* line, int size) { return std::fgets(line, size, file) != nullptr; }

}  // namespace

int parse_report_header(const char* line) {
    g_report_column_count = 0;
    if (!line) return 0;
    split_page_cells(line, REPORT_COLUMN_NAME_SIZE + 1, store_header_cell, nullptr);
    return static_cast<int>(std::strlen(line));
}

int parse_report_row(const char* line, int row) {
    if (!line || std::strstr(line, "Dooo")) return 0;
    if (g_print_code != REPORT_DETAILED && is_totals_row(line)) return 0;
    if (row < 0 || row >= REPORT_TABLE_ROWS) return 0;
    split_page_cells(line, 4000, store_row_cell, &row);
    return 1;
}

int read_report_table(const char* name) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name);
    std::FILE* file = std::fopen(path, "rt");
    if (!file) return 0;
    static char line[4000];
    int row = 0;
    if (read_line(file, line, sizeof line)) {
        parse_report_header(line);
        while (row < REPORT_TABLE_ROWS && read_line(file, line, sizeof line)) {
            if (std::strstr(line, "Dooo")) break;
            if (std::strstr(line, "---------") || std::strlen(line) < 2) continue;
            if (!parse_report_row(line, row)) break;
            ++row;
        }
    } else {
        g_report_column_count = 0;
    }
    std::fclose(file);
    g_report_row_count = row;
    return 1;
}
