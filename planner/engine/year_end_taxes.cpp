// The year's taxes and penalties, paid from the tax-withdrawal account first and then in access order, with the
// further passes while paying tax out of an account raises more tax.
#include "planner/model/report_state.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end.h"
#include "planner/engine/year_end_state.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

namespace {

void set_payment(int32_t kind, const char* label) {
    g_payment_kind = kind;
    format_line(g_payment_label, sizeof g_payment_label, "%s", label);
}

void draw_in_access_order(const YearEndCall& call, float amount) {
    withdraw_in_access_order(call.age, g_result_file, LINE_OF_DRIVER, amount, call.list, WITHDRAW_TAXES, g_print_run,
                             LINE_OF_DRIVER);
}

void emit_money_line(const YearEndCall& call, const char* format, float amount) {
    char money[64];
    char line[RESULT_LINE_SIZE];
    year_end_money_text(money, sizeof money, amount);
    format_line(line, sizeof line, format, money);
    emit_year_end_line(call, line);
}

// pay(due): the tax-withdrawal account first, the rest in access order.
void pay_tax(const YearEndCall& call, float due, const char* format, float shown, int32_t kind, const char* label) {
    emit_money_line(call, format, shown);
    set_payment(kind, label);
    int tax_row = usable_tax_withdrawal_account();
    if (tax_row >= 0 && due > 0.0f) {
        char line[RESULT_LINE_SIZE];
        due = withdraw_from_account(due, LINE_OF_DRIVER, WITHDRAW_TAXES, line, g_accounts[tax_row].account_id);
    }
    if (!(due > 0.0f)) return;
    if (tax_row >= 0 && g_flag_tax_account_depleted_age == 0) {
        g_flag_tax_account_depleted_age = static_cast<int16_t>(whole_age(call.age));
        const char* text = "         The assigned tax withdrawal account depleted funds withdrawn from other accounts!";
        emit_year_end_line(call, text);
    }
    draw_in_access_order(call, due);
}

// The tax that drawing taxes or penalties from Retirement Savings accounts raised, paid in further passes
// (the tax-withdrawal account first) until less than a cent or 15 passes; it counts as withdrawal tax.
void pay_additional_withdrawal_tax(const YearEndCall& call) {
    if (g_detailed_lines && g_additional_tax_due > 0.0f) {
        emit_money_line(call, "  Calculating the additional tax - %s tax still outstanding.", g_additional_tax_due);
    }
    if (call.age >= call.first_report_age) {
        float total = 0.0f;
        float amount = g_additional_tax_due;
        int tax_row = usable_tax_withdrawal_account();
        for (int pass = 0; pass < ADDITIONAL_TAX_PASSES && amount > ADDITIONAL_TAX_FLOOR; ++pass) {
            total += amount;
            g_additional_tax_due = 0.0f;
            format_line(g_payment_label, sizeof g_payment_label, "%s", "(Additional Withdrawal Tax)");
            if (tax_row >= 0) {
                char line[RESULT_LINE_SIZE];
                amount = withdraw_from_account(amount, LINE_OF_DRIVER, WITHDRAW_TAXES, line,
                                               g_accounts[tax_row].account_id);
            }
            if (amount > 0.0f) draw_in_access_order(call, amount);
            amount = g_additional_tax_due;
        }
        g_in_additional_tax_pass = 0;
        if (total > 0.0f) {
            emit_money_line(call,
                            "  Additional withdrawal taxes = %s. (Incurred due to withdrawing taxes and/or penalties "
                            "from a Retirement Account.)",
                            total);
            g_year_withdrawal_taxes += total;
            add_drill_down_line(9, 5, total, call.age, "Additional Withdrawal Tax", " ", 0, 1);
        }
    }
    g_in_additional_tax_pass = 0;
    g_additional_tax_due = 0.0f;
}

// The capital gains tax, then the passes for the capital gains tax (and withdrawal tax) that paying it raised;
// these passes draw in access order only.
void pay_capital_gains_tax(const YearEndCall& call) {
    float due = g_year_capital_gains_tax;
    if (due > 0.0f) pay_tax(call, due, "  Pay %s Tax on Capital Gains.", due, 12, "(Capital Gains Tax)");
    if (g_detailed_lines && g_additional_cg_tax_due > 0.0f) {
        emit_money_line(call, "  Calculating the additional tax - %s tax still outstanding.", g_additional_cg_tax_due);
    }
    if (call.age >= call.first_report_age) {
        float total = 0.0f;
        float amount = g_additional_cg_tax_due + g_additional_tax_due;
        g_in_additional_tax_pass = 0;
        for (int pass = 0; pass < ADDITIONAL_TAX_PASSES && amount > ADDITIONAL_TAX_FLOOR; ++pass) {
            if (g_additional_cg_tax_due > 0.0f && g_flag_cg_tax_withdrawal_age == 0) {
                g_flag_cg_tax_withdrawal_age = static_cast<int16_t>(whole_age(call.age));
            }
            total += amount;
            g_additional_cg_tax_due = 0.0f;
            g_additional_tax_due = 0.0f;
            g_in_additional_tax_pass = 1;
            format_line(g_payment_label, sizeof g_payment_label, "%s", "(Additional Capital Gains Tax)");
            draw_in_access_order(call, amount);
            amount = g_additional_cg_tax_due + g_additional_tax_due;
        }
        g_in_additional_tax_pass = 0;
        g_additional_cg_tax_due = 0.0f;
        g_additional_tax_due = 0.0f;
        g_in_capital_gains_stage = 0;
        if (total > 0.0f) {
            emit_money_line(call,
                            "  Additional Capital Gains taxes = %s. (Incurred due to withdrawing Capital Gains taxes "
                            "from Capital Gains.)",
                            total);
        }
        return;
    }
    g_in_additional_tax_pass = 0;
    g_additional_cg_tax_due = 0.0f;
    g_additional_tax_due = 0.0f;
    g_in_capital_gains_stage = 0;
}

}  // namespace

