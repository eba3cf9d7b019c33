// One year's required minimum distribution of an RMD table: from the table's accounts to its deposit account.
#include "planner/engine/rmd_distribution.h"

#include "planner/model/account_lookup.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rmd_tables.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_allocation_group.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "planner/engine/year_accumulators.h"
#include "common/helpers/line_format.h"
#include "common/helpers/money_text.h"
#include "planner/model/scenario_tables.h"
#include "platform/result_sink.h"

#include <cstdio>

namespace {

constexpr int RMD_METHOD_PROPORTIONAL = 1;
constexpr int RMD_METHOD_EQUAL = 2;

// The lines, rows and labels of one distribution.
struct Distribution {
    int32_t age;
    std::FILE* file;
    int32_t event_index;
    WindowHandle window;
    int32_t code;
    int32_t table;
    int deposit_row;
    bool access_order;   // method 3
};

void emit(const Distribution& d, const char* text) {
    emit_result_line(d.code, d.file, d.window, RESULTS_LIST_CONTROL, text, d.event_index);
}

void money_text(char* out, std::size_t size, float value) {
    money_text_of(out, size, value, 13);
}

const char* name_of(int row) { return g_accounts[row].name; }

// The RMD basis context of the table's accounts before one of them gives money.
void set_basis_context(int32_t table) {
    g_rmd_taxable_fraction = compute_rmd_taxable_fraction(table);
    g_rmd_table_basis = get_rmd_basis(table);
    g_rmd_table_in_use = table;
}

void write_flow_row(RunFile* f, float age, const char* name, const char* amount_format, float amount) {
    if (g_quiet || !f) return;
    char cell[32];
    format_year_or_age_cell(cell, sizeof cell, age, 5);
    char format[32];
    format_line(format, sizeof format, "%%s\t%%s\t%s\n", amount_format);
    run_file_printf(f, format, cell, name, amount);
}

// Moves x from account row a (of the table) to the deposit account, with its tax, rows and lines.
void move_to_deposit_account(const Distribution& d, int a, float x) {
    AccountRecord& from = g_accounts[a];
    AccountRecord& to = g_accounts[d.deposit_row];
    float age = static_cast<float>(d.age);
    if (from.account_type == ACCOUNT_RETIREMENT_SAVINGS) book_retirement_income_tax(a, x, true, TAX_LABELS_RMD);
    // The category totals follow the balances whatever the types (the giving type's total falls by x).
    add_to_category_total(from.account_id, -x);
    from.balance -= x;
    to.balance += x;
    add_to_category_total(to.account_id, x);

    if (!g_quiet && g_accfile) {
        run_file_printf(g_accfile, "%5.1f\t%s\t5\t%d\t%13.2f\n", age, from.name, 1, x);
        run_file_printf(g_accfile, "%5.1f\t%s\t4\t%d\t%13.2f\n", age, to.name, 1, x);
    }
    if (!g_quiet && g_bigfile) {
        bool income_row = to.account_type == ACCOUNT_INVESTMENT_SAVINGS;
        run_file_printf(g_bigfile, "%5.1f\tRMD: From %s\t4\t%13.2f\t%d\n", age, from.name, x, 5);
        if (d.access_order) run_file_printf(g_bigfile, "%5.1f\tRMD: To %s\t3\t%13.2f\t%d\n", age, to.name, x, 6);
        if (income_row) run_file_printf(g_bigfile, "%5.1f\tRMD: To %s\t%d\t%13.2f\t%d\n", age, to.name, 102, x, 0);
        if (!d.access_order) run_file_printf(g_bigfile, "%5.1f\tRMD: To %s\t3\t%13.2f\t%d\n", age, to.name, x, 6);
    }
    if (to.account_type == ACCOUNT_INVESTMENT_SAVINGS) g_ie_year_income += x;

    if (g_drill_category == 16 && static_cast<int32_t>(from.account_id) == g_drill_account_id) {
        if (d.access_order) {
            add_drill_down_line(16, 5, x, age, from.name, "(RMD Withdrawal)", 0, 1);
        } else {
            char label[48];
            format_line(label, sizeof label, "RMD Distribution - Table %d", static_cast<int>(d.table));
            add_drill_down_line(16, 5, x, age, label, " ", 0, 1);
        }
    }
    if (g_drill_category == 14 && static_cast<int32_t>(to.account_id) == g_drill_account_id) {
        add_drill_down_line(14, 3, x, age, from.name, "(RMD Distribution)", 0, 1);
    }
    if (a + 1 == g_drill_column) add_drill_down_line(11, g_drill_column, x, age, "RMD Withdrawal", " ", 0, 1);

    if (g_detailed_lines) {
        char amount[64], line[RESULT_LINE_SIZE];
        money_text(amount, sizeof amount, x);
        format_line(line, sizeof line, "      %s from %s", amount, from.name);
        emit(d, line);
    }
    write_flow_row(g_outfile, age, from.name, "%13.2f", x);
}

bool gives(int row, int32_t table) { return get_account_rmd_table(row) == table && g_accounts[row].balance > 0.0f; }

void distribute_in_access_order(const Distribution& d, float amount) {
    float remaining = amount;
    for (int row = 0; row < run_account_count() && remaining > 0.0f; ++row) {
        if (!gives(row, d.table)) continue;
        set_basis_context(d.table);
        float x = g_accounts[row].balance >= remaining ? remaining : g_accounts[row].balance;
        move_to_deposit_account(d, row, x);
        remaining -= x;
    }
}

// One pass of the proportional and equal methods: each account's share is its weight of amount (none in the
// second pass) plus what the accounts before it could not give. Returns what is still to place.
float distribute_weighted_pass(const Distribution& d, float amount, bool weighted, float carry) {
    for (int row = 0; row < run_account_count(); ++row) {
        if (!gives(row, d.table)) continue;
        float weight = g_allocation_weights[row];
        float share = (weighted ? amount * weight : 0.0f) + carry;
        if (g_accounts[row].balance < share) {
            carry = share - g_accounts[row].balance;
            share = g_accounts[row].balance;
        } else {
            carry = 0.0f;
        }
        if (!(share > 0.0f) || !(weight > 0.0f)) continue;
        set_basis_context(d.table);
        // Only a Retirement Savings account gives its share; another account's share is not distributed.
        if (g_accounts[row].account_type == ACCOUNT_RETIREMENT_SAVINGS) move_to_deposit_account(d, row, share);
    }
    return carry;
}

}  // namespace

