// The credit card editor (template ccard), also the credit card payoff calculator.
#include "planner/editors/credit_event_edit.h"

#include "planner/editors/credit_editor_steps.h"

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
#include "platform/program_launch.h"
#include "platform/window_messages.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

using namespace credit_editor;

namespace {

void show_card_results(WindowHandle dialog, const EventRecord& e, bool calculated) {
    show_event_number(dialog, CARD_YEARS, "%-5.2f", e.appreciation_rate);
    show_whole_number(dialog, CARD_MONTHS, calculated ? "%3d" : "%-3d", e.payoff_months);
    show_event_number(dialog, CARD_INTEREST, calculated ? "%13.2f" : "%-11.2f", e.down_payment);
}

// Calculate's part: the entries read and the payoff walked; false when an entry was refused.
bool calculate_card(WindowHandle dialog) {
    EventRecord& e = edited();
    g_viewer_refresh_blocked = 0;
    if (!calculator()) {
        read_event_name(dialog, CREDIT_NAME, e);
        float v = 0.0f;
        if (!read_whole_number(dialog, CREDIT_START_AGE, 1, 120, 7, "START AGE ERROR", &v)) return false;
        e.start_age = v;
        if (static_cast<int>(g_scenario_settings.start_age) > static_cast<int>(e.start_age)) {
            refuse_event_entry(dialog, "The Start Age must be equal or greater than the Initial Values Start Age!",
                               "START AGE ERROR");
            return false;
        }
        if (!read_whole_number(dialog, CREDIT_END_AGE, 1, 120, 7, "PAYOFF AGE ERROR", &v)) return false;
        e.end_age = v;
        if (e.end_age < e.start_age) {
            show_message_box(main_window_handle(), "The Payoff Age must be greater or equal to the Start Age.",
                             "Age Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
            return false;
        }
    }
    // The calculator takes any finite number; the editor the ranges of a stored event.
    float low = calculator() ? -3.4e38f : 0.0f, high = calculator() ? 3.4e38f : MONEY_MAX;
    if (!read_loan_field(dialog, CREDIT_RATE, AGE_CHARS, calculator() ? low : 1.0f, calculator() ? high : 1000.0f, 6,
                         "RATE ERROR", &e.interest_rate) ||
        !read_loan_field(dialog, CARD_BALANCE, AMOUNT_CHARS, low, high, 2, "AMOUNT ERROR", &e.amount) ||
        !read_loan_field(dialog, CARD_PAYMENTS, AMOUNT_CHARS, low, high, 2, "AMOUNT ERROR", &e.monthly_payment) ||
        !read_loan_field(dialog, CARD_PURCHASES, AMOUNT_CHARS, low, high, 2, "AMOUNT ERROR", &e.property_taxes))
        return false;
    CardPayoff payoff = simulate_card_payoff(e.amount, e.interest_rate, e.monthly_payment, e.property_taxes);
    // Entries the float cannot follow to the payoff leave the results as they were.
    if (!std::isfinite(payoff.total_interest)) {
        refuse_event_entry(dialog, "The result is too large to show. Please check your entries.", "Calculation Error!");
        return false;
    }
    e.appreciation_rate = payoff.years;
    e.payoff_months = static_cast<int16_t>(payoff.months);
    e.down_payment = payoff.total_interest;
    show_card_results(dialog, e, true);
    return true;
}

int card_ok(WindowHandle dialog) {
    if (!calculate_card(dialog)) return DIALOG_STAYS_OPEN;
    if (calculator()) return end_loan_editor(DIALOG_OK, &g_loan_dialog_open, &g_loan_dialog_window);
    EventRecord& e = edited();
    e.kind = EVENT_LOAN;
    e.subtype = LOAN_CREDIT_CARD;
    int row = chosen_account_row(dialog, CARD_ACCOUNT, true);
    check_account_in_mortgage_event(dialog, account_key_of_row(row));
    if (row >= 0) {
        warn_rule_72t_for(g_accounts[row].account_id, g_session.slot);
        if (!check_event_account(dialog, row, ACCOUNT_USE_GENERAL)) return DIALOG_STAYS_OPEN;
    }
    e.account = static_cast<int16_t>(account_key_of_row(row));
    e.term_years = row >= 0 ? ACCOUNT_CHOSEN_MARK : 0;
    return commit(&g_loan_dialog_open, &g_loan_dialog_window);
}

int cancel_card() {
    if (calculator()) {
        g_dialog_cancelled = 1;
        return end_loan_editor(DIALOG_CANCEL, &g_loan_dialog_open, &g_loan_dialog_window);
    }
    return cancel(&g_loan_dialog_open, &g_loan_dialog_window);
}

}  // namespace

void init_ccard_dialog(WindowHandle dialog) {
    g_loan_dialog_open = 1;
    g_loan_dialog_window = dialog;
    if (calculator()) {
        g_session = EventEditSession{};
        g_session.valid = true;
        g_calculator_card = EventRecord{};
        for (int id : {CREDIT_NAME, CREDIT_START_AGE, CREDIT_END_AGE, CARD_ACCOUNT}) platform_enable_control(dialog, id, 0);
    } else {
        if (begin_event_edit(g_session) < 0) return;
        g_list_slot = g_session.slot;
        if (g_session.existing) show_name_and_ages(dialog, edited());
    }
    EventRecord& e = edited();
    e.rate_or_age = 121.0f;
    show_event_number(dialog, CARD_BALANCE, "%-12.2f", e.amount);
    show_event_number(dialog, CREDIT_RATE, "%-7.3f", e.interest_rate);
    show_event_number(dialog, CARD_PAYMENTS, "%-11.2f", e.monthly_payment);
    show_event_number(dialog, CARD_PURCHASES, "%-11.2f", e.property_taxes);
    show_card_results(dialog, e, false);
    if (!calculator()) {
        fill_account_combo(dialog, CARD_ACCOUNT, ACCOUNT_COMBO_NO_SELECTION);
        // A stored card shows the account it names; a new one starts on "No Selection".
        select_account_key(dialog, CARD_ACCOUNT, g_session.existing ? e.account : -1, true);
    }
}

int ccard_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (g_session.refused) return cancel(&g_loan_dialog_open, &g_loan_dialog_window);
    if (!g_session.valid) return DIALOG_STAYS_OPEN;
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case CARD_CALCULATE: calculate_card(dialog); break;
        case CREDIT_OK:
        case DIALOG_OK: return card_ok(dialog);
        case DIALOG_CANCEL: return cancel_card();
        case CREDIT_HELP: show_help_topic(dialog, "finance.chm", 15u, 1586u); break;
        default: break;
    }
    return DIALOG_STAYS_OPEN;
}

const DialogSteps CCARD_DIALOG_STEPS = {init_ccard_dialog, ccard_dialog_command, list_credit_event};
