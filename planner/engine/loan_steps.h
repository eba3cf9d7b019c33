// What the mortgage and loan files share: the loan's terms, its accounts, its lines and draws, and the steps
// process_loan_year runs.
#pragma once
#include "planner/engine/event_processing_steps.h"
#include "planner/model/event_records.h"

#include <cstddef>
#include <cstdint>

// The borrowed principal P = amount - down_payment, the monthly rate r = interest_rate x 0.01 / 12 and the
// number of monthly payments n (EventExtension.loan_years x 12 when loan_years >= 1, else term_years x 12).
struct LoanTerms {
    float principal;
    float monthly_rate;
    float months;
};
LoanTerms loan_terms(int event_index);

// The LoanKind a mortgage or loan runs as: a mortgage runs like a plain loan (its subtype is a tax option).
int loan_kind(const EventRecord& e);
bool is_mortgage(const EventRecord& e);
bool is_equity_loan(const EventRecord& e);

// payment_account when it is >= 0 and payment_account_chosen is 438, else -1.
int32_t named_payment_account(const EventRecord& e);
// account when it is >= 0 and term_years is 438 (credit cards, reverse mortgages), else -1.
int32_t chosen_loan_account(const EventRecord& e);

// The row of the account with that key, -1 for none; and the row's name ("" for -1).
int loan_account_row(int key);
const char* loan_account_name(int row);
// The first Investment Savings account in table order, -1 when there is none.
int first_investment_savings_row();

// money(x): x printed "%-11.2f" (or another width) as money text.
void loan_money_width(char* out, std::size_t size, float x, int width);
// The same as a value to hand to a line's format: Money(x).text lives to the end of the statement.
struct Money {
    char text[64];
    explicit Money(float x, int width = 11) { loan_money_width(text, sizeof text, x, width); }
};

// Formats into call.line and emits it as a line of the call's event.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void emit_loan_line(const EventYearCall& call, const char* format, ...);

// The draw sequence of amount with payment kind kind and named account key named (-1 none).
void draw_for_loan(const EventYearCall& call, float amount, int32_t kind, int32_t named);

// The steps of one year, in the files named after them.
void start_loan_proceeds(const EventYearCall& call);
void start_mortgage(const EventYearCall& call);
void pay_heloc_year(const EventYearCall& call);
void pay_reverse_mortgage_year(const EventYearCall& call);
void pay_credit_card_year(const EventYearCall& call);
void pay_level_payments_year(const EventYearCall& call);
void pay_property_taxes(const EventYearCall& call);
void pay_off_at_payoff_age(const EventYearCall& call);
void sell_at_sell_age(const EventYearCall& call);
