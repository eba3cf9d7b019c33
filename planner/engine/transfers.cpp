// One year of one transfer event: which source and destination it has, the limits they set and the
// bookkeeping of the source side before the money moves.
#include "planner/engine/transfers.h"

#include "planner/model/account_lookup.h"
#include "planner/engine/event_rows.h"
#include "planner/engine/line_of_credit.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rmd_tables.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/transfer_steps.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "planner/engine/year_accumulators.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

int32_t g_transfer_to_heloc = 0;
float g_transfer_heloc_debt = 0.0f;
int32_t g_transfer_from_heloc = 0;
float g_transfer_tax_fraction = 0.0f;

namespace {

bool is_savings_sheltered(int row) {
    int type = g_accounts[row].account_type;
    return type == ACCOUNT_RETIREMENT_SAVINGS || type == ACCOUNT_TAX_FREE_SAVINGS;
}

// A line of credit or HELOC that has not started, has ended or whose property has been sold.
bool has_started(const EventRecord& loan, int whole) { return whole > whole_age(loan.start_age); }
bool has_ended(const EventRecord& loan, int whole) { return whole_age(loan.end_age) <= whole; }

// Step 2: the line of credit, when the transfer names it, must still be open; a destination line of credit
// takes at most its debt.
bool check_line_of_credit(TransferCall& t, bool uses_line) {
    if (!uses_line) return true;
    int line = find_line_of_credit();
    if (line < 0) return false;   // the key names a line of credit the scenario does not have
    if (has_ended(g_events[line], t.whole) || is_assigned_mortgage_sold(line)) return false;
    if (t.event->account == LINE_OF_CREDIT_KEY) {
        t.to = TransferSide::LINE_OF_CREDIT;
        t.to_loan = line;
        t.to_name = "Line of Credit";
        t.to_text = "your Line of Credit";
        float debt = g_events[line].working_amount;
        if (debt < t.amount) t.amount = debt;
    }
    return true;
}

// Step 3: a transfer into the Equity account of a mortgage pays at most what is still owed on the mortgage.
void limit_equity_destination(TransferCall& t) {
    if (t.to_row < 0 || g_accounts[t.to_row].account_type != ACCOUNT_EQUITY) return;
    for (int i = 0; i < run_event_count(); ++i) {
        const EventRecord& m = g_events[i];
        if (m.kind != EVENT_MORTGAGE || m.equity_account < 0 || m.equity_account != g_accounts[t.to_row].account_id) {
            continue;
        }
        float owed = m.amount - m.down_payment - m.working_balance;
        if (owed < t.amount) t.amount = owed;
    }
}

// Step 4: the destination, a HELOC or an account (the line of credit was taken in step 2).
bool find_destination(TransferCall& t, bool uses_line) {
    g_transfer_to_heloc = 0;
    if (t.extension->to_heloc_number > 0) {
        int heloc = find_heloc(t.extension->to_heloc_number);
        if (heloc < 0) return false;
        const EventRecord& h = g_events[heloc];
        if ((uses_line && !has_started(h, t.whole)) || has_ended(h, t.whole) || is_assigned_mortgage_sold(heloc)) {
            return false;
        }
        g_transfer_to_heloc = 1;
        g_transfer_heloc_debt = h.working_amount;
        t.to = TransferSide::HELOC;
        t.to_loan = heloc;
        t.to_name = t.extension->to_linked_name;
        t.to_text = t.extension->to_linked_name;
        return true;
    }
    if (t.to == TransferSide::LINE_OF_CREDIT) return true;
    t.to_row = find_account_by_id(t.event->account);
    if (t.to_row < 0) return false;   // no destination: nothing may leave the source
    t.to = TransferSide::ACCOUNT;
    t.to_name = g_accounts[t.to_row].name;
    t.to_text = t.to_name;
    limit_equity_destination(t);
    return true;
}

// The source's available credit caps the amount; what it cannot give is the shortfall.
void limit_to_credit(TransferCall& t, float credit) {
    if (t.event->all_funds == 1) {
        t.amount = credit;
    } else if (credit == 0.0f) {
        t.amount = 0.0f;
    } else if (credit < t.amount) {
        t.shortfall = t.amount - credit;
        t.amount = credit;
    }
}

// Step 5a: the line of credit as the source.
bool limit_line_of_credit_source(TransferCall& t) {
    int line = find_line_of_credit();
    if (line < 0) return false;
    const EventRecord& l = g_events[line];
    if (!has_started(l, t.whole) || has_ended(l, t.whole) || is_assigned_mortgage_sold(line)) return false;
    if (l.accel_payment_now <= 0.0f) return false;
    t.from = TransferSide::LINE_OF_CREDIT;
    t.from_loan = line;
    limit_to_credit(t, l.accel_payment_now);
    return true;
}

// Step 5b: an account as the source.
bool limit_account_source(TransferCall& t) {
    t.from_row = find_account_by_id(t.event->from_account);
    if (t.from_row < 0) return false;   // a source key that names no account has no source
    t.from = TransferSide::ACCOUNT;
    const AccountRecord& source = g_accounts[t.from_row];
    if (t.event->all_funds == 1) {
        if (t.amount <= 0.0f) {
            t.amount = 0.0f;
            format_line(t.line, sizeof t.line, "  %s - %s depleted -- no funds were transferred!",
                          t.event->name, source.name);
            emit_transfer_line(t, t.line);
            if (g_flag_transfers_failed_age == 0) g_flag_transfers_failed_age = t.whole;
            g_flag_transfers_failed_count += 1;
        }
    } else if (source.balance - t.amount <= 0.0f) {
        t.shortfall = t.amount - source.balance;
        t.amount = source.balance;
    }
    return true;
}

// Step 6: a HELOC as the source.
bool limit_heloc_source(TransferCall& t, bool uses_line) {
    int heloc = find_heloc(t.extension->heloc_number);
    if (heloc < 0) return false;
    const EventRecord& h = g_events[heloc];
    if (uses_line && (!has_started(h, t.whole) || has_ended(h, t.whole) || is_assigned_mortgage_sold(heloc) ||
                      h.accel_payment_now <= 0.0f)) {
        return false;
    }
    g_transfer_from_heloc = 1;
    t.from = TransferSide::HELOC;
    t.from_loan = heloc;
    limit_to_credit(t, h.accel_payment_now);
    return true;
}

// A HELOC destination takes at most its debt.
void limit_heloc_destination(TransferCall& t) {
    if (g_transfer_to_heloc == 1 && g_transfer_heloc_debt < t.amount) {
        t.amount = g_transfer_heloc_debt;
        format_line(t.line, sizeof t.line, "  %s - %s %s outstanding debt less than transfer amount!",
                      t.event->name, t.extension->linked_name, t.extension->to_linked_name);
        emit_transfer_line(t, t.line);
        char money[MONEY_TEXT_SIZE];
        withdrawal_money_text(money, sizeof money, g_transfer_heloc_debt);
        format_line(t.line, sizeof t.line, "      %s will be transferred", money);
        emit_transfer_line(t, t.line);
    }
    if (t.amount < 0.0f) t.amount = 0.0f;
}

// The debt of the source line of credit or HELOC grows by what it gives, once the amount is final.
void book_credit_draw(TransferCall& t, const char* source_label) {
    EventRecord& loan = g_events[t.from_loan];
    float a = t.amount;
    loan.working_amount += a;
    loan.working_balance += a;
    g_debt_total += a;
    g_year_loans += a;
    g_year_loan_debt += a;
    if (a > 0.0f) add_drill_down_line(9, 4, a, g_current_age, loan.name, source_label, 0, 1);
}

void book_line_of_credit_source(TransferCall& t) {
    const EventRecord& line = g_events[t.from_loan];
    float a = t.amount;
    add_drill_down_line(8, 5, a, g_current_age, line.name, "Line of Credit", 0, 1);
    offer_row_drill_line(11, t.to_row, a, "Line of Credit", " ");
    offer_row_drill_line(12, t.to_row, a, "Line of Credit", " ");
    offer_id_drill_line(14, t.to_row, a, "Line of Credit", " ");
    write_account_run_row(g_accfile, t.age, t.to_name, "4", 1, a);
    write_flow_row(g_infile, t.to_name, a, -11);
    write_flow_row(g_outfile, "Line of Credit", a, -11);
    book_credit_draw(t, g_event_extensions[t.from_loan].line_is_heloc == 1 ? "(HELOC)" : "(Reverse Mortgage)");
}

void book_heloc_source(TransferCall& t) {
    const EventRecord& heloc = g_events[t.from_loan];
    float a = t.amount;
    offer_row_drill_line(11, t.to_row, a, "HELOC", " ");
    add_drill_down_line(8, 5, a, g_current_age, heloc.name, "HELOC", 0, 1);
    offer_row_drill_line(12, t.to_row, a, heloc.name, "HELOC");
    write_flow_row(g_outfile, "HELOC", a, -11);
    book_credit_draw(t, "(HELOC)");
}

// Income tax of what leaves a Retirement Savings account for anything but another sheltered account.
void book_retirement_source_tax(TransferCall& t) {
    float a = t.amount;
    if (a <= 0.0f || g_accounts[t.from_row].account_type != ACCOUNT_RETIREMENT_SAVINGS) return;
    if (t.to == TransferSide::ACCOUNT && is_savings_sheltered(t.to_row)) return;
    int table = get_account_rmd_table(t.from_row);
    g_rmd_taxable_fraction = compute_rmd_taxable_fraction(table);
    g_rmd_table_basis = get_rmd_basis(table);
    g_rmd_table_in_use = table;
    float tax = 0.0f;
    if (table >= 1 && g_rmd_tables[table - 1].annuity_taxation == 1) {
        if (g_rmd_table_basis - a <= 0.0f) {
            g_rmd_basis_withdrawn = g_rmd_table_basis;
            tax = (a - g_rmd_table_basis) * g_transfer_tax_fraction;
        } else {
            g_rmd_basis_withdrawn = a;
        }
    } else if (g_rmd_table_basis <= 0.0f) {
        tax = a * g_transfer_tax_fraction;
    } else {
        tax = a * g_rmd_taxable_fraction * g_transfer_tax_fraction;
        g_rmd_basis_withdrawn += (1.0f - g_rmd_taxable_fraction) * a;
    }
    g_year_taxes_total += tax;
    g_year_withdrawal_taxes += tax;
}

// The early-withdrawal penalty of the source account; a Rule 72(t) distribution pays none.
void book_source_penalty(TransferCall& t) {
    int slot = run_account_slot(t.from_row);
    if (slot < 0 || t.rule_72t) return;
    const AccountRecord& source = g_accounts[t.from_row];
    if (!(t.age < g_account_penalty_age[slot]) || source.early_withdrawal_penalty == 0) return;
    float penalty = g_account_penalty_rate[slot] * t.amount * 0.01f;
    g_year_penalties += penalty;
    add_drill_down_line(9, 6, penalty, g_current_age, source.name, "(Penalty)", 0, 1);
}

}  // namespace

