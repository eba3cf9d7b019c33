// The accounts incoming/outgoing pages: every run file read once, the amounts summed per column and age.
#include "planner/reports/in_out_pages.h"

#include "planner/model/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/model/report_table.h"
#include "planner/model/report_state.h"
#include "planner/model/account_records.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/field_text.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// 50 accounts and the line of credit.
constexpr int MAX_COLUMNS = 51;
constexpr int GROUP_COLUMNS = 7;
// Whole ages 0..120, or as many calendar years: rows past it are cut.
constexpr int MAX_ROWS = 121;
constexpr int LINE_SIZE = 400;

struct Amount {
    int column;
    int label;   // whole age or year
    float amount;
};

struct InOutTable {
    std::vector<std::string> names;
    std::vector<Amount> amounts[2];   // incoming, outgoing
};

std::string trimmed(const char* text) {
    char copy[260];
    copy_text(copy, text);
    trim_field_text(copy);
    return copy;
}

int first_label() {
    int start = static_cast<int>(g_scenario_settings.start_age);
    return g_show_years ? start + g_birth_year + g_birthday_ahead : start;
}

// The amount lines after the head: the first cell a whole age or year from the start on, a known name, an
// amount; anything else is left out.
void read_amounts(std::FILE* file, const InOutTable& table, std::vector<Amount>& out) {
    char line[LINE_SIZE];
    int first = first_label();
    while (read_page_line(file, line, LINE_SIZE) && !std::strstr(line, "Dooone")) {
        std::vector<std::string> cells = page_line_cells(line, sizeof line);
        if (cells.size() < 3) continue;
        double label = std::strtod(cells[0].c_str(), nullptr);
        if (!(label > 0.0) || whole_part(label) < first) continue;
        std::string name = trimmed(cells[1].c_str());
        for (std::size_t c = 0; c < table.names.size(); ++c) {
            if (table.names[c] != name) continue;
            out.push_back({static_cast<int>(c), whole_part(label),
                           static_cast<float>(std::strtod(cells[2].c_str(), nullptr))});
            break;
        }
    }
}

int named_groups(int longer_than) {
    int count = 0;
    for (int g = 0; g < GROUP_COUNT; ++g)
        if (std::strlen(g_group_names[g]) > static_cast<std::size_t>(longer_than)) ++count;
    return count;
}

// Group mode reads the run files converted to group lines.
std::FILE* open_amounts(const char* run_file, const char* converted, int which) {
    if (!g_in_out_by_groups) {
        std::FILE* file = open_report_file(run_file, "rt");
        if (!file) report_file_error(run_file);
        return file;
    }
    char source[FOLDER_PATH_SIZE];
    join_path(source, g_data_folder, run_file);
    if (!convert_in_out_to_groups(source, converted, which)) {
        show_message_box(main_window_handle(), "There is a problem with this report", "You may not have any groups defined",
                         " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
        return nullptr;
    }
    std::FILE* file = open_report_file(converted, "rt");
    if (!file) report_file_error(converted);
    return file;
}

// 1 with the table read; 0 after the box when a file cannot be opened; -1 when the head names no usable count.
int read_table(InOutTable& table) {
    // The Reports menu's group items follow the groups named now; without one there is no group report.
    if (g_in_out_by_groups && refresh_group_report_items() == 0) return 0;
    std::FILE* in = open_amounts("infile.tmp", "convert1.tmp", 0);
    if (!in) return 0;
    char line[LINE_SIZE];
    long count = read_page_line(in, line, LINE_SIZE) ? std::strtol(line, nullptr, 10) : 0;
    if (count < 1 || count > MAX_COLUMNS) {
        std::fclose(in);
        return -1;
    }
    for (long i = 0; i < count && read_page_line(in, line, LINE_SIZE) && !std::strstr(line, "Dooone"); ++i) {
        std::size_t length = std::strlen(line);
        while (length && (line[length - 1] == '\n' || line[length - 1] == '\r')) line[--length] = '\0';
        table.names.push_back(trimmed(line));
    }
    if (table.names.empty()) {
        std::fclose(in);
        return -1;
    }
    read_amounts(in, table, table.amounts[0]);
    std::fclose(in);
    std::FILE* out = open_amounts("outfile.tmp", "convert2.tmp", 1);
    if (!out) return 0;
    read_amounts(out, table, table.amounts[1]);
    std::fclose(out);
    return 1;
}

float shown(double sum, int label) {
    if (!g_todays_dollars) return static_cast<float>(sum);
    int age = g_show_years ? label - g_birth_year - g_birthday_ahead : label;
    return deflate_to_todays_dollars(static_cast<float>(sum), static_cast<float>(age), g_first_year_fraction);
}

void write_header(std::FILE* file, const InOutTable& table, int first, int end, bool last_group) {
    std::fputs(g_show_years ? "Year" : "Age", file);
    for (int c = first; c < end; ++c) std::fprintf(file, "\t %s ", table.names[static_cast<std::size_t>(c)].c_str());
    std::fputs(last_group ? "\tTotal\n" : "\n", file);
    std::fputs("---------------------------\n\n", file);
}

}  // namespace

