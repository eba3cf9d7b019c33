// The one-account reports: the run's postings read once and summed by whole age for the named account.
#include "planner/reports/account_report.h"

#include "planner/model/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/reports/report_pages.h"
#include "planner/model/report_state.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int AGES = 120;
constexpr int LINE_SIZE = 400;
constexpr int MAX_CELLS = 9;

const char* const IN_OUT_HEADER = "\tBalance\tIncoming\tTransfers In\tOutgoing\tTransfers Out\n";
const char* const GAINS_HEADER = "\tBalance\tRealized Gain\tDividends\tInterest\tUnrealized Gain\tRetirement Account "
                                 "Interest\tTaxes on Savings Interest\tTaxes on Capital Gains\tTaxes on Dividends\n";

// Cells of an age: the balance first, then the kind's sums in the header's order.
struct AgeSums {
    double cells[MAX_CELLS];
};

std::string trimmed(const std::string& text) {
    char copy[260];
    copy_text(copy, text.c_str());
    trim_field_text(copy);
    return copy;
}

// The Gains/Taxes cell a posting adds to (1..8), 0 for none.
int gains_cell(int kind, int detail) {
    if (kind == 2) {
        switch (detail) {
        case 8: return 1;
        case 3: return 2;
        case 12: return 3;
        case 9: return 4;
        case 11: return 5;
        default: return 0;
        }
    }
    if ((kind == 3 || kind == 6) && detail == 2) return 6;
    if (kind == 3 && detail == 12) return 7;
    if ((kind == 6 && detail == 3) || (kind == 3 && detail == 13)) return 8;
    return 0;
}

void add_posting(AgeSums& sums, int report_kind, int kind, int detail, double amount) {
    if (report_kind == 1) {
        switch (kind) {
        case 666: sums.cells[0] += amount; break;
        case 2: sums.cells[1] += amount; break;
        case 4: sums.cells[2] += amount; break;
        case 3: case 6: sums.cells[3] += amount; break;
        case 5: sums.cells[4] += amount; break;
        default: break;
        }
        return;
    }
    if (kind == 666 && detail == 666) sums.cells[0] = amount;
    else if (int cell = gains_cell(kind, detail)) sums.cells[cell] += amount;
}

void write_header(std::FILE* file, int kind) {
    std::fputs(g_show_years ? "Year" : "Age", file);
    std::fputs(kind == 1 ? IN_OUT_HEADER : GAINS_HEADER, file);
}

void write_totals(std::FILE* file, const double* totals) {
    std::fputs("-99.0\t-999999.0", file);
    for (int i = 1; i < MAX_CELLS; ++i) std::fprintf(file, "\t%13.2f", totals[i]);
    std::fputc('\n', file);
}

}  // namespace

int write_account_report(const char* account_name, int kind) {
    if (kind != 1 && kind != 2) return 0;
    remove_report_file("spage");
    std::string wanted = trimmed(account_name ? account_name : "");
    std::snprintf(g_report_header.report_title, sizeof g_report_header.report_title,
                  kind == 1 ? "Incoming/Outgoing - %s" : "Gains/Taxes - %s", wanted.c_str());
    copy_text(g_print_subject, g_report_header.report_title);
    int length = report_page_length(PRINTER_PAGES);
    std::FILE* printed = open_report_file("apage1", "wt");
    if (!printed) {
        report_file_error("Cannot open apage1 for writing.");
        return 0;
    }
    std::FILE* in = open_report_file("accfile.tmp", "rt");
    if (!in) {
        std::fclose(printed);
        report_file_error("Cannot open accfile.tmp for reading.");
        return 0;
    }
    int first = static_cast<int>(g_scenario_settings.start_age);
    int last = static_cast<int>(g_scenario_settings.end_age) - 1;
    if (first < 0) first = 0;
    if (last >= AGES) last = AGES - 1;
    std::vector<AgeSums> ages(AGES, AgeSums{});
    char line[LINE_SIZE];
    while (read_page_line(in, line, LINE_SIZE) && !std::strstr(line, "Dooo")) {
        std::vector<std::string> cells = page_line_cells(line, sizeof line);
        if (cells.size() < 5 || trimmed(cells[1]) != wanted) continue;
        int age = whole_part(std::strtod(cells[0].c_str(), nullptr));
        if (age < first || age > last) continue;
        add_posting(ages[static_cast<std::size_t>(age)], kind, static_cast<int>(std::strtol(cells[2].c_str(), nullptr, 10)),
                    static_cast<int>(std::strtol(cells[3].c_str(), nullptr, 10)), std::strtod(cells[4].c_str(), nullptr));
    }
    std::fclose(in);
    std::FILE* screen = open_report_file("spage", "wt");
    if (!screen) {
        std::fclose(printed);
        report_file_error("Cannot open spage for writing.");
        return 0;
    }
    write_header(printed, kind);
    write_header(screen, kind);
    int cells = kind == 1 ? 5 : MAX_CELLS;
    double totals[MAX_CELLS] = {};
    int page = 1;
    int count = 1;
    for (int a = first; a <= last; ++a) {
        AgeSums& sums = ages[static_cast<std::size_t>(a)];
        for (int i = 0; i < cells; ++i) {
            if (g_todays_dollars)
                sums.cells[i] = deflate_to_todays_dollars(static_cast<float>(sums.cells[i]), static_cast<float>(a),
                                                          g_first_year_fraction);
            totals[i] += sums.cells[i];
        }
        char label[16];
        if (g_show_years) std::snprintf(label, sizeof label, "%4d", a + g_birth_year + g_birthday_ahead);
        else std::snprintf(label, sizeof label, "%5.2f", static_cast<double>(a));
        for (std::FILE* file : {screen, printed}) {
            std::fputs(label, file);
            for (int i = 0; i < cells; ++i) write_amount_cell(file, sums.cells[i]);
            std::fputc('\n', file);
        }
        // A page is full after one row more than the printer's lines; the last row opens no empty page.
        if (count > length && a < last) {
            printed = start_next_page(printed, "Dooone", "apage%d", ++page);
            if (!printed) {
                std::fclose(screen);
                return 0;
            }
            write_header(printed, kind);
            count = 1;
        } else {
            ++count;
        }
    }
    if (kind == 2) write_totals(printed, totals);
    std::fputs("Dooone\n", printed);
    if (kind == 2) write_totals(screen, totals);
    std::fputs("Doooone\n", screen);
    std::fputs("Doooone\n", printed);
    std::fclose(screen);
    std::fclose(printed);
    return page;
}