void emit_transfer_line(const TransferCall& t, const char* text) {
    emit_result_line(t.mode, t.file, t.list, RESULTS_LIST_CONTROL, text, t.index);
}

int transfer_uses_line_of_credit(int32_t event_index) {
    if (event_index < 0 || event_index >= EVENT_SLOT_COUNT) return 0;
    const EventRecord& e = g_events[event_index];
    return e.from_account == LINE_OF_CREDIT_KEY || e.account == LINE_OF_CREDIT_KEY ? 1 : 0;
}

void apply_transfer_event(WindowHandle list, float age, int32_t mode, std::FILE* file, int32_t event_index,
                          float amount) {
    if (event_index < 0 || event_index >= run_event_count()) return;
    if (age < g_first_report_age) return;
    g_transfer_tax_fraction = g_current_tax_rate * 0.01f;
    EventRecord& e = g_events[event_index];
    EventExtension& x = g_event_extensions[event_index];
    TransferCall t{};
    t.index = event_index;
    t.event = &e;
    t.extension = &x;
    t.list = list;
    t.mode = mode;
    t.file = file;
    t.age = age;
    t.whole = whole_age(age);
    t.rule_72t = e.special == SPECIAL_RULE_72T;
    t.non_deductible = e.term_years == 1;
    t.label = t.rule_72t ? " Rule 72T Transfer" : " Transfer";
    t.from_row = t.to_row = -1;
    t.from_loan = t.to_loan = -1;
    t.to_name = t.to_text = "";
    t.amount = amount;
    if (x.heloc_number == DELETED_HELOC_NUMBER) return;   // its HELOC was deleted: the event list removes it

    bool uses_line = transfer_uses_line_of_credit(event_index) == 1;
    if (!check_line_of_credit(t, uses_line)) return;
    if (!find_destination(t, uses_line)) return;

    if (x.heloc_number < 1) {
        if (e.from_account == LINE_OF_CREDIT_KEY) {
            if (!limit_line_of_credit_source(t)) return;
        } else if (!limit_account_source(t)) {
            return;
        }
    } else if (!limit_heloc_source(t, uses_line)) {
        return;
    }
    limit_heloc_destination(t);

    // The amount is final: only now does the source side book what it gives.
    if (t.from == TransferSide::LINE_OF_CREDIT) {
        book_line_of_credit_source(t);
    } else if (t.from == TransferSide::HELOC) {
        book_heloc_source(t);
    } else {
        book_retirement_source_tax(t);
        if (t.amount > 0.0f) book_source_penalty(t);
    }

    move_transfer_money(t);
    write_transfer_line(t);
    report_transfer_shortfall(t);
}
