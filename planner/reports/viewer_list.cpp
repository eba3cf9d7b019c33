// The Reports viewer's list: the report's page file read into titles, widths and formatted cells.
#include "planner/reports/viewer_list.h"

#include "planner/model/run_state.h"
#include "planner/model/amount_cell.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/reports/report_pages.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "planner/model/list_widths.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/file_system.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

ViewerList g_viewer_list = {};
std::int32_t g_viewer_first_layout = 1;

namespace {


struct TitleRow {
    std::int32_t report;
    const char* title;
    const char* years_format;  // with the money year: the year and the currency word
    const char* ages_format;   // the whole start age and the currency word
};

const TitleRow TITLES[] = {
    {891, "Net Worth", "Net Worth -- %d %s", "Net Worth -- Age %d %s"},
    {892, "Incoming", "Incoming -- %d %s", "Incoming -- Age %d %s"},
    {893, "Outgoing", "Outgoing -- %d %s", "Outgoing -- Age %d %s"},
    {894, "Accounts", "Accounts -- %d %s", "Accounts -- Age %d %s"},
    {793, "Accounts", "Accounts -- %d %s", "Accounts -- Age %d %s"},
    {917, "Account Asset Allocation by Value", "Account Asset Allocation by Value -- %d %s",
     "Account Asset Allocation by Value -- Age %d %s"},
    {929, "Account Asset Allocation by Value", "Account Asset Allocation by Value -- %d %s",
     "Account Asset Allocation by Value -- Age %d %s"},
    {909, "Asset Allocation by Account", "Asset Allocation by Account -- %d %s",
     "Asset Allocation by Account -- Age %d %s"},
    {897, "Incoming Events", "Incoming Events -- %d %s", "Incoming Events -- Age %d %s"},
    {898, "Outgoing Events", "Outgoing Events -- %d %s", "Outgoing Events -- Age %d %s"},
    {899, "Accounts Incoming/Outgoing", "Accounts Incoming/Outgoing -- %d %s",
     "Accounts Incoming/Outgoing -- Age %d %s"},
    {981, "Compare All Scenario Groups", "Compare All Scenario Groups -- %d %s",
     "Compare All Scenario Groups -- Age %d %s"},
    {930, "Detailed Results", "Detailed Results -- %d %s", "Detailed Results -- Age %d %s"},
    {921, "Results Incoming/Outgoing Summary", "Results Incoming/Outgoing Summary -- %d %s",
     "Results Incoming/Outgoing Summary -- Age %d %s"},
    {924, "Results Gain/Tax Summary", "Results Gain/Tax Summaary -- %d %s", "Results Gain/Tax Summaary -- Age %d %s"},
    {926, "Portfolio Rate of Return", nullptr, nullptr},
    {943, "Cash Flow", "Cash Flow -- %d %s", "Cash Flow-- Age %d %s"},
};

bool long_group_word() { return std::strlen(g_group_word) >= 3; }

// The group titles: "<word> <suffix>" or the fallback, then the money year in "%s -- %d %s" form.
void group_title(char* out, std::size_t size, const char* suffix, const char* fallback, bool suffixed) {
    char base[120];
    if (long_group_word()) std::snprintf(base, sizeof base, "%s%s", g_group_word, suffix);
    else std::snprintf(base, sizeof base, "%s", fallback);
    int start = static_cast<int>(g_scenario_settings.start_age);
    if (suffixed && g_todays_dollars && g_show_years)
        std::snprintf(out, size, "%s -- %d %s", base, start + g_birth_year + g_birthday_ahead, g_currency_name);
    else if (suffixed && g_todays_dollars)
        std::snprintf(out, size, "%s -- Age %d %s", base, start, g_currency_name);
    else
        std::snprintf(out, size, "%s", base);
}

struct CellSink {
    std::vector<std::string> cells;
};

std::vector<std::string> split(const char* line, std::size_t size) {
    CellSink sink;
    split_page_cells(line, size,
                     [](int, const char* text, void* context) { static_cast<CellSink*>(context)->cells.push_back(text); },
                     &sink);
    return sink.cells;
}

// A row's cells: at most 78 characters each, then the blank its separator became.
std::vector<std::string> row_cells(const std::string& line) {
    constexpr std::size_t most = VIEWER_CELL_SIZE - 2;
    std::vector<std::string> cells = split(line.c_str(), line.size() + 2);
    for (std::string& cell : cells)
        if (cell.size() > most + 1) cell = cell.substr(0, most) + ' ';
    return cells;
}

// The line the rows start at: 4, 3 for the gain/tax summary and the rates of return, 2 for the
// incoming/outgoing summary, the allocation by account and the one-account reports.
int first_row_line(std::int32_t report) {
    if (report == 924 || report == 926) return 3;
    if (report == 921 || report == 909 || report == 925 || report == 928) return 2;
    return 4;
}

void ensure_rows() {
    static std::unique_ptr<char[][VIEWER_COLUMNS][VIEWER_CELL_SIZE]> rows;
    if (!rows) rows.reset(new char[VIEWER_ROWS][VIEWER_COLUMNS][VIEWER_CELL_SIZE]);
    g_viewer_list.cells = rows.get();
}

void add_row(ViewerList& list, const std::vector<std::string>& cells, std::int32_t report, bool first_row) {
    // A line without any separator (the last one, unterminated) forms no cell and no row.
    if (list.row_count >= VIEWER_ROWS || cells.empty()) return;
    char (*row)[VIEWER_CELL_SIZE] = list.cells[list.row_count];
    for (int j = 0; j < VIEWER_COLUMNS; ++j) row[j][0] = '\0';
    int count = static_cast<int>(cells.size());
    if (count > g_report_list_column_count) count = g_report_list_column_count;
    bool title_row = report == REPORT_CASH_FLOW && cells[0].compare(0, 6, "      ") != 0;
    for (int j = 0; j < count; ++j) {
        char text[260];
        copy_text(text, cells[static_cast<std::size_t>(j)].c_str());
        if (j == 0) {
            if (!first_row && std::strtod(text, nullptr) == -99.0) copy_text(text, "Totals");
        } else {
            if (title_row) break;
            format_viewer_cell(report, j, first_row, text);
        }
        copy_text(row[j], text);
    }
    ++list.row_count;
}

}  // namespace

