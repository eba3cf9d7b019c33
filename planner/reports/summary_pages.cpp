// The summary tables: one row per projection year straight from the run's year summaries.
#include "planner/reports/summary_pages.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/display_state.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int MAX_CELLS = 7;

struct SummaryKind {
    const char* titles;
    int fields[MAX_CELLS];   // year-summary field per cell; -1 the liabilities of the whole age
    int cell_count;
    bool totals;
    bool last_row;           // the last year row is listed
};

const SummaryKind KINDS[] = {
    {"Net Worth\tInvestment Accounts\tTax-Free Accounts\tRetirement Accounts\tAsset Accounts\tEquity Accounts\t"
     "Liabilities",
     {6, 1, 2, 3, 4, 5, -1}, 7, false, true},
    {"Total Incoming\t%s\tIncome From Taxable\tIncome From Non-taxable\tLoans\tAssets\tEquity", {7, 8, 9, 10, 16, 18, 17},
     7, true, false},
    {"Total Outgoing\tWithdrawals\tInterest\tOther/Loan/Mortgage\tTaxes\tPenalties", {11, 12, 14, 19, 13, 15}, 6, true,
     false},
    {"Incoming\tOutgoing", {7, 11}, 2, false, false},
};

void write_header(std::FILE* file, const SummaryKind& kind) {
    std::fputs(g_show_years ? " Year\t" : " Age\t", file);
    std::fprintf(file, kind.titles, g_taxes_withheld ? "**Deposits" : "Deposits");
    std::fputs("\n---------------------------\n\n", file);
}

float cell_value(const YearSummaryRecord& row, int field) {
    if (field < 0) {
        int age = whole_part(row.age);
        return age >= 0 && age < AGE_TABLE_SIZE ? g_liabilities_by_age[age] : 0.0f;
    }
    float fields[20];
    std::memcpy(fields, &row, sizeof fields);
    return field < 20 ? fields[field] : 0.0f;
}

}  // namespace

int write_summary_pages(int kind_number, PageTarget target) {
    if (kind_number < 1 || kind_number > 4) return 0;
    const SummaryKind& kind = KINDS[kind_number - 1];
    int length = report_page_length(target);
    if (target == SCREEN_PAGES) remove_report_file("spage1");
    int page = 1;
    std::FILE* file = open_numbered_page(target == SCREEN_PAGES ? "spage%d" : "rpage%d", page);
    if (!file) return 0;
    write_header(file, kind);
    int year_row = g_year_row < YEAR_ROW_COUNT ? g_year_row : YEAR_ROW_COUNT - 1;
    if (year_row <= 0) {
        std::fputs("Dooooone", file);
        std::fclose(file);
        return 0;
    }
    double sums[MAX_CELLS] = {};
    int last = kind.last_row ? year_row : year_row - 1;
    int count = 1;
    for (int i = 0; i <= last; ++i) {
        if (count >= length) {
            file = start_next_page(file, "Dooooone", "rpage%d", ++page);
            if (!file) return 0;
            write_header(file, kind);
            count = 1;
        }
        const YearSummaryRecord& row = g_year_summary[i];
        char label[16];
        format_row_label(row.age, label, sizeof label);
        std::fputs(label, file);
        for (int c = 0; c < kind.cell_count; ++c) {
            float value = cell_value(row, kind.fields[c]);
            write_amount_cell(file, value);
            sums[c] += value;
        }
        std::fputc('\n', file);
        ++count;
    }
    if (kind.totals) {
        std::fprintf(file, "%5.1f", -99.0);
        for (int c = 0; c < kind.cell_count; ++c) write_amount_cell(file, sums[c]);
        std::fputc('\n', file);
    }
    std::fputs("Dooooone", file);
    std::fclose(file);
    return page;
}
