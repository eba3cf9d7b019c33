// The year's growth of every account by the rule of its type (interest, gains, appreciation) and its dividend.
#include "planner/model/account_lookup.h"
#include "planner/engine/capital_gains.h"
#include "planner/engine/random_rates.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end.h"
#include "planner/engine/year_end_state.h"
#include "planner/engine/event_group.h"
#include "planner/model/event_records.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cmath>
#include <cstdio>

namespace {

bool random_run() { return g_random_account_rates || g_random_group_rates; }

float dividend_rate(int row) {
    int slot = run_account_slot(row);
    return slot >= 0 ? g_account_dividend_rate[slot] : 0.0f;
}

bool components_on(int row) {
    int slot = run_account_slot(row);
    return slot >= 0 && g_account_rate_components_on[slot] == 1;
}

// An Equity account that an enabled mortgage values is left to the mortgage's step.
bool is_mortgage_equity(const AccountRecord& account) {
    for (int i = 0; i < run_event_count(); ++i) {
        const EventRecord& e = g_events[i];
        if (e.kind == EVENT_MORTGAGE && is_event_enabled(i) && e.start_age < START_AGE_SWITCHED_OFF &&
            e.equity_account >= 0 && e.equity_account == account.account_id) {
            return true;
        }
    }
    return false;
}

void write_flow_row(RunFile* file, float age, const char* name, float amount) {
    if (g_quiet || !file) return;
    char cell[32];
    year_end_row_cell(cell, sizeof cell, age);
    write_cell_row(file, cell, name, amount);
}

void write_gain_row(float age, const char* name, int sub_code, float amount) {
    if (!g_quiet && g_accfile) write_account_row(g_accfile, age, name, "2", sub_code, amount, false);
}

void grow_investment_savings(const YearEndCall& call, int row, float r) {
    AccountRecord& account = g_accounts[row];
    float d = dividend_rate(row);
    float interest = 0.0f;
    if (!random_run()) {
        if (components_on(row)) {
            split_account_return(row, call.fraction, &interest);
        } else {
            interest = compute_percent_of(row, account.balance, r);
        }
    } else {
        float drawn = d > 0.0f ? r - d : r;
        if (components_on(row)) {
            split_account_return_random(row, drawn, &interest, call.fraction);
        } else {
            interest = account.balance * drawn * 0.01f;
        }
    }
    interest *= call.fraction;
    g_account_interest_now = interest;
    if (interest > 0.0f) {
        float tax = interest * g_current_tax_rate * 0.01f;
        g_year_savings_interest_tax += tax;
        g_year_taxes_total += tax;
        add_drill_down_line(9, 5, tax, call.age, account.name, "(Tax on Interest)", 0, 1);
    }
    g_investment_total += interest;
    pay_account_dividend(call.age, row, call.fraction);
    account.balance += interest + g_unrealized_gain_now + g_realized_gain_now;
    write_gain_row(call.age, account.name, 12, interest);
    g_year_total_incoming += interest;
    g_year_taxable_income += interest;
    g_year_interest += interest;
    add_drill_down_line(8, 3, interest, call.age, account.name, "(Interest)", 0, 1);
    offer_account_drill_line(row, interest, call.age, "Savings Interest", false);
    write_flow_row(g_infile, call.age, account.name, interest);
}

void grow_tax_sheltered_savings(const YearEndCall& call, int row, float r) {
    AccountRecord& account = g_accounts[row];
    bool tax_free = account.account_type == ACCOUNT_TAX_FREE_SAVINGS;
    float d = dividend_rate(row);
    float rate = random_run() && d > 0.0f ? r - d : r;
    float interest = account.balance * rate * 0.01f * call.fraction;
    g_account_interest_now = interest;
    pay_account_dividend(call.age, row, call.fraction);
    account.balance += interest;
    write_gain_row(call.age, account.name, 11, interest);
    (tax_free ? g_tax_free_total : g_retirement_total) += interest;
    float counted = interest > 0.0f ? interest : 0.0f;
    g_year_total_incoming += counted;
    g_year_non_taxable_income += counted;
    (tax_free ? g_year_tax_free_interest : g_year_retirement_interest) += counted;
    add_drill_down_line(8, 4, counted, call.age, account.name, "(Interest)", 0, 1);
    offer_account_drill_line(row, counted, call.age, "Savings Interest", false);
    write_flow_row(g_infile, call.age, account.name, counted);
}

// Asset and Equity accounts: appreciation or depreciation at the year's rate, grown by it less the dividend
// rate in a random run.
void grow_property_account(const YearEndCall& call, int row, float r) {
    AccountRecord& account = g_accounts[row];
    bool equity = account.account_type == ACCOUNT_EQUITY;
    bool random = random_run();
    float rate = random ? r : account.rate;
    float change = account.balance * rate * 0.01f * call.fraction;
    if (rate > 0.0f) {
        (equity ? g_year_equity_appreciation : g_year_asset_appreciation) += change;
        g_year_total_incoming += change;
        add_drill_down_line(8, 7, change, call.age, account.name, "(Appreciation)", 0, 1);
        offer_account_drill_line(row, change, call.age, "Appreciation", false);
        if (!equity) write_flow_row(g_infile, call.age, account.name, change);
    } else if (rate < 0.0f) {
        g_year_depreciation += change;
        add_drill_down_line(9, 4, std::fabs(change), call.age, account.name, "(Depreciation)", 0, 1);
        if (!(equity && random)) offer_account_drill_line(row, std::fabs(change), call.age, "Depreciation", true);
        if (!equity) write_flow_row(g_outfile, call.age, account.name, -change);
    }
    pay_account_dividend(call.age, row, call.fraction);
    float& total = equity ? g_equity_total : g_asset_total;
    if (!random) {
        if (equity) write_flow_row(g_infile, call.age, account.name, change);
        total += change;
        account.balance = account.balance * (1.0f + rate * 0.01f * call.fraction);
        write_gain_row(call.age, account.name, equity ? 17 : 6, change);
        return;
    }
    float d = dividend_rate(row);
    float net = d > 0.0f ? r - d : r;
    float grown = account.balance * net * 0.01f * call.fraction;
    if (equity) write_flow_row(g_infile, call.age, account.name, grown);
    total += grown;
    account.balance = account.balance * (1.0f + net * 0.01f * call.fraction);
}

void emit_random_header(const YearEndCall& call) {
    static const char* const ACCOUNT_LINES[] = {"  Gaussian range distribution random account rates in effect.",
                                                "  Uniform random account rates in effect.",
                                                "  Gaussian Standard Distribution random account rates in effect."};
    static const char* const GROUP_LINES[] = {"  Gaussian range distribution random group rates in effect.",
                                              "  Uniform random group rates in effect.",
                                              "  Gaussian Standard Distribution random group rates in effect."};
    if (!g_detailed_lines || g_random_distribution < 0 || g_random_distribution > 2) return;
    if (g_random_account_rates) {
        emit_year_end_line(call, ACCOUNT_LINES[g_random_distribution]);
    } else if (g_random_group_rates) {
        emit_year_end_line(call, GROUP_LINES[g_random_distribution]);
    }
}

}  // namespace

