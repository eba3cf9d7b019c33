// Taking money out of the accounts: the account a caller names first, then the liquid accounts in access order.
#include "planner/engine/withdrawal_cascade.h"

#include "planner/model/account_lookup.h"
#include "planner/engine/capital_gains.h"
#include "planner/model/report_state.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rule_72t_conflicts.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_allocation_group.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end_state.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstring>

float g_withdrawal_amount = 0.0f;
float g_payment_age = 0.0f;
int32_t g_payment_kind = 0;
char g_payment_label[PAYMENT_LABEL_SIZE] = "";
WindowHandle g_withdrawal_window = nullptr;

namespace {

// The end of the detail line of tax money drawn from a Retirement Savings account.
constexpr const char* RETIREMENT_TAX_TAIL =
    ". (Note: You are withdrawing taxes and/or penalties from a Retirement Account.)";
// Below this nothing is drawn: an amount is gone once less than a cent of it is open.
constexpr float SMALLEST_DRAW = 0.01f;

bool is_tax_withdrawal_account(int32_t account_id) {
    return g_scenario_options.tax_withdrawal_account >= 0 && account_id == g_scenario_options.tax_withdrawal_account;
}

bool is_liquid(const AccountRecord& account) {
    return account.account_type == ACCOUNT_INVESTMENT_SAVINGS || account.account_type == ACCOUNT_TAX_FREE_SAVINGS ||
           account.account_type == ACCOUNT_RETIREMENT_SAVINGS;
}

// "<indent><money> from <name><tail>" into line and on to the detail lines.
void draw_detail_line(char* line, const char* indent, float x, const char* name, const char* tail,
                      int32_t destination, std::FILE* file, int32_t event_index) {
    char money[MONEY_TEXT_SIZE];
    withdrawal_money_text(money, sizeof money, x);
    join_line(line, RESULT_LINE_SIZE, {indent, money, " from ", name, tail});
    emit_draw_detail_line(destination, file, line, event_index);
}

// The named account's shortfall: the withdrawal-depleted flag and, once a year per account, its notice.
void note_named_account_depleted(int row, int32_t account_id, float open, int32_t event_index, int32_t code,
                                 char* line) {
    if (is_tax_withdrawal_account(account_id) || open <= 1.0f) return;
    if (whole_age(g_current_age) >= whole_age(g_scenario_settings.start_age) && g_flag_withdrawal_depleted == 0) {
        g_flag_withdrawal_depleted = 1;
        g_flag_withdrawal_depleted_age = whole_age(g_current_age);
    }
    if (row < 0 || std::strlen(g_accounts[row].name) <= 1 || g_account_depleted_noted[row] != 0) return;
    format_line(line, RESULT_LINE_SIZE,
                  "          Withdrawal account %s depleted funds withdrawn from other accounts!",
                  g_accounts[row].name);
    emit_result_line(code, g_result_file, g_withdrawal_window, RESULTS_LIST_CONTROL, line, event_index);
    g_account_depleted_noted[row] = 1;
}

// The rest that no account holds: overdraws the first Investment Savings account, or the category alone.
void draw_last_resort(float rest, int32_t destination, std::FILE* file, int32_t event_index, int32_t line_event_index,
                      bool taxes) {
    char line[RESULT_LINE_SIZE];
    char money[MONEY_TEXT_SIZE];
    withdrawal_money_text(money, sizeof money, rest);
    int investment = -1;
    for (int row = 0; row < run_account_count() && investment < 0; ++row) {
        if (g_accounts[row].account_type == ACCOUNT_INVESTMENT_SAVINGS) investment = row;
    }
    g_investment_total -= rest;
    if (investment >= 0) {
        AccountRecord& account = g_accounts[investment];
        if (!g_flag_liquid_depleted) {
            g_flag_liquid_depleted = 1;
            g_flag_liquid_depleted_age = whole_age(g_current_age);
        }
        account.balance -= rest;
        const char* text = taxes ? g_payment_label : draw_event_name(event_index);
        offer_draw_drill_lines(investment, rest, text, " ", text);
        format_line(line, sizeof line, "          Savings depleted -- %s withdrawn from %s.", money, account.name);
        emit_draw_detail_line(destination, file, line, line_event_index);
        write_draw_rows(investment, rest, false);
        return;
    }
    if (!g_quiet && g_accfile) {
        run_file_printf(g_accfile, "%5.1f\t%d\t3\t%d\t%f\n", g_payment_age, -1, g_payment_kind, rest);
    }
    format_line(line, sizeof line,
                  "          All investment accounts depleted. %s withdrawn from investment savings category.", money);
    emit_draw_detail_line(destination, file, line, line_event_index);
}

}  // namespace

