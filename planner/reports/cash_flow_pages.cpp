// The cash-flow statement: the run's lines read once, sorted stably within each age, summed per item and age.
#include "planner/reports/cash_flow_pages.h"

#include "planner/model/run_state.h"
#include "planner/model/report_table.h"
#include "planner/reports/run_lines.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int LINE_SIZE = 2000;
constexpr int AGES = 121;
constexpr int PRINT_GROUP = 5;
// The unrealized gains have no option of their own in the scenario: they stay out of the statement.
constexpr int INCLUDE_UNREALIZED = 0;

const char* const INCOME_CATEGORIES[] = {"Deposits", "Interest/Dividends", "Loans", "Gains",
                                         "Income From Assets/Equity", "Property", "Transfers In"};
const char* const EXPENSE_CATEGORIES[] = {"Withdrawals", "Loans", "Property", "Fees/Penalties", "Taxes",
                                          "Transfers Out"};

struct Statement {
    std::FILE* file;
    int first_age;
    int columns;
    const std::vector<RunLine>* lines;
};

void write_empty_cells(const Statement& s) {
    for (int c = 0; c < s.columns; ++c) std::fputc('\t', s.file);
    std::fputc('\n', s.file);
}

void write_sums(const Statement& s, const char* label, const std::vector<double>& sums) {
    std::fputs(label, s.file);
    for (double v : sums) write_amount_cell(s.file, v);
}

// The distinct texts of the category's lines (code `code`, or `other_code` with transfers) in order of first
// appearance.
std::vector<std::string> category_items(const Statement& s, int key, int code, int other_code, bool income) {
    std::vector<std::string> items;
    for (const RunLine& l : *s.lines) {
        if (l.text.find("Net Worth") != std::string::npos || l.key != key || !(l.amount > 0.0f)) continue;
        bool wanted = l.code == code || (g_scenario_options.include_transfers && l.code == other_code);
        if (!wanted) continue;
        if (income && !INCLUDE_UNREALIZED && l.text.find("Unrealized") != std::string::npos) continue;
        if (std::find(items.begin(), items.end(), l.text) == items.end()) items.push_back(l.text);
    }
    return items;
}

// The category row and its items with a positive total (lines of code `a` or `b` of the item's text), added
// into `totals`.
void write_category(const Statement& s, const char* name, const std::vector<std::string>& items, int a, int b,
                    std::vector<double>& totals) {
    if (items.empty()) return;
    std::fprintf(s.file, "   %s", name);
    write_empty_cells(s);
    for (const std::string& item : items) {
        std::vector<double> values(static_cast<std::size_t>(s.columns), 0.0);
        double total = 0.0;
        for (const RunLine& l : *s.lines) {
            if ((l.code != a && l.code != b) || l.text != item || l.text.find("Net Worth") != std::string::npos) continue;
            total += l.amount;
            int column = whole_part(l.age) - s.first_age;
            if (column >= 0 && column < s.columns) values[static_cast<std::size_t>(column)] += l.amount;
        }
        if (!(total > 0.0)) continue;
        std::fprintf(s.file, "      %s", item.c_str());
        for (int c = 0; c < s.columns; ++c) {
            write_amount_cell(s.file, values[static_cast<std::size_t>(c)]);
            totals[static_cast<std::size_t>(c)] += values[static_cast<std::size_t>(c)];
        }
        std::fputc('\n', s.file);
    }
}

}  // namespace

