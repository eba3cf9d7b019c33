// Description lines of the borrowing events and itemized lists: mortgages, loans, credit cards, reverse
// mortgages and lines of credit.
#include "planner/model/account_lookup.h"
#include "planner/editors/event_lines.h"
#include "planner/editors/event_loan_payment.h"
#include "common/print/printed_text.h"
#include "common/helpers/currency.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstring>

namespace {

double age_of(float age) { return static_cast<double>(age); }

struct LoanTexts {
    char rate[48];
    char years[48];
    char payment[48];
};

LoanTexts loan_texts(int slot, bool clean_years) {
    const EventRecord& e = g_events[slot];
    float loan_years = g_event_extensions[slot].loan_years;
    LoanTexts t{};
    clean_rate_piece(t.rate, sizeof t.rate, "%6.3f", e.interest_rate, "%");
    if (loan_years >= 1.0f)
        format_line(t.years, sizeof t.years, "%.2f", static_cast<double>(loan_years));
    else
        format_line(t.years, sizeof t.years, clean_years ? "%d" : "%2d", e.term_years);
    money_piece(t.payment, sizeof t.payment, e.monthly_payment, 13);
    return t;
}

void rate_line(const EventLineSink& sink, const char* prefix, float rate, const char* suffix) {
    char line[EVENT_LINE_SIZE];
    format_rate_text(prefix, rate, line, sizeof line);
    append_text(line, sizeof line, suffix);
    emit_event_line(sink, line);
}

bool payments_account_chosen(const EventRecord& e) {
    return e.payment_account >= 0 && e.payment_account_chosen == ACCOUNT_CHOSEN_MARK;
}

void loan_money_line(const EventLineSink& sink, const char* lead, float age, int growth_mode) {
    emit_event_linef(sink, "        The %s values will be calculated in age %.2f %s using %s", lead, age_of(age),
                     g_currency_name, growth_phrase(growth_mode, 1));
}

}  // namespace

int describe_mortgage(const EventLineSink& sink) {
    compute_event_loan_payment(sink.slot);
    const EventRecord& e = g_events[sink.slot];
    const EventExtension& x = g_event_extensions[sink.slot];
    LoanTexts t = loan_texts(sink.slot, true);
    char first[48], down[48], name[40];
    money_piece(down, sizeof down, e.down_payment);
    bool keep_down_payment = e.account != 0;
    money_piece(first, sizeof first, keep_down_payment ? e.amount - e.down_payment : e.amount);
    int head = emit_event_linef(sink, "%5.1f %s - %s %s down at %s for %s yrs. %s/Month.", age_of(e.start_age), e.name,
                                first, down, t.rate, t.years, t.payment);
    if (keep_down_payment) {
        if (e.interest_only == 1) emit_event_line(sink, "        This is an interest-only mortgage.");
        if (e.equity_account < 0) {
            emit_event_linef(sink, "        %s to equity -- no withdrawal.", down);
        } else {
            account_name_piece(name, sizeof name, e.equity_account);
            emit_event_linef(sink, "        The equity is assigned to the %s account.", name);
            emit_event_linef(sink, "        %s to %s -- no withdrawal.", down, name);
        }
    } else {
        if (e.todays_dollars == 1) loan_money_line(sink, "mortgage", g_scenario_settings.start_age, e.growth_mode);
        if (e.interest_only == 1) emit_event_line(sink, "        This is an interest-only mortgage.");
        if (e.equity_account >= 0)
            emit_event_linef(sink, "        The equity is assigned to the %s account.",
                             account_name_piece(name, sizeof name, e.equity_account));
    }
    char money[48];
    if (e.special == 2)
        emit_event_linef(sink, "        An additional %s/Month will be applied to the principal starting at age %3d.",
                         money_piece(money, sizeof money, e.accel_payment_now),
                         static_cast<int>(g_scenario_settings.start_age));
    else if (e.special == 3)
        emit_event_linef(sink, "        An additional %s/Month will be applied to the principal.",
                         money_piece(money, sizeof money, e.accel_payment_now));
    if ((e.special == 2 || e.special == 3) && x.accel_yearly_change != 0.0f)
        emit_event_linef(sink,
                         x.accel_yearly_change > 0.0f ? "           Each year %s/Month will be added to this amount."
                                                      : "           Each year %s/Month will be subtracted from this amount.",
                         money_piece(money, sizeof money, x.accel_yearly_change));
    rate_line(sink, "        Appreciation rate = ", e.appreciation_rate, ".");
    if (e.property_taxes > 0.0f)
        emit_event_linef(sink, "        Property Taxes = %-11.2f", static_cast<double>(e.property_taxes));
    if (e.closing_costs > 0.0f)
        emit_event_linef(sink, "        Closing Costs = %s.", money_piece(money, sizeof money, e.closing_costs));
    float sell_age = e.rate_or_age;
    if (e.start_age < e.end_age && e.end_age <= e.start_age + static_cast<float>(e.term_years) && e.end_age <= sell_age)
        emit_event_linef(sink, "        Paying off property at age %5.2f.", age_of(e.end_age));
    if (payments_account_chosen(e))
        emit_event_linef(sink, "        The payments and expenses will be withdrawn from the %s account.",
                         account_name_piece(name, sizeof name, e.payment_account));
    if (sell_age > 0.0f && sell_age > e.start_age && sell_age <= g_scenario_settings.end_age) {
        emit_event_linef(sink, "        Selling property at age %5.2f.", age_of(sell_age));
        if (e.selling_expense_pct > 0.0f)
            rate_line(sink, "        Selling expenses will be ", e.selling_expense_pct, " of the selling price.");
    }
    return head;
}

