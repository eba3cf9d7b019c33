// The selected year's breakdown of the accounts incoming/outgoing report, by account type and by group.
#include "planner/reports/in_out_pages.h"

#include "planner/model/amount_cell.h"
#include "planner/model/account_records.h"
#include "planner/model/field_text.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int LINE_SIZE = 3000;
constexpr int MAX_COLUMNS = 120;
const char* const TYPE_NAMES[] = {"Asset", "Equity", "Investment Savings", "Retirement Savings", "Tax Free Savings"};

struct Column {
    std::string title;
    std::string value;
    int type = -1;    // no account of that name (the line of credit)
    int group = -1;
};

std::string trimmed(const std::string& text) {
    char copy[260];
    copy_text(copy, text.c_str());
    trim_field_text(copy);
    return copy;
}

std::string amount_text(double value) {
    char text[260];
    std::snprintf(text, sizeof text, "%13.2f", value);
    format_amount_cell(text);
    return text;
}

// One page of the breakdown: the columns sorted stably by their key, a sub-total line for each key.
bool write_breakdown_page(const char* name, const char* heading, bool incoming, std::vector<Column> columns, bool by_type) {
    std::FILE* file = open_report_file(name, "wt");
    if (!file) {
        std::string text = std::string("Cannot open ") + name;
        report_file_error(text.c_str());
        return false;
    }
    std::fprintf(file, "%s\t%s\n------------------------------\n", heading, incoming ? "Incoming" : "Outgoing");
    auto key = [&](const Column& c) { return by_type ? c.type : c.group; };
    std::stable_sort(columns.begin(), columns.end(), [&](const Column& a, const Column& b) { return key(a) < key(b); });
    auto key_name = [&](int k) -> std::string {
        if (by_type) return k >= 0 && k < 5 ? TYPE_NAMES[k] : "";
        return k >= 0 && k < GROUP_COUNT ? trimmed(g_group_names[k]) : "";
    };
    auto write_sub_total = [&](int k, double sum) {
        if (sum == 0.0) return;
        std::fprintf(file, by_type ? "\tSub Total -- %s Accounts\t%s\n" : "\tSub Total -- %s Group\t%s\n", key_name(k).c_str(),
                     amount_text(sum).c_str());
    };
    double total = 0.0, sum = 0.0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0 && key(columns[i]) != key(columns[i - 1])) {
            write_sub_total(key(columns[i - 1]), sum);
            sum = 0.0;
        }
        double value = std::strtod(columns[i].value.c_str(), nullptr);
        sum += value;
        total += value;
        if (value != 0.0)
            std::fprintf(file, by_type ? "%s\t%s\n" : "%s\t%s\t\n", columns[i].title.c_str(), amount_text(value).c_str());
    }
    if (!columns.empty()) write_sub_total(key(columns.back()), sum);
    std::fprintf(file, "\tTotal\t%s\n", total != 0.0 ? amount_text(total).c_str() : "0.00");
    std::fputs("Dooone\n", file);
    std::fclose(file);
    return true;
}

}  // namespace

int write_selected_year_breakdown(const char* label) {
    std::string wanted = trimmed(label ? label : "");
    std::FILE* in = open_report_file("spage1", "rt");
    if (!in) {
        report_file_error("Cannot open spage1");
        return 0;
    }
    static char line[LINE_SIZE];
    std::vector<Column> columns;
    if (read_page_line(in, line, LINE_SIZE))
        for (const std::string& cell : page_line_cells(line, 70)) {
            if (columns.size() >= static_cast<std::size_t>(MAX_COLUMNS)) break;
            Column column;
            column.title = trimmed(cell);
            for (int a = 0; a < g_account_count && a < ACCOUNT_COUNT_MAX; ++a)
                if (trimmed(g_accounts[a].name) == column.title) {
                    column.type = g_accounts[a].account_type;
                    column.group = g_accounts[a].group;
                    break;
                }
            columns.push_back(column);
        }
    bool found = false;
    while (!wanted.empty() && read_page_line(in, line, LINE_SIZE))
        if (std::strstr(line, wanted.c_str())) {
            found = true;
            break;
        }
    std::fclose(in);
    std::vector<std::string> values = found ? page_line_cells(line, 20) : std::vector<std::string>();
    for (std::size_t c = 0; c < columns.size(); ++c) columns[c].value = c < values.size() ? trimmed(values[c]) : "0";
    bool incoming = !values.empty() && values[0].find('I') != std::string::npos;
    // The label column and the total are no accounts.
    std::vector<Column> accounts;
    for (std::size_t c = 1; c < columns.size(); ++c)
        if (columns[c].title.find("Total") == std::string::npos) accounts.push_back(columns[c]);
    if (!write_breakdown_page("rpage1", "Accounts by Type", incoming, accounts, true)) return 0;
    if (!write_breakdown_page("rpage2", "Accounts by Group", incoming, accounts, false)) return 0;
    return 2;
}
