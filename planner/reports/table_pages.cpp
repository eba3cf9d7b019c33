// The editors' and schedules' printed tables from their exchange files.
#include "planner/reports/table_pages.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/reports/report_pages.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/display_state.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int LINE_SIZE = 2000;
constexpr int MAX_ITEMS = 30;
constexpr int BUDGET_GROUP = 8;
constexpr int LAST_AGE = 119;
// A 50-year refinance writes 102 rows.
constexpr int SCHEDULE_ROWS = 120;
constexpr int SCHEDULE_COLUMNS = 11;

struct Item {
    std::string name;
    float start_age = 0.0f, end_age = 0.0f;
    double amount = 0.0;
    int monthly = 0, income = 0, inflation = 0;
    double rate = 0.0;
    double current = 0.0;
};

std::string line_text(const char* line) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

void print_pages(int pages, int code) {
    g_report_page_count = pages;
    g_print_code = code;
    if (pages >= 1) print_report_pages(main_window_handle(), pages, code);
}

}  // namespace

int write_budget_pages() {
    int length = report_page_length(PRINTER_PAGES);
    std::FILE* in = open_report_file("pbudout.tmp", "rt");
    if (!in) {
        report_file_error("Cannot open temporary print file - pbudout.tmp");
        return -1;
    }
    bool budget = g_printing_budget != 0;
    char line[LINE_SIZE];
    long n = read_page_line(in, line, LINE_SIZE) ? std::strtol(line, nullptr, 10) : 0;
    if (n < 1 || n > MAX_ITEMS) {
        std::fclose(in);
        return 0;
    }
    if (read_page_line(in, line, LINE_SIZE)) copy_text(g_print_subject, line);
    int start = read_page_line(in, line, LINE_SIZE) ? static_cast<int>(std::strtol(line, nullptr, 10)) : 0;
    int end = read_page_line(in, line, LINE_SIZE) ? static_cast<int>(std::strtol(line, nullptr, 10)) : 0;
    // Ages the table can print: the start 1..119, the end from the start to 119 (an end before it prints to 119).
    if (start < 1) start = 1;
    if (start > LAST_AGE) start = LAST_AGE;
    if (end > LAST_AGE || end < start) end = LAST_AGE;
    int todays = 0, growth = 1;
    if (budget) {
        read_page_line(in, line, LINE_SIZE);
        todays = read_page_line(in, line, LINE_SIZE) ? static_cast<int>(std::strtol(line, nullptr, 10)) : 0;
        growth = read_page_line(in, line, LINE_SIZE) ? static_cast<int>(std::strtol(line, nullptr, 10)) : 1;
    } else {
        read_page_line(in, line, LINE_SIZE);
        read_page_line(in, line, LINE_SIZE);
    }
    std::vector<Item> items;
    while (static_cast<int>(items.size()) < n && read_page_line(in, line, LINE_SIZE) && !std::strstr(line, "Dooo")) {
        std::vector<std::string> cells = page_line_cells(line, 260);
        if (cells.size() < 3) continue;
        auto number = [&](std::size_t i) { return i < cells.size() ? std::strtod(cells[i].c_str(), nullptr) : 0.0; };
        Item item;
        item.name = cells[0].substr(0, cells[0].size() - 1);
        if (budget) {
            item.amount = number(1);
            item.monthly = whole_part(number(2));
            item.rate = number(4);
            item.inflation = whole_part(number(5));
        } else {
            item.start_age = static_cast<float>(number(1));
            item.end_age = static_cast<float>(number(2));
            item.amount = number(3);
            item.monthly = whole_part(number(4));
            item.income = whole_part(number(6)) == 1;
            item.rate = number(9);
            item.inflation = whole_part(number(10));
        }
        item.current = item.monthly ? item.amount * 12.0 : item.amount;
        items.push_back(item);
    }
    std::fclose(in);
    if (budget && todays == 1) {
        for (Item& item : items)
            for (int a = static_cast<int>(g_scenario_settings.start_age); a < start && a < end && a >= 0 && a < AGE_TABLE_SIZE;
                 ++a) {
                double inflation = g_inflation_by_age[a];
                double rate = item.rate * (a == static_cast<int>(g_scenario_settings.start_age) ? g_first_year_fraction : 1.0f);
                double g = growth == 2 ? rate : growth == 3 ? inflation + rate : inflation;
                item.current *= 1.0 + g * 0.01;
            }
    }
    // The total slot lays out as one column, or two (income and expenses) for an itemized list.
    int item_count = static_cast<int>(items.size());
    int total_width = budget ? 1 : 2;
    int columns = item_count + total_width;
    double income[LAST_AGE + 1] = {}, expenses[LAST_AGE + 1] = {};
    int page = 0;
    for (int first = 0; first < columns; first += BUDGET_GROUP) {
        int stop = first + BUDGET_GROUP < columns ? first + BUDGET_GROUP : columns;
        // A group never splits the two total cells: they go on to the next group together.
        if (!budget && stop == columns - 1) stop = columns - 2;
        auto header = [&](std::FILE* file) {
            std::fputs(g_show_years ? "Year" : "Age", file);
            for (int c = first; c < stop && c < item_count; ++c) std::fprintf(file, "\t%s", items[static_cast<std::size_t>(c)].name.c_str());
            if (stop > item_count) std::fputs(budget ? "\tTotal Expenses" : "\tTotal Income\tTotal Expenses", file);
            std::fputs("\n-----------------------\n", file);
        };
        std::FILE* file = open_group_page(++page);
        if (!file) return -1;
        header(file);
        int count = 1;
        for (int k = start; k <= end; ++k) {
            if (count >= length) {
                file = continue_group_page(file, ++page);
                if (!file) return -1;
                header(file);
                count = 1;
            }
            if (g_show_years) std::fprintf(file, "%4d", k + g_birth_year + g_birthday_ahead);
            else std::fprintf(file, "%5.1f", static_cast<double>(k));
            for (int c = first; c < stop && c < item_count; ++c) {
                Item& item = items[static_cast<std::size_t>(c)];
                if (!budget && (k < whole_part(item.start_age) || k > whole_part(item.end_age))) {
                    std::fputs("\t0.00", file);
                    continue;
                }
                write_amount_cell(file, item.current);
                (!budget && item.income ? income : expenses)[k] += item.current;
                double rate = item.rate + (item.inflation ? g_scenario_settings.inflation_rate : 0.0f);
                item.current += item.current * rate * 0.01;
            }
            if (stop > item_count) {
                if (!budget) write_amount_cell(file, income[k]);
                write_amount_cell(file, expenses[k]);
            }
            std::fputc('\n', file);
            ++count;
        }
        std::fputs("Dooone\n", file);
        std::fclose(file);
    }
    return page;
}