float compute_rmd_weights(int32_t table) {
    float sum = 0.0f;
    int n = 0;
    for (int row = 0; row < run_account_count(); ++row) {
        if (!gives(row, table)) continue;
        sum += g_accounts[row].balance;
        ++n;
    }
    if (!(sum > 0.0f)) {
        for (int row = 0; row < run_account_count(); ++row) g_allocation_weights[row] = 0.0f;
        return 0.0f;
    }
    int method = g_accounts_tail.rmd_withdrawal_method;
    for (int row = 0; row < run_account_count(); ++row) {
        if (get_account_rmd_table(row) != table) continue;
        if (!(g_accounts[row].balance > 0.0f)) {
            g_allocation_weights[row] = 0.0f;
        } else if (method == RMD_METHOD_PROPORTIONAL) {
            g_allocation_weights[row] = g_accounts[row].balance / sum;
        } else if (method == RMD_METHOD_EQUAL) {
            g_allocation_weights[row] = (100.0f / static_cast<float>(n)) * 0.01f;
        }
    }
    return sum;
}

void apply_rmd_distribution(int32_t age, std::FILE* file, int32_t event_index, WindowHandle window, int32_t code,
                            int32_t table) {
    const RmdTable* t = find_rmd_table(table);
    if (!t) return;
    Distribution d{age, file, event_index, window, code, table, -1, false};
    char line[RESULT_LINE_SIZE];
    const int description_size = static_cast<int>(sizeof t->description);

    int k = age - t->start_age;
    if (k < 0) {
        format_line(line, sizeof line,
                      "  Required Minimum Distribution - Detected a possible problem with the start age of the "
                      "distributions %d %d %d.",
                      static_cast<int>(age), static_cast<int>(t->start_age), 0);
        emit(d, line);
        return;
    }
    if (k > RMD_AGE_COUNT - 1) {
        k = RMD_AGE_COUNT - 1;
        format_line(line, sizeof line,
                      "  Required Minimum Distribution - Detected a possible problem with the end age of the "
                      "distributions %d %d %d.",
                      static_cast<int>(age), static_cast<int>(t->start_age), RMD_AGE_COUNT - 1);
        emit(d, line);
    }

    float divisor = t->values[k];
    float amount = 0.0f;
    if (divisor > RMD_SKIP_THRESHOLD) {
        format_line(line, sizeof line, "  %.*s RMD Table %d entry indicates there is no RMD distribution this year.",
                      description_size, t->description, static_cast<int>(table));
        emit(d, line);
        return;
    }
    if (divisor > 0.0f) {
        amount = compute_rmd_weights(table) / divisor;
    } else {
        if (table == 2) {
            format_line(line, sizeof line,
                          "  Required Minimum Distribution - Detected a possible problem with the Life Expectancy "
                          "Values in Table 2.-%d,%f",
                          k, static_cast<double>(divisor));
        } else {
            format_line(line, sizeof line,
                          "  Required Minimum Distribution - Detected a possible problem with the Life Expectancy "
                          "Values in Table %d.",
                          static_cast<int>(table));
        }
        emit(d, line);
    }
    if (!(amount > 0.0f)) {
        format_line(line, sizeof line, "  %.*s (using RMD Table %d) - selected RMD accounts were depleted.",
                      description_size, t->description, static_cast<int>(table));
        emit(d, line);
        if (!g_flag_rmd_depleted) {
            g_flag_rmd_depleted = 1;
            g_flag_rmd_depleted_age = age;
        }
        return;
    }

    d.deposit_row = find_account_by_id(t->deposit_account_id);
    if (d.deposit_row < 0 || d.deposit_row >= run_account_count()) {
        // Without the account that receives it the money would leave the table's accounts for nowhere.
        format_line(line, sizeof line,
                      "  %.*s (using RMD Table %d) - the deposit account of the table no longer exists; nothing "
                      "was distributed.",
                      description_size, t->description, static_cast<int>(table));
        emit(d, line);
        return;
    }
    const char* deposit_name = name_of(d.deposit_row);
    char money[64];
    money_text(money, sizeof money, amount);
    format_line(line, sizeof line, "  %.*s (using RMD Table %d) -  %s Transferred to the %s account.",
                  description_size, t->description, static_cast<int>(table), money, deposit_name);
    emit(d, line);
    if (d.deposit_row + 1 == g_drill_column) {
        char text[32];
        format_line(text, sizeof text, "RMD using Table %d", static_cast<int>(table));
        add_drill_down_line(12, g_drill_column, amount, static_cast<float>(age), text, " ", 0, 1);
    }
    write_flow_row(g_infile, static_cast<float>(age), deposit_name, "%-11.2f", amount);

    int method = g_accounts_tail.rmd_withdrawal_method;
    if (method != RMD_METHOD_PROPORTIONAL && method != RMD_METHOD_EQUAL) {
        d.access_order = true;
        distribute_in_access_order(d, amount);
        return;
    }
    float carry = distribute_weighted_pass(d, amount, true, 0.0f);
    if (carry > 0.0f) distribute_weighted_pass(d, amount, false, carry);
}
