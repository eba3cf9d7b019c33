// The budgets' items, their copy files and print page, and the withdrawal event of an active budget.
#include "planner/editors/budget_items.h"

#include "planner/model/amount_cell.h"
#include "planner/model/field_text.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/message_box.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

void append(std::string& out, const char* format, ...) {
    char line[256];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

void trimmed_copy(char* out, std::size_t size, const char* text) {
    while (*text == ' ') ++text;
    copy_text(out, size, text);
    trim_field_text(out);
}

void cut_item_names(BudgetRecord& b) {
    for (auto& name : b.item_name) name[20] = '\0';
}

int lower_compare(const char* a, const char* b) {
    for (;; ++a, ++b) {
        int x = std::tolower(static_cast<unsigned char>(*a)), y = std::tolower(static_cast<unsigned char>(*b));
        if (x != y || x == 0) return x - y;
    }
}

// The record is packed: fields are swapped by value, never through references to them.
#define SWAP_ITEM_FIELD(field)      \
    do {                            \
        auto kept = b.field[i];     \
        b.field[i] = b.field[j];    \
        b.field[j] = kept;          \
    } while (0)

void swap_budget_items(BudgetRecord& b, int i, int j) {
    char name[21];
    std::memcpy(name, b.item_name[i], sizeof name);
    std::memcpy(b.item_name[i], b.item_name[j], sizeof name);
    std::memcpy(b.item_name[j], name, sizeof name);
    SWAP_ITEM_FIELD(item_yearly_amount);
    SWAP_ITEM_FIELD(item_amount);
    SWAP_ITEM_FIELD(item_current_amount);
    SWAP_ITEM_FIELD(item_rate);
    SWAP_ITEM_FIELD(item_monthly);
    SWAP_ITEM_FIELD(item_apply_inflation);
    SWAP_ITEM_FIELD(item_income);
    SWAP_ITEM_FIELD(item_track);
}

#undef SWAP_ITEM_FIELD

void empty_budget_item(BudgetRecord& b, int i) {
    std::memset(b.item_name[i], 0, sizeof b.item_name[i]);
    b.item_yearly_amount[i] = b.item_amount[i] = b.item_current_amount[i] = b.item_rate[i] = 0.0f;
    b.item_monthly[i] = b.item_apply_inflation[i] = b.item_track[i] = 0;
    b.item_income[i] = 0;
}

int item_count_of(const BudgetRecord& b) {
    return b.item_count < 0 ? 0 : (b.item_count > LIST_ITEM_COUNT_MAX ? LIST_ITEM_COUNT_MAX : b.item_count);
}

bool valid_budget(int budget) { return budget >= 0 && budget < BUDGET_COUNT; }

}  // namespace

int list_item_name_matches(const char* item_name, const char* typed) {
    char a[64], b[64];
    trimmed_copy(a, sizeof a, item_name);
    trimmed_copy(b, sizeof b, typed);
    return std::strncmp(a, b, LIST_NAME_MATCH_CHARS) == 0;
}

void refresh_budget_amounts(BudgetRecord& b) {
    b.total_expenses = 0.0f;
    b.total_income = 0.0f;
    int count = item_count_of(b);
    for (int i = 0; i < count; ++i) {
        float yearly = b.item_monthly[i] ? b.item_amount[i] * 12.0f : b.item_amount[i];
        b.item_yearly_amount[i] = yearly;
        b.item_current_amount[i] = yearly;
        b.total_expenses += yearly;
    }
}

int find_budget_item(const BudgetRecord& b, const char* name) {
    int count = item_count_of(b);
    for (int i = 0; i < count; ++i) {
        char item[22];
        std::memcpy(item, b.item_name[i], 21);
        item[21] = '\0';
        if (list_item_name_matches(item, name)) return i;
    }
    return -1;
}