void report_viewer_title(std::int32_t report, char* out, std::size_t size) {
    if (!out || size == 0) return;
    switch (report) {
    case REPORT_GROUP_ALLOCATIONS_VALUE:
        group_title(out, size, " Allocations by Value", "Group Allocations by Value", true);
        return;
    case REPORT_GROUP_ALLOCATIONS_PERCENT:
        group_title(out, size, " Allocations by Percentage", "Group Allocations by Percentage", false);
        return;
    case REPORT_GROUP_IN_OUT: group_title(out, size, " Incoming/Outgoing", "Groups Incoming/Outgoing", true); return;
    case REPORT_ACCOUNT_IN_OUT:
    case REPORT_ACCOUNT_GAINS_TAXES: copy_text(out, size, g_print_subject); return;
    default: break;
    }
    if (g_percent_mode && (report == 793 || report == 894)) {
        copy_text(out, size, "Account Allocations");
        return;
    }
    if (g_percent_mode && (report == 917 || report == 929)) {
        copy_text(out, size, "Account Asset Allocation by Percentage");
        return;
    }
    for (const TitleRow& row : TITLES) {
        if (row.report != report) continue;
        int start = static_cast<int>(g_scenario_settings.start_age);
        if (!g_todays_dollars || !row.years_format) copy_text(out, size, row.title);
        else if (g_show_years) std::snprintf(out, size, row.years_format, start + g_birth_year + g_birthday_ahead, g_currency_name);
        else std::snprintf(out, size, row.ages_format, start, g_currency_name);
        return;
    }
    copy_text(out, size, "REPORTS");
}

const char* viewer_page_file(std::int32_t report, const char** message) {
    const char* none = nullptr;
    if (!message) message = &none;
    switch (report) {
    case 930: *message = "Cannot open rspage3"; return "rspage3";
    case 928: case 925: *message = "Cannot open spage"; return "spage";
    case 943: *message = "Cannot open chort.tmp"; return "chort.tmp";
    case 921: *message = "Cannot open rspage1"; return "rspage1";
    case 926: *message = "Cannot open rspage4"; return "rspage4";
    case 924: *message = "Cannot open rspage2"; return "rspage2";
    case 971: *message = nullptr; return "rpage1";
    case 793: *message = "Cannot open spage1 -3"; return "spage1";
    default: *message = "Cannot open spage1"; return "spage1";
    }
}

int parse_viewer_header(std::int32_t report, const char* line, ViewerList& list) {
    g_report_list_column_count = 0;
    std::vector<std::string> cells = split(line ? line : "", VIEWER_TITLE_SIZE);
    for (std::size_t i = 0; i < cells.size() && g_report_list_column_count < VIEWER_COLUMNS; ++i) {
        char title[260];
        copy_text(title, cells[i].c_str());
        if (!(i == 0 && report == REPORT_ASSET_ALLOCATION_BY_ACCOUNT)) trim_field_text(title);
        bool withheld = g_taxes_withheld && ((report == 921 && (i == 1 || i == 2)) ||
                                             (report == 930 && (i == 1 || i == 2 || i == 13 || i == 16)));
        std::string shown = withheld ? std::string("**") + title : std::string(title);
        copy_text(list.titles[g_report_list_column_count++], shown.c_str());
    }
    return g_report_list_column_count;
}