void grow_accounts(const YearEndCall& call) {
    if (call.age < call.first_report_age) return;
    emit_random_header(call);
    if (g_year_withheld_deposit_taxes > 0.0f) {
        char money[64];
        char line[RESULT_LINE_SIZE];
        year_end_money_text(money, sizeof money, g_year_withheld_deposit_taxes);
        format_line(line, sizeof line, "  Taxes Withheld From Deposits = %s", money);
        emit_year_end_line(call, line);
        g_payment_kind = 3;
        format_line(g_payment_label, sizeof g_payment_label, "%s", "Withheld Taxes");
    }
    for (int row = 0; row < run_account_count(); ++row) {
        g_unrealized_gain_now = 0.0f;
        g_realized_gain_now = 0.0f;
        float r = draw_account_year_rate(row);
        g_account_year_rate[row] = r;
        if (random_run() && g_detailed_lines) print_random_rate_line(call.list, r, row, call.mode);
        AccountRecord& account = g_accounts[row];
        if (!(account.balance > 0.0f)) continue;
        switch (account.account_type) {
            case ACCOUNT_INVESTMENT_SAVINGS: grow_investment_savings(call, row, r); break;
            case ACCOUNT_TAX_FREE_SAVINGS:
            case ACCOUNT_RETIREMENT_SAVINGS: grow_tax_sheltered_savings(call, row, r); break;
            case ACCOUNT_ASSET: grow_property_account(call, row, r); break;
            case ACCOUNT_EQUITY:
                if (!is_mortgage_equity(account)) grow_property_account(call, row, r);
                break;
            default: break;
        }
    }
}

