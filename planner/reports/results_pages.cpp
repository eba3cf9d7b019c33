// The result tables' totals row and printer pages, through the report table.
#include "planner/reports/results_pages.h"

#include "planner/model/run_state.h"
#include "planner/model/report_ids.h"
#include "planner/reports/report_pages.h"
#include "planner/model/report_table.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int LINE_SIZE = 4000;
constexpr int CATEGORY_COLUMNS = 27;
constexpr int DETAILED_GROUP = 8;
// The columns that may hold a withheld tax: Total Incoming, Deposits, Total Outgoing, Deposit Taxes.
constexpr int WITHHELD_COLUMNS[] = {1, 2, 13, 16};

char g_line[LINE_SIZE];

float value(int column, int row) { return g_report_values[column * REPORT_TABLE_ROWS + row]; }

void write_label(std::FILE* file, int row) {
    if (g_show_years) std::fprintf(file, "%d", whole_part(value(0, row)));
    else std::fprintf(file, "%.1f", static_cast<double>(value(0, row)));
}

// Loads "rspage3" into the report table: the header, then the rows after the two blank lines up to the
// terminator, the totals row (unless the print code loads it) or a blank line. Returns the rows.
int load_detailed_table(std::FILE* file) {
    if (!read_page_line(file, g_line, LINE_SIZE)) return 0;
    parse_report_header(g_line);
    read_page_line(file, g_line, LINE_SIZE);
    read_page_line(file, g_line, LINE_SIZE);
    int rows = 0;
    while (rows < REPORT_TABLE_ROWS && read_page_line(file, g_line, LINE_SIZE) && !std::strstr(g_line, "Dooo")) {
        if (g_print_code != REPORT_DETAILED && std::strstr(g_line, "-99.0")) break;
        if (!parse_report_row(g_line, rows)) break;
        if (value(0, rows) == 0.0f) break;
        ++rows;
    }
    g_report_row_count = rows;
    return rows;
}

void report_table_error(const char* text) { report_file_error(text); }

}  // namespace

int append_detailed_results_totals() {
    std::FILE* in = open_report_file("rspage3", "rt");
    if (!in) {
        report_table_error("Cannot open file rspage3.");
        return 0;
    }
    std::int32_t saved_code = g_print_code;
    g_print_code = 0;
    int rows = load_detailed_table(in);
    g_print_code = saved_code;
    std::fclose(in);
    std::FILE* out = open_report_file("rspage3", "wt");
    if (!out) {
        report_table_error("Cannot open file rspage3.");
        return 0;
    }
    int columns = g_report_column_count;
    for (int j = 0; j < columns; ++j) std::fprintf(out, j ? "\t%s" : "%s", g_report_column_names[j]);
    std::fputs("\n\n\n", out);
    for (int r = 0; r < rows; ++r) {
        write_label(out, r);
        for (int j = 1; j < columns; ++j) std::fprintf(out, "\t%.2f", static_cast<double>(value(j, r)));
        std::fputc('\n', out);
    }
    std::fputs("-99.0", out);
    for (int j = 1; j < columns; ++j) {
        if (j > CATEGORY_COLUMNS) {
            std::fputs("\t-87654321", out);
            continue;
        }
        double sum = 0.0;
        for (int r = 0; r < rows; ++r) sum += value(j, r);
        std::fprintf(out, "\t%.2f", sum);
    }
    std::fputs("\nDooooone\n", out);
    std::fclose(out);
    return 1;
}

int write_detailed_results_pages() {
    std::FILE* in = open_report_file("rspage3", "rt");
    if (!in) {
        report_table_error("Cannot open file rspage3.");
        return 0;
    }
    int length = report_page_length(PRINTER_PAGES);
    int rows = load_detailed_table(in);
    std::fclose(in);
    int columns = g_report_column_count;
    // A withheld tax marks the table's own titles, so every account column keeps its name.
    char titles[REPORT_TABLE_COLUMNS][REPORT_COLUMN_NAME_SIZE + 2];
    for (int j = 0; j < columns; ++j) {
        bool marked = false;
        for (int column : WITHHELD_COLUMNS) marked = marked || (g_taxes_withheld && j == column);
        std::snprintf(titles[j], sizeof titles[j], "%s%.59s", marked ? "**" : "", g_report_column_names[j]);
    }
    int page = 1;
    for (int first = 1; first < columns; first += DETAILED_GROUP) {
        int end = first + DETAILED_GROUP < columns ? first + DETAILED_GROUP : columns;
        g_graph_first_column = first;
        g_graph_end_column = end;
        auto header = [&](std::FILE* file) {
            std::fputs(titles[0], file);
            for (int j = first; j < end; ++j) std::fprintf(file, "\t%s", titles[j]);
            std::fputc('\n', file);
        };
        std::FILE* file = open_numbered_page("rpage%d", page);
        if (!file) return fail_continuation_page("rpage%d", page, nullptr);
        header(file);
        int count = 1;
        for (int r = 0; r < rows; ++r) {
            write_label(file, r);
            for (int j = first; j < end; ++j) std::fprintf(file, "\t%.2f", static_cast<double>(value(j, r)));
            std::fputc('\n', file);
            if (++count > length && r + 1 < rows) {
                count = 1;
                file = start_next_page(file, "Dooooone", "rpage%d", ++page);
                if (!file) return 0;
                header(file);
            }
        }
        std::fputs("Doooone\n", file);
        std::fclose(file);
        ++page;
    }
    return page - 1;
}

int write_results_summary_pages(int kind) {
    const char* source = kind == 1 ? "rspage1" : kind == 2 ? "rspage2" : kind == 3 ? "rspage4" : nullptr;
    if (!source) return 0;
    std::FILE* in = open_report_file(source, "rt");
    if (!in) return 0;
    std::FILE* file = open_numbered_page("rpage%d", 1);
    if (!file) {
        std::fclose(in);
        return 0;
    }
    int length = report_page_length(PRINTER_PAGES);
    std::string header;
    if (read_page_line(in, g_line, LINE_SIZE)) header = g_line;
    if (kind == 1 && g_taxes_withheld)
        header = std::string(g_show_years ? "Year" : "Age") +
                 "\t**Incoming\t**Outgoing\tSurplus/Deficit\tInvestments\tTax-free\tRetirement\tNet Worth\n";
    if (header.empty() || header.back() != '\n') header += '\n';
    header += "---------------------------\n";
    std::fputs(header.c_str(), file);
    int page = 1;
    int count = 1;
    while (read_page_line(in, g_line, LINE_SIZE) && !std::strstr(g_line, "Dooo")) {
        if (count > length) {
            count = 1;
            file = start_next_page(file, "Dooooone", "rpage%d", ++page);
            if (!file) {
                std::fclose(in);
                return 0;
            }
            std::fputs(header.c_str(), file);
        }
        std::fputs(g_line, file);
        ++count;
    }
    std::fputs("Dooooone", file);
    std::fclose(file);
    std::fclose(in);
    return page;
}