int enter_budget_item(BudgetRecord& b, const BudgetItemEntry& item) {
    int i = find_budget_item(b, item.name);
    if (i < 0) {
        if (item_count_of(b) >= LIST_ITEM_COUNT_MAX) return -1;
        i = item_count_of(b);
        b.item_count = static_cast<int16_t>(i + 1);
    }
    empty_budget_item(b, i);
    copy_text(b.item_name[i], item.name);
    b.item_amount[i] = item.amount;
    b.item_rate[i] = item.rate;
    b.item_monthly[i] = static_cast<int16_t>(item.monthly != 0);
    b.item_track[i] = static_cast<int16_t>(item.track != 0);
    b.item_apply_inflation[i] = static_cast<int16_t>(item.apply_inflation != 0);
    refresh_budget_amounts(b);
    return i;
}

int delete_budget_item(BudgetRecord& b, const char* name) {
    int i = find_budget_item(b, name);
    if (i < 0) return 0;
    int count = item_count_of(b);
    for (int k = i; k + 1 < count; ++k) swap_budget_items(b, k, k + 1);
    empty_budget_item(b, count - 1);
    b.item_count = static_cast<int16_t>(count - 1);
    refresh_budget_amounts(b);
    return 1;
}

void sort_budget_record(BudgetRecord& b) {
    int count = item_count_of(b);
    for (int pass = 0; pass < count; ++pass)
        for (int i = 0; i + 1 < count - pass; ++i) {
            char x[22] = {}, y[22] = {};
            std::memcpy(x, b.item_name[i], 21);
            std::memcpy(y, b.item_name[i + 1], 21);
            if (lower_compare(x, y) > 0) swap_budget_items(b, i, i + 1);
        }
}

void clear_budget_record(BudgetRecord& b) {
    for (int i = 0; i < LIST_ITEM_COUNT_MAX; ++i) empty_budget_item(b, i);
    b.item_count = 0;
    b.total_expenses = 0.0f;
}

void list_rate_cell(char* out, int apply_inflation, float rate) {
    if (apply_inflation && rate != 0.0f)
        std::snprintf(out, LIST_CELL_SIZE, "Inf.+%7.3f%%", static_cast<double>(rate));
    else if (apply_inflation)
        copy_text(out, LIST_CELL_SIZE, "Inflation");
    else
        std::snprintf(out, LIST_CELL_SIZE, "%7.3f%%", static_cast<double>(rate));
}

void budget_row_cells(const BudgetRecord& b, int i, char (*cells)[LIST_CELL_SIZE]) {
    std::memcpy(cells[0], b.item_name[i], 21);
    cells[0][21] = '\0';
    std::snprintf(cells[1], LIST_CELL_SIZE, "%13.2f", static_cast<double>(b.item_amount[i]));
    format_amount_cell(cells[1], LIST_CELL_SIZE);
    copy_text(cells[2], LIST_CELL_SIZE, b.item_monthly[i] ? "X" : " ");
    list_rate_cell(cells[3], b.item_apply_inflation[i], b.item_rate[i]);
    std::snprintf(cells[4], LIST_CELL_SIZE, "%13.2f", static_cast<double>(b.item_yearly_amount[i]));
    format_amount_cell(cells[4], LIST_CELL_SIZE);
    copy_text(cells[5], LIST_CELL_SIZE, b.item_track[i] ? "X" : " ");
}

std::string budget_copy_text(BudgetRecord& b) {
    cut_item_names(b);
    char name[31];
    std::memcpy(name, b.name, 30);
    name[30] = '\0';
    std::string out;
    int count = item_count_of(b);
    append(out, "%d\n", count);
    append(out, "%-30s\n", name);
    append(out, "%3d\n%3d\n%3d\n%3d\n%3d\n", b.start_age, b.end_age, b.active, b.todays_dollars, b.growth_mode);
    for (int i = 0; i < count; ++i)
        append(out, "%s\t%f\t%d\t%d\t%f\t%d\n", b.item_name[i], static_cast<double>(b.item_amount[i]),
               b.item_monthly[i], b.item_track[i], static_cast<double>(b.item_rate[i]), b.item_apply_inflation[i]);
    out += "Dooone";
    return out;
}

