// The export copy of a report: the source page file of each report and its title, copied line by line.
#include "planner/reports/report_export_copy.h"

#include "planner/reports/report_ids.h"
#include "planner/reports/print_state.h"
#include "planner/shell/folders.h"
#include "planner/shell/message_box.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/shell_hooks.h"
#include "planner/shell/text_copy.h"

#include <cstdio>
#include <cstring>

namespace {

struct ExportSource {
    std::int32_t report;
    const char* title;        // null: the title is left as it is
    const char* group_title;  // with the group word in front, when the word has 3 or more characters
    const char* plain_group_title;
    const char* source;
};

const ExportSource SOURCES[] = {
    {REPORT_NET_WORTH, "Net Worth", nullptr, nullptr, "spage1"},
    {REPORT_INCOMING, "Incoming", nullptr, nullptr, "spage1"},
    {REPORT_OUTGOING, "Outgoing", nullptr, nullptr, "spage1"},
    {REPORT_ACCOUNTS, "Accounts", nullptr, nullptr, "spage1"},
    {REPORT_ACCOUNT_ALLOCATIONS, "Account Allocations", nullptr, nullptr, "spage1"},
    {REPORT_GROUP_ALLOCATIONS_PERCENT, nullptr, " Allocation by Pecentage", "Group Allocation by Pecentage", "spage1"},
    {REPORT_GROUP_ALLOCATIONS_VALUE, nullptr, " Allocation by Value", "Group Allocation by Value", "spage1"},
    {REPORT_GROUP_IN_OUT, nullptr, " Incoming/Outgoing", "Groups Incoming / Outgoing", "rpage1"},
    {REPORT_INCOMING_EVENTS, "Incoming Events", nullptr, nullptr, "spage1"},
    {REPORT_OUTGOING_EVENTS, "Outgoing Events", nullptr, nullptr, "spage1"},
    {REPORT_ACCOUNTS_IN_OUT, "Accounts Incoming / Outgoing", nullptr, nullptr, "spage1"},
    {REPORT_ASSET_ALLOCATION_BY_ACCOUNT, "Asset Allocation by Account", nullptr, nullptr, "spage1"},
    {REPORT_ACCOUNT_ASSET_ALLOCATION_VALUE, "Account Asset Allocations by Value", nullptr, nullptr, "spage1"},
    {REPORT_ACCOUNT_ASSET_ALLOCATION_PERCENT, "Account Asset Allocations by Percentage", nullptr, nullptr, "spage1"},
    {REPORT_ACCOUNT_LIST, "Account Details", nullptr, nullptr, "spage1"},
    {REPORT_DETAILED, "Detailed Results", nullptr, nullptr, "rspage3"},
    {REPORT_COMPARE_GROUPS, "Compare All Scenario Groups", nullptr, nullptr, "spage1"},
    {REPORT_INCOMING_OUTGOING_SUMMARY, "Incoming / Outgoing Summary", nullptr, nullptr, "rspage1"},
    {REPORT_GAIN_TAX_SUMMARY, "Gain / Tax Summary", nullptr, nullptr, "rspage2"},
    {REPORT_PORTFOLIO_ROR, "Portfolio Rate of Return", nullptr, nullptr, "rspage4"},
    {REPORT_CASH_FLOW, "Cash Flow", nullptr, nullptr, "chort.tmp"},
    {REPORT_ACCOUNT_GAINS_TAXES, nullptr, nullptr, nullptr, "spage"},
    {REPORT_ACCOUNT_IN_OUT, nullptr, nullptr, nullptr, "spage"},
};

const ExportSource OTHER = {0, nullptr, nullptr, nullptr, "spage1"};

const ExportSource& source_of(std::int32_t report) {
    for (const ExportSource& s : SOURCES)
        if (s.report == report) return s;
    return OTHER;
}

void set_title(const ExportSource& s) {
    char* title = g_report_header.report_title;
    const std::size_t size = sizeof g_report_header.report_title;
    if (s.title) {
        copy_text(title, size, s.title);
    } else if (s.group_title) {
        if (std::strlen(g_group_word) >= 3) {
            char text[sizeof g_report_header.report_title];
            std::snprintf(text, sizeof text, "%s%s", g_group_word, s.group_title);
            copy_text(title, size, text);
        } else {
            copy_text(title, size, s.plain_group_title);
        }
    }
}

void open_error(const char* file) {
    char text[64];
    std::snprintf(text, sizeof text, "Cannot open %s file.", file);
    show_message_box(main_window_handle(), text, "File Open Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

}  // namespace

int export_copy_line_kind(const char* line) {
    if (std::strstr(line, "Dooo")) return -1;
    if (std::strstr(line, "-99.0") && std::strncmp(line, "-9", 2) == 0 && std::strlen(line) > 4 && line[4] == '0')
        return -1;
    std::size_t length = std::strcspn(line, "\r\n");
    if (length < 3 || std::strstr(line, "-----------")) return 0;
    return 1;
}

int prepare_report_page_file() {
    const ExportSource& s = source_of(g_current_report_id);
    set_title(s);
    if (g_current_report_id == REPORT_ACCOUNT_LIST || g_current_report_id == REPORT_CASH_FLOW) g_export_text_labels = 1;
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, s.source);
    std::FILE* in = std::fopen(path, "rt");
    if (!in) {
        open_error(s.source);
        return 0;
    }
    char out_path[FOLDER_PATH_SIZE];
    join_path(out_path, g_data_folder, "spage2.new");
    std::FILE* out = std::fopen(out_path, "wt");
    if (!out) {
        std::fclose(in);
        open_error("spage2");
        return 0;
    }
    static char line[2000];
    while (std::fgets(line, sizeof line, in)) {
        int kind = export_copy_line_kind(line);
        if (kind < 0) break;
        if (kind > 0) std::fputs(line, out);
    }
    std::fclose(in);
    std::fputs("Dooooone", out);
    bool written = std::fclose(out) == 0;
    char final_path[FOLDER_PATH_SIZE];
    join_path(final_path, g_data_folder, "spage2");
    if (written) std::remove(final_path);
    if (!written || std::rename(out_path, final_path) != 0) {
        std::remove(out_path);
        open_error("spage2");
        return 0;
    }
    return 1;
}
