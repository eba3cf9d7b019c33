// The series of the groups and asset-class graphs.
#include "planner/graphs/category_sums.h"

#include "planner/engine/year_tables.h"
#include "planner/graphs/graph_legends.h"
#include "planner/model/scenario_tables.h"

#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

bool valid_row(int32_t row) { return row >= 0 && row < YEAR_ROW_COUNT; }

int account_rows() {
    int n = g_account_count;
    if (n < 0) return 0;
    if (n > ACCOUNT_COUNT_MAX) n = ACCOUNT_COUNT_MAX;
    return n < BALANCE_COLUMN_COUNT ? n : BALANCE_COLUMN_COUNT;
}

float balance(int32_t row, int account) {
    const float v = g_account_year_balances[row][account];
    return std::isfinite(v) ? v : 0.0f;
}

int category_of(int32_t series) {
    return series >= 0 && series < CATEGORY_INDEX_LIMIT ? g_graph_category_index[series] : -1;
}

}  // namespace

int list_category_series(int kind) {
    if (kind != 7 && kind != 8) return 0;
    int n = 0;
    for (int c = 0; c < 10 && n < CATEGORY_INDEX_LIMIT; ++c) {
        const char* name = kind == 7 ? g_group_names[c] : g_asset_class_names[c];
        const std::size_t length = strnlen(name, 21);
        if (length <= 1) continue;
        char text[22];
        std::snprintf(text, sizeof text, "%.*s", static_cast<int>(length), name);
        if (kind == 8 && std::strstr(text, "No Allocation")) continue;
        std::snprintf(g_legend_names[n], sizeof g_legend_names[n], "%s", text);
        g_legend_name_lengths[n] = static_cast<int32_t>(std::strlen(text));
        g_graph_category_index[n] = c;
        ++n;
    }
    return n;
}

namespace {

// The running sum after adding v: a graph's in float; a pie's a whole 32-bit count, cut toward zero after each
// addition (and held inside that count's range).
double add_to_sum(double sum, double v, CategorySum how) {
    if (how == CategorySum::exact) return static_cast<float>(sum + v);
    const double t = std::trunc(sum + v);
    if (!std::isfinite(t)) return sum;
    if (t > INT32_MAX) return INT32_MAX;
    return t < INT32_MIN ? INT32_MIN : t;
}

float finite_sum(double sum) {
    const float v = static_cast<float>(sum);
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

float sum_group_for_year(int32_t row, int32_t series, CategorySum how) {
    const int group = category_of(series);
    if (!valid_row(row) || group < 0) return 0.0f;
    double sum = 0.0;
    for (int i = 0; i < account_rows(); ++i)
        if (g_account_group_snapshot[i] == group) sum = add_to_sum(sum, balance(row, i), how);
    return finite_sum(sum);
}

float sum_asset_class_for_year(int32_t row, int32_t series, CategorySum how) {
    const int c = category_of(series);
    if (!valid_row(row) || c < 0 || c >= ASSET_CLASS_COUNT) return 0.0f;
    double sum = 0.0;
    for (int i = 0; i < account_rows(); ++i) {
        const int slot = g_accounts[i].slot;
        if (slot < 0 || slot >= ACCOUNT_COUNT_MAX) continue;
        const float share = g_account_allocation[c][slot];
        if (!std::isfinite(share)) continue;
        sum = add_to_sum(sum, static_cast<double>(share) * balance(row, i) * 0.01, how);
    }
    return finite_sum(sum);
}
