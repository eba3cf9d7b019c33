// The year's totals: the total incoming and outgoing, the "Summary:" lines and the Incoming/Outgoing and
// Gain/Tax rows of the summary pages.
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/todays_dollars.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end.h"
#include "planner/engine/year_end_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/display_state.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

float shown(const YearEndCall& call, float value) {
    return g_todays_dollars ? deflate_to_todays_dollars(value, call.age, call.fraction) : value;
}

bool writes_page_row(const YearEndCall& call, const RunFile* page) {
    return !g_quiet && call.age >= call.first_report_age && page;
}

}  // namespace

float year_total_outgoing() {
    return g_year_deposit_taxes + g_year_withdrawals + g_year_capital_gains_tax + g_year_savings_interest_tax +
           g_year_interest_paid + g_year_penalties + g_year_property_taxes + g_year_withdrawal_taxes +
           g_year_closing_costs + std::fabs(g_year_depreciation) + g_year_dividend_taxes + g_year_account_fees +
           g_year_itemized_taxes + g_year_equity_paid + g_year_loan_debt + g_year_cost_of_sale;
}

namespace {

// One summary line "<format with money(value)>", and its drill-down total line when drill_list is not 0.
// A line is a detail line when its format holds ten blanks: the money texts put in hold none.
bool wanted(const YearEndCall& call, const char* format) {
    return result_line_wanted(call.mode, g_result_file, std::strstr(format, "          ") != nullptr);
}

// A line of the label and the amount's money text.
void summary_line(const YearEndCall& call, const char* label, float value, int drill_list = 0, int drill_column = 0) {
    if (!wanted(call, label)) {
        if (drill_list) add_drill_down_line(drill_list, drill_column, value, call.age, "Total", " ", 0, 3);
        return;
    }
    char money[64];
    char line[RESULT_LINE_SIZE];
    year_end_money_text(money, sizeof money, value);
    std::size_t n = std::strlen(money);
    std::size_t head = std::strlen(label);
    if (head > sizeof line - 1 - n) head = sizeof line - 1 - n;
    std::memcpy(line, label, head);
    std::memcpy(line + head, money, n);
    line[head + n] = '\0';
    emit_year_end_line(call, line);
    if (drill_list) add_drill_down_line(drill_list, drill_column, value, call.age, "Total", " ", 0, 3);
}

// The same with a second amount (the withheld part).
void summary_line_2(const YearEndCall& call, const char* format, float value, float second, int drill_list = 0,
                    int drill_column = 0) {
    if (!wanted(call, format)) {
        if (drill_list) add_drill_down_line(drill_list, drill_column, value, call.age, "Total", " ", 0, 3);
        return;
    }
    char money[64];
    char money_2[64];
    char line[RESULT_LINE_SIZE];
    year_end_money_text(money, sizeof money, value);
    year_end_money_text(money_2, sizeof money_2, second);
    format_line(line, sizeof line, format, money, money_2);
    emit_year_end_line(call, line);
    if (drill_list) add_drill_down_line(drill_list, drill_column, value, call.age, "Total", " ", 0, 3);
}

void emit_summary_lines(const YearEndCall& call, float incoming, float outgoing) {
    float withheld = g_year_withheld_deposit_taxes;
    emit_year_end_line(call, "Summary:");
    if (withheld > 0.0f) {
        summary_line_2(call, "    Total Incoming = %s (%s of this amount was withheld for taxes.)",
                       incoming + g_year_other_appreciation, withheld);
    } else {
        summary_line(call, "    Total Incoming = ", incoming + g_year_other_appreciation);
    }
    if (g_year_deposits > 0.0f) {
        if (withheld > 0.0f) {
            summary_line_2(call, "       Deposits = %s (Includes %s withheld taxes.)", g_year_deposits, withheld, 8, 2);
        } else {
            summary_line(call, "       Deposits = ", g_year_deposits, 8, 2);
        }
    }
    if (g_year_taxable_income > 0.0f) summary_line(call, "       Taxable Income = ", g_year_taxable_income, 8, 3);
    if (g_year_itemized_taxable > 0.0f) {
        summary_line(call, "           Itemized Deposits = ", g_year_itemized_taxable);
    }
    if (g_year_realized_gain > 1.0f) summary_line(call, "           Realized Gain = ", g_year_realized_gain);
    if (g_year_taxable_dividends > 1.0f) summary_line(call, "           Dividends = ", g_year_taxable_dividends);
    if (g_year_interest > 1.0f) summary_line(call, "           Interest = ", g_year_interest);
    if (g_year_non_taxable_income > 0.0f) {
        summary_line(call, "       Non-taxable Income = ", g_year_non_taxable_income, 8, 4);
    }
    if (g_year_itemized_non_taxable > 0.0f) {
        summary_line(call, "           Itemized Deposits = ", g_year_itemized_non_taxable);
    }
    if (g_year_unrealized_gain > 1.0f) summary_line(call, "           Unrealized Gain = ", g_year_unrealized_gain);
    if (g_year_retirement_dividends > 1.0f) {
        summary_line(call, "           Retirement Dividends = ", g_year_retirement_dividends);
    }
    if (g_year_tax_free_dividends > 1.0f) {
        summary_line(call, "           Tax-Free Dividends = ", g_year_tax_free_dividends);
    }
    if (g_year_tax_free_interest > 1.0f) {
        summary_line(call, "           Tax Free Interest = ", g_year_tax_free_interest);
    }
    if (g_year_retirement_interest > 1.0f) {
        summary_line(call, "           Retirement Account Interest = ", g_year_retirement_interest);
    }
    if (g_year_loans > 0.0f) summary_line(call, "       Loans = ", g_year_loans, 8, 5);
    float sold = g_year_assets_sold + g_year_property_sold;
    if (sold > 0.0f) summary_line(call, "           Selling Assets/Property = ", sold, 8, 6);
    if (g_year_asset_appreciation + g_year_equity_appreciation > 0.0f) {
        summary_line(call, "       Appreciation = ",
                     g_year_asset_appreciation + g_year_equity_appreciation + g_year_other_appreciation, 8, 7);
    }
    summary_line(call, "    Total Outgoing = ", outgoing);
    if (g_year_withdrawals > 0.0f) summary_line(call, "       Withdrawals = ", g_year_withdrawals, 9, 2);
    if (g_year_interest_paid > 0.0f) summary_line(call, "       Interest Paid = ", g_year_interest_paid, 9, 3);
    float taxes_without_itemized = g_year_property_taxes + g_year_dividend_taxes + g_year_capital_gains_tax +
                                   g_year_savings_interest_tax + g_year_withdrawal_taxes + g_year_deposit_taxes;
    if (taxes_without_itemized > 0.0f) {
        summary_line(call, "       Taxes = ", taxes_without_itemized + g_year_itemized_taxes, 9, 5);
    }
    if (g_year_deposit_taxes > 0.0f) {
        if (withheld > 0.0f) {
            summary_line_2(call, "           Taxes On Deposits = %s (%s of this amount was withheld.)",
                           g_year_deposit_taxes, withheld);
        } else {
            summary_line(call, "           Taxes On Deposits = ", g_year_deposit_taxes);
        }
    }
    float withdrawal_taxes = g_year_withdrawal_taxes + g_year_included_withdrawal_tax;
    if (withdrawal_taxes > 0.0f) summary_line(call, "           Taxes On Withdrawals = ", withdrawal_taxes);
    if (g_year_savings_interest_tax > 0.0f) {
        summary_line(call, "           Taxes On Savings Interest = ", g_year_savings_interest_tax);
    }
    float gains_tax = g_year_capital_gains_tax + g_year_included_cg_tax;
    if (gains_tax > 0.0f) summary_line(call, "           Taxes On Capital Gains = ", gains_tax);
    if (g_year_dividend_taxes > 0.0f) summary_line(call, "           Taxes On Dividends = ", g_year_dividend_taxes);
    if (g_year_property_taxes > 0.0f) summary_line(call, "           Property Taxes = ", g_year_property_taxes);
    if (g_year_itemized_taxes > 0.0f) summary_line(call, "           Itemized Taxes = ", g_year_itemized_taxes);
}

void emit_other_outgoing_lines(const YearEndCall& call, float incoming, float outgoing) {
    if (g_year_penalties > 0.0f) summary_line(call, "       Penalties Paid = ", g_year_penalties, 9, 6);
    float depreciation = std::fabs(g_year_depreciation);
    float other = depreciation + g_year_account_fees + g_year_closing_costs + g_year_equity_paid + g_year_loan_debt +
                  g_year_cost_of_sale;
    if (other > 0.0f) {
        summary_line(call, "       Other = ", other, 9, 4);
        if (g_year_closing_costs > 0.0f) summary_line(call, "           Closing Costs = ", g_year_closing_costs);
        if (g_year_equity_paid > 0.0f) summary_line(call, "           Equity = ", g_year_equity_paid);
        if (g_year_loan_debt > 0.0f) summary_line(call, "           Loan Debt = ", g_year_loan_debt);
        if (g_year_account_fees > 1.0f) summary_line(call, "           Account Fees = ", g_year_account_fees);
        if (depreciation > 0.0f) summary_line(call, "           Depreciation = ", depreciation);
        if (g_year_cost_of_sale > 0.0f) summary_line(call, "           Cost of Sale = ", g_year_cost_of_sale);
    }
    summary_line(call, "    Net Worth Increase/Decrease = ", incoming - outgoing);
}

void write_gain_tax_row(const YearEndCall& call) {
    if (!writes_page_row(call, g_rspage2)) return;
    const float values[GAIN_TAX_COLUMN_COUNT] = {
        shown(call, g_year_realized_gain),
        shown(call, g_year_taxable_dividends),
        shown(call, g_year_interest),
        shown(call, g_year_unrealized_gain),
        shown(call, g_year_tax_free_interest + g_year_retirement_interest),
        shown(call, g_year_savings_interest_tax),
        shown(call, g_year_capital_gains_tax),
        shown(call, g_year_dividend_taxes),
    };
    char cell[32];
    format_year_or_age_cell(cell, sizeof cell, call.age, 0);
    run_file_puts(g_rspage2, cell);
    for (int i = 0; i < GAIN_TAX_COLUMN_COUNT; ++i) {
        run_file_putc(g_rspage2, '\t');
        run_file_fixed(g_rspage2, values[i], 2);
        g_gain_tax_totals[i] += values[i];
    }
    run_file_putc(g_rspage2, '\n');
}

}  // namespace

