// The Accounts list's columns: headers, widths and the 24 cell texts of one account row.
#include "planner/editors/account_list.h"

#include "planner/model/account_edit_state.h"
#include "planner/model/account_lookup.h"
#include "planner/model/account_order.h"
#include "planner/model/amount_cell.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <cstring>

const char* const ACCOUNT_LIST_HEADERS[ACCOUNT_LIST_COLUMNS] = {
    "Account", "Group", "P", "M", "A", "Account Type", "Rate", "Amount", "Order", "Initial Cost Basis",
    "Realized Gain", "Unrealized Gain", "Interest", "Basis Tax Percent", "Gain Tax Percent", "Dividend",
    "Taxable Div. %", "Dividend Deposit Account", "Penalty Age", "Penalty Rate", "Min Random Rate",
    "Max Random Rate", "Std. Dev.  ", "OR",
};

namespace {

using Cells = char[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE];

void put(Cells& cells, int column, const char* text) { copy_text(cells[column], ACCOUNT_CELL_SIZE, text); }

void put_number(Cells& cells, int column, const char* format, double value) {
    std::snprintf(cells[column], ACCOUNT_CELL_SIZE, format, value);
}

void put_percent(Cells& cells, int column, double value) {
    std::snprintf(cells[column], ACCOUNT_CELL_SIZE, "%8.3f%%", value);
}

bool retirement_kind(int type) { return type == ACCOUNT_RETIREMENT_SAVINGS || type == ACCOUNT_TAX_FREE_SAVINGS; }

bool slot_in_range(int slot) { return slot >= 0 && slot < ACCOUNT_COUNT_MAX; }

}  // namespace

void account_row_cells(int row, Cells& cells) {
    for (auto& cell : cells) cell[0] = '\0';
    if (row < 0 || row >= ACCOUNT_COUNT_MAX) return;
    const AccountRecord& a = g_accounts[row];
    const int s = slot_in_range(a.slot) ? a.slot : 0;
    const int type = a.account_type;

    char name[sizeof a.name];
    copy_text(name, a.name);
    put(cells, 0, name);
    put(cells, 1, a.group >= 0 && a.group < GROUP_COUNT ? g_group_names[a.group] : " ");
    put(cells, 2, retirement_kind(type) && a.early_withdrawal_penalty == 1 ? "x" : " ");
    const int table = g_account_rmd_table[s] / 10;
    if (table >= 1 && table <= RMD_TABLE_COUNT) {
        std::snprintf(cells[3], ACCOUNT_CELL_SIZE, "%d", table);
    } else {
        put(cells, 3, " ");
    }
    put(cells, 4, g_account_aa_withdrawal[s] == 1 ? "x" : " ");
    put(cells, 5, type >= 0 && type < ACCOUNT_TYPE_COUNT ? ACCOUNT_TYPE_NAMES[type] : " ");
    const bool components = g_account_rate_components_on[s] == 1;
    put_percent(cells, 6,
                components ? static_cast<double>(g_account_realized_rate[s]) + g_account_unrealized_rate[s] +
                                 g_account_interest_rate[s]
                           : a.initial_rate);
    put_number(cells, 7, "%13.2f", a.initial_amount);
    format_amount_cell(cells[7], ACCOUNT_CELL_SIZE);
    char order[sizeof a.access_order];
    copy_text(order, a.access_order);
    put(cells, 8, order);
    if (type == ACCOUNT_INVESTMENT_SAVINGS) {
        put_number(cells, 9, "%13.2f", g_account_cost_basis[s]);
        put_percent(cells, 10, g_account_realized_rate[s]);
        put_percent(cells, 11, g_account_unrealized_rate[s]);
        put_percent(cells, 12, g_account_interest_rate[s]);
        put_percent(cells, 13, 0.01 * g_account_basis_tax_share[s]);
        put_percent(cells, 14, 0.01 * g_account_gain_tax_share[s]);
    } else {
        for (int c = 9; c <= 14; ++c) put(cells, c, "N/A");
    }
    put_number(cells, 15, "%6.2f%%", g_account_dividend_rate[s]);
    put_number(cells, 16, "%6.2f%%", g_account_dividend_taxable[s]);
    const int deposit_id = g_account_dividend_deposit_id[s];
    if (deposit_id < 0) {
        put(cells, 17, " ");
    } else {
        append_account_name(deposit_id, cells[17], ACCOUNT_CELL_SIZE);
    }
    if (retirement_kind(type) && a.early_withdrawal_penalty == 1) {
        put_number(cells, 18, "%6.2f", g_account_penalty_age[s]);
        put_percent(cells, 19, g_account_penalty_rate[s]);
    } else {
        const char* blank = retirement_kind(type) ? " " : "N/A";
        put(cells, 18, blank);
        put(cells, 19, blank);
    }
    put_percent(cells, 20, a.random_min_rate);
    put_percent(cells, 21, a.random_max_rate);
    if (!(g_account_std_dev[s] >= 0.0f && g_account_std_dev[s] <= 200.0f)) g_account_std_dev[s] = 0.0f;
    put_number(cells, 22, "%6.2f", g_account_std_dev[s]);
    put(cells, 23, components ? "1" : "0");
}

