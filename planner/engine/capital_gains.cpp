// Capital gains of Investment Savings accounts with rate components: the yearly split of a return into
// interest, realized and unrealized gain, the pool of untaxed gains, and the tax of a withdrawal.
#include "planner/engine/capital_gains.h"

#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_end.h"
#include "planner/engine/year_end_state.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>

namespace {

constexpr int32_t PAYMENT_CAPITAL_GAINS = 12;
constexpr int32_t ACCFILE_REALIZED_GAIN = 8;
constexpr int32_t ACCFILE_UNREALIZED_GAIN = 9;

struct AccountInHand {
    int slot;
    float balance;
    char name[sizeof(AccountRecord::name) + 1];
};

AccountInHand account_in_hand(int row) {
    AccountInHand a{};
    a.slot = run_account_slot(row);
    if (a.slot < 0) return a;
    const AccountRecord& account = g_accounts[row];
    a.balance = account.balance;
    copy_text(a.name, sizeof a.name, account.name);
    return a;
}

void write_gain_rows(const AccountInHand& a, float amount, int32_t code, const char* mark) {
    if (g_quiet) return;
    if (g_infile) {
        char cell[16];
        format_year_or_age_cell(cell, sizeof cell, g_current_age, 5);
        run_file_printf(g_infile, "%s\t%s\t%13.2f\n", cell, a.name, amount);
    }
    if (g_accfile) run_file_printf(g_accfile, "%5.1f\t%s\t2\t%d\t%f%s\n", g_current_age, a.name, code, amount, mark);
}

void book_realized_gain_tax(const AccountInHand& a, float realized) {
    g_payment_age = g_current_age;
    g_payment_kind = PAYMENT_CAPITAL_GAINS;
    float tax = realized * g_current_capital_gains_rate * 0.01;
    if (tax > 0.0f) {
        g_year_capital_gains_tax += tax;
        add_drill_down_line(9, 5, tax, g_current_age, a.name, "(Capital Gains)", 0, 1);
    }
}

void book_withdrawal_tax(const AccountInHand& a, float taxed, const char* label, float& total) {
    float tax = taxed * g_current_capital_gains_rate * 0.01;
    g_year_capital_gains_tax += tax;
    add_drill_down_line(9, 5, tax, g_current_age, a.name, label, 0, 1);
    total += tax;
}

}  // namespace

float compute_percent_of(int, float amount, float rate) { return amount * rate * 0.01; }

void split_account_return(int row, float fraction, float* interest) {
    *interest = 0.0f;
    AccountInHand a = account_in_hand(row);
    if (a.slot < 0) return;
    int slot = a.slot;
    *interest = a.balance * g_account_interest_rate[slot] * 0.01;

    float unrealized = a.balance * g_account_unrealized_rate[slot] * 0.01 * fraction;
    offer_account_drill_line(row, unrealized, g_current_age, "Unrealized Gain", false);
    write_gain_rows(a, unrealized, ACCFILE_UNREALIZED_GAIN, "\tmark-1");
    g_year_unrealized_gain += unrealized;
    if (g_cash_flow_mode != 1) g_year_non_taxable_income += unrealized;
    add_drill_down_line(8, 4, unrealized, g_current_age, a.name, "(Unrealized)", 0, 1);
    g_unrealized_gain_now = unrealized;
    g_account_run_basis[slot] += unrealized;
    g_investment_total += unrealized;
    g_year_total_incoming += unrealized;

    float realized = a.balance * g_account_realized_rate[slot] * 0.01 * fraction;
    g_year_realized_gain += realized;
    g_year_taxable_income += realized;
    add_drill_down_line(8, 3, realized, g_current_age, a.name, "(Realized Gain)", 0, 1);
    g_investment_total += realized;
    g_year_total_incoming += realized;
    g_realized_gain_now = realized;
    offer_account_drill_line(row, realized, g_current_age, "Realized Gain", false);
    write_gain_rows(a, realized, ACCFILE_REALIZED_GAIN, "");

    book_realized_gain_tax(a, realized);
}

