// The all-lists report, gathered from each list's yearly report pages read back as tables.
#include "planner/editors/all_lists_report.h"

#include "planner/editors/itemized_items.h"
#include "planner/model/print_services.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/message_box.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One column of a list's pages: an item or a total, its values by age of the report.
struct ReportRow {
    std::string name;
    int occurrence;  // the how-manieth column of that name on a page (names may repeat)
    std::vector<double> values;
};

std::string page_name(int page) {
    char name[16];
    std::snprintf(name, sizeof name, "rpage%d", page);
    return name;
}

void remove_data_file(const std::string& name) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name.c_str());
    std::remove(path);
}

std::string trimmed(const char* text) {
    char copy[REPORT_ROW_LABEL_SIZE];
    copy_text(copy, text);
    trim_field_text(copy);
    return copy;
}

// The page just read into the report table, merged into `rows`: pages that continue a column group, and the
// groups themselves, add to the rows their columns name.
void merge_page(std::vector<ReportRow>& rows, int first_age, int age_count) {
    std::vector<std::string> seen;
    for (int c = 1; c < g_report_column_count && c < REPORT_TABLE_COLUMNS; ++c) {
        std::string name = trimmed(g_report_column_names[c]);
        int occurrence = 0;
        for (const std::string& s : seen) occurrence += s == name;
        seen.push_back(name);
        ReportRow* row = nullptr;
        for (ReportRow& r : rows)
            if (r.name == name && r.occurrence == occurrence) row = &r;
        if (!row) {
            rows.push_back({name, occurrence, std::vector<double>(static_cast<std::size_t>(age_count), 0.0)});
            row = &rows.back();
        }
        for (int r = 0; r < g_report_row_count && r < REPORT_TABLE_ROWS; ++r) {
            double label = g_report_values[r];
            if (g_show_years) label -= g_birth_year + g_birthday_ahead;
            long age = std::lround(label);
            if (age < first_age || age >= first_age + age_count) continue;
            row->values[static_cast<std::size_t>(age - first_age)] = g_report_values[c * REPORT_TABLE_ROWS + r];
        }
    }
}

void append_values(std::string& out, const std::vector<double>& values) {
    char cell[40];
    for (double v : values) {
        std::snprintf(cell, sizeof cell, "\t%.2f", v);
        out += cell;
    }
    out += '\n';
}

// One list's part of the report; false after a message box.
bool add_list(std::string& out, int slot, int column, int direction, int first_age, std::vector<double>& income,
              std::vector<double>& expenses) {
    for (int page = 1; page <= 5; ++page) remove_data_file(page_name(page));
    g_event_extensions[slot].list_sort_direction[column] = static_cast<uint8_t>(direction);
    sort_items_by_column(slot, column);
    if (!write_itemized_list_file(slot, BUDGET_REPORT_FILE)) return false;
    int pages = write_budget_pages();
    if (pages < 0) return false;
    std::string title = trimmed(g_print_subject);
    out += title + "\n";
    const int age_count = static_cast<int>(income.size());
    std::vector<ReportRow> rows;
    for (int page = 1; page <= pages; ++page) {
        if (read_report_table(page_name(page).c_str())) merge_page(rows, first_age, age_count);
        remove_data_file(page_name(page));
    }
    for (const ReportRow& row : rows) {
        const bool income_total = row.name == "Total Income", expense_total = row.name == "Total Expenses";
        if (income_total || expense_total) {
            out += "       " + title + " -  " + row.name;
            std::vector<double>& grand = income_total ? income : expenses;
            for (int a = 0; a < age_count; ++a) grand[static_cast<std::size_t>(a)] += row.values[static_cast<std::size_t>(a)];
        } else {
            out += "   " + row.name;
        }
        append_values(out, row.values);
    }
    return true;
}

}  // namespace

int write_all_itemized_lists_report(int column, int direction) {
    if (column < 0 || column >= ITEMIZED_ROW_CELLS || direction < 0 || direction > 1) return 0;
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, "allbud.tmp");
    const int first_age = static_cast<int>(g_scenario_settings.start_age);
    const int last_age = static_cast<int>(g_scenario_settings.end_age);
    const int age_count = last_age >= first_age && first_age >= 0 ? last_age - first_age + 1 : 0;
    std::string out;
    char cell[24];
    for (int a = 0; a < age_count; ++a) {
        std::snprintf(cell, sizeof cell, "\t%d", first_age + a);
        out += cell;
    }
    out += "\n\n\n";
    std::vector<double> income(static_cast<std::size_t>(age_count), 0.0), expenses(income);
    // The list form of the page file, and every column title (short item names too) read back.
    const int kept_printing_budget = g_printing_budget, kept_short_cells = g_keep_short_header_cells;
    g_printing_budget = 0;
    g_keep_short_header_cells = 1;
    bool written = true;
    for (int slot = 0; slot < g_event_count && slot < EVENT_SLOT_COUNT && written; ++slot)
        if (g_events[slot].kind == EVENT_ITEMIZED_LIST)
            written = add_list(out, slot, column, direction, first_age, income, expenses);
    g_printing_budget = kept_printing_budget;
    g_keep_short_header_cells = kept_short_cells;
    if (!written) return 0;
    out += "                  Grand Total Income";
    append_values(out, income);
    out += "                Grand Total Expenses";
    append_values(out, expenses);
    out += "Dooone\n";
    if (!write_file_safely(path, out.data(), out.size(), 1)) {
        show_message_box(main_window_handle(), "Cannot open temporary report file -- allbud.tmp", "FILE ERROR", " ",
                         BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        return 0;
    }
    return 1;
}