int describe_loan(const EventLineSink& sink) {
    compute_event_loan_payment(sink.slot);
    const EventRecord& e = g_events[sink.slot];
    LoanTexts t = loan_texts(sink.slot, false);
    char amount[48], down[48], payment[48], name[40];
    money_piece(payment, sizeof payment, e.monthly_payment, 11);
    int head = emit_event_linef(sink, "%5.1f %s - %s %s down at %s for %s yrs. %s/Month.", age_of(e.start_age), e.name,
                                money_piece(amount, sizeof amount, e.amount),
                                money_piece(down, sizeof down, e.down_payment, 13), t.rate, t.years, payment);
    bool equity_loan = e.subtype == LOAN_EQUITY;
    if (e.todays_dollars == 1) loan_money_line(sink, "loan", g_scenario_settings.start_age, e.growth_mode);
    if (e.interest_only == 1) emit_event_line(sink, "        This is an interest-only loan.");
    if (equity_loan && e.equity_account >= 0)
        emit_event_linef(sink, "        The equity is assigned to the %s account.",
                         account_name_piece(name, sizeof name, e.equity_account));
    emit_event_linef(sink, "        Loan amount deposited to %s.", account_name_piece(name, sizeof name, e.account));
    if (equity_loan && e.closing_costs > 0.0f)
        emit_event_linef(sink, "        Loan Costs = %-11.2f", static_cast<double>(e.closing_costs));
    if (payments_account_chosen(e))
        emit_event_linef(sink, "        The payments will be withdrawn from the %s account.",
                         account_name_piece(name, sizeof name, e.payment_account));
    if (e.end_age > e.start_age) emit_event_linef(sink, "        Paying loan off at age %5.2f.", age_of(e.end_age));
    int row = find_account_by_id(e.account);
    float sell_age = e.rate_or_age;
    if (row >= 0 && g_accounts[row].account_type == ACCOUNT_ASSET && sell_age <= g_scenario_settings.end_age &&
        sell_age > e.start_age && sell_age > 0.0f)
        emit_event_linef(sink, "        Selling asset at age %5.2f.", age_of(sell_age));
    return head;
}

int describe_credit_card(const EventLineSink& sink) {
    const EventRecord& e = g_events[sink.slot];
    char amount[48], payment[48], name[40];
    int head = emit_event_linef(sink, "%5.1f %s - Paying off %s credit card debt with %s/month.", age_of(e.start_age),
                                e.name, money_piece(amount, sizeof amount, e.amount),
                                money_piece(payment, sizeof payment, e.monthly_payment));
    if (e.property_taxes > 0.0f)
        emit_event_linef(sink, "        Additional purchases of %s/month added to debt.",
                         money_piece(amount, sizeof amount, e.property_taxes));
    if (e.account >= 0 && e.term_years == ACCOUNT_CHOSEN_MARK)
        emit_event_linef(sink, "        The payments will be withdrawn from the %s account.",
                         account_name_piece(name, sizeof name, e.account));
    if (e.start_age + e.appreciation_rate >= e.end_age)
        emit_event_linef(sink, "        Paying off %s at age %5.2f.", e.name, age_of(e.end_age));
    return head;
}

