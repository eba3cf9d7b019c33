// The items of an itemized list, their totals, sorts, rows, copy file and print pages.
#include "planner/editors/itemized_items.h"

#include "planner/model/account_lookup.h"
#include "planner/model/amount_cell.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/message_box.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

bool valid_slot(int slot) { return slot >= 0 && slot < EVENT_SLOT_COUNT; }
ItemizedList& list_of(int slot) { return g_itemized_lists[slot]; }
EventExtension& ext_of(int slot) { return g_event_extensions[slot]; }

int count_of(int slot) {
    int n = list_of(slot).item_count;
    return n < 0 ? 0 : (n > LIST_ITEM_COUNT_MAX ? LIST_ITEM_COUNT_MAX : n);
}

void append(std::string& out, const char* format, ...) {
    char line[256];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

std::string name_of(const char (&name)[21]) {
    char text[22];
    std::memcpy(text, name, 21);
    text[21] = '\0';
    return text;
}

// The records are packed: fields are swapped by value, never through references to them.
#define SWAP_ITEM_FIELD(record, field)        \
    do {                                      \
        auto kept = (record).field[i];        \
        (record).field[i] = (record).field[j]; \
        (record).field[j] = kept;             \
    } while (0)

void swap_items(int slot, int i, int j) {
    ItemizedList& l = list_of(slot);
    EventExtension& x = ext_of(slot);
    char name[21];
    std::memcpy(name, l.item_name[i], 21);
    std::memcpy(l.item_name[i], l.item_name[j], 21);
    std::memcpy(l.item_name[j], name, 21);
    SWAP_ITEM_FIELD(l, item_yearly_amount);
    SWAP_ITEM_FIELD(l, item_amount);
    SWAP_ITEM_FIELD(l, item_current_amount);
    SWAP_ITEM_FIELD(l, item_rate);
    SWAP_ITEM_FIELD(l, item_monthly);
    SWAP_ITEM_FIELD(l, item_todays_dollars);
    SWAP_ITEM_FIELD(l, item_apply_inflation);
    SWAP_ITEM_FIELD(l, item_tax);
    SWAP_ITEM_FIELD(l, item_income);
    SWAP_ITEM_FIELD(l, item_track);
    SWAP_ITEM_FIELD(l, item_growth_mode);
    SWAP_ITEM_FIELD(x, item_start_age);
    SWAP_ITEM_FIELD(x, item_end_age);
    SWAP_ITEM_FIELD(x, item_account);
    SWAP_ITEM_FIELD(x, item_capital_expense);
}

#undef SWAP_ITEM_FIELD

void empty_item(int slot, int i) {
    ItemizedList& l = list_of(slot);
    EventExtension& x = ext_of(slot);
    std::memset(l.item_name[i], 0, 21);
    l.item_yearly_amount[i] = l.item_amount[i] = l.item_current_amount[i] = l.item_rate[i] = 0.0f;
    l.item_monthly[i] = l.item_todays_dollars[i] = l.item_apply_inflation[i] = l.item_tax[i] = 0;
    l.item_income[i] = l.item_track[i] = l.item_growth_mode[i] = 0;
    x.item_start_age[i] = x.item_end_age[i] = 0.0f;
    x.item_account[i] = -1;
    x.item_capital_expense[i] = 0;
}

int lower_compare(const std::string& a, const std::string& b) {
    for (std::size_t i = 0;; ++i) {
        int x = i < a.size() ? std::tolower(static_cast<unsigned char>(a[i])) : 0;
        int y = i < b.size() ? std::tolower(static_cast<unsigned char>(b[i])) : 0;
        if (x != y || x == 0) return x - y;
    }
}

// The key of an item for a column's sort; 0 for the name (compared apart).
double column_key(int slot, int i, int column) {
    const ItemizedList& l = list_of(slot);
    const EventExtension& x = ext_of(slot);
    switch (column) {
        case 1: return x.item_start_age[i];
        case 2: return x.item_end_age[i];
        case 3: return l.item_amount[i];
        case 4: return l.item_monthly[i];
        case 5: return l.item_rate[i];
        case 6: return l.item_yearly_amount[i];
        case 7: return l.item_track[i];
        case 8: return l.item_income[i];
        case 9: return l.item_tax[i];
        case 10: return l.item_todays_dollars[i];
        case 11: return x.item_account[i];
    }
    return 0.0;
}

int compare_items(int slot, int i, int j, int column) {
    if (column == 0) return lower_compare(name_of(list_of(slot).item_name[i]), name_of(list_of(slot).item_name[j]));
    double a = column_key(slot, i, column), b = column_key(slot, j, column);
    return a < b ? -1 : (a > b ? 1 : 0);
}

void bubble_sort(int slot, int column, bool descending) {
    int count = count_of(slot);
    for (int pass = 0; pass < count; ++pass)
        for (int i = 0; i + 1 < count - pass; ++i) {
            int order = compare_items(slot, i, i + 1, column);
            if (descending ? order < 0 : order > 0) swap_items(slot, i, i + 1);
        }
}

// "I", "A", "I+A" (list) or "I", "A", "A+I" (page) for an item in today's money; else "None".
const char* growth_cell(int slot, int i, bool page) {
    const ItemizedList& l = list_of(slot);
    if (!l.item_todays_dollars[i]) return "None";
    switch (l.item_growth_mode[i]) {
        case 1: return "I";
        case 2: return "A";
        case 3: return page ? "A+I" : "I+A";
    }
    return "None";
}

std::string account_name_of(int id) {
    char text[64] = "";
    int row = id < 0 ? -1 : find_account_by_id(id);
    if (row < 0) return "No Selection";
    copy_text(text, g_accounts[row].name);
    return text;
}

}  // namespace

