// The sorted run lines: one read of the run's log, a stable sort within each age, one write.
#include "planner/reports/run_lines.h"

#include "planner/engine/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/reports/report_pages.h"
#include "planner/shell/display_state.h"
#include "planner/shell/scenario_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr int LINE_SIZE = 240;
constexpr int TEXT_SIZE = 70;
constexpr int AGES = 121;

// Within each run of lines of one age: by code, then by key, equal ones in file order.
void sort_within_ages(std::vector<RunLine>& lines) {
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = start + 1;
        while (end < lines.size() && lines[end].age == lines[start].age) ++end;
        std::stable_sort(lines.begin() + static_cast<long>(start), lines.begin() + static_cast<long>(end),
                         [](const RunLine& a, const RunLine& b) { return a.code != b.code ? a.code < b.code : a.key < b.key; });
        start = end;
    }
}

float as_written(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return static_cast<float>(std::strtod(text, nullptr));
}

float age_as_written(double age) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", age);
    return static_cast<float>(std::strtod(text, nullptr));
}

// Reads and sorts the log into lines; false after the box when it cannot be opened.
bool read_sorted_run_lines(RunLineUse use, std::vector<RunLine>& lines) {
    lines.clear();
    std::FILE* in = open_report_file("bigfile.tmp", "rt");
    if (!in) {
        report_file_error("Cannot open bigfile.tmp");
        return false;
    }
    bool events = use == RunLineUse::events;
    int start = static_cast<int>(g_scenario_settings.start_age);
    double incoming[AGES] = {}, outgoing[AGES] = {};
    std::vector<RunLine> read;
    char line[LINE_SIZE];
    while (read_page_line(in, line, LINE_SIZE) && !std::strstr(line, "Dooo")) {
        std::vector<std::string> cells = page_line_cells(line, TEXT_SIZE);
        if (cells.size() < 4) continue;
        RunLine r;
        r.age = static_cast<float>(std::strtod(cells[0].c_str(), nullptr));
        r.text = cells[1];
        r.code = static_cast<int>(std::strtol(cells[2].c_str(), nullptr, 10));
        r.amount = static_cast<float>(std::strtod(cells[3].c_str(), nullptr));
        r.key = cells.size() > 4 ? static_cast<int>(std::strtol(cells[4].c_str(), nullptr, 10)) : 0;
        int whole = whole_part(r.age);
        if (events && whole < start) continue;
        if (whole >= 0 && whole < AGES) {
            if (r.code == (events ? 102 : 2)) incoming[whole] += r.amount;
            if (r.code == (events ? 106 : 6)) outgoing[whole] += r.amount;
        }
        if (!events && g_todays_dollars) r.amount = deflate_to_todays_dollars(r.amount, r.age, g_first_year_fraction);
        read.push_back(r);
    }
    std::fclose(in);
    sort_within_ages(read);
    // The lines as the second sort leaves them: the total lines ahead of each age (the event totals' code
    // cells, no number, read as 0), and sorted again with the rest.
    int previous = -1;
    for (const RunLine& r : read) {
        int whole = whole_part(r.age);
        if (whole != previous && whole >= 0 && whole < AGES) {
            float age = static_cast<float>(whole);
            lines.push_back({age, "Total Incoming Events", events ? 0 : 2, as_written(incoming[whole]), 0});
            lines.push_back({age, "Total Outgoing Events", events ? 0 : 6, as_written(outgoing[whole]), 0});
        }
        previous = whole;
        lines.push_back({age_as_written(r.age), r.text, r.code, as_written(r.amount), r.key});
    }
    sort_within_ages(lines);
    return true;
}

// The sorted lines of the last read, kept while the log and what the sort reads of the settings stay as they
// were: the event reports and the cash flow of one run parse and sort the log once.
struct SortedLog {
    bool valid = false;
    RunLineUse use = RunLineUse::events;
    std::string text;
    float start_age = 0.0f;
    std::int32_t todays_dollars = 0;
    float first_year_fraction = 0.0f;
    std::vector<RunLine> lines;
};
SortedLog g_sorted_log;

// The whole log as it is on disk; false when it cannot be read.
bool read_log_text(std::string& text) {
    text.clear();
    std::FILE* in = open_report_file("bigfile.tmp", "rb");
    if (!in) return false;
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) text.append(block, n);
    bool read = !std::ferror(in);
    std::fclose(in);
    return read;
}

bool same_log(const SortedLog& log, RunLineUse use, const std::string& text) {
    return log.valid && log.use == use && log.start_age == g_scenario_settings.start_age &&
           log.todays_dollars == g_todays_dollars && log.first_year_fraction == g_first_year_fraction &&
           log.text == text;
}

}  // namespace

bool build_sorted_run_lines(RunLineUse use, std::vector<RunLine>& lines) {
    std::string text;
    bool read = read_log_text(text);
    if (read && same_log(g_sorted_log, use, text)) {
        lines = g_sorted_log.lines;
    } else {
        g_sorted_log.valid = false;
        if (!read_sorted_run_lines(use, lines)) return false;
        if (read) g_sorted_log = {true, use, std::move(text), g_scenario_settings.start_age, g_todays_dollars,
                                  g_first_year_fraction, lines};
    }
    std::FILE* out = open_report_file("tmpfile.tmp", "wt");
    if (!out) {
        report_file_error("Cannot open tmpfile.tmp");
        return false;
    }
    for (RunLine& r : lines) {
        r.text += " ";
        std::fprintf(out, "%.1f\t%s\t%d\t%.2f\t%d\n", static_cast<double>(r.age), r.text.c_str(), r.code,
                     static_cast<double>(r.amount), r.key);
        r.text += " ";
    }
    std::fputs("Dooooone\n", out);
    std::fclose(out);
    return true;
}