float withdraw_from_account(float amount, int32_t event_index, int32_t code, char* line, int32_t account_id) {
    char own_line[RESULT_LINE_SIZE];
    if (!line) line = own_line;
    int row = find_account_by_id(account_id);
    float open = amount;
    if (row >= 0) {
        check_balance_alert(row, amount, event_index);
        AccountRecord& account = g_accounts[row];
        bool taxes = code == WITHDRAW_TAXES;
        const char* event_name = draw_event_name(event_index);
        const char* drill_text = taxes ? account.name : event_name;
        const char* drill_label = taxes ? g_payment_label : " ";
        int32_t destination = g_print_run;
        if (account.account_type == ACCOUNT_EQUITY) {
            account.balance -= amount;
            g_equity_total -= amount;
            write_draw_rows(row, amount, true);
            open = 0.0f;
        } else if (account.account_type == ACCOUNT_INVESTMENT_SAVINGS && account.balance > 0.0f) {
            bool covers = account.balance >= amount;
            float x = covers ? amount : account.balance;
            apply_capital_gains_tax(row, x);
            g_investment_total -= x;
            account.balance = covers ? account.balance - x : 0.0f;
            write_draw_rows(row, x, true);
            offer_draw_drill_lines(row, x, drill_text, drill_label, event_name);
            draw_detail_line(line, "          ", x, account.name, ".", destination, g_result_file, event_index);
            open = covers ? 0.0f : amount - x;
        } else if (account.account_type == ACCOUNT_TAX_FREE_SAVINGS && account.balance > 0.0f) {
            bool covers = account.balance > amount;
            float x = covers ? amount : account.balance;
            g_tax_free_total -= x;
            account.balance = covers ? account.balance - x : 0.0f;
            book_early_withdrawal_penalty(row, x, covers ? event_name : account.name);
            write_draw_rows(row, x, true);
            offer_draw_drill_lines(row, x, drill_text, drill_label, event_name);
            draw_detail_line(line, "          ", x, account.name, ".", destination, g_result_file, event_index);
            open = covers ? 0.0f : amount - x;
        } else if (account.account_type == ACCOUNT_RETIREMENT_SAVINGS && account.balance > 0.0f) {
            bool covers = account.balance > amount;
            float x = covers ? amount : account.balance;
            g_retirement_total -= x;
            if (taxes) {
                book_retirement_tax_draw(x);
            } else {
                book_retirement_income_tax(row, x, covers, TAX_LABELS_NAMED_ACCOUNT);
            }
            book_early_withdrawal_penalty(row, x, account.name);
            if (covers) note_first_penalty_age(row);
            account.balance = covers ? account.balance - x : 0.0f;
            write_draw_rows(row, x, true);
            offer_draw_drill_lines(row, x, drill_text, drill_label, event_name);
            draw_detail_line(line, "          ", x, account.name, taxes ? RETIREMENT_TAX_TAIL : ".", destination,
                             g_result_file, event_index);
            open = covers ? 0.0f : amount - x;
        }
    }
    note_named_account_depleted(row, account_id, open, event_index, code, line);
    return open;
}