void apply_budget_copy(BudgetRecord& b, const ListCopyFile& f) {
    clear_budget_record(b);
    std::memset(b.name, 0, sizeof b.name);
    copy_text(b.name, f.name);
    b.start_age = static_cast<int16_t>(f.header[0]);
    b.end_age = static_cast<int16_t>(f.header[1]);
    b.active = static_cast<int16_t>(f.header[2]);
    b.todays_dollars = static_cast<int16_t>(f.header[3]);
    b.growth_mode = static_cast<int16_t>(f.header[4]);
    b.item_count = static_cast<int16_t>(f.item_count);
    for (int i = 0; i < f.item_count; ++i) {
        copy_text(b.item_name[i], f.item_name[i]);
        b.item_amount[i] = static_cast<float>(f.cells[i][1]);
        b.item_monthly[i] = static_cast<int16_t>(f.cells[i][2]);
        b.item_track[i] = static_cast<int16_t>(f.cells[i][3]);
        b.item_rate[i] = static_cast<float>(f.cells[i][4]);
        b.item_apply_inflation[i] = static_cast<int16_t>(f.cells[i][5]);
    }
    refresh_budget_amounts(b);
}

std::string budget_print_page_text(BudgetRecord& b) {
    cut_item_names(b);
    refresh_budget_amounts(b);
    std::string out = "Name\tAmount \tMonthly\tTrack\tApplied Rate \tYearly Amount\n------------------------\n";
    int count = item_count_of(b);
    for (int i = 0; i < count; ++i) {
        append(out, "%s\t%13.2f \t", b.item_name[i], static_cast<double>(b.item_amount[i]));
        out += b.item_monthly[i] ? "X\t" : " \t";
        out += b.item_track[i] ? "X\t" : " \t";
        double rate = b.item_rate[i], yearly = b.item_yearly_amount[i];
        if (b.item_apply_inflation[i] && rate != 0.0)
            append(out, "Inf.+%8.3f%% \t%13.2f \n", rate, yearly);
        else if (b.item_apply_inflation[i])
            append(out, "Inflation \t%13.2f \n", yearly);
        else
            append(out, "%8.3f%% \t%13.2f \n", rate, yearly);
    }
    append(out, "Total Expenses\t%13.2f\n", static_cast<double>(b.total_expenses));
    out += "Dooone";
    return out;
}

void sort_budget_items(int budget) {
    if (valid_budget(budget)) sort_budget_record(g_budgets[budget]);
}

void clear_budget_items(int budget) {
    if (valid_budget(budget)) clear_budget_record(g_budgets[budget]);
}

int write_budget_file(int budget, int kind) {
    if (!valid_budget(budget)) return 0;
    return write_data_copy_file(kind, budget_copy_text(g_budgets[budget]));
}

int read_budget_file(int budget, int from_snapshot) {
    if (!valid_budget(budget)) return 0;
    static ListCopyFile file;
    if (!read_data_copy_file(from_snapshot, BUDGET_ITEM_CELLS, file)) return 0;
    apply_budget_copy(g_budgets[budget], file);
    return 1;
}

int write_budget_print_page(int budget) {
    if (!valid_budget(budget)) return 0;
    return write_data_page_file("rpage1", budget_print_page_text(g_budgets[budget]));
}

void make_budget_event(int slot, int budget) {
    if (slot < 0 || slot >= EVENT_SLOT_COUNT || !valid_budget(budget)) return;
    const BudgetRecord& b = g_budgets[budget];
    if (b.account_id < 0) reset_event_slot(slot);
    EventRecord& e = g_events[slot];
    std::memset(e.name, 0, sizeof e.name);
    char name[31];
    std::memcpy(name, b.name, 30);
    name[30] = '\0';
    copy_text(e.name, name);
    e.start_age = static_cast<float>(b.start_age);
    e.end_age = static_cast<float>(b.end_age);
    if (b.account_id >= 0) {
        e.account = static_cast<int16_t>(b.account_id);
        e.term_years = ACCOUNT_CHOSEN_MARK;
    } else {
        e.account = -1;
        e.term_years = 0;
    }
    e.special = SPECIAL_BUDGET_WITHDRAWAL;
    e.budget_index = static_cast<int16_t>(budget + 1);
    e.kind = EVENT_WITHDRAWAL;
    e.amount = e.working_value = e.working_amount = b.total_expenses;
    e.todays_dollars = b.todays_dollars;
    e.growth_mode = b.growth_mode;
}