int describe_reverse_mortgage(const EventLineSink& sink) {
    const EventRecord& e = g_events[sink.slot];
    const EventExtension& x = g_event_extensions[sink.slot];
    bool line_of_credit = x.line_is_heloc == 1;
    char start[96], line[EVENT_LINE_SIZE], money[48], rate[48], name[40];
    format_line(start, sizeof start, "%5.1f %s - ", age_of(e.start_age), e.name);
    // The growth text shared by the line of credit's head and the reverse mortgage's credit line.
    char growth[96];
    if (e.rate_or_age > 0.0f) {
        format_rate_text(" with a growth rate of ", e.rate_or_age, growth, sizeof growth);
        append_text(growth, sizeof growth, ".");
    } else {
        copy_text(growth, sizeof growth, ".");
    }
    int head = -1;
    if (e.amount > 0.0f && !line_of_credit) {
        format_rate_text("", e.interest_rate, rate, sizeof rate);
        format_line(line, sizeof line, "%s%s at %s.", start, money_piece(money, sizeof money, e.amount, 12), rate);
        head = emit_event_line(sink, line);
    } else if (e.amount > 0.0f || !line_of_credit) {
        head = emit_event_line(sink, start);
    }
    if (line_of_credit && e.monthly_payment > 0.0f) {
        head = emit_event_linef(sink, "%sThis loan provides a line of credit of %s%s", start,
                                money_piece(money, sizeof money, e.monthly_payment), growth);
        emit_event_linef(sink, "        It is an interest-only loan with a rate of %-5.3f%%.",
                         static_cast<double>(e.interest_rate));
    }
    // A line of credit without an amount or a credit line still gets a head line to act on.
    if (head < 0) head = emit_event_line(sink, start);
    if (line_of_credit && e.down_payment > 0.0f)
        emit_event_linef(sink, "        An initial withdrawal of %s will be deposited to the %s account.",
                         money_piece(money, sizeof money, e.down_payment), account_name_piece(name, sizeof name, e.account));
    if (!line_of_credit && e.interest_only == 1) emit_event_line(sink, "        This is an interest-only loan.");
    emit_event_linef(sink, "        This loan is associated with the %s mortgage.", x.linked_name);
    if (e.closing_costs > 0.0f)
        emit_event_linef(sink, "        The fixed fees for this loan are %s%s", money_piece(money, sizeof money, e.closing_costs),
                         x.fixed_fees_in_loan == 1 ? " and are included in the loan." : ".");
    if (e.selling_expense_pct > 0.0f)
        emit_event_linef(sink, "        The monthly fees for this loan are %s%s",
                         money_piece(money, sizeof money, e.selling_expense_pct),
                         x.monthly_fees_in_loan == 1 ? " and are included in the loan." : ".");
    if (!line_of_credit && e.down_payment > 0.0f)
        emit_event_linef(sink, "        This loan has an lump-sum payout of %s.", money_piece(money, sizeof money, e.down_payment));
    if (e.property_taxes > 0.0f)
        emit_event_linef(sink, "        This loan provides an income of %s/month.",
                         money_piece(money, sizeof money, e.property_taxes));
    if (!line_of_credit && e.monthly_payment > 0.0f)
        emit_event_linef(sink, "        This loan provides a line of credit of %s%s",
                         money_piece(money, sizeof money, e.monthly_payment), growth);
    if (!line_of_credit && e.account >= 0 && e.term_years == ACCOUNT_CHOSEN_MARK)
        emit_event_linef(sink, "        All income will be deposited the %s account.",
                         account_name_piece(name, sizeof name, e.account));
    emit_event_linef(sink, "        Paying off %s at age %5.2f.", e.name, age_of(e.end_age));
    return head;
}

int describe_itemized_list(const EventLineSink& sink) {
    const EventRecord& e = g_events[sink.slot];
    int head = emit_event_linef(sink, "%5.1f Itemized List - %s in effect until age %5.1f.", age_of(e.start_age), e.name,
                                age_of(e.end_age));
    char name[40];
    account_name_piece(name, sizeof name, e.payment_account);
    if (e.payment_account >= 0 && std::strlen(name) >= 2)
        emit_event_linef(sink, "        The associated account is %s.", name);
    return head;
}
