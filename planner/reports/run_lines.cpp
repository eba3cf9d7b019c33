// The sorted run lines: one read of the run's log, a stable sort within each age, one write.
#include "planner/reports/run_lines.h"

#include "planner/model/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/reports/report_pages.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"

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

// The log's lines as read, before a report's choice of ages and money.
std::vector<RunLine> parse_log(const std::string& text) {
    std::vector<RunLine> read;
    std::size_t at = 0;
    char line[LINE_SIZE];
    while (at < text.size()) {
        // As read_page_line takes it: at most LINE_SIZE - 1 characters through the newline, and a line that
        // does not end there (cut, or with a zero byte inside) loses the rest through the next newline.
        std::size_t end = text.find('\n', at);
        std::size_t stop = end == std::string::npos ? text.size() : end + 1;
        std::size_t n = std::min(stop - at, static_cast<std::size_t>(LINE_SIZE - 1));
        std::memcpy(line, text.data() + at, n);
        line[n] = '\0';
        at += n;
        std::size_t length = std::strlen(line);
        if (length && line[length - 1] != '\n') {
            std::size_t next = text.find('\n', at);
            at = next == std::string::npos ? text.size() : next + 1;
        }
        if (std::strstr(line, "Dooo")) break;
        std::vector<std::string> cells = page_line_cells(line, TEXT_SIZE);
        if (cells.size() < 4) continue;
        RunLine r;
        r.age = static_cast<float>(std::strtod(cells[0].c_str(), nullptr));
        r.text = cells[1];
        r.code = static_cast<int>(std::strtol(cells[2].c_str(), nullptr, 10));
        r.amount = static_cast<float>(std::strtod(cells[3].c_str(), nullptr));
        r.key = cells.size() > 4 ? static_cast<int>(std::strtol(cells[4].c_str(), nullptr, 10)) : 0;
        read.push_back(r);
    }
    return read;
}

// The report's lines from the log's: its ages and money, sorted within each age, the totals ahead of each age.
std::vector<RunLine> sorted_run_lines(RunLineUse use, const std::vector<RunLine>& log) {
    bool events = use == RunLineUse::events;
    int start = static_cast<int>(g_scenario_settings.start_age);
    double incoming[AGES] = {}, outgoing[AGES] = {};
    std::vector<RunLine> read;
    read.reserve(log.size());
    for (RunLine r : log) {
        int whole = whole_part(r.age);
        if (events && whole < start) continue;
        if (whole >= 0 && whole < AGES) {
            if (r.code == (events ? 102 : 2)) incoming[whole] += r.amount;
            if (r.code == (events ? 106 : 6)) outgoing[whole] += r.amount;
        }
        if (!events && g_todays_dollars) r.amount = deflate_to_todays_dollars(r.amount, r.age, g_first_year_fraction);
        read.push_back(std::move(r));
    }
    sort_within_ages(read);
    // The lines as the second sort leaves them: the total lines ahead of each age (the event totals' code
    // cells, no number, read as 0), and sorted again with the rest.
    std::vector<RunLine> lines;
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
    return lines;
}

// "tmpfile.tmp" as the lines make it: each text with one more blank.
std::string sorted_file_text(const std::vector<RunLine>& lines) {
    std::string out;
    char row[LINE_SIZE + 64];
    for (const RunLine& r : lines) {
        std::string text = r.text + " ";
        int n = std::snprintf(row, sizeof row, "%.1f\t%s\t%d\t%.2f\t%d\n", static_cast<double>(r.age), text.c_str(),
                              r.code, static_cast<double>(r.amount), r.key);
        if (n > 0) out.append(row, std::min(static_cast<std::size_t>(n), sizeof row - 1));
    }
    out += "Dooooone\n";
    return out;
}

// The whole log as it is on disk; false after the box when it cannot be opened.
bool read_log_text(std::string& text) {
    text.clear();
    std::FILE* in = open_report_file("bigfile.tmp", "rt");
    if (!in) {
        report_file_error("Cannot open bigfile.tmp");
        return false;
    }
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) text.append(block, n);
    std::fclose(in);
    return true;
}

// The log last parsed, and for each use its sorted lines and file while the settings the sort reads stay:
// the event reports and the cash flow of one run parse the log once and sort it once each.
struct ParsedLog {
    bool valid = false;
    std::string text;
    std::vector<RunLine> lines;
};
struct SortedUse {
    bool valid = false;
    float start_age = 0.0f;
    std::int32_t todays_dollars = 0;
    float first_year_fraction = 0.0f;
    std::vector<RunLine> lines;
    std::string file;
};
ParsedLog g_parsed_log;
SortedUse g_sorted_uses[2];

}  // namespace

bool build_sorted_run_lines(RunLineUse use, std::vector<RunLine>& lines) {
    lines.clear();
    std::string text;
    if (!read_log_text(text)) return false;
    SortedUse& sorted = g_sorted_uses[use == RunLineUse::events ? 0 : 1];
    if (!g_parsed_log.valid || g_parsed_log.text != text) {
        g_parsed_log = {true, std::move(text), {}};
        g_parsed_log.lines = parse_log(g_parsed_log.text);
        g_sorted_uses[0].valid = g_sorted_uses[1].valid = false;
    }
    if (!sorted.valid || sorted.start_age != g_scenario_settings.start_age || sorted.todays_dollars != g_todays_dollars ||
        sorted.first_year_fraction != g_first_year_fraction) {
        sorted = {true, g_scenario_settings.start_age, g_todays_dollars, g_first_year_fraction,
                  sorted_run_lines(use, g_parsed_log.lines), {}};
        sorted.file = sorted_file_text(sorted.lines);
    }
    lines = sorted.lines;
    std::FILE* out = open_report_file("tmpfile.tmp", "wt");
    if (!out) {
        report_file_error("Cannot open tmpfile.tmp");
        return false;
    }
    std::fwrite(sorted.file.data(), 1, sorted.file.size(), out);
    std::fclose(out);
    // As a reader of the file gets them: with the blank each of the two rewrites added.
    for (RunLine& r : lines) r.text += "  ";
    return true;
}