int print_budget_pages() {
    int pages = write_budget_pages();
    if (pages < 0) return 0;
    if (pages == 0) return 1;
    print_pages(pages, 11);
    return pages;
}

namespace {

struct Schedule {
    std::vector<std::string> titles;
    std::vector<std::vector<double>> rows;
};

bool read_schedule(const char* name, bool separators, Schedule& schedule) {
    std::FILE* in = open_report_file(name, "rt");
    if (!in) {
        std::string text = std::string("Cannot open temporary print file - ") + name;
        report_file_error(text.c_str());
        return false;
    }
    char line[LINE_SIZE];
    if (read_page_line(in, line, LINE_SIZE))
        for (const std::string& title : page_line_cells(line, 30)) schedule.titles.push_back(line_text(title.c_str()));
    while (schedule.rows.size() < static_cast<std::size_t>(SCHEDULE_ROWS) && read_page_line(in, line, LINE_SIZE) &&
           !std::strstr(line, "Dooo")) {
        std::vector<double> row(SCHEDULE_COLUMNS, 0.0);
        std::vector<std::string> cells = page_line_cells(line, 64);
        for (std::size_t c = 0; c < cells.size() && c < row.size(); ++c) {
            std::string cell = cells[c];
            if (separators) {
                std::string plain;
                for (char ch : cell)
                    if (ch != ',') plain += ch;
                cell = plain;
            }
            row[c] = std::strtod(cell.c_str(), nullptr);
        }
        schedule.rows.push_back(row);
    }
    std::fclose(in);
    return true;
}

// The two column groups of a schedule: 0-6 and 7-9, each with its rows on pages of its own.
int write_schedule_pages(const Schedule& schedule, bool refinance) {
    int length = report_page_length(PRINTER_PAGES);
    const int groups[2][2] = {{0, 7}, {7, 10}};
    int page = 0;
    for (const auto& group : groups) {
        auto header = [&](std::FILE* file) {
            for (int c = group[0]; c < group[1]; ++c)
                std::fprintf(file, "%s\t", c < static_cast<int>(schedule.titles.size()) ? schedule.titles[static_cast<std::size_t>(c)].c_str() : "");
            std::fputs("\n-----------------------\n", file);
        };
        std::FILE* file = open_group_page(++page);
        if (!file) return 0;
        header(file);
        int count = 1;
        for (std::size_t r = 0; r < schedule.rows.size(); ++r) {
            if (count >= length) {
                file = continue_group_page(file, ++page);
                if (!file) return 0;
                header(file);
                count = 1;
            }
            const std::vector<double>& row = schedule.rows[r];
            if (refinance) {
                const char* kind = r % 2 ? "R" : "O";
                if (g_show_years) std::fprintf(file, "%4d %s\t", whole_part(row[0]), kind);
                else std::fprintf(file, "%13.2f %s\t", row[0], kind);
                for (int c = group[0] + 1; c < group[1]; ++c) std::fprintf(file, "%13.2f\t", row[static_cast<std::size_t>(c)]);
            } else {
                if (group[0] == 0 && g_show_years) std::fprintf(file, "%4d", whole_part(row[0]));
                else std::fprintf(file, "%13.2f", row[static_cast<std::size_t>(group[0])]);
                for (int c = group[0] + 1; c < group[1]; ++c) write_amount_cell(file, row[static_cast<std::size_t>(c)]);
            }
            std::fputc('\n', file);
            ++count;
        }
        std::fputs("Dooone\n", file);
        std::fclose(file);
    }
    return page;
}

}  // namespace

int print_loan_schedule_pages() {
    Schedule schedule;
    if (!read_schedule("psched.tmp", false, schedule)) return 0;
    int pages = write_schedule_pages(schedule, false);
    print_pages(pages, 12);
    return pages;
}

int print_refinance_pages() {
    Schedule schedule;
    if (!read_schedule("refprt.tmp", true, schedule)) return 0;
    int pages = write_schedule_pages(schedule, true);
    print_pages(pages, 14);
    return pages;
}
