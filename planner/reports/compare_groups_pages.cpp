// The comparison pages: the table read once, each measure's group columns written on pages of their own.
#include "planner/reports/compare_groups_pages.h"

#include "planner/engine/group_comparison.h"
#include "planner/reports/report_pages.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int LINE_SIZE = 4000;
constexpr int MAX_COLUMNS = 104;
constexpr int MAX_LINES = 120;
constexpr int TITLE_SIZE = 60;
constexpr int CELL_SIZE = 30;

// Cells split at tabs and newlines, without separators, each cut to 29 characters.
std::vector<std::string> bare_cells(const char* line) {
    std::vector<std::string> cells;
    for (const std::string& cell : page_line_cells(line, CELL_SIZE + 1)) {
        std::string bare = cell;
        if (!bare.empty() && bare.back() == ' ') bare.pop_back();
        if (bare.size() > CELL_SIZE - 1) bare.resize(CELL_SIZE - 1);
        if (cells.size() < static_cast<std::size_t>(MAX_COLUMNS)) cells.push_back(bare);
    }
    return cells;
}

}  // namespace

int write_compare_groups_pages(int) {
    int length = report_page_length(PRINTER_PAGES);
    std::FILE* in = open_report_file("spage1", "rt");
    if (!in) {
        report_file_error("Cannot open temporary print file - spage1");
        return 0;
    }
    static char line[LINE_SIZE];
    std::vector<std::string> titles;
    if (read_page_line(in, line, LINE_SIZE))
        for (const std::string& title : page_line_cells(line, TITLE_SIZE))
            if (titles.size() < static_cast<std::size_t>(MAX_COLUMNS)) titles.push_back(title);
    std::vector<std::vector<std::string>> lines;
    while (lines.size() < static_cast<std::size_t>(MAX_LINES) && read_page_line(in, line, LINE_SIZE) &&
           !std::strstr(line, "Dooo"))
        lines.push_back(bare_cells(line));
    std::fclose(in);

    std::FILE* side = open_report_file("atemp.txt", "wt");
    if (!side) {
        report_file_error("Cannot temporary print file - rpage");
        return 0;
    }
    std::size_t shown = lines.empty() ? 0 : lines.back().size();
    for (const auto& cells : lines) {
        for (std::size_t c = 0; c < shown; ++c) std::fprintf(side, "%s ", c < cells.size() ? cells[c].c_str() : "");
        std::fputc('\n', side);
    }
    std::fclose(side);

    int groups = g_comparison_group_count > 0 ? g_comparison_group_count : 1;
    std::string label = titles.empty() ? std::string("Age") : titles[0];
    if (!label.empty() && label.back() == ' ') label.pop_back();
    int page = 0;
    for (int m = 0; m < COMPARISON_MEASURES_USED; ++m) {
        int first = 1 + m * groups, end = 1 + (m + 1) * groups;
        auto header = [&](std::FILE* file) {
            std::fprintf(file, "%s\t", label.c_str());
            for (int c = first; c < end; ++c)
                std::fprintf(file, "%s\t", c < static_cast<int>(titles.size()) ? titles[static_cast<std::size_t>(c)].c_str() : "");
            std::fputs("\n-----------------------\n", file);
        };
        std::FILE* file = open_group_page(++page);
        if (!file) return 0;
        header(file);
        int count = 1;
        for (const auto& cells : lines) {
            if (count >= length) {
                file = continue_group_page(file, ++page);
                if (!file) return 0;
                header(file);
                count = 1;
            }
            if (cells.empty() || cells[0].empty()) continue;
            std::fputs(cells[0].c_str(), file);
            for (int c = first; c < end; ++c)
                std::fprintf(file, "\t%s", c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)].c_str() : "");
            std::fputc('\n', file);
            ++count;
        }
        std::fputs("Dooone\n", file);
        std::fclose(file);
    }
    g_report_page_count = page;
    return page;
}