void refresh_itemized_amounts(int slot) {
    if (!valid_slot(slot)) return;
    ItemizedList& l = list_of(slot);
    l.total_income = l.total_expenses = 0.0f;
    for (int i = 0; i < count_of(slot); ++i) {
        float yearly = l.item_monthly[i] ? l.item_amount[i] * 12.0f : l.item_amount[i];
        l.item_yearly_amount[i] = l.item_current_amount[i] = yearly;
        if (l.item_income[i])
            l.total_income += yearly;
        else
            l.total_expenses += yearly;
    }
}

int find_itemized_item(int slot, const char* name) {
    if (!valid_slot(slot)) return -1;
    for (int i = 0; i < count_of(slot); ++i)
        if (list_item_name_matches(name_of(list_of(slot).item_name[i]).c_str(), name)) return i;
    return -1;
}

int enter_itemized_item(int slot, const ItemizedItemEntry& item) {
    if (!valid_slot(slot)) return -1;
    int i = find_itemized_item(slot, item.name);
    if (i < 0) {
        if (count_of(slot) >= LIST_ITEM_COUNT_MAX) return -1;
        i = count_of(slot);
        list_of(slot).item_count = static_cast<int16_t>(i + 1);
    }
    empty_item(slot, i);
    ItemizedList& l = list_of(slot);
    EventExtension& x = ext_of(slot);
    copy_text(l.item_name[i], item.name);
    l.item_amount[i] = item.amount;
    l.item_rate[i] = item.rate;
    l.item_monthly[i] = static_cast<uint8_t>(item.monthly != 0);
    l.item_track[i] = static_cast<uint8_t>(item.track != 0);
    l.item_income[i] = static_cast<uint8_t>(item.income != 0);
    l.item_tax[i] = static_cast<uint8_t>(item.tax != 0);
    l.item_apply_inflation[i] = static_cast<uint8_t>(item.apply_inflation != 0);
    l.item_todays_dollars[i] = static_cast<uint8_t>(item.todays_dollars != 0);
    l.item_growth_mode[i] = static_cast<uint8_t>(item.growth_mode);
    x.item_start_age[i] = item.start_age;
    x.item_end_age[i] = item.end_age;
    x.item_account[i] = static_cast<int16_t>(item.account);
    x.item_capital_expense[i] = static_cast<uint8_t>(item.capital != 0);
    refresh_itemized_amounts(slot);
    return i;
}

int delete_itemized_item(int slot, const char* name) {
    int i = find_itemized_item(slot, name);
    if (i < 0) return 0;
    int count = count_of(slot);
    for (int k = i; k + 1 < count; ++k) swap_items(slot, k, k + 1);
    empty_item(slot, count - 1);
    list_of(slot).item_count = static_cast<int16_t>(count - 1);
    refresh_itemized_amounts(slot);
    return 1;
}

void clear_itemized_items(int slot) {
    if (!valid_slot(slot)) return;
    for (int i = 0; i < LIST_ITEM_COUNT_MAX; ++i) empty_item(slot, i);
    list_of(slot).item_count = 0;
    refresh_itemized_amounts(slot);
}

void sort_items_by_start_age(int slot) {
    if (valid_slot(slot)) bubble_sort(slot, 1, false);
}

void sort_items_by_column(int slot, int column) {
    if (!valid_slot(slot) || column < 0 || column >= ITEMIZED_ROW_CELLS) return;
    uint8_t& direction = ext_of(slot).list_sort_direction[column];
    if (direction > 1) direction = 0;
    bubble_sort(slot, column, direction == 1);
}

void itemized_column_clicked(int slot, int column) {
    if (!valid_slot(slot) || column < 0 || column >= ITEMIZED_ROW_CELLS) return;
    uint8_t& direction = ext_of(slot).list_sort_direction[column];
    direction = direction == 1 ? 0 : 1;
    ext_of(slot).list_sort_column = static_cast<int16_t>(column);
    sort_items_by_column(slot, column);
    refresh_itemized_amounts(slot);
}