void pay_year_taxes(const YearEndCall& call) {
    g_year_total_incoming += g_year_dividends;
    g_payment_age = call.age;
    g_additional_tax_due = 0.0f;

    float deposit_due = g_year_deposit_taxes - g_year_withheld_deposit_taxes;
    if (deposit_due > 0.0f) pay_tax(call, deposit_due, "  Deposit Taxes = %s.", deposit_due, 3, "(Deposit Tax)");
    if (g_year_dividend_taxes > 0.0f) {
        pay_tax(call, g_year_dividend_taxes, "  Taxes on Dividends = %s.", g_year_dividend_taxes, 13,
                "(Tax on Dividend)");
    }
    if (g_year_savings_interest_tax > 0.0f) {
        pay_tax(call, g_year_savings_interest_tax, "  Pay %s Tax on Savings Interest.", g_year_savings_interest_tax, 2,
                "(Tax on Savings Interest)");
    }
    float withdrawal_shown = g_year_withdrawal_taxes + g_year_included_withdrawal_tax;
    if (withdrawal_shown > 0.0f) {
        // The included part was paid with the withdrawal itself.
        pay_tax(call, g_year_withdrawal_taxes, "  Withdrawal Taxes = %s.", withdrawal_shown, 3, "(Tax on Withdrawal)");
    }

    pay_additional_withdrawal_tax(call);
    g_additional_cg_tax_due = 0.0f;
    g_in_capital_gains_stage = 1;
    pay_capital_gains_tax(call);
}

void pay_year_penalties(const YearEndCall& call) {
    if (!(g_year_penalties > 0.0f)) return;
    emit_money_line(call, "  Penalties Paid = %s.", g_year_penalties);
    if (!g_penalty_noted) {
        g_flag_penalty_age = whole_age(call.age);
        g_penalty_noted = 1;
    }
    set_payment(5, "(Penalty)");
    g_additional_tax_due = 0.0f;
    draw_in_access_order(call, g_year_penalties);
    // A penalty drawn from a Retirement Savings account is itself a taxable withdrawal: its tax is paid too.
    if (g_additional_tax_due > 0.0f) pay_additional_withdrawal_tax(call);
}