int convert_in_out_to_groups(const char* source, const char* target, int which) {
    std::FILE* in = std::fopen(source, "r");
    if (!in) {
        report_file_error(source);
        return 0;
    }
    std::FILE* out = open_report_file(target, "wt");
    if (!out) {
        std::fclose(in);
        report_file_error(target);
        return 0;
    }
    char line[LINE_SIZE];
    if (which == 0) {
        long count = read_page_line(in, line, LINE_SIZE) ? std::strtol(line, nullptr, 10) : 0;
        for (long i = 0; i < count && i <= MAX_COLUMNS && read_page_line(in, line, LINE_SIZE); ++i) {}
        if (named_groups(1) == 0) {
            std::fclose(in);
            std::fclose(out);
            return 0;
        }
        std::fprintf(out, "%d\n", named_groups(1));
        for (int g = 0; g < GROUP_COUNT; ++g)
            if (std::strlen(g_group_names[g]) > 1) std::fprintf(out, "%.20s\n", g_group_names[g]);
    }
    int accounts = g_account_count < 0 ? 0 : (g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count);
    while (read_page_line(in, line, LINE_SIZE) && !std::strstr(line, "Dooone")) {
        std::vector<std::string> cells = page_line_cells(line, sizeof line);
        if (cells.size() < 3) continue;
        std::string name = trimmed(cells[1].c_str());
        for (int a = 0; a < accounts; ++a) {
            if (name != g_accounts[a].name) continue;
            int group = g_accounts[a].group;
            if (group >= 0 && group < GROUP_COUNT)
                std::fprintf(out, "%.1f\t%.20s\t%.2f\n", std::strtod(cells[0].c_str(), nullptr), g_group_names[group],
                             std::strtod(cells[2].c_str(), nullptr));
            break;
        }
    }
    std::fputs("Dooone\n", out);
    std::fclose(in);
    std::fclose(out);
    return 1;
}

int write_accounts_in_out_report(PageTarget target) {
    if (target == SCREEN_PAGES) remove_report_file("spage1");
    InOutTable table;
    int read = read_table(table);
    if (read <= 0) return read < 0 ? 1 : 0;
    int low = 1 << 30, high = -(1 << 30);
    for (const auto& list : table.amounts)
        for (const Amount& a : list) {
            if (a.label < low) low = a.label;
            if (a.label > high) high = a.label;
        }
    int rows = high >= low ? high - low + 1 : 0;
    if (rows > MAX_ROWS) rows = MAX_ROWS;
    int columns = static_cast<int>(table.names.size());
    // sums[side][column * rows + row]
    std::vector<double> sums[2];
    for (int side = 0; side < 2; ++side) {
        sums[side].assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows > 0 ? rows : 1), 0.0);
        for (const Amount& a : table.amounts[side]) {
            int row = a.label - low;
            if (row >= 0 && row < rows) sums[side][static_cast<std::size_t>(a.column * rows + row)] += a.amount;
        }
    }
    int group_size = target == SCREEN_PAGES ? columns : GROUP_COLUMNS;
    int length = report_page_length(target);
    const char* form = target == SCREEN_PAGES ? "spage%d" : "rpage%d";
    int page = 0;
    for (int first = 0; first < columns; first += group_size) {
        int end = first + group_size < columns ? first + group_size : columns;
        bool last_group = end == columns;
        std::FILE* file = open_numbered_page(form, ++page);
        if (!file) {
            char name[32];
            std::snprintf(name, sizeof name, form, page);
            report_file_error(name);
            return 0;
        }
        write_header(file, table, first, end, last_group);
        int count = 1;
        for (int row = 0; row < rows; ++row) {
            if (target == PRINTER_PAGES && count >= length) {
                file = start_next_page(file, "Dooone\n", "rpage%d", ++page);
                if (!file) return 0;
                write_header(file, table, first, end, last_group);
                count = 1;
            }
            int label = low + row;
            for (int side = 0; side < 2; ++side) {
                const char* suffix = side == 0 ? "-I" : "-O";
                if (g_show_years) std::fprintf(file, "%4d%s", label, suffix);
                else std::fprintf(file, "%5.1f%s", static_cast<double>(label), suffix);
                double total = 0.0;
                for (int c = 0; c < columns; ++c) {
                    double sum = sums[side][static_cast<std::size_t>(c * rows + row)];
                    total += sum;
                    if (c >= first && c < end) write_amount_cell(file, shown(sum, label));
                }
                if (last_group) write_amount_cell(file, shown(total, label));
                std::fputc('\n', file);
                ++count;
            }
        }
        std::fputs("Dooone\n", file);
        std::fclose(file);
    }
    return page;
}
