// The account pages the Accounts list writes: the id list accinf.tmp, the screen page spage1 and the four
// printer pages apage1..apage4 of the detail accounts report, all in the data folder.
#include "planner/editors/account_pages.h"

#include "planner/editors/account_list.h"
#include "planner/model/account_totals.h"
#include "common/helpers/folders.h"
#include "common/helpers/money_text.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>

namespace {

constexpr const char* DASH_LINE = "---------------------------";  // 27 dashes
constexpr int PRINTER_PAGES = 4;
// First and last column of each printer page after the name.
constexpr int PAGE_COLUMNS[PRINTER_PAGES][2] = {{1, 7}, {8, 13}, {14, 19}, {20, 23}};

std::FILE* open_in(const char* folder, const char* name) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, folder, name);
    return std::fopen(path, "w");
}

void close(std::FILE*& file) {
    if (file) std::fclose(file);
    file = nullptr;
}

// A cell as written to a page: a tab inside it would split the column, so it becomes a blank.
void put_cell(std::FILE* file, const char* text) {
    for (const char* c = text; *c; ++c) std::fputc(*c == '\t' ? ' ' : *c, file);
}

void write_header(std::FILE* file, int first, int last) {
    if (!file) return;
    put_cell(file, ACCOUNT_LIST_HEADERS[0]);
    for (int c = first; c <= last; ++c) {
        std::fputc('\t', file);
        put_cell(file, ACCOUNT_LIST_HEADERS[c]);
    }
    std::fprintf(file, "\n%s\n", DASH_LINE);
}

void write_row(std::FILE* file, const char (&cells)[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE], int first, int last,
               const char* row_end) {
    if (!file) return;
    put_cell(file, cells[0]);
    for (int c = first; c <= last; ++c) {
        std::fputc('\t', file);
        put_cell(file, cells[c]);
    }
    std::fputs(row_end, file);
}

void write_id_line(std::FILE* file, int row) {
    if (!file) return;
    std::fprintf(file, "%d ", g_accounts[row].account_id);
    char name[sizeof g_accounts[row].name];
    copy_text(name, g_accounts[row].name);
    put_cell(file, name);
    std::fprintf(file, " %d\n", row);
}

int rows_in_table() {
    if (g_account_count < 0 || g_account_count > ACCOUNT_COUNT_MAX) return 0;
    return g_account_count;
}

}  // namespace

void account_list_field_texts(AccountListFields& fields) {
    const int count = rows_in_table();
    double total = 0.0;
    for (int row = 0; row < count; ++row) total += g_accounts[row].initial_amount;
    std::snprintf(fields.count, sizeof fields.count, "%2d", count);
    money_text_of(fields.total, sizeof fields.total, total, 13);
    fields.has_rate = format_portfolio_rate_text(fields.rate, sizeof fields.rate);
    if (!fields.has_rate) copy_text(fields.rate, "0.00%");
}

int write_account_pages(const char* folder, AccountListFields& fields) {
    std::FILE* ids = open_in(folder, "accinf.tmp");
    std::FILE* screen = open_in(folder, "spage1");
    std::FILE* pages[PRINTER_PAGES] = {open_in(folder, "apage1"), open_in(folder, "apage2"),
                                       open_in(folder, "apage3"), open_in(folder, "apage4")};
    write_header(screen, 1, ACCOUNT_LIST_COLUMNS - 1);
    for (int p = 0; p < PRINTER_PAGES; ++p) write_header(pages[p], PAGE_COLUMNS[p][0], PAGE_COLUMNS[p][1]);

    const int count = rows_in_table();
    if (count > 0 && ids) std::fprintf(ids, "%d\n", count);
    char cells[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE];
    for (int row = 0; row < count; ++row) {
        write_id_line(ids, row);
        account_row_cells(row, cells);
        write_row(screen, cells, 1, ACCOUNT_LIST_COLUMNS - 1, "\n");
        for (int p = 0; p < PRINTER_PAGES; ++p)
            // The second printer page's rows end with a blank after the newline, as its printer expects.
            write_row(pages[p], cells, PAGE_COLUMNS[p][0], PAGE_COLUMNS[p][1], p == 1 ? "\n " : "\n");
    }
    // The viewer reads a page up to its terminator, so the screen page always gets one.
    if (screen) std::fputs("Dooooone\n", screen);
    close(ids);
    close(screen);
    for (std::FILE*& page : pages) close(page);
    if (count > 0) {
        account_list_field_texts(fields);
    } else {
        copy_text(fields.count, "0");
        copy_text(fields.total, "0.00");
        copy_text(fields.rate, "0.00%");
        fields.has_rate = 0;
    }
    return count;
}

void write_account_id_list(const char* folder, int count_on_entry) {
    std::FILE* ids = open_in(folder, "accinf.tmp");
    if (!ids) return;
    std::fprintf(ids, "%d\n", count_on_entry);
    const int count = rows_in_table();
    for (int row = 0; row < count; ++row) write_id_line(ids, row);
    std::fprintf(ids, "%d\n", count);
    std::fclose(ids);
}
