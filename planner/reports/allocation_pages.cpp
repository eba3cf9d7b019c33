// The allocation pages from the run's per-year account balances and the accounts' asset-class percentages.
#include "planner/reports/allocation_pages.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/report_state.h"
#include "planner/model/account_records.h"
#include "planner/model/display_state.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int FIRST_GROUP_COLUMNS = 5;

struct Columns {
    int index[ASSET_CLASS_COUNT > GROUP_COUNT ? ASSET_CLASS_COUNT : GROUP_COUNT];
    int count;
};

int account_rows() {
    return g_account_count < 0 ? 0 : (g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count);
}

int slot_of(int row) {
    int slot = g_accounts[row].slot;
    return slot >= 0 && slot < ACCOUNT_COUNT_MAX ? slot : -1;
}

const char* column_name(int kind, int index) { return kind == 0 ? g_asset_class_names[index] : g_group_names[index]; }

// A class or group is a column when its name is longer than one character and is no "No Allocation".
Columns used_columns(int kind) {
    Columns columns{};
    int limit = kind == 0 ? ASSET_CLASS_COUNT : GROUP_COUNT;
    for (int i = 0; i < limit; ++i) {
        char name[22];
        std::snprintf(name, sizeof name, "%.20s", column_name(kind, i));
        if (std::strlen(name) > 1 && !std::strstr(name, "No Allocation")) columns.index[columns.count++] = i;
    }
    return columns;
}

double column_value(int kind, int index, int year_row) {
    double value = 0.0;
    for (int a = 0; a < account_rows(); ++a) {
        float balance = g_account_year_balances[year_row][a];
        if (kind == 1) {
            if (g_accounts[a].group == index) value += balance;
        } else if (int slot = slot_of(a); slot >= 0) {
            value += balance * g_account_allocation[index][slot] * 0.01;
        }
    }
    return value;
}

void write_header(std::FILE* file, int kind, const Columns& columns, int first, int end) {
    std::fputs(g_show_years ? "Year" : "Age", file);
    for (int k = first; k < end; ++k) std::fprintf(file, "\t%.20s", column_name(kind, columns.index[k]));
    std::fputs("\n---------------------------\n\n", file);
}

void write_row(std::FILE* file, int kind, const Columns& columns, int first, int end, int row, const char* amount_form) {
    char label[16];
    format_row_label(g_year_summary[row].age, label, sizeof label);
    std::fputs(label, file);
    double total = 0.0;
    for (int a = 0; a < account_rows(); ++a) total += g_account_year_balances[row][a];
    for (int k = first; k < end; ++k) {
        double value = column_value(kind, columns.index[k], row);
        if (!g_percent_mode) std::fprintf(file, amount_form, value);
        // A year without money (or in debt) has no shares.
        else if (value > 0.0 && total > 0.0) std::fprintf(file, "\t%6.2f%%", value / total * 100.0);
        else std::fputs("\t0.00%", file);
    }
    std::fputc('\n', file);
}

void show_allocation_error(const char* text) {
    show_message_box(main_window_handle(), text, "File Open Error", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
}

}  // namespace

int write_allocation_report(int kind) {
    remove_report_file("spage1");
    std::FILE* file = open_report_file("spage1", "wt");
    if (!file) {
        show_allocation_error("Cannot open spage1 file.");
        return 0;
    }
    int length = report_page_length(PRINTER_PAGES);
    Columns columns = used_columns(kind);
    std::memset(g_allocation_column_index, 0, sizeof g_allocation_column_index);
    for (int k = 0; k < columns.count; ++k) g_allocation_column_index[k + 1] = columns.index[k];
    g_allocation_column_count = columns.count;
    int year_row = g_year_row < YEAR_ROW_COUNT ? g_year_row : YEAR_ROW_COUNT;
    write_header(file, kind, columns, 0, columns.count);
    for (int r = 0; r < year_row; ++r) write_row(file, kind, columns, 0, columns.count, r, "\t%6.2f");
    std::fputs("Dooone\n", file);
    std::fclose(file);

    int split = columns.count < FIRST_GROUP_COLUMNS + 1 ? columns.count : FIRST_GROUP_COLUMNS;
    int bounds[][2] = {{0, split}, {split, columns.count}};
    int groups = split < columns.count ? 2 : 1;
    int page = 1;
    for (int g = 0; g < groups; ++g) {
        int first = bounds[g][0], end = bounds[g][1];
        file = open_numbered_page("rpage%d", page);
        if (!file) {
            show_allocation_error("Cannot open the accounts file.");
            return 0;
        }
        write_header(file, kind, columns, first, end);
        int count = 0;
        for (int r = 0; r < year_row; ++r) {
            if (count > length) {
                file = start_next_page(file, "Dooone\n", "rpage%d", ++page);
                if (!file) return 0;
                write_header(file, kind, columns, first, end);
                count = 0;
            }
            write_row(file, kind, columns, first, end, r, "\t%13.2f");
            ++count;
        }
        std::fputs("Dooone\n", file);
        std::fclose(file);
        if (g + 1 < groups) ++page;
    }
    return page;
}

int write_allocation_pages() {
    remove_report_file("spage1");
    int length = report_page_length(PRINTER_PAGES);
    Columns columns = used_columns(0);
    auto write_accounts = [&](std::FILE* file, int first, int end) {
        std::fputs("     Account Name     ", file);
        for (int k = 0; k < columns.count; ++k) std::fprintf(file, "\t%.20s", g_asset_class_names[columns.index[k]]);
        std::fputc('\n', file);
        for (int a = first; a < end; ++a) {
            std::fprintf(file, "%.29s", g_accounts[a].name);
            int slot = slot_of(a);
            for (int k = 0; k < columns.count; ++k)
                std::fprintf(file, "\t%6.2f%%", slot >= 0 ? g_account_allocation[columns.index[k]][slot] : 0.0f);
            std::fputc('\n', file);
        }
        std::fputs("Dooone\n", file);
        std::fclose(file);
    };
    std::FILE* file = open_report_file("spage1", "wt");
    if (!file) {
        show_allocation_error("Cannot open spage1 file.");
        return 0;
    }
    int accounts = account_rows();
    write_accounts(file, 0, accounts);
    int first_page = accounts <= length ? accounts : length;
    for (int page = 1; page <= 2; ++page) {
        if (page == 2 && first_page == accounts) return 1;
        file = open_numbered_page("rpage%d", page);
        if (!file) {
            show_allocation_error("Cannot open the accounts file.");
            return 0;
        }
        if (page == 1) write_accounts(file, 0, first_page);
        else write_accounts(file, first_page, accounts);
    }
    return 2;
}
