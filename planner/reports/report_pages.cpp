// The page files every report generator writes: page length, row labels, opening and failure boxes.
#include "planner/reports/report_pages.h"

#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/file_system.h"

#include <cstring>

std::int32_t g_page_number = 0;

int report_page_length(PageTarget target) {
    if (target == SCREEN_PAGES) return SCREEN_PAGE_ROWS;
    int lines = g_report_graphs_allowed && g_preferences.print_graphs == 1 ? g_lines_per_page_graphs : g_lines_per_page;
    // A page always holds a row below its header, whatever capacity a printer reported.
    return lines < 2 ? 2 : lines;
}

int whole_part(double value) {
    if (!(value == value)) return 0;
    if (value > 1e9) return 1000000000;
    if (value < -1e9) return -1000000000;
    return static_cast<int>(value);
}

int calendar_year_of(float age) { return whole_part(age) + g_birth_year + g_birthday_ahead; }

void format_row_label(float age, char* out, std::size_t size) {
    if (g_show_years) std::snprintf(out, size, "%4d", calendar_year_of(age));
    else std::snprintf(out, size, "%5.1f", static_cast<double>(age));
}

std::FILE* open_report_file(const char* name, const char* mode) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name);
    return std::fopen(path, mode);
}

bool read_whole_line(std::FILE* file, std::string& line) {
    line.clear();
    char piece[2000];
    while (std::fgets(piece, sizeof piece, file)) {
        line += piece;
        if (line.back() == '\n') break;
    }
    return !line.empty();
}

std::FILE* open_numbered_page(const char* form, int page) {
    char name[32];
    std::snprintf(name, sizeof name, form, page);
    return open_report_file(name, "wt");
}

void remove_report_file(const char* name) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name);
    platform_delete_file(path);
}

void report_file_error(const char* text, const char* caption) {
    show_message_box(main_window_handle(), text, caption ? caption : "FILE OPEN ERROR", " ",
                     BOX_ICONERROR | BOX_SYSTEMMODAL);
}

int fail_continuation_page(const char* form, int page, std::FILE* a, std::FILE* b) {
    if (a) std::fclose(a);
    if (b) std::fclose(b);
    char name[32];
    std::snprintf(name, sizeof name, form, page);
    report_file_error(name);
    g_print_busy = 0;
    return 0;
}

std::FILE* start_next_page(std::FILE* file, const char* terminator, const char* form, int page) {
    std::fputs(terminator, file);
    std::fclose(file);
    std::FILE* next = open_numbered_page(form, page);
    if (!next) fail_continuation_page(form, page, nullptr);
    return next;
}

bool read_page_line(std::FILE* file, char* line, int size) {
    if (!std::fgets(line, size, file)) return false;
    std::size_t length = std::strlen(line);
    if (length && line[length - 1] != '\n') {
        int c;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {}
    }
    return true;
}

std::vector<std::string> page_line_cells(const char* line, std::size_t size) {
    std::vector<std::string> cells;
    split_page_cells(line, size,
                     [](int, const char* text, void* context) {
                         static_cast<std::vector<std::string>*>(context)->push_back(text);
                     },
                     &cells);
    return cells;
}

std::FILE* open_group_page(int page) {
    std::FILE* file = open_numbered_page("rpage%d", page);
    if (!file) report_file_error("Cannot temporary print file - rpage");
    return file;
}

std::FILE* continue_group_page(std::FILE* file, int page) {
    std::fputs("Dooone\n", file);
    std::fclose(file);
    std::FILE* next = open_numbered_page("rpage%d", page);
    if (!next) {
        char text[48];
        std::snprintf(text, sizeof text, "Cannot open file rpage%d.", page);
        report_file_error(text);
        g_print_busy = 0;
    }
    return next;
}

void write_amount_cell(std::FILE* file, double value) { std::fprintf(file, "\t%13.2f", value); }
