// What the Equity Loan dialog shows and what its controls do.
#include "planner/calculators/equity_loan_edit.h"

#include "planner/calculators/calculator_fields.h"
#include "planner/model/loan_math.h"
#include "planner/engine/account_combo_unsorted.h"
#include "planner/model/child_programs.h"
#include "planner/model/command_state.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/window_messages.h"

#include <cstdio>

int32_t g_equity_loan_deposit_account = -1;
int32_t g_equity_loan_payments_account = -1;

namespace {

EventRecord g_loan_backup;
int32_t g_loan_slot = 0;

EventRecord& loan() { return g_events[g_loan_slot]; }

int account_row_of_id(int32_t id) {
    if (id < 0) return -1;
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row)
        if (g_accounts[row].account_id == id) return row;
    return -1;
}

// The account id of a combo's entry (after `skip` leading entries); -1 for no selection or no account.
int32_t chosen_account(WindowHandle dialog, int combo, int skip) {
    int row = platform_get_combo_selection(dialog, combo) - skip;
    if (row < 0 || row >= g_account_count || row >= ACCOUNT_COUNT_MAX) return -1;
    return g_accounts[row].account_id;
}

void show_number(WindowHandle dialog, int id, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    platform_set_control_text(dialog, id, text);
}

int mortgage_slot_valid() {
    return g_equity_loan_mortgage_slot >= 0 && g_equity_loan_mortgage_slot < EVENT_SLOT_COUNT;
}

int read_checked(WindowHandle dialog, int id, float minimum, float maximum, int message, const char* caption,
                 float* out) {
    float value = read_field_number(dialog, id);
    if (!check_range_or_message(dialog, value, minimum, maximum, message, caption)) return 0;
    *out = value;
    return 1;
}

void close_equity_loan() { close_calculator(g_equity_loan_open, g_equity_loan_window); }

}  // namespace

