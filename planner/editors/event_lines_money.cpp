// Description lines of the events that move money: deposits, withdrawals, transfers, the allocation and budget
// withdrawals, fundamentals and RMD events.
#include "planner/model/account_lookup.h"
#include "planner/editors/event_lines.h"
#include "planner/engine/rmd_tables.h"
#include "common/print/printed_text.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstring>

namespace {

constexpr std::size_t PIECE = 160;

double age_of(float age) { return static_cast<double>(age); }

bool entered_monthly(const EventRecord& e) { return e.equity_account == 1; }

// " until age " + the short age + ".", or "." for a one-time event.
const char* ending_piece(char* out, std::size_t size, const EventRecord& e, const char* lead = " until age ") {
    if (e.one_time == 1) return copy_text(out, size, ".");
    char age[32];
    format_line(out, size, "%s%s.", lead, short_age_piece(age, sizeof age, e.end_age));
    return out;
}

void rate_adjustment_line(const EventLineSink& sink, const char* what, float rate) {
    char prefix[96], line[EVENT_LINE_SIZE];
    format_line(prefix, sizeof prefix, "        This %s will be adjusted each year by ", what);
    format_rate_text(prefix, rate, line, sizeof line);
    append_text(line, sizeof line, ".");
    emit_event_line(sink, line);
}

// Lines 4 and 5 of deposits, withdrawals and transfers: the yearly rate and the inflation adjustment.
void adjustment_lines(const EventLineSink& sink, const char* what) {
    const EventRecord& e = g_events[sink.slot];
    if (e.one_time == 1) return;
    if (e.rate_or_age != 0.0f) rate_adjustment_line(sink, what, e.rate_or_age);
    if (e.subtype != 0)
        emit_event_linef(sink, "        This %s will be adjusted each year by the current inflation rate.", what);
}

int rmd_table_of_account(int id) {
    int row = find_account_by_id(id);
    return row < 0 ? 0 : get_account_rmd_table(row);
}

// The money text of amount / 12 in " (%s/month) ".
const char* month_piece(char* out, std::size_t size, float amount, const char* before, const char* after) {
    char money[48];
    format_line(out, size, "%s(%s/month)%s", before, money_piece(money, sizeof money, amount / 12.0f), after);
    return out;
}

}  // namespace

int describe_deposit(const EventLineSink& sink) {
    EventRecord& e = g_events[sink.slot];
    const EventExtension& x = g_event_extensions[sink.slot];
    bool taxed = e.from_account != 0;
    if (taxed && e.monthly_payment == 0.0f) e.monthly_payment = 100.0f;
    char money[48], timing[PIECE], month[80], name[40], ending[48];
    if (e.one_time == 1) {
        copy_text(timing, sizeof timing, entered_monthly(e) ? month_piece(month, sizeof month, e.amount, " ", " ") : "");
        append_text(timing, sizeof timing, " ");
    } else if (entered_monthly(e)) {
        format_line(timing, sizeof timing, "/yr.%s", month_piece(month, sizeof month, e.amount, " ", " "));
    } else {
        copy_text(timing, sizeof timing, "/yr. ");
    }
    append_text(timing, sizeof timing, taxed ? "before taxes to " : "after taxes to ");
    append_text(timing, sizeof timing, account_name_piece(name, sizeof name, e.account));
    int head = emit_event_linef(sink, "%5.1f %s - Deposit %s%s%s", age_of(e.start_age), e.name,
                                money_piece(money, sizeof money, e.amount), timing, ending_piece(ending, sizeof ending, e));
    if (taxed)
        emit_event_linef(sink, "        %6.2f%% of the deposit will be taxed.%s", static_cast<double>(e.monthly_payment),
                         x.withhold_taxes == 1 ? " The tax will be witheld from the deposit." : "");
    if (e.todays_dollars == 1) todays_money_line(sink, "deposit", e.growth_mode);
    adjustment_lines(sink, "deposit");
    if (e.term_years == 1)
        emit_event_linef(sink,
                         "        This deposit is a non-deductible contribution to the retirement account(s) using table %d",
                         rmd_table_of_account(e.account));
    return head;
}