void total_year_incoming(const YearEndCall& call) {
    g_year_total_incoming = g_year_deposits + g_year_taxable_income + g_year_non_taxable_income + g_year_loans +
                            g_year_assets_sold + g_year_equity_appreciation + g_year_property_sold +
                            g_year_asset_appreciation;
    if (writes_page_row(call, g_rspage1)) {
        char cell[32];
        format_year_or_age_cell(cell, sizeof cell, call.age, 0);
        run_file_puts(g_rspage1, cell);
        run_file_putc(g_rspage1, '\t');
        run_file_fixed(g_rspage1, shown(call, g_year_total_incoming), 2);
        run_file_putc(g_rspage1, '\t');
    }
    g_additional_tax_due = 0.0f;
    g_additional_cg_tax_due = 0.0f;
}

void close_year_drill_down(const YearEndCall& call) {
    if (g_drill_category != 7 && g_drill_category != 10) {
        add_drill_down_line(8, 2, 0.0f, call.age, " ", "_______________ ", 0, 2);
    }
    // The drill-down keeps the running total and the drilled year; it writes the total line only for that year.
    if (g_drill_category >= 11 && g_drill_category <= 16) {
        add_drill_down_line(11, g_drill_column, g_drill_total, call.age, "Total", " ", 0, 3);
    }
}

void write_year_summary(const YearEndCall& call) {
    g_in_summary_block = 1;
    float incoming = g_year_total_incoming;
    float outgoing = year_total_outgoing();
    if (writes_page_row(call, g_rspage1)) {
        for (float value : {shown(call, outgoing), shown(call, incoming - outgoing)}) {
            run_file_fixed(g_rspage1, value, 2);
            run_file_putc(g_rspage1, '\t');
        }
    }
    if (g_yearly_summary || g_random_summary == 1) emit_summary_lines(call, incoming, outgoing);
    // The deposits line's withheld taxes, kept by age for the graphs whether or not the lines are shown.
    int index = age_index(call.age);
    if (g_year_deposits > 0.0f && g_year_withheld_deposit_taxes > 0.0f && index >= 0) {
        g_withheld_tax_by_age[index] = g_year_withheld_deposit_taxes;
        g_withheld_tax_flag_by_age[index] = 1;
    }
    emit_other_outgoing_lines(call, incoming, outgoing);
    write_gain_tax_row(call);
}