void pay_account_dividend(float age, int row, float fraction) {
    int slot = run_account_slot(row);
    if (slot < 0) return;
    AccountRecord& payer = g_accounts[row];
    float rate = g_account_dividend_rate[slot];
    float dividend = rate * 0.01f * payer.balance * fraction;
    g_dividend_now = 0.0f;
    if (!(rate > 0.0f) || !(dividend > 0.0f)) return;
    g_dividend_now = dividend;
    int receiver_row = find_account_by_id(g_account_dividend_deposit_id[slot]);
    if (receiver_row < 0) receiver_row = row;   // no dividend account: the dividend stays in the paying account
    AccountRecord& receiver = g_accounts[receiver_row];
    if (dividend > 1.0f) {
        char money[64];
        char line[RESULT_LINE_SIZE];
        year_end_money_text(money, sizeof money, dividend);
        format_line(line, sizeof line, "  Dividend received = %s", money);
        emit_year_end_line(g_year_end_call, line);
        format_line(line, sizeof line, "      %s from %s deposited to %s ", money, payer.name, receiver.name);
        emit_year_end_line(g_year_end_call, line);
    }
    g_year_dividends += dividend;
    switch (payer.account_type) {
        case ACCOUNT_ASSET:
        case ACCOUNT_EQUITY:
        case ACCOUNT_INVESTMENT_SAVINGS: {
            g_year_taxable_income += dividend;
            g_year_taxable_dividends += dividend;
            const char* label = payer.account_type == ACCOUNT_ASSET    ? "(Asset Dividend)"
                                : payer.account_type == ACCOUNT_EQUITY ? "(Equity Dividend)"
                                                                       : "(Investment Dividend)";
            add_drill_down_line(8, 3, dividend, age, payer.name, label, 0, 1);
            break;
        }
        case ACCOUNT_RETIREMENT_SAVINGS:
            g_year_non_taxable_income += dividend;
            g_year_retirement_dividends += dividend;
            add_drill_down_line(8, 4, dividend, age, payer.name, "(Retirement Dividend)", 0, 1);
            break;
        case ACCOUNT_TAX_FREE_SAVINGS:
            g_year_non_taxable_income += dividend;
            g_year_tax_free_dividends += dividend;
            add_drill_down_line(8, 4, dividend, age, payer.name, "(Tax-free Dividend)", 0, 1);
            break;
        default: break;
    }
    if (dividend > 0.1f) {
        offer_account_drill_line(receiver_row, dividend, age, "Dividend", false);
        write_flow_row(g_infile, age, receiver.name, dividend);
    }
    add_to_category_total(receiver.account_id, dividend);
    auto sheltered = [](const AccountRecord& a) {
        return a.account_type == ACCOUNT_RETIREMENT_SAVINGS || a.account_type == ACCOUNT_TAX_FREE_SAVINGS;
    };
    if (!(sheltered(payer) && sheltered(receiver))) {
        float tax = g_account_dividend_taxable[slot] * 0.01f * dividend * g_current_dividend_tax_rate * 0.01f;
        g_year_dividend_taxes += tax;
        add_drill_down_line(9, 5, tax, age, payer.name, "(Dividend)", 0, 1);
    }
    receiver.balance += dividend;
    if (!g_quiet && g_accfile) {
        run_file_printf(g_accfile, "%5.1f\t%s\t2\t%d\t%f\tmark-1\n", age, receiver.name, 3, dividend);
    }
}
