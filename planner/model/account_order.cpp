// The nine sorts of the account table. Each moves whole records, so every account keeps its slot.
#include "planner/model/account_order.h"

#include "planner/model/scenario_tables.h"

#include <cctype>
#include <cstddef>
#include <utility>

int32_t g_sort_asc_name = 1;
int32_t g_sort_asc_group = 0;
int32_t g_sort_asc_penalty = 0;
int32_t g_sort_asc_rmd_table = 0;
int32_t g_sort_asc_allocation = 0;
int32_t g_sort_asc_type = 0;
int32_t g_sort_asc_rate = 0;
int32_t g_sort_asc_amount = 0;
int32_t g_account_sort_by_access_order = 0;

namespace {

int rows_in_use() {
    if (g_account_count < 0) return 0;
    return g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count;
}

// Upper-cased byte comparison of two fields, never reading past either field.
int compare_text(const char* a, std::size_t a_size, const char* b, std::size_t b_size) {
    for (std::size_t i = 0;; ++i) {
        int ca = i < a_size ? std::toupper(static_cast<unsigned char>(a[i])) : 0;
        int cb = i < b_size ? std::toupper(static_cast<unsigned char>(b[i])) : 0;
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

template <typename T>
int compare_values(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A slot from a damaged table reads as 0 rather than outside the arrays.
template <std::size_t N>
int16_t by_slot(const int16_t (&values)[N], const AccountRecord& a) {
    return (a.slot >= 0 && a.slot < static_cast<int>(N)) ? values[a.slot] : 0;
}

const char* group_name_of(const AccountRecord& a, std::size_t& size) {
    static const char empty[1] = "";
    if (a.group >= 0 && a.group < GROUP_COUNT) {
        size = sizeof g_group_names[a.group];
        return g_group_names[a.group];
    }
    size = sizeof empty;
    return empty;
}

// Exchange sort over whole records: count-1 passes over neighbouring pairs. Ascending swaps a pair whose first
// key is larger, descending one whose first key is smaller; equal keys never swap.
template <typename Compare>
void exchange_sort(int32_t ascending, Compare compare) {
    int count = rows_in_use();
    for (int pass = 0; pass + 1 < count; ++pass) {
        for (int j = 0; j + 1 < count; ++j) {
            int order = compare(g_accounts[j], g_accounts[j + 1]);
            if (ascending ? order > 0 : order < 0) std::swap(g_accounts[j], g_accounts[j + 1]);
        }
    }
}

}  // namespace

void sort_accounts_by_name() {
    exchange_sort(g_sort_asc_name, [](const AccountRecord& a, const AccountRecord& b) {
        return compare_text(a.name, sizeof a.name, b.name, sizeof b.name);
    });
}

void sort_accounts_by_group() {
    exchange_sort(g_sort_asc_group, [](const AccountRecord& a, const AccountRecord& b) {
        std::size_t a_size = 0, b_size = 0;
        const char* a_name = group_name_of(a, a_size);
        const char* b_name = group_name_of(b, b_size);
        return compare_text(a_name, a_size, b_name, b_size);
    });
}

void sort_accounts_by_penalty_flag() {
    exchange_sort(g_sort_asc_penalty, [](const AccountRecord& a, const AccountRecord& b) {
        return compare_values<int>(a.early_withdrawal_penalty, b.early_withdrawal_penalty);
    });
}

void sort_accounts_by_rmd_table() {
    exchange_sort(g_sort_asc_rmd_table, [](const AccountRecord& a, const AccountRecord& b) {
        return compare_values<int>(by_slot(g_account_rmd_table, a), by_slot(g_account_rmd_table, b));
    });
}

void sort_accounts_by_allocation_flag() {
    exchange_sort(g_sort_asc_allocation, [](const AccountRecord& a, const AccountRecord& b) {
        return compare_values<int>(by_slot(g_account_aa_withdrawal, a), by_slot(g_account_aa_withdrawal, b));
    });
}

void sort_accounts_by_type() {
    exchange_sort(g_sort_asc_type, [](const AccountRecord& a, const AccountRecord& b) {
        return compare_values<int>(a.account_type, b.account_type);
    });
}

void sort_accounts_by_rate() {
    exchange_sort(g_sort_asc_rate, [](const AccountRecord& a, const AccountRecord& b) {
        return compare_values<float>(a.initial_rate, b.initial_rate);
    });
}

void sort_accounts_by_amount() {
    exchange_sort(g_sort_asc_amount, [](const AccountRecord& a, const AccountRecord& b) {
        return compare_values<float>(a.initial_amount, b.initial_amount);
    });
}

void sort_accounts_by_access_order() {
    exchange_sort(g_account_sort_by_access_order, [](const AccountRecord& a, const AccountRecord& b) {
        return compare_text(a.access_order, sizeof a.access_order, b.access_order, sizeof b.access_order);
    });
}