void init_equity_loan_dialog(WindowHandle dialog) {
    g_equity_loan_open = 1;
    g_equity_loan_window = dialog;
    g_equity_loan_cancelled = 0;
    g_loan_slot = g_event_count >= 0 && g_event_count < EVENT_SLOT_COUNT ? g_event_count : EVENT_SLOT_COUNT - 1;
    EventRecord& e = loan();
    if (e.start_age >= 1000.0f && e.start_age < 2000.0f) e.start_age -= 1000.0f;
    if (g_edit_from_event_list) {
        g_equity_loan_mortgage_slot = -1;
        for (int i = 0; i < EVENT_COUNT_MAX; ++i)
            if (g_events[i].kind == EVENT_MORTGAGE && g_events[i].event_id == e.assigned_mortgage_id)
                g_equity_loan_mortgage_slot = i;
        if (!mortgage_slot_valid())
            show_message_box(dialog, "This Equity Loan appears to have no associated mortgage!",
                             "Assigned Mortgage Alert",
                             "Please check your scenario.\nYou may want to delete this loan and create a new one.",
                             BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        g_loan_backup = e;
    } else {
        // A slot emptied earlier may still hold loan fields the reset leaves alone.
        loan() = EventRecord{};
        reset_event_slot(g_loan_slot);
        loan().equity_account = mortgage_slot_valid() ? g_events[g_equity_loan_mortgage_slot].equity_account : -1;
    }
    int equity_row = account_row_of_id(e.equity_account);
    platform_set_control_text(dialog, EQUITY_EQUITY_ACCOUNT, equity_row >= 0 ? g_accounts[equity_row].name : "No Selection");
    platform_set_button_checked(dialog, EQUITY_INTEREST_ONLY, e.interest_only == 1);
    show_number(dialog, EQUITY_COST, "%-11.2f", e.closing_costs);
    platform_set_control_text(dialog, EQUITY_NAME, e.name);
    show_number(dialog, EQUITY_START_AGE, "%-6.2f", e.start_age);
    show_number(dialog, EQUITY_PAYOFF_AGE, "%-6.2f", e.end_age);
    show_number(dialog, EQUITY_AMOUNT, "%-12.2f", e.amount);
    show_number(dialog, EQUITY_DOWN_PAYMENT, "%-12.2f", e.down_payment);
    show_number(dialog, EQUITY_RATE, "%-7.3f", e.interest_rate);
    char years[16];
    std::snprintf(years, sizeof years, "%-2d", e.term_years);
    platform_set_control_text(dialog, EQUITY_YEARS, years);
    show_number(dialog, EQUITY_PAYMENT, "%-11.2f", e.monthly_payment);
    e.rate_or_age = 120.0f;
    fill_account_combo_unsorted(dialog, EQUITY_DEPOSIT_ACCOUNT, 0);
    platform_set_combo_selection(dialog, EQUITY_DEPOSIT_ACCOUNT, account_row_of_id(e.account));
    fill_account_combo_unsorted(dialog, EQUITY_PAYMENTS_ACCOUNT, 1);
    platform_set_combo_selection(dialog, EQUITY_PAYMENTS_ACCOUNT, account_row_of_id(e.payment_account) + 1);
    g_equity_loan_deposit_account = chosen_account(dialog, EQUITY_DEPOSIT_ACCOUNT, 0);
    g_equity_loan_payments_account = chosen_account(dialog, EQUITY_PAYMENTS_ACCOUNT, 1);
}

int calculate_equity_loan(WindowHandle dialog) {
    EventRecord& e = loan();
    g_event_extensions[g_loan_slot].interest_only_changed = 0;
    char name[50];
    platform_read_control_text(dialog, EQUITY_NAME, name, sizeof name);
    copy_text(e.name, name);
    float start = 0.0f;
    if (!read_checked(dialog, EQUITY_START_AGE, 1.0f, 120.0f, AGE_MESSAGE, "START AGE ERROR", &start)) return 0;
    int32_t whole_start = static_cast<int32_t>(start);
    if (whole_start > static_cast<int32_t>(g_scenario_settings.end_age)) {
        calculator_error(dialog, "The Start Age cannot be greater than the Initial Values End Age!",
                         "START AGE ERROR");
        return 0;
    }
    // Without its mortgage there is no sell age to compare with.
    if (mortgage_slot_valid()) {
        const EventRecord& m = g_events[g_equity_loan_mortgage_slot];
        if (m.rate_or_age > 0.0f && whole_start > static_cast<int32_t>(m.rate_or_age)) {
            char text[160];
            std::snprintf(text, sizeof text, "The Start Age cannot be greater than the %s mortgage Sell Age!",
                          m.name);
            calculator_error(dialog, text, "START AGE ERROR");
            return 0;
        }
    }
    e.start_age = static_cast<float>(whole_start);
    float payoff = 0.0f;
    if (!read_checked(dialog, EQUITY_PAYOFF_AGE, 1.0f, 120.0f, AGE_MESSAGE, "PAYOFF AGE ERROR", &payoff)) return 0;
    e.end_age = static_cast<float>(static_cast<int32_t>(payoff));
    float value = 0.0f;
    if (!read_checked(dialog, EQUITY_RATE, 1.0f, 1000.0f, LOAN_RATE_MESSAGE, "RATE ERROR", &value)) return 0;
    e.interest_rate = value;
    if (!read_checked(dialog, EQUITY_AMOUNT, 1.0f, 100000000.0f, AMOUNT_MESSAGE, "AMOUNT ERROR", &value)) return 0;
    e.amount = value;
    if (!read_checked(dialog, EQUITY_DOWN_PAYMENT, 0.0f, 100000000.0f, AMOUNT_MESSAGE, "AMOUNT ERROR", &value))
        return 0;
    e.down_payment = value;
    e.rate_or_age = 120.0f;
    if (!read_checked(dialog, EQUITY_COST, 0.0f, 999999.0f, AMOUNT_MESSAGE, "COST ERROR", &value)) return 0;
    e.closing_costs = value;
    int32_t years = read_loan_field_whole_number(dialog, EQUITY_YEARS);
    if (years < 1 || years > 100) {
        check_range_or_message(dialog, static_cast<float>(years), 1.0f, 100.0f, YEARS_MESSAGE, "NO OF YEARS ERROR");
        return 0;
    }
    e.term_years = static_cast<int16_t>(years);
    e.interest_only = platform_is_button_checked(dialog, EQUITY_INTEREST_ONLY) ? 1 : 0;
    if (e.interest_only == 1 && e.start_age + static_cast<float>(years) - 1.0f < e.end_age)
        show_message_box(dialog, "The Payoff Age is greater than the life of this interest only loan.",
                         "PAYOFF AGE ALERT", "Please be certain this is correct!",
                         BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    float principal = e.amount - e.down_payment;
    float payment = e.interest_only == 1
                        ? static_cast<float>(principal * e.interest_rate * 0.01f * (1.0 / 12.0))
                        : compute_loan_payment(principal, monthly_loan_rate(e.interest_rate),
                                               static_cast<float>(years) * 12.0f);
    if (!results_can_be_shown(dialog, &payment, 1)) return 0;
    e.monthly_payment = payment;
    show_number(dialog, EQUITY_PAYMENT, "%-11.2f", payment);
    int row = account_row_of_id(g_equity_loan_deposit_account);
    if (row >= 0) {
        e.account = static_cast<int16_t>(g_equity_loan_deposit_account);
        e.appreciation_rate = g_accounts[row].initial_rate;
    }
    return 1;
}

int apply_equity_loan_ok(WindowHandle dialog) {
    if (!calculate_equity_loan(dialog)) return 0;
    EventRecord& e = loan();
    if (account_row_of_id(g_equity_loan_deposit_account) < 0) {
        calculator_warning(dialog, "Please select the account that receives the loan.", "Account Warning");
        return 0;
    }
    int payments_row = account_row_of_id(g_equity_loan_payments_account);
    if (payments_row >= 0) {
        int slot = g_accounts[payments_row].slot;
        if (slot >= 0 && slot < ACCOUNT_COUNT_MAX && g_account_aa_withdrawal[slot] == 1) {
            calculator_warning(dialog, "You cannot select an account that is part of an Asset Allocation!",
                               "Account Warning");
            return 0;
        }
    }
    int is_new = !g_edit_from_event_list;
    int32_t count = g_mortgage_dialog_open ? g_saved_event_count : g_loan_slot;
    if (is_new && count >= EVENT_COUNT_MAX) {
        char text[120];
        std::snprintf(text, sizeof text,
                      "A scenario holds at most %d events: remove an event before adding another.", EVENT_COUNT_MAX);
        calculator_warning(dialog, text, "EVENT LIMIT");
        return 0;
    }
    e.kind = EVENT_LOAN;
    if (payments_row >= 0) {
        e.payment_account = static_cast<int16_t>(g_equity_loan_payments_account);
        e.payment_account_chosen = ACCOUNT_CHOSEN_MARK;
    } else {
        e.payment_account = -1;
        e.payment_account_chosen = 0;
    }
    e.subtype = LOAN_EQUITY;
    if (is_new && mortgage_slot_valid()) {
        e.equity_account = g_events[g_equity_loan_mortgage_slot].equity_account;
        e.assigned_mortgage_id = g_events[g_equity_loan_mortgage_slot].event_id;
    }
    g_event_count += 1;
    if (g_mortgage_dialog_open) g_saved_event_count += 1;
    else g_event_count += 1;
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    return 1;
}

int equity_loan_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (control_id == EQUITY_DEPOSIT_ACCOUNT || control_id == EQUITY_PAYMENTS_ACCOUNT) {
        if (notification == CONTROL_SELECTION_CHANGED || notification == CONTROL_DOUBLE_CLICKED) {
            if (control_id == EQUITY_DEPOSIT_ACCOUNT)
                g_equity_loan_deposit_account = chosen_account(dialog, control_id, 0);
            else
                g_equity_loan_payments_account = chosen_account(dialog, control_id, 1);
        }
        return DIALOG_STAYS_OPEN;
    }
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
    case EQUITY_INTEREST_ONLY:
        show_message_box(dialog, "You have changed the nature of this loan.\nPlease make sure the Payoff age is correct",
                         "Interest Only Change", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        calculate_equity_loan(dialog);
        break;
    case EQUITY_CALCULATE: calculate_equity_loan(dialog); break;
    case EQUITY_OK:
        if (!apply_equity_loan_ok(dialog)) break;
        close_equity_loan();
        return DIALOG_OK;
    case DIALOG_CANCEL:
        if (g_edit_from_event_list) loan() = g_loan_backup;
        g_equity_loan_cancelled = 1;
        g_dialog_cancelled = 1;
        close_equity_loan();
        return DIALOG_CANCEL;
    case EQUITY_HELP: show_help_topic(dialog, "finance.chm", 15, EQUITY_HELP_TOPIC); break;
    case EQUITY_QUESTION: start_help_viewer_topic("Interest Only Loan"); break;
    default: break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_equity_loan_record(RecordFieldSink sink) { list_event_fields(loan(), sink); }

const DialogSteps SECOND_DIALOG_STEPS = {init_equity_loan_dialog, equity_loan_dialog_command, list_equity_loan_record};