void account_column_widths(int width, int (*extent)(const char* text), int (&widths)[ACCOUNT_LIST_COLUMNS]) {
    // Columns 0..8 share the list width; the others are as wide as a text that fits their header.
    static const int share_of_530[9] = {130, 98, 18, 20, 18, 95, -1, 60, 42};
    static const char* const measured[ACCOUNT_LIST_COLUMNS] = {
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "000.000", nullptr, nullptr,
        "Initial Cost Basis", "Realized Gain", "Unrealized Gain", " Interest ", " Basis Tax Percent ",
        " Gain Tax Percent ", "Dividend   ", " Taxable Div % ", "Dividend Deposi", "Penalty Age", "Penalty Rate",
        "Random Min Rate ", "Random Max Rate ", " Std. Dev. ", " OR  ",
    };
    for (int c = 0; c < ACCOUNT_LIST_COLUMNS; ++c) {
        if (c < 9 && share_of_530[c] >= 0) {
            widths[c] = static_cast<int>(static_cast<long long>(width) * share_of_530[c] / 530);
        } else {
            int w = extent ? extent(measured[c]) : 0;
            widths[c] = c == 17 ? 2 * w : w;
        }
    }
}

int32_t* account_sort_flag(int kind) {
    static int32_t* const flags[9] = {&g_sort_asc_name,       &g_sort_asc_group,    &g_sort_asc_penalty,
                                  &g_sort_asc_rmd_table,  &g_sort_asc_allocation, &g_sort_asc_type,
                                  &g_sort_asc_rate,       &g_sort_asc_amount,   &g_account_sort_by_access_order};
    return kind >= 0 && kind < 9 ? flags[kind] : nullptr;
}

void sort_accounts_by_kind(int kind) {
    static void (*const sorts[9])() = {sort_accounts_by_name,       sort_accounts_by_group,
                                       sort_accounts_by_penalty_flag, sort_accounts_by_rmd_table,
                                       sort_accounts_by_allocation_flag, sort_accounts_by_type,
                                       sort_accounts_by_rate,       sort_accounts_by_amount,
                                       sort_accounts_by_access_order};
    if (kind >= 0 && kind < 9) sorts[kind]();
}

int click_account_column(int column) {
    int32_t* flag = account_sort_flag(column);
    if (!flag) return 0;
    *flag = *flag ? 0 : 1;
    g_accounts_sort_kind = column;
    sort_accounts_by_kind(column);
    return column == 8 && *flag == 1 ? 1 : 0;
}

int named_groups_by_name(int32_t (&groups)[10]) {
    int count = 0;
    for (int g = 0; g < GROUP_COUNT; ++g)
        if (std::strlen(g_group_names[g]) >= 2) groups[count++] = g;
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && std::strcmp(g_group_names[groups[j - 1]], g_group_names[groups[j]]) > 0; --j) {
            const int32_t t = groups[j];
            groups[j] = groups[j - 1];
            groups[j - 1] = t;
        }
    return count;
}