int change_itemized_items(int slot, const int* rows, int count, int change, int value) {
    if (!valid_slot(slot) || !rows) return 0;
    EventExtension& x = ext_of(slot);
    int changed = 0;
    for (int k = 0; k < count && k < LIST_ITEM_COUNT_MAX; ++k) {
        int i = rows[k];
        if (i < 0 || i >= count_of(slot)) continue;
        switch (change) {
            case ITEM_CHANGE_START_AGE: x.item_start_age[i] = static_cast<float>(value); break;
            case ITEM_CHANGE_END_AGE: x.item_end_age[i] = static_cast<float>(value); break;
            case ITEM_CHANGE_ACCOUNT: x.item_account[i] = static_cast<int16_t>(value < 0 ? -1 : value); break;
            default: return changed;
        }
        ++changed;
    }
    return changed;
}

void itemized_row_cells(int slot, int i, char (*cells)[LIST_CELL_SIZE]) {
    const ItemizedList& l = list_of(slot);
    const EventExtension& x = ext_of(slot);
    copy_text(cells[0], LIST_CELL_SIZE, name_of(l.item_name[i]).c_str());
    const double figures[] = {x.item_start_age[i], x.item_end_age[i], l.item_amount[i]};
    for (int c = 0; c < 3; ++c) {
        std::snprintf(cells[1 + c], LIST_CELL_SIZE, "%13.2f", figures[c]);
        format_amount_cell(cells[1 + c], LIST_CELL_SIZE);
    }
    copy_text(cells[4], LIST_CELL_SIZE, l.item_monthly[i] ? "X" : " ");
    list_rate_cell(cells[5], l.item_apply_inflation[i], l.item_rate[i]);
    std::snprintf(cells[6], LIST_CELL_SIZE, "%13.2f", static_cast<double>(l.item_yearly_amount[i]));
    format_amount_cell(cells[6], LIST_CELL_SIZE);
    copy_text(cells[7], LIST_CELL_SIZE, l.item_track[i] ? "X" : " ");
    copy_text(cells[8], LIST_CELL_SIZE,
              l.item_income[i] ? "I" : "E");
    copy_text(cells[9], LIST_CELL_SIZE, l.item_tax[i] ? "X" : " ");
    copy_text(cells[10], LIST_CELL_SIZE, growth_cell(slot, i, false));
    copy_text(cells[11], LIST_CELL_SIZE, account_name_of(x.item_account[i]).c_str());
}

std::string itemized_copy_text(int slot) {
    if (!valid_slot(slot)) return "";
    ItemizedList& l = list_of(slot);
    const EventExtension& x = ext_of(slot);
    for (auto& name : l.item_name) name[20] = '\0';
    char event_name[sizeof g_events[slot].name + 1];
    std::memcpy(event_name, g_events[slot].name, sizeof g_events[slot].name);
    event_name[sizeof g_events[slot].name] = '\0';
    for (char& c : event_name)
        if (c == '\n' || c == '\r') c = ' ';
    std::string out;
    int count = count_of(slot);
    append(out, "%d\n%s\n%3d\n%3d\n%3d\n%3d\n", count, event_name, l.start_age, l.end_age, l.list_state_c,
           l.list_state_b);
    for (int i = 0; i < count; ++i)
        append(out, "%s\t%f\t%f\t%f\t%d\t%d\t%d\t%d\t%d\t%f\t%d\t%d\t%d\t%d\n", l.item_name[i],
               static_cast<double>(x.item_start_age[i]), static_cast<double>(x.item_end_age[i]),
               static_cast<double>(l.item_amount[i]), l.item_monthly[i], l.item_track[i], l.item_income[i],
               x.item_capital_expense[i], l.item_tax[i], static_cast<double>(l.item_rate[i]), l.item_apply_inflation[i],
               l.item_todays_dollars[i], l.item_growth_mode[i], x.item_account[i]);
    out += "Dooone";
    return out;
}

