// The export copy of the shown report and the report files a user keeps.
#include "planner/reports/report_export.h"

#include "planner/model/report_ids.h"
#include "planner/reports/report_pages.h"
#include "planner/model/report_table.h"
#include "common/helpers/folders.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/file_system.h"
#include "platform/shell_folders.h"

#include <cstdio>
#include <cstring>
#include <string>

std::int32_t g_export_text_labels = 0;

namespace {

struct ExportRow {
    std::int32_t report;
    const char* title;   // null: the group title, or the title stays
    const char* source;
    const char* export_file;
};

const ExportRow EXPORTS[] = {
    {891, "Net Worth", "spage1", "netw.txt"},
    {892, "Incoming", "spage1", "in.txt"},
    {893, "Outgoing", "spage1", "out.txt"},
    {894, "Accounts", "spage1", "accts.txt"},
    {793, "Account Allocations", "spage1", "acctsa.txt"},
    {792, nullptr, "spage1", "groupsa.txt"},
    {895, nullptr, "spage1", "groups.txt"},
    {971, nullptr, "rpage1", "ginout.txt"},
    {897, "Incoming Events", "spage1", "ine.txt"},
    {898, "Outgoing Events", "spage1", "oute.txt"},
    {899, "Accounts Incoming / Outgoing", "spage1", "ainout.txt"},
    {909, "Asset Allocation by Account", "spage1", "acctsall.txt"},
    {917, "Account Asset Allocations by Value", "spage1", "assetall.txt"},
    {929, "Account Asset Allocations by Percentage", "spage1", "assetper.txt"},
    {927, "Account Details", "spage1", nullptr},
    {930, "Detailed Results", "rspage3", "allres.txt"},
    {981, "Compare All Scenario Groups", "spage1", "call.txt"},
    {921, "Incoming / Outgoing Summary", "rspage1", "rsumm.txt"},
    {924, "Gain / Tax Summary", "rspage2", "gtsumm.txt"},
    {926, "Portfolio Rate of Return", "rspage4", "pror.txt"},
    {943, "Cash Flow", "chort.tmp", "hcashf.txt"},
    {925, nullptr, "spage", nullptr},
    {928, nullptr, "spage", nullptr},
};

const ExportRow* find_export(std::int32_t report) {
    for (const ExportRow& row : EXPORTS)
        if (row.report == report) return &row;
    return nullptr;
}

void set_title(std::int32_t report, const ExportRow* row) {
    char* title = g_report_header.report_title;
    std::size_t size = sizeof g_report_header.report_title;
    if (row && row->title) {
        copy_text(title, size, row->title);
        return;
    }
    bool word = std::strlen(g_group_word) >= 3;
    const char* suffix = report == 792 ? " Allocation by Pecentage"
                         : report == 895 ? " Allocation by Value"
                         : report == 971 ? " Incoming/Outgoing"
                                         : nullptr;
    if (!suffix) return;
    if (word) std::snprintf(title, size, "%s%s", g_group_word, suffix);
    else if (report == 971) copy_text(title, size, "Groups Incoming / Outgoing");
    else std::snprintf(title, size, "Group%s", suffix);
}

bool read_data_file(const char* name, std::string& text) {
    std::FILE* file = open_report_file(name, "rb");
    if (!file) return false;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return true;
}

}  // namespace

const char* report_export_file(std::int32_t report) {
    const ExportRow* row = find_export(report);
    return row ? row->export_file : nullptr;
}

std::int32_t prepare_report_page_file() {
    std::int32_t report = g_current_report_id;
    const ExportRow* row = find_export(report);
    set_title(report, row);
    if (report == REPORT_CASH_FLOW || report == REPORT_ACCOUNT_LIST) g_export_text_labels = 1;
    const char* source = row ? row->source : "spage1";
    char message[64];
    std::FILE* in = open_report_file(source, "rt");
    if (!in) {
        std::snprintf(message, sizeof message, "Cannot open %s file.", source);
        report_file_error(message, "File Open Error");
        return 0;
    }
    std::FILE* out = open_report_file("spage2", "wt");
    if (!out) {
        std::fclose(in);
        report_file_error("Cannot open spage2 file.", "File Open Error");
        return 0;
    }
    std::string line;
    while (read_whole_line(in, line)) {
        if (line.find("Dooo") != std::string::npos || is_totals_row(line.c_str())) break;
        if (line.size() >= 3 && line.find("-----------") == std::string::npos) std::fputs(line.c_str(), out);
    }
    std::fclose(in);
    std::fputs("Dooooone", out);
    std::fclose(out);
    return 1;
}

int export_report_page(const char* page, const char* target) {
    if (g_preferences.report_copies_off) return 1;
    std::string text;
    char folder[FOLDER_PATH_SIZE];
    char path[FOLDER_PATH_SIZE];
    const char separator[2] = {platform_path_separator(), '\0'};
    join_path(folder, g_base_folder, "reports");
    platform_create_folder(folder);
    append_text(folder, sizeof folder, separator);
    join_path(path, folder, target);
    if (read_data_file(page, text) && write_file_safely(path, text.data(), text.size(), 0)) return 1;
    char message[FOLDER_PATH_SIZE + 64];
    std::snprintf(message, sizeof message, "Cannot write the report file %s.", path);
    report_file_error(message, "File Open Error");
    return 0;
}

int export_shown_report(std::int32_t report) {
    const char* target = report_export_file(report);
    if (!target) return 1;
    g_current_report_id = report;
    if (!prepare_report_page_file()) return 0;
    int kept = export_report_page("spage2", target);
    int current = export_report_page("spage2", "current.txt");
    return kept && current;
}
