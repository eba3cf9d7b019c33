// The HELOC editor (template heloc): a loan on a mortgaged home with a draw period and a repayment period.
#include "planner/editors/credit_event_edit.h"

#include "planner/editors/credit_editor_steps.h"
#include "planner/model/child_programs.h"

#include "planner/model/loan_math.h"
#include "planner/model/account_check.h"
#include "planner/model/account_combo.h"
#include "planner/model/account_lookup.h"
#include "planner/editors/credit_card_payoff.h"
#include "planner/editors/event_edit_session.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/loan_editor_fields.h"
#include "planner/editors/loan_event_edit.h"
#include "planner/engine/event_processing.h"
#include "planner/model/report_state.h"
#include "planner/model/command_state.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/window_messages.h"

#include <cstring>
#include <initializer_list>

using namespace credit_editor;

namespace {

int g_deposit_key = -1;
int g_payment_key = -1;
int g_heloc_mortgage = -1;   // the slot of the HELOC's mortgage, -1 none

// The HELOC's mortgage among the scenario's events: the mortgage whose event_id the HELOC names; -1 none.
int find_heloc_mortgage(const EventRecord& e) {
    int count = scenario_event_count();
    for (int i = 0; i < count; ++i)
        if (g_events[i].kind == EVENT_MORTGAGE && g_events[i].event_id == e.assigned_mortgage_id) return i;
    return -1;
}

// Calculate's part; false when an entry was refused or the payoff age was corrected.
bool calculate_heloc(WindowHandle dialog) {
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    check_account_in_mortgage_event(dialog, g_deposit_key);
    check_account_in_mortgage_event(dialog, g_payment_key);
    read_event_name(dialog, CREDIT_NAME, e);
    float v = 0.0f;
    if (!read_whole_number(dialog, CREDIT_START_AGE, 1, 120, 7, "START AGE ERROR", &v)) return false;
    e.start_age = v;
    if (e.start_age > static_cast<float>(static_cast<int>(g_scenario_settings.end_age))) {
        refuse_event_entry(dialog, "The Start Age cannot be greater than the Initial Values End Age!", "START AGE ERROR");
        return false;
    }
    if (g_heloc_mortgage >= 0) {
        const EventRecord& m = g_events[g_heloc_mortgage];
        if (e.start_age > static_cast<float>(static_cast<int>(m.rate_or_age))) {
            char name[sizeof m.name + 1];
            std::memcpy(name, m.name, sizeof m.name);
            name[sizeof m.name] = '\0';
            char text[200];
            format_line(text, sizeof text, "The Start Age cannot be greater than the %s mortgage Sell Age!", name);
            refuse_event_entry(dialog, text, "START AGE ERROR");
            return false;
        }
    }
    if (!read_whole_number(dialog, CREDIT_END_AGE, 1, 120, 7, "PAYOFF AGE ERROR", &v)) return false;
    e.end_age = v;
    float rate_of_account = 0.0f;
    if (!read_loan_field(dialog, CREDIT_RATE, AGE_CHARS, 1, 1000, 6, "RATE ERROR", &e.interest_rate) ||
        !read_money(dialog, HELOC_AMOUNT, 1, "AMOUNT ERROR", &e.amount) ||
        !read_loan_field(dialog, HELOC_RATE_OF_ACCOUNT, AGE_CHARS, 0, 1000, 4, "RATE ERROR", &rate_of_account) ||
        !read_money(dialog, HELOC_SELLING, 1, "AMOUNT ERROR", &e.selling_expense_pct))
        return false;
    e.rate_or_age = 120.0f;
    float draw = 0.0f, repay = 0.0f;
    if (!read_loan_field(dialog, HELOC_CLOSING_COSTS, AMOUNT_CHARS, 0, 999999, 2, "COST ERROR", &e.closing_costs) ||
        !read_loan_field(dialog, HELOC_MONTHLY_FEE, AMOUNT_CHARS, 0, 999999, 2, "MONTHLY FEE ERROR", &x.monthly_fee) ||
        !read_whole_number(dialog, HELOC_DRAW_YEARS, 0, 100, 5, "DRAW PERIOD ERROR", &draw) ||
        !read_whole_number(dialog, HELOC_REPAY_YEARS, 0, 100, 5, "REPAYMENT PERIOD ERROR", &repay))
        return false;
    e.term_years = static_cast<int16_t>(draw);
    e.special = static_cast<int16_t>(repay);
    e.interest_only = platform_is_button_checked(dialog, HELOC_INTEREST_ONLY) ? 1 : 0;
    if (e.interest_only == 1) {
        int last = static_cast<int>(e.start_age) + e.term_years - 1;
        if (e.end_age > static_cast<float>(last)) {
            show_message_box(dialog, "The Payoff Age is greater than the life of this interest only loan.",
                             "PAYOFF AGE ALERT", "Please be certain this is correct!",
                             BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
            show_whole_number(dialog, CREDIT_END_AGE, "%d", last);
            return false;
        }
    }
    float principal = e.amount - e.down_payment;
    e.monthly_payment = e.interest_only == 1
                            ? principal * e.interest_rate * 0.01f / 12.0f
                            : compute_loan_payment(principal, monthly_loan_rate(e.interest_rate), e.term_years * 12.0f);
    show_event_number(dialog, HELOC_PAYMENT, "%-11.2f", e.monthly_payment);
    int deposit_row = g_deposit_key >= 0 ? find_account_by_id(g_deposit_key) : -1;
    e.account = static_cast<int16_t>(deposit_row >= 0 ? g_deposit_key : -1);
    e.appreciation_rate = deposit_row >= 0 ? g_accounts[deposit_row].initial_rate : 0.0f;
    return true;
}

int heloc_ok(WindowHandle dialog) {
    if (!calculate_heloc(dialog)) return DIALOG_STAYS_OPEN;
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    // A new HELOC belongs to the mortgage it was asked for; without one it would name no mortgage at all.
    if (!g_session.existing && g_heloc_mortgage < 0) {
        refuse_event_entry(dialog, "You must assign an existing mortgage to this event.", "ASSIGNED MORTGAGE WARNING");
        return DIALOG_STAYS_OPEN;
    }
    if (e.account < 0) {
        refuse_event_entry(dialog, "You have not selected a \"Deposit to\" account.", "Account Warning");
        return DIALOG_STAYS_OPEN;
    }
    e.kind = EVENT_LOAN;
    int row = chosen_account_row(dialog, HELOC_PAYMENT_ACCOUNT, true);
    if (row >= 0 && g_account_aa_withdrawal[g_accounts[row].slot >= 0 && g_accounts[row].slot < ACCOUNT_COUNT_MAX
                                                 ? g_accounts[row].slot
                                                 : 0] == 1) {
        refuse_event_entry(dialog, "You cannot select an account that is part of an Asset Allocation!", "Account Warning");
        return DIALOG_STAYS_OPEN;
    }
    e.payment_account = static_cast<int16_t>(account_key_of_row(row));
    e.payment_account_chosen = row >= 0 ? ACCOUNT_CHOSEN_MARK : 0;
    e.subtype = LOAN_HELOC;
    if (!g_session.existing && g_heloc_mortgage >= 0) {
        e.equity_account = g_events[g_heloc_mortgage].equity_account;
        e.assigned_mortgage_id = g_events[g_heloc_mortgage].event_id;
        g_scenario_options.heloc_serial += 1;
        x.heloc_number = g_scenario_options.heloc_serial;
    }
    if (g_mortgage_dialog_open && !g_session.existing) g_saved_event_count += 1;
    return commit(&g_heloc_dialog_open, &g_heloc_dialog_window);
}

int cancel_heloc() {
    cancel_event_edit(g_session);
    g_heloc_dialog_cancelled = 1;
    return end_loan_editor(DIALOG_CANCEL, &g_heloc_dialog_open, &g_heloc_dialog_window);
}

}  // namespace

void init_heloc_dialog(WindowHandle dialog) {
    g_heloc_dialog_open = 1;
    g_heloc_dialog_window = dialog;
    if (begin_event_edit(g_session) < 0) return;
    g_list_slot = g_session.slot;
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    g_heloc_mortgage = g_session.existing ? find_heloc_mortgage(e)
                       : g_mortgage_slot >= 0 && g_mortgage_slot < scenario_event_count() &&
                               g_events[g_mortgage_slot].kind == EVENT_MORTGAGE
                           ? static_cast<int>(g_mortgage_slot)
                           : -1;
    g_mortgage_slot = g_heloc_mortgage;
    if (g_session.existing && g_heloc_mortgage < 0)
        show_message_box(dialog, "This HELOC appears to have no associated mortgage!", "ASSIGNED MORGAGE ALERT",
                         "Please check your scenario.\nYou may want to delete this loan and create a new one.",
                         BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    if (!g_session.existing) {
        // The emptied slot holds key 0, the first account: a new line starts with no deposit account chosen.
        e.account = -1;
        // The emptied slot keeps the interest-only option of the event it held: a new line starts without it.
        e.interest_only = 0;
    }
    if (g_heloc_mortgage >= 0) {
        std::memcpy(x.linked_name, g_events[g_heloc_mortgage].name, sizeof x.linked_name);
        char name[sizeof x.linked_name + 1];
        std::memcpy(name, x.linked_name, sizeof x.linked_name);
        name[sizeof x.linked_name] = '\0';
        platform_set_control_text(dialog, HELOC_MORTGAGE_NAME, name);
    }
    show_name_and_ages(dialog, e);
    show_event_number(dialog, HELOC_AMOUNT, "%-12.2f", e.amount);
    show_event_number(dialog, HELOC_RATE_OF_ACCOUNT, "%-7.3f", e.appreciation_rate);
    show_event_number(dialog, HELOC_SELLING, "%-11.2f", e.selling_expense_pct);
    show_event_number(dialog, HELOC_CLOSING_COSTS, "%-11.2f", e.closing_costs);
    show_event_number(dialog, HELOC_MONTHLY_FEE, "%-11.2f", x.monthly_fee);
    show_whole_number(dialog, HELOC_DRAW_YEARS, "%-2d", e.term_years);
    show_whole_number(dialog, HELOC_REPAY_YEARS, "%-2d", e.special);
    show_event_number(dialog, HELOC_PAYMENT, "%-11.2f", e.monthly_payment);
    platform_set_button_checked(dialog, HELOC_INTEREST_ONLY, e.interest_only == 1);
    e.rate_or_age = 120.0f;
    fill_account_combo(dialog, HELOC_DEPOSIT_ACCOUNT, ACCOUNT_COMBO_ACCOUNTS);
    fill_account_combo(dialog, HELOC_PAYMENT_ACCOUNT, ACCOUNT_COMBO_NO_SELECTION);
    g_deposit_key = find_account_by_id(e.account) >= 0 ? e.account : -1;
    g_payment_key = e.payment_account_chosen == ACCOUNT_CHOSEN_MARK ? e.payment_account : -1;
    select_account_key(dialog, HELOC_DEPOSIT_ACCOUNT, g_deposit_key, false);
    select_account_key(dialog, HELOC_PAYMENT_ACCOUNT, g_payment_key, true);
}

int heloc_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (g_session.refused) return cancel_heloc();
    if (!g_session.valid) return DIALOG_STAYS_OPEN;
    if (notification == CONTROL_SELECTION_CHANGED) {
        follow_account_combos(dialog, control_id, HELOC_DEPOSIT_ACCOUNT, HELOC_PAYMENT_ACCOUNT, &g_deposit_key,
                              &g_payment_key);
        return DIALOG_STAYS_OPEN;
    }
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case HELOC_INTEREST_ONLY:
            show_message_box(dialog, "You have changed the nature of this loan.\nPlease make sure the Payoff age is correct",
                             "Interest Only Change", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
            calculate_heloc(dialog);
            break;
        case HELOC_CALCULATE: calculate_heloc(dialog); break;
        case CREDIT_OK:
        case DIALOG_OK: return heloc_ok(dialog);
        case DIALOG_CANCEL: return cancel_heloc();
        case CREDIT_HELP: show_help_topic(dialog, "finance.chm", 15u, 260u); break;
        case HELOC_QUESTION: start_help_viewer_topic("Interest Only Loan"); break;
        default: break;
    }
    return DIALOG_STAYS_OPEN;
}

const DialogSteps HELOC_DIALOG_STEPS = {init_heloc_dialog, heloc_dialog_command, list_credit_event};
