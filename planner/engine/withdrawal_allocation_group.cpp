// The asset-allocation withdrawal option's group draw: the accounts of the group give weighted shares at once.
#include "planner/engine/withdrawal_allocation_group.h"

#include "planner/engine/capital_gains.h"
#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_end_state.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

float g_allocation_weights[ACCOUNT_COUNT_MAX] = {};

namespace {

bool in_group(int row) {
    int slot = run_account_slot(row);
    return slot >= 0 && g_account_aa_withdrawal[slot] == 1;
}

}  // namespace

void compute_allocation_weights() {
    int count = run_account_count();
    float sum = 0.0f;
    int members = 0;
    for (int row = 0; row < count; ++row) {
        if (in_group(row) && g_accounts[row].balance > 0.0f) {
            sum += g_accounts[row].balance;
            ++members;
        }
    }
    if (!(sum > 0.0f)) {
        for (int row = 0; row < count; ++row) g_allocation_weights[row] = 0.0f;
        return;
    }
    for (int row = 0; row < count; ++row) {
        if (!in_group(row)) continue;
        float balance = g_accounts[row].balance;
        float weight = 0.0f;
        if (balance > 0.0f) {
            switch (g_accounts_tail.aa_withdrawal_method) {
                case 1: weight = balance / sum; break;
                case 2: weight = (100.0f / static_cast<float>(members)) * 0.01f; break;
                // The inverse shares 1 - balance / sum add up to members - 1; scaled so they add up to 1.
                case 3: weight = members > 1 ? (1.0f - balance / sum) / static_cast<float>(members - 1) : 0.0f; break;
                default: break;
            }
        }
        g_allocation_weights[row] = weight;
    }
}

float withdraw_from_allocation_group(float age, std::FILE* file, int32_t event_index, float amount,
                                     WindowHandle window, int32_t code, int32_t line_destination,
                                     int32_t line_event_index) {
    (void)age;
    (void)event_index;
    if (window) g_withdrawal_window = window;
    compute_allocation_weights();
    bool taxes = code == WITHDRAW_TAXES;
    float drawn = 0.0f;
    float carry = 0.0f;
    for (int row = 0; row < run_account_count(); ++row) {
        if (!in_group(row) || !(g_allocation_weights[row] > 0.0f)) continue;
        float share = amount * g_allocation_weights[row] + carry;
        if (share > amount - drawn) share = amount - drawn;   // never more than was asked
        AccountRecord& account = g_accounts[row];
        int type = account.account_type;
        bool liquid = type == ACCOUNT_INVESTMENT_SAVINGS || type == ACCOUNT_TAX_FREE_SAVINGS ||
                      type == ACCOUNT_RETIREMENT_SAVINGS;
        if (!liquid || !(account.balance > 0.0f)) continue;
        bool covers = account.balance > share;
        float x = covers ? share : account.balance;
        carry = covers ? 0.0f : share - account.balance;
        if (type == ACCOUNT_INVESTMENT_SAVINGS) {
            apply_capital_gains_tax(row, x);
            g_investment_total -= x;
        } else if (type == ACCOUNT_TAX_FREE_SAVINGS) {
            g_tax_free_total -= x;
            book_early_withdrawal_penalty(row, x, nullptr);
        } else {
            g_retirement_total -= x;
            if (taxes) {
                book_retirement_tax_draw(x);
            } else {
                book_retirement_income_tax(row, x, covers, TAX_LABELS_NONE);
            }
            book_early_withdrawal_penalty(row, x, nullptr);
            if (covers) note_first_penalty_age(row);
        }
        account.balance = covers ? account.balance - x : 0.0f;
        write_draw_rows(row, x, false);
        bool retirement_taxes = taxes && type == ACCOUNT_RETIREMENT_SAVINGS;
        if (!retirement_taxes || !g_in_additional_tax_pass) {
            char money[MONEY_TEXT_SIZE];
            withdrawal_money_text(money, sizeof money, x);
            char line[RESULT_LINE_SIZE];
            const char* note = retirement_taxes
                                   ? " (Note: You are withdrawing taxes and/or penalties from a Retirement Account.)"
                                   : "";
            format_line(line, sizeof line, "             %s from %s%s", money, account.name, note);
            emit_draw_detail_line(line_destination, file, line, line_event_index);
        }
        drawn += x;
        if (drawn >= amount) break;
    }
    float short_by = amount - drawn;
    return short_by > 1.0f ? short_by : 0.0f;
}