int describe_withdrawal(const EventLineSink& sink) {
    EventRecord& e = g_events[sink.slot];
    const EventExtension& x = g_event_extensions[sink.slot];
    bool budget = e.special == SPECIAL_BUDGET_WITHDRAWAL;
    if (budget) e.working_value = 0.0f;
    char money[48], timing[PIECE], month[80], name[40], ending[64];
    if (x.percent_option == 1) {
        char percent[48], from[80];
        format_line(percent, sizeof percent, " %.3f Percent from ", static_cast<double>(x.percent));
        format_line(from, sizeof from, "the %s account", account_name_piece(name, sizeof name, e.account));
        int head = emit_event_linef(sink, "%5.1f %s - Withdraw %s%s%s", age_of(e.start_age), e.name, percent, from,
                                    ending_piece(ending, sizeof ending, e, " each year until age "));
        if (!budget) adjustment_lines(sink, "withdrawal");
        return head;
    }
    if (e.one_time == 1)
        copy_text(timing, sizeof timing, entered_monthly(e) ? month_piece(month, sizeof month, e.amount, ".  ", "") : "");
    else
        format_line(timing, sizeof timing, "/yr.%s",
                    entered_monthly(e) ? month_piece(month, sizeof month, e.amount, "  ", " ") : "");
    int head = emit_event_linef(sink, budget ? "%5.1f Budget - %s - Withdraw %s%s%s" : "%5.1f %s - Withdraw %s%s%s",
                                age_of(e.start_age), e.name, money_piece(money, sizeof money, e.amount), timing,
                                ending_piece(ending, sizeof ending, e));
    if (x.includes_taxes == 1)
        emit_event_line(sink, "        This withdrawal amount will include all applicable taxes. ");
    if (e.todays_dollars == 1) todays_money_line(sink, "withdrawal", e.growth_mode);
    if (!budget) adjustment_lines(sink, "withdrawal");
    if (e.account >= 0 && e.term_years == ACCOUNT_CHOSEN_MARK && e.working_value <= 0.0f)
        emit_event_linef(sink, "        The funds will be withdrawn from the %s account.",
                         account_name_piece(name, sizeof name, e.account));
    return head;
}

namespace {

// The named side of a transfer: a HELOC's label, the line of credit or the account's name.
const char* transfer_side(char* out, std::size_t size, int32_t heloc, const char* label, int key) {
    if (heloc != 0) return copy_text(out, size, label);
    if (key == LINE_OF_CREDIT_KEY) return copy_text(out, size, "your line of credit");
    return account_name_piece(out, size, key);
}

}  // namespace

int describe_transfer(const EventLineSink& sink) {
    const EventRecord& e = g_events[sink.slot];
    const EventExtension& x = g_event_extensions[sink.slot];
    char source[64], destination[64], money[48], ending[48];
    transfer_side(source, sizeof source, x.heloc_number, x.linked_name, e.from_account);
    transfer_side(destination, sizeof destination, x.to_heloc_number, x.to_linked_name, e.account);
    if (e.special == SPECIAL_RULE_72T) {
        char until[48];
        format_line(until, sizeof until, " until age %5.2f.", age_of(e.end_age));
        return emit_event_linef(sink, "%5.1f Rule 72T - %s - Transfer distribution from %s to %s%s", age_of(e.start_age),
                                e.name, source, destination, until);
    }
    bool all_funds = e.all_funds == 1;
    int head;
    if (all_funds) {
        head = emit_event_linef(sink, "%5.1f %s - All of the funds from %s will be transferred to %s.",
                                age_of(e.start_age), e.name, source, destination);
    } else {
        char amount[PIECE], month[80];
        if (x.percent_option == 1) {
            // "Transfer 3.000 Percent from Savings to ...": the head line says "from" once.
            format_line(amount, sizeof amount, "%.3f Percent", static_cast<double>(x.percent));
        } else {
            copy_text(amount, sizeof amount, money_piece(money, sizeof money, e.amount));
            if (e.one_time != 1) append_text(amount, sizeof amount, "/yr.");
            if (entered_monthly(e)) append_text(amount, sizeof amount, month_piece(month, sizeof month, e.amount, " ", " "));
        }
        if (e.one_time == 1)
            copy_text(ending, sizeof ending, ".");
        else
            format_line(ending, sizeof ending, " until age %5.2f.", age_of(e.end_age));
        bool conditional = x.if_balance_above_on == 1 || x.if_balance_below_on == 1;
        head = emit_event_linef(sink, conditional ? "%5.1f %s - Conditional Transfer %s from %s to %s%s"
                                                  : "%5.1f %s - Transfer %s from %s to %s%s",
                                age_of(e.start_age), e.name, amount, source, destination, ending);
        if (e.todays_dollars == 1) todays_money_line(sink, "transfer", e.growth_mode);
        adjustment_lines(sink, "transfer");
    }
    char name[40];
    if (x.if_balance_above_on == 1)
        emit_event_linef(sink,
                         "        This transfer will take place only if the %s account balance is equal or greater than %s.",
                         account_name_piece(name, sizeof name, e.from_account),
                         money_piece(money, sizeof money, x.if_balance_above));
    if (x.if_balance_below_on == 1)
        emit_event_linef(sink,
                         "        This transfer will take place only if the %s account balance is less than or equal to %s.",
                         account_name_piece(name, sizeof name, e.account),
                         money_piece(money, sizeof money, x.if_balance_below));
    if (e.term_years == 1)
        emit_event_linef(sink,
                         "        This transfer is a non-deductible contribution to the retirement account(s) associated "
                         "by RMD table %d",
                         rmd_table_of_account(e.account));
    return head;
}