void split_account_return_random(int row, float rate, float* interest, float fraction) {
    *interest = 0.0f;
    AccountInHand a = account_in_hand(row);
    if (a.slot < 0) return;
    int slot = a.slot;
    float i = g_account_interest_rate[slot], u = g_account_unrealized_rate[slot], g = g_account_realized_rate[slot];
    float sum = i + u + g;
    float interest_rate = 0.0f, unrealized_rate = 0.0f, realized_rate = 0.0f;
    if (sum > 0.0f) {
        interest_rate = rate * i / sum;
        unrealized_rate = rate * u / sum;
        realized_rate = rate * g / sum;
    }
    *interest = a.balance * interest_rate * 0.01;

    float unrealized = a.balance * unrealized_rate * 0.01 * fraction;
    g_unrealized_gain_now = unrealized;
    g_year_unrealized_gain += unrealized;
    g_year_non_taxable_income += unrealized;
    g_investment_total += unrealized;
    g_year_total_incoming += unrealized;
    g_account_run_basis[slot] += unrealized;

    float realized = a.balance * realized_rate * 0.01 * fraction;
    g_realized_gain_now = realized;
    g_year_realized_gain += realized;
    g_year_taxable_income += realized;
    g_investment_total += realized;
    g_year_total_incoming += realized;

    float tax = realized * g_current_capital_gains_rate * 0.01;
    if (tax > 0.0f) {
        g_year_capital_gains_tax += tax;
        add_drill_down_line(9, 5, tax, g_current_age, a.name, "(Capital Gains)", 0, 1);
    }
}

void apply_capital_gains_tax(int row, float amount) {
    AccountInHand a = account_in_hand(row);
    if (a.slot < 0 || g_account_rate_components_on[a.slot] != 1) return;
    float& pool = g_account_run_basis[a.slot];
    float gain_share = g_account_gain_tax_share[a.slot] * 0.01;
    float basis_share = g_account_basis_tax_share[a.slot] * 0.01;
    float total = 0.0f;

    if (gain_share + basis_share < 99.9f) {
        // Proportional: the withdrawal carries the pool's share of the balance.
        if (a.balance > 1.0f) {
            float taxed = amount * pool / a.balance;
            if (taxed > amount) taxed = amount;  // more gain than the balance (after fees): all of it is gain
            if (taxed < 0.0f) taxed = 0.0f;
            book_withdrawal_tax(a, taxed, "Capital Gains", total);
            pool -= taxed;
            if (pool < 0.0f) pool = 0.0f;
        }
    } else if (pool > 0.0f) {
        // By shares: first the part of the basis share beyond the account's basis, then the gain share, together
        // never more than the amount withdrawn.
        float untaxed = amount;
        if (basis_share > 0.0f) {
            float basis = a.balance - pool;
            float from_basis = amount * basis_share / 100;
            if (from_basis > basis) {
                float taxed = from_basis - basis;
                if (taxed > untaxed) taxed = untaxed;
                book_withdrawal_tax(a, taxed, "(Capital Gains)", total);
                pool -= taxed;
                if (pool < 0.0f) pool = 0.0f;
                untaxed -= taxed;
            }
        }
        if (gain_share > 0.0f && pool > 0.0f) {
            float from_gain = amount * gain_share / 100;
            if (from_gain > untaxed) from_gain = untaxed;
            if (pool - from_gain >= 0.0f) {
                book_withdrawal_tax(a, from_gain, "(Capital Gains)", total);
                pool -= from_gain;
            } else {
                book_withdrawal_tax(a, pool, "(Capital Gains)", total);
                pool = 0.0f;
            }
        }
    }
    if (g_in_capital_gains_stage == 1) g_additional_cg_tax_due += total;
}
