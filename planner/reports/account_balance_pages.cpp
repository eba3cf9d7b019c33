// The account balance tables from the run's per-year account balances.
#include "planner/reports/account_balance_pages.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/account_records.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

namespace {

constexpr int GROUP_COLUMNS = 7;

void write_header(std::FILE* file, int first, int last) {
    std::fputs(g_show_years ? " Year" : " Age", file);
    for (int j = first; j <= last; ++j) std::fprintf(file, "\t%s", g_account_column_names[j]);
    std::fputs("\n---------------------------\n\n", file);
}

int bounded_account_count() {
    return g_account_count < 0 ? 0 : (g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count);
}

void write_row(std::FILE* file, int row, int first, int last) {
    char label[16];
    format_row_label(g_year_summary[row].age, label, sizeof label);
    std::fputs(label, file);
    int accounts = bounded_account_count();
    double total = 0.0;
    for (int a = 0; a < accounts; ++a) total += g_account_year_balances[row][a];
    for (int j = first; j <= last; ++j) {
        float balance = g_account_year_balances[row][j];
        if (!g_percent_mode) write_amount_cell(file, balance);
        else if (total > 0.0 && balance > 0.0f) std::fprintf(file, "\t%13.2f%%", balance / total * 100.0);
        else std::fputs("\t0.00%", file);
    }
    std::fputc('\n', file);
}

}  // namespace

int write_account_page_file(int first, int last, PageTarget target) {
    int columns = bounded_account_count() + 1;
    if (first < 0) first = 0;
    if (last >= columns) last = columns - 1;
    int length = report_page_length(target);
    const char* form = target == SCREEN_PAGES ? "spage%d" : "rpage%d";
    std::FILE* file = open_numbered_page(form, g_page_number);
    if (!file) {
        report_file_error("Cannot open spage# file");
        return 0;
    }
    write_header(file, first, last);
    int year_row = g_year_row < YEAR_ROW_COUNT ? g_year_row : YEAR_ROW_COUNT - 1;
    int end = g_percent_mode ? year_row - 1 : year_row;
    int count = 1;
    for (int row = 0; row <= end; ++row) {
        if (count >= length) {
            file = start_next_page(file, "Dooooone", "rpage%d", ++g_page_number);
            if (!file) return 0;
            write_header(file, first, last);
            count = 1;
        }
        write_row(file, row, first, last);
        ++count;
    }
    std::fputs("Dooooone", file);
    std::fclose(file);
    return g_page_number;
}

int write_account_pages(int column_count, PageTarget target) {
    g_page_number = 1;
    if (target == SCREEN_PAGES) {
        remove_report_file("spage1");
        return write_account_page_file(0, column_count - 1, target);
    }
    for (int first = 0; first < column_count; first += GROUP_COLUMNS) {
        int last = first + GROUP_COLUMNS - 1 < column_count ? first + GROUP_COLUMNS - 1 : column_count - 1;
        if (!write_account_page_file(first, last, target)) return 0;
        ++g_page_number;
    }
    return g_page_number - 1;
}