void size_viewer_columns(DrawSurface* surface, std::int32_t report, int usable_width, ViewerList& list) {
    int sum = 0;
    for (int i = 0; i < g_report_list_column_count; ++i) {
        int title = text_extent(surface, list.titles[i]).width;
        int reference = text_extent(surface, i == 0 ? "99999" : "999999999.0").width;
        if (i == 0 && report == REPORT_CASH_FLOW) reference = reference * 13 / 2;
        g_report_list_widths[i] = title > reference && !(i == 0 && report == REPORT_CASH_FLOW) ? title : reference;
        sum += g_report_list_widths[i];
    }
    if (g_report_list_column_count == 0 || g_report_list_column_count >= 8) return;
    if (sum < 1) sum = 1;
    for (int i = 0; i < g_report_list_column_count; ++i) {
        g_report_list_widths[i] = static_cast<int>(static_cast<long long>(g_report_list_widths[i]) * usable_width / sum);
    }
    g_report_list_widths[g_report_list_column_count - 1] -= 20;
}

void format_viewer_cell(std::int32_t report, int column, bool first_row, char* text) {
    if (report == REPORT_PORTFOLIO_ROR) {
        trim_field_text(text);
        append_text(text, 260, "%");
        return;
    }
    if (report == REPORT_ACCOUNT_GAINS_TAXES && column == 1 && !first_row &&
        static_cast<long>(std::strtod(text, nullptr)) == -999999) {
        copy_text(text, 260, " ");
        return;
    }
    format_amount_cell(text, 260);
}

namespace {

// The rows of an open page file whose header has been read, a whole line at a time (a line longer than any
// buffer is one row, never the start of another) and no further than the list holds rows.
void read_viewer_rows(std::FILE* file, std::int32_t report, ViewerList& list) {
    std::string line;
    for (int n = 1; n < first_row_line(report); ++n)
        if (!read_whole_line(file, line)) return;
    if (line.size() < 2 && !read_whole_line(file, line)) return;
    // A report without rows has its end marker where the first row would stand: it is never a row.
    if (line.find("Dooo") != std::string::npos) return;
    add_row(list, row_cells(line), report, true);
    while (list.row_count < VIEWER_ROWS && read_whole_line(file, line)) {
        if (line.find("Dooo") != std::string::npos || line.find("------") != std::string::npos) break;
        if (line.size() < 2) continue;
        add_row(list, row_cells(line), report, false);
    }
}

// Opens the report's page file for reading; when it cannot be opened, shows the message (none when null).
std::FILE* open_viewer_page(std::int32_t report, const char* message, char (&path)[FOLDER_PATH_SIZE]) {
    join_path(path, g_data_folder, viewer_page_file(report, nullptr));
    std::FILE* file = std::fopen(path, "rt");
    if (!file && message)
        show_message_box(main_window_handle(), message, "FILE OPEN ERROR", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
    return file;
}

}  // namespace

void record_viewer_list_width(int usable_width) {
    if (!g_viewer_first_layout) return;
    g_list_usable_width = usable_width;
    if (g_initial_list_width == 0) g_initial_list_width = usable_width;
    g_viewer_first_layout = 0;
}

int load_viewer_columns(std::int32_t report, DrawSurface* measure, int usable_width) {
    ensure_rows();
    const char* message = nullptr;
    viewer_page_file(report, &message);
    char path[FOLDER_PATH_SIZE];
    std::FILE* file = open_viewer_page(report, message, path);
    if (!file) return 0;
    // The viewer keeps a copy of the page it shows.
    char copy[FOLDER_PATH_SIZE];
    join_path(copy, g_data_folder, "treport.tmp");
    if (!platform_copy_file(path, copy, 0))
        show_message_box(main_window_handle(), "Cannot write treport.tmp", "FILE ERROR", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
    std::string line;
    const bool read = read_whole_line(file, line);
    std::fclose(file);
    if (!read || line.empty() || line == "\n") return 0;
    parse_viewer_header(report, line.c_str(), g_viewer_list);
    if (measure) size_viewer_columns(measure, report, usable_width, g_viewer_list);
    return 1;
}

int fill_viewer_rows(std::int32_t report) {
    ensure_rows();
    ViewerList& list = g_viewer_list;
    list.row_count = 0;
    const char* message = nullptr;
    viewer_page_file(report, &message);
    // The group report's missing page file is told here, at the reading of its rows.
    if (report == REPORT_GROUP_IN_OUT) message = "Cannot open rpage1";
    char path[FOLDER_PATH_SIZE];
    std::FILE* file = open_viewer_page(report, message, path);
    if (!file) return 0;
    std::string header;
    if (read_whole_line(file, header)) read_viewer_rows(file, report, list);
    std::fclose(file);
    return 1;
}

int load_viewer_list(std::int32_t report, DrawSurface* measure, int usable_width) {
    if (!load_viewer_columns(report, measure, usable_width)) return 0;
    fill_viewer_rows(report);
    return 1;
}