int describe_asset_allocation(const EventLineSink& sink) {
    int method = g_accounts_tail.aa_withdrawal_method;
    if (method != 1 && method != 2) return -1;
    const EventRecord& e = g_events[sink.slot];
    int head = emit_event_linef(sink, "%5.1f %s", age_of(e.start_age), e.name);
    char money[48];
    emit_event_linef(sink, "        Withdrawals over %s will be withdrawn each year from the selected accounts %s",
                     money_piece(money, sizeof money, e.amount),
                     method == 1 ? "in proportional amounts." : "in equal amounts.");
    return head;
}

int describe_legacy_budget(const EventLineSink& sink) {
    const EventRecord& e = g_events[sink.slot];
    char money[48], age[32];
    int head = emit_event_linef(sink, "%5.1f budget - %s - %s will be withdrawn until age %s.", age_of(e.start_age),
                                e.name, money_piece(money, sizeof money, e.amount),
                                short_age_piece(age, sizeof age, e.end_age));
    if (e.todays_dollars == 1) todays_money_line(sink, "withdrawal", e.growth_mode);
    emit_event_line(sink, "        This withdrawal will be adjusted each year by the individual budget item's inflation rate.");
    return head;
}

int describe_fundamentals(const EventLineSink& sink) {
    const EventRecord& e = g_events[sink.slot];
    float tax = g_scenario_settings.tax_rate, inflation = g_scenario_settings.inflation_rate;
    float gains = g_capital_gains_tax_rate, dividend = g_scenario_settings.dividend_tax_rate;
    for (int before = sink.slot - 1; before >= 0; --before) {
        const EventRecord& p = g_events[before];
        if (p.kind != EVENT_FUNDAMENTALS) continue;
        tax = p.amount;
        inflation = p.down_payment;
        dividend = p.closing_costs;
        gains = p.property_taxes;
        break;
    }
    char pieces[5][96] = {};
    if (e.amount != tax) clean_rate_piece(pieces[0], sizeof pieces[0], "%7.3f", e.amount, "%");
    if (e.down_payment != inflation) clean_rate_piece(pieces[1], sizeof pieces[1], "%7.3f", e.down_payment, "% ");
    if (e.closing_costs != dividend) clean_rate_piece(pieces[2], sizeof pieces[2], "%7.3f", e.closing_costs, "% ");
    if (e.property_taxes != gains) clean_rate_piece(pieces[3], sizeof pieces[3], "%7.3f", e.property_taxes, "% ");
    const char* labels[4] = {" Tax=", " Inf.=", " Div. Tax=", " CG Tax="};
    for (int i = 0; i < 4; ++i) {
        if (!pieces[i][0]) continue;
        char labelled[96];
        format_line(labelled, sizeof labelled, "%s%s", labels[i], pieces[i]);
        copy_text(pieces[i], sizeof pieces[i], labelled);
    }
    if (e.account != -1) {
        char name[40], rate[48];
        format_line(pieces[4], sizeof pieces[4], "%s=%s", account_name_piece(name, sizeof name, e.account),
                    clean_rate_piece(rate, sizeof rate, "%7.3f", e.interest_rate, "%"));
    }
    return emit_event_linef(sink, "%5.1f %s - Rate Change(s): %s %s %s %s %s", age_of(e.start_age), e.name, pieces[0],
                            pieces[1], pieces[2], pieces[3], pieces[4]);
}

int describe_rmd_event(const EventLineSink& sink) {
    const EventRecord& e = g_events[sink.slot];
    int head = emit_event_linef(sink, "%5.1f %s", age_of(e.start_age), e.name);
    int16_t& method = g_accounts_tail.rmd_withdrawal_method;
    if (method != 1 && method != 2 && method != 3) method = 3;
    emit_event_linef(sink, "        The funds will be transferred from the selected accounts %s",
                     method == 1 ? "in proportional amounts."
                                 : method == 2 ? "in equal amounts." : "in account access order.");
    char name[sizeof e.name + 1];
    std::memcpy(name, e.name, sizeof e.name);
    name[sizeof name - 1] = '\0';
    int deposit_id = -1;
    for (int t = 1; t <= RMD_TABLE_COUNT; ++t) {
        char label[16];
        format_line(label, sizeof label, "using Table %d", t);
        if (std::strstr(name, label)) {
            deposit_id = g_rmd_tables[t - 1].deposit_account_id;
            break;
        }
    }
    char account[40];
    emit_event_linef(sink, "        The funds will be transferred each year to the %s account. ",
                     account_name_piece(account, sizeof account, deposit_id));
    return head;
}