void withdraw_in_access_order(float age, std::FILE* file, int32_t event_index, float amount, WindowHandle window,
                              int32_t code, int32_t line_destination, int32_t line_event_index) {
    if (age < g_first_report_age || amount < SMALLEST_DRAW) return;
    if (window) g_withdrawal_window = window;
    bool taxes = code == WITHDRAW_TAXES;
    const char* drill_text = taxes ? g_payment_label : draw_event_name(event_index);
    char line[RESULT_LINE_SIZE];
    float open = amount;
    int count = run_account_count();
    for (int row = 0; row < count; ++row) {
        if (open < SMALLEST_DRAW) return;
        check_balance_alert(row, open, line_event_index);
        AccountRecord& account = g_accounts[row];
        if (!is_liquid(account) || !(account.balance > 0.0f)) continue;
        int slot = run_account_slot(row);
        const AccountsTail& tail = g_accounts_tail;
        if (tail.aa_withdrawal_method >= 1 && tail.aa_withdrawal_method <= 3 && age >= tail.aa_start_age &&
            open >= tail.aa_min_withdrawal && slot >= 0 && g_account_aa_withdrawal[slot] == 1) {
            open = withdraw_from_allocation_group(age, file, event_index, open, window, code, line_destination,
                                                  line_event_index);
            if (open <= 0.0f) return;
            if (!(account.balance > 0.0f)) continue;
        }
        bool covers = account.balance > open;
        float x = covers ? open : account.balance;
        switch (account.account_type) {
            case ACCOUNT_INVESTMENT_SAVINGS:
                apply_capital_gains_tax(row, x);
                g_investment_total -= x;
                break;
            case ACCOUNT_TAX_FREE_SAVINGS:
                g_tax_free_total -= x;
                book_early_withdrawal_penalty(row, x, account.name);
                break;
            default:  // Retirement Savings
                if (event_index >= 0 && event_index < EVENT_SLOT_COUNT) {
                    record_rule_72t_conflict(whole_age(age), account.account_id, event_index);
                }
                g_retirement_total -= x;
                if (taxes) {
                    book_retirement_tax_draw(x);
                } else {
                    book_retirement_income_tax(row, x, covers, TAX_LABELS_CASCADE);
                }
                book_early_withdrawal_penalty(row, x, account.name);
                note_first_penalty_age(row);
                break;
        }
        account.balance = covers ? account.balance - x : 0.0f;
        write_draw_rows(row, x, false);
        offer_draw_drill_lines(row, x, drill_text, " ", drill_text);
        if (account.account_type == ACCOUNT_INVESTMENT_SAVINGS) {
            draw_detail_line(line, "          ", x, account.name, "", line_destination, file, line_event_index);
        } else if (account.account_type == ACCOUNT_TAX_FREE_SAVINGS) {
            draw_detail_line(line, "           ", x, account.name, ".", line_destination, file, line_event_index);
        } else if (!taxes) {
            draw_detail_line(line, "          ", x, account.name, ".", line_destination, file, line_event_index);
        } else if (!g_in_additional_tax_pass) {
            draw_detail_line(line, "          ", x, account.name, RETIREMENT_TAX_TAIL, line_destination, file,
                             line_event_index);
        }
        if (covers) return;
        open -= x;
    }
    if (open > 1.0f && count > 0) draw_last_resort(open, line_destination, file, event_index, line_event_index, taxes);
}

void run_draw_sequence(float amount, int32_t payment_kind, int32_t named_account_id, int32_t event_index,
                       int32_t code, char* line, WindowHandle window) {
    reset_rmd_basis_context();
    g_payment_age = g_current_age;
    g_payment_kind = payment_kind;
    g_withdrawal_amount = amount;
    if (window) g_withdrawal_window = window;
    if (named_account_id >= 0) {
        g_withdrawal_amount = withdraw_from_account(g_withdrawal_amount, event_index, code, line, named_account_id);
    }
    if (g_withdrawal_amount > 0.0f) {
        withdraw_in_access_order(g_current_age, g_result_file, event_index, g_withdrawal_amount, window, code,
                                 g_print_run, event_index);
    }
    if (g_rmd_basis_withdrawn > 0.0f) settle_rmd_basis(event_index, g_result_file, window, line, code);
}

void add_to_category_total(int32_t account_id, float amount) {
    int row = find_account_by_id(account_id);
    if (row < 0) return;
    switch (g_accounts[row].account_type) {
        case ACCOUNT_ASSET: g_asset_total += amount; break;
        case ACCOUNT_EQUITY: g_equity_total += amount; break;
        case ACCOUNT_INVESTMENT_SAVINGS: g_investment_total += amount; break;
        case ACCOUNT_RETIREMENT_SAVINGS: g_retirement_total += amount; break;
        case ACCOUNT_TAX_FREE_SAVINGS: g_tax_free_total += amount; break;
        default: break;
    }
}

float sum_year_interest(float balance, float monthly_principal, float rate) {
    float interest = 0.0f;
    for (int month = 0; month < 12; ++month) {
        interest += balance * rate * 0.01f * (1.0f / 12.0f);
        balance -= monthly_principal;
    }
    return interest;
}