int write_cash_flow_report() {
    remove_report_file("chort.tmp");
    std::vector<RunLine> lines;
    if (!build_sorted_run_lines(RunLineUse::cash_flow, lines)) return 0;
    Statement s{nullptr, static_cast<int>(g_scenario_settings.start_age), 0, &lines};
    int last = static_cast<int>(g_scenario_settings.end_age) - 1;
    if (s.first_age < 0) s.first_age = 0;
    if (last >= AGES) last = AGES - 1;
    s.columns = last >= s.first_age ? last - s.first_age + 1 : 0;
    s.file = open_report_file("chort.tmp", "wt");
    if (!s.file) {
        report_file_error("Cannot open chort");
        return 0;
    }
    for (int c = 0; c < s.columns; ++c) {
        if (g_show_years) std::fprintf(s.file, "\t%4d", calendar_year_of(static_cast<float>(s.first_age + c)));
        else std::fprintf(s.file, "\t%d", s.first_age + c);
    }
    std::fputs("\n\n\nINCOME", s.file);
    write_empty_cells(s);
    std::size_t n = static_cast<std::size_t>(s.columns);
    std::vector<double> income(n, 0.0), transfers_in(n, 0.0), expenses(n, 0.0), transfers_out(n, 0.0);
    bool transfers = g_scenario_options.include_transfers != 0;
    for (int k = 0; k <= 5; ++k)
        write_category(s, INCOME_CATEGORIES[k], category_items(s, k, 102, 3, true), 102, 102, income);
    write_sums(s, "                                      Total Income", income);
    std::fputc('\n', s.file);
    if (transfers) {
        std::fputs("TRANSFERS", s.file);
        write_empty_cells(s);
        for (int k = 4; k <= 6; ++k)
            write_category(s, INCOME_CATEGORIES[k], category_items(s, k, 102, 3, true), 3, 3, transfers_in);
        write_sums(s, "                                 Total Transfers In", transfers_in);
        std::fputc('\n', s.file);
    }
    std::fputs("EXPENSES", s.file);
    write_empty_cells(s);
    for (int k = 0; k <= 4; ++k)
        write_category(s, EXPENSE_CATEGORIES[k], category_items(s, k, 106, 4, false), 106, 4, expenses);
    write_sums(s, "                                      Total Expenses", expenses);
    if (transfers) {
        std::fputs("\nTRANSFERS", s.file);
        write_empty_cells(s);
        write_category(s, EXPENSE_CATEGORIES[5], category_items(s, 5, 106, 4, false), 106, 4, transfers_out);
        write_sums(s, "                                 Total Transfers Out", transfers_out);
    }
    std::fputc('\n', s.file);
    write_empty_cells(s);
    std::vector<double> gain(n, 0.0), running(n, 0.0);
    double sum = 0.0;
    for (std::size_t c = 0; c < n; ++c) {
        gain[c] = income[c] - expenses[c];
        sum += gain[c];
        running[c] = sum;
    }
    write_sums(s, "                                             Gain/Loss", gain);
    std::fputc('\n', s.file);
    write_sums(s, "                             Accumlative Gain/Loss", running);
    std::fputs("\nDoooone\n", s.file);
    std::fclose(s.file);
    return 1;
}

int write_cash_flow_print_pages() {
    std::FILE* in = open_report_file("chort.tmp", "rt");
    if (!in) {
        report_file_error("Cannot open file chort.tmp.");
        return 0;
    }
    static char line[LINE_SIZE];
    std::int32_t saved_code = g_print_code;
    g_print_code = 943;
    g_keep_short_header_cells = 1;
    if (read_page_line(in, line, LINE_SIZE)) parse_report_header(line);
    g_keep_short_header_cells = 0;
    read_page_line(in, line, LINE_SIZE);
    read_page_line(in, line, LINE_SIZE);
    int rows = 0;
    while (rows < REPORT_TABLE_ROWS && read_page_line(in, line, LINE_SIZE) && parse_report_row(line, rows)) ++rows;
    std::fclose(in);
    g_report_row_count = rows;
    g_print_code = saved_code;
    int columns = g_report_column_count;
    int length = report_page_length(PRINTER_PAGES);
    int page = 1;
    for (int first = 1; first < columns; first += PRINT_GROUP) {
        int end = first + PRINT_GROUP < columns ? first + PRINT_GROUP : columns;
        g_graph_first_column = first;
        g_graph_end_column = end;
        auto header = [&](std::FILE* file) {
            for (int c = first; c < end; ++c) std::fprintf(file, "\t%s", g_report_column_names[c]);
            std::fputc('\n', file);
        };
        std::FILE* file = open_numbered_page("rpage%d", page);
        if (!file) {
            char name[48];
            std::snprintf(name, sizeof name, "Cannot open file rpage%d.", page);
            report_file_error(name);
            return 0;
        }
        header(file);
        int count = 1;
        for (int r = 0; r < rows; ++r) {
            const char* label = g_report_row_labels[r];
            std::fputs(label, file);
            if (!std::isalpha(static_cast<unsigned char>(label[0])) || label[0] == ' ')
                for (int c = first; c < end; ++c)
                    std::fprintf(file, "\t%.2f", static_cast<double>(g_report_values[c * REPORT_TABLE_ROWS + r]));
            std::fputc('\n', file);
            if (++count > length) {
                count = 1;
                file = start_next_page(file, "Dooooone", "rpage%d", ++page);
                if (!file) return 0;
                header(file);
                ++count;
            }
        }
        std::fputs("Dooooone\n", file);
        std::fclose(file);
        if (end < columns) ++page;
    }
    return page;
}
