// The event tables: the sorted run lines read once, a column per named line, a row per age.
#include "planner/reports/event_pages.h"

#include "planner/model/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/reports/run_lines.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int GROUP_COLUMNS = 7;

// The lines the tables are made of, kept from the last build for the page writer.
std::vector<RunLine> g_sorted_lines;

std::vector<EventColumn> event_columns(int kind) {
    std::vector<EventColumn> all;
    for (const RunLine& l : g_sorted_lines) {
        if (l.text.find("Net Worth") != std::string::npos) continue;
        bool known = std::any_of(all.begin(), all.end(), [&](const EventColumn& c) { return c.text == l.text; });
        if (known) continue;
        // Every code written with a 2 or a 6 in it takes the text, so that a 102 line keeps it from the list.
        std::string code = std::to_string(l.code);
        if ((code.find('2') != std::string::npos || code.find('6') != std::string::npos) && l.amount > 0.0f)
            all.push_back({l.text, l.code, l.key});
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const EventColumn& a, const EventColumn& b) { return a.code != b.code ? a.code < b.code : a.key < b.key; });
    std::vector<EventColumn> chosen;
    int wanted = kind == 0 ? 2 : 6;
    for (const EventColumn& c : all)
        if (c.code == wanted) chosen.push_back(c);
    return chosen;
}

void write_header(std::FILE* file, const std::vector<EventColumn>& columns, int first, int end) {
    std::fputs(g_show_years ? "Year" : "Age", file);
    for (int c = first; c < end; ++c) std::fprintf(file, "\t%15s", columns[static_cast<std::size_t>(c)].text.c_str());
    std::fputs("\n---------------------------\n\n", file);
}

}  // namespace

int write_events_page_file(int first, int end, const std::vector<EventColumn>& columns, PageTarget target) {
    int length = report_page_length(target);
    std::FILE* file = open_numbered_page(target == SCREEN_PAGES ? "spage%d" : "rpage%d", g_page_number);
    if (!file) {
        report_file_error("Cannot open spage");
        return 0;
    }
    write_header(file, columns, first, end);
    std::size_t n = static_cast<std::size_t>(end > first ? end - first : 0);
    std::vector<double> cells(n, 0.0), sums(n, 0.0);
    float age = static_cast<float>(static_cast<int>(g_scenario_settings.start_age));
    int count = 1;
    auto write_row = [&]() {
        if (g_show_years) std::fprintf(file, "%4d", calendar_year_of(age));
        else std::fprintf(file, "%5.1f", static_cast<double>(age));
        for (std::size_t c = 0; c < n; ++c) {
            std::fprintf(file, "\t%.2f", cells[c]);
            sums[c] += cells[c];
        }
        std::fputc('\n', file);
        ++count;
    };
    // Each line of a new age first writes the row of the age before; the terminator (age 0) the last one.
    for (std::size_t i = 0; i <= g_sorted_lines.size(); ++i) {
        if (count >= length) {
            file = start_next_page(file, "Dooooone", "rpage%d", ++g_page_number);
            if (!file) return 0;
            write_header(file, columns, first, end);
            count = 1;
        }
        bool terminator = i == g_sorted_lines.size();
        float line_age = terminator ? 0.0f : g_sorted_lines[i].age;
        if (line_age != age) {
            write_row();
            age = line_age;
            std::fill(cells.begin(), cells.end(), 0.0);
        }
        if (terminator) break;
        const RunLine& l = g_sorted_lines[i];
        for (std::size_t c = 0; c < n; ++c) {
            const EventColumn& column = columns[static_cast<std::size_t>(first) + c];
            if (column.text != l.text || column.code != l.code) continue;
            float amount = g_todays_dollars ? deflate_to_todays_dollars(l.amount, age, g_first_year_fraction) : l.amount;
            char text[64];
            std::snprintf(text, sizeof text, "%.2f", cells[c] + amount);
            cells[c] = std::strtod(text, nullptr);
        }
    }
    std::fprintf(file, "%5.1f", -99.0);
    for (double sum : sums) write_amount_cell(file, sum);
    std::fputs("\nDooooone\n", file);
    std::fclose(file);
    return g_page_number;
}

int write_events_report(int kind, PageTarget target) {
    if (target == SCREEN_PAGES) remove_report_file("spage1");
    if (!build_sorted_run_lines(RunLineUse::events, g_sorted_lines)) return 0;
    std::vector<EventColumn> columns = event_columns(kind);
    int n = static_cast<int>(columns.size());
    g_page_number = 1;
    if (target == SCREEN_PAGES) return write_events_page_file(0, n, columns, target) ? 1 : 0;
    int first = 0;
    do {
        int end = first + GROUP_COLUMNS < n ? first + GROUP_COLUMNS : n;
        if (!write_events_page_file(first, end, columns, target)) return 0;
        ++g_page_number;
        first = end;
    } while (first < n);
    return g_page_number - 1;
}