void apply_itemized_copy(int slot, const ListCopyFile& f) {
    if (!valid_slot(slot)) return;
    clear_itemized_items(slot);
    ItemizedList& l = list_of(slot);
    EventExtension& x = ext_of(slot);
    std::memset(l.description, 0, sizeof l.description);
    copy_text(l.description, f.name);
    l.start_age = static_cast<int16_t>(f.header[0]);
    l.end_age = static_cast<int16_t>(f.header[1]);
    l.list_state_c = static_cast<uint8_t>(f.header[2]);
    l.list_state_b = static_cast<uint8_t>(f.header[3]);
    l.item_count = static_cast<int16_t>(f.item_count);
    for (int i = 0; i < f.item_count; ++i) {
        const double* c = f.cells[i];
        copy_text(l.item_name[i], f.item_name[i]);
        x.item_start_age[i] = static_cast<float>(c[1]);
        x.item_end_age[i] = static_cast<float>(c[2]);
        l.item_amount[i] = static_cast<float>(c[3]);
        l.item_monthly[i] = static_cast<uint8_t>(c[4]);
        l.item_track[i] = static_cast<uint8_t>(c[5]);
        l.item_income[i] = static_cast<uint8_t>(c[6]);
        x.item_capital_expense[i] = static_cast<uint8_t>(c[7]);
        l.item_tax[i] = static_cast<uint8_t>(c[8]);
        l.item_rate[i] = static_cast<float>(c[9]);
        l.item_apply_inflation[i] = static_cast<uint8_t>(c[10]);
        l.item_todays_dollars[i] = static_cast<uint8_t>(c[11]);
        l.item_growth_mode[i] = static_cast<uint8_t>(c[12]);
        x.item_account[i] = static_cast<int16_t>(c[13]);
    }
    refresh_itemized_amounts(slot);
}

std::string itemized_print_page_text(int slot) {
    if (!valid_slot(slot)) return "";
    refresh_itemized_amounts(slot);
    const ItemizedList& l = list_of(slot);
    const EventExtension& x = ext_of(slot);
    std::string out = "Name\tStart Age\tEnd Age\tAmount\tMonthly\tTrack\tTax\tI/E/C\tApplied Rate \tYearly Amount\t"
                      "Todays Dollars*\n------------------------\n";
    double incomes = 0.0, capital = 0.0, expenses = 0.0;
    bool income_total_written = false;
    for (int i = 0; i < count_of(slot); ++i) {
        double yearly = l.item_yearly_amount[i];
        if (!l.item_income[i] && !income_total_written) {
            if (incomes > 0.0) append(out, "Total Income\t\t\t\t\t\t\t\t\t%13.2f\n", incomes);
            income_total_written = true;
        }
        append(out, "%s\t%5.2f\t%5.2f\t%13.2f \t", name_of(l.item_name[i]).c_str(),
               static_cast<double>(x.item_start_age[i]), static_cast<double>(x.item_end_age[i]),
               static_cast<double>(l.item_amount[i]));
        out += l.item_monthly[i] ? "X\t" : " \t";
        out += l.item_track[i] ? "X\t" : " \t";
        out += l.item_tax[i] ? "X\t" : " \t";
        out += l.item_income[i] ? "Income\t" : (x.item_capital_expense[i] ? "Capital Expense\t" : "Expense\t");
        double rate = l.item_rate[i];
        if (l.item_apply_inflation[i] && rate != 0.0)
            append(out, "Inf.+%8.3f%% \t%13.2f \t", rate, yearly);
        else if (l.item_apply_inflation[i])
            append(out, "Inflation \t%13.2f \t", yearly);
        else
            append(out, "%8.3f%% \t%13.2f \t", rate, yearly);
        out += growth_cell(slot, i, true);
        out += '\n';
        if (l.item_income[i]) {
            incomes += yearly;
        } else {
            expenses += yearly;
            if (x.item_capital_expense[i]) capital += yearly;
        }
    }
    if (capital > 0.0) append(out, "Total Capital Expenses\t\t\t\t\t\t\t\t\t%13.2f\n", capital);
    if (expenses > 0.0) append(out, "Total Expenses\t\t\t\t\t\t\t\t\t%13.2f\n", expenses);
    out += "Dooone";
    return out;
}

std::string itemized_account_page_text(int slot) {
    if (!valid_slot(slot)) return "";
    std::string out = "Name\tStart Age\tEnd Age\tAssociated Account\n------------------------\n";
    for (int i = 0; i < count_of(slot); ++i)
        append(out, "%s\t%5.2f\t%5.2f\t%s \n", name_of(list_of(slot).item_name[i]).c_str(),
               static_cast<double>(ext_of(slot).item_start_age[i]), static_cast<double>(ext_of(slot).item_end_age[i]),
               account_name_of(ext_of(slot).item_account[i]).c_str());
    out += "Dooone";
    return out;
}

int write_itemized_list_file(int slot, int kind) {
    if (!valid_slot(slot)) return 0;
    return write_data_copy_file(kind, itemized_copy_text(slot));
}

int read_itemized_list_file(int slot, int from_snapshot) {
    if (!valid_slot(slot)) return 0;
    static ListCopyFile file;
    if (!read_data_copy_file(from_snapshot, LIST_ITEM_CELLS, file)) return 0;
    apply_itemized_copy(slot, file);
    return 1;
}

int write_itemized_list_print_pages(int slot) {
    if (!valid_slot(slot)) return 0;
    return write_data_page_file("rpage1", itemized_print_page_text(slot)) &&
           write_data_page_file("rpage2", itemized_account_page_text(slot));
}
