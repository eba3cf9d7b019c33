// The reverse mortgage (template ccard1) and line of credit (template helocrev) editors.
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

constexpr const char* ONE_PER_SCENARIO = "At this time only one Reverse Mortgage and/or HELOC may be assigned per scenario.";

// The scenario already holds a reverse mortgage or a line of credit (the events before the new slot).
bool scenario_has_reverse_mortgage() {
    int count = g_event_count < EVENT_COUNT_MAX ? g_event_count : EVENT_COUNT_MAX;
    for (int i = 0; i < count; ++i)
        if (g_events[i].kind == EVENT_LOAN && g_events[i].subtype == LOAN_REVERSE_MORTGAGE) return true;
    return false;
}

// A new event refused before its editor shows: the dialog closes as cancelled and nothing changes.
void refuse_opening(WindowHandle dialog, const char* text, const char* caption) {
    g_session = EventEditSession{};
    g_session.refused = true;
    refuse_event_entry(dialog, text, caption);
    platform_post_command(dialog, DIALOG_CANCEL);
}

// The opening of the reverse mortgage and line-of-credit editors: a new one refused while the scenario has
// either; false when nothing is to be shown.
bool open_reverse_mortgage_editor(WindowHandle dialog) {
    if (!g_editing_existing_event && scenario_has_reverse_mortgage()) {
        refuse_opening(dialog, ONE_PER_SCENARIO, "REVERSE MORTGAGE LIMITATION");
        return false;
    }
    g_loan_dialog_open = 1;
    g_loan_dialog_window = dialog;
    if (begin_event_edit(g_session) < 0) return false;
    g_list_slot = g_session.slot;
    return true;
}

// The deposit account of a reverse mortgage or line of credit: the checks, then account and its mark.
bool store_deposit_account(WindowHandle dialog, int row, EventRecord& e) {
    check_account_in_mortgage_event(dialog, account_key_of_row(row));
    if (row < 0) {
        e.account = -1;
        e.term_years = 0;
        return true;
    }
    warn_rule_72t_for(g_accounts[row].account_id, g_session.slot);
    if (!check_event_account(dialog, row, ACCOUNT_USE_GENERAL)) return false;
    e.account = static_cast<int16_t>(g_accounts[row].account_id);
    e.term_years = ACCOUNT_CHOSEN_MARK;
    return true;
}

void show_fees(WindowHandle dialog, const EventRecord& e, const EventExtension& x) {
    show_event_number(dialog, REVERSE_FIXED_FEES, "%-12.2f", e.closing_costs);
    show_event_number(dialog, REVERSE_MONTHLY_FEES, "%-12.2f", e.selling_expense_pct);
    platform_set_button_checked(dialog, REVERSE_FIXED_IN_LOAN, x.fixed_fees_in_loan == 1);
    platform_set_button_checked(dialog, REVERSE_MONTHLY_IN_LOAN, x.monthly_fees_in_loan == 1);
}

bool read_fees(WindowHandle dialog, EventRecord& e, EventExtension& x) {
    if (!read_money(dialog, REVERSE_FIXED_FEES, 0, "AMOUNT ERROR", &e.closing_costs)) return false;
    if (!read_money(dialog, REVERSE_MONTHLY_FEES, 0, "AMOUNT ERROR", &e.selling_expense_pct)) return false;
    x.fixed_fees_in_loan = platform_is_button_checked(dialog, REVERSE_FIXED_IN_LOAN) ? 1 : 0;
    x.monthly_fees_in_loan = platform_is_button_checked(dialog, REVERSE_MONTHLY_IN_LOAN) ? 1 : 0;
    return true;
}

int reverse_mortgage_ok(WindowHandle dialog) {
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    if (!read_name_and_ages(dialog, e)) return DIALOG_STAYS_OPEN;
    if (!read_loan_field(dialog, CREDIT_RATE, AGE_CHARS, 1, 1000, 6, "RATE ERROR", &e.interest_rate) ||
        !read_money(dialog, REVERSE_AMOUNT, 0, "AMOUNT ERROR", &e.amount) ||
        !read_money(dialog, REVERSE_PAYOUT, 0, "AMOUNT ERROR", &e.property_taxes) ||
        !read_money(dialog, REVERSE_LUMP_SUM, 0, "AMOUNT ERROR", &e.down_payment) ||
        !read_money(dialog, REVERSE_CREDIT_AMOUNT, 0, "AMOUNT ERROR", &e.monthly_payment) ||
        !read_money(dialog, REVERSE_GROWTH_RATE, 0, "RATE ERROR", &e.rate_or_age) || !read_fees(dialog, e, x))
        return DIALOG_STAYS_OPEN;
    e.interest_only = 0;
    e.kind = EVENT_LOAN;
    e.subtype = LOAN_REVERSE_MORTGAGE;
    // A freed slot can still carry the line-of-credit mark of the event it held: this one is a reverse mortgage.
    x.line_is_heloc = 0;
    int row = chosen_account_row(dialog, REVERSE_DEPOSIT_ACCOUNT, false);
    if (row < 0) {
        refuse_event_entry(dialog, "You have not selected an \"Deposit Payouts To\" account.",
                           "Deposit Payouts To Account Missing");
        return DIALOG_STAYS_OPEN;
    }
    if (!store_deposit_account(dialog, row, e)) return DIALOG_STAYS_OPEN;
    int pick = platform_get_combo_selection(dialog, REVERSE_MORTGAGE);
    e.assigned_mortgage_id = static_cast<int16_t>(pick >= 1 && pick <= EVENT_COUNT_MAX ? g_mortgage_combo_ids[pick] : -1);
    int mortgage = e.assigned_mortgage_id == -1 ? -1 : find_assigned_mortgage(g_session.slot, scenario_event_count());
    if (mortgage < 0) {
        refuse_event_entry(dialog, "You must assign an existing mortgage to this event.", "ASSIGNED MORTGAGE WARNING");
        return DIALOG_STAYS_OPEN;
    }
    const EventRecord& m = g_events[mortgage];
    std::memcpy(x.linked_name, m.name, sizeof x.linked_name);
    if (m.end_age > e.start_age) {
        char name[sizeof m.name + 1];
        std::memcpy(name, m.name, sizeof m.name);
        name[sizeof m.name] = '\0';
        char text[240];
        format_line(text, sizeof text,
                    "The Assigned Mortage %s and all its associated equity loans must be paid off by the start age of "
                    "this Reverse Mortgage!",
                    name);
        refuse_event_entry(dialog, text, "ASSIGNED MORTGAGE WARNING");
    }
    e.accel_payment_now = e.monthly_payment;
    g_viewer_refresh_blocked = 0;
    return commit(&g_loan_dialog_open, &g_loan_dialog_window);
}

// --- line of credit ---

int g_line_mortgage = -1;   // the slot of the line's mortgage, -1 none found

int line_of_credit_ok(WindowHandle dialog) {
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    if (!read_name_and_ages(dialog, e)) return DIALOG_STAYS_OPEN;
    e.amount = 0.0f;
    e.property_taxes = 0.0f;
    if (!read_loan_field(dialog, CREDIT_RATE, AGE_CHARS, 1, 1000, 6, "RATE ERROR", &e.interest_rate) ||
        !read_money(dialog, REVERSE_LUMP_SUM, 0, "AMOUNT ERROR", &e.down_payment) ||
        !read_money(dialog, REVERSE_CREDIT_AMOUNT, 1, "AMOUNT ERROR", &e.monthly_payment) ||
        !read_money(dialog, REVERSE_GROWTH_RATE, 0, "RATE ERROR", &e.rate_or_age) || !read_fees(dialog, e, x))
        return DIALOG_STAYS_OPEN;
    e.interest_only = 0;
    e.kind = EVENT_LOAN;
    e.subtype = LOAN_REVERSE_MORTGAGE;
    int row = chosen_account_row(dialog, REVERSE_DEPOSIT_ACCOUNT, false);
    if (row < 0 && e.down_payment > 0.0f) {
        refuse_event_entry(dialog, "You have not selected a \"Deposit initial amount to\" account.",
                           "Deposit Initial Amount To Account Missing");
        return DIALOG_STAYS_OPEN;
    }
    if (!store_deposit_account(dialog, row, e)) return DIALOG_STAYS_OPEN;
    e.assigned_mortgage_id = -1;
    x.line_is_heloc = 1;
    e.accel_payment_now = e.monthly_payment;
    if (g_mortgage_dialog_open && !g_session.existing) g_saved_event_count += 1;
    g_viewer_refresh_blocked = 0;
    return commit(&g_loan_dialog_open, &g_loan_dialog_window);
}

}  // namespace

void init_ccard1_dialog(WindowHandle dialog) {
    if (!open_reverse_mortgage_editor(dialog)) return;
    EventRecord& e = edited();
    const EventExtension& x = edited_extension();
    // The emptied slot holds key 0, the first account (and any mortgage numbered 0): a new one starts with none
    // chosen, so OK never links it to an account or mortgage the user did not pick.
    if (!g_session.existing) {
        e.account = -1;
        e.assigned_mortgage_id = -1;
    }
    // A new one starts with the fields as the template has them.
    if (g_session.existing) {
        show_name_and_ages(dialog, e);
        show_event_number(dialog, REVERSE_AMOUNT, "%-12.2f", e.amount);
        show_event_number(dialog, REVERSE_PAYOUT, "%-11.2f", e.property_taxes);
        show_event_number(dialog, REVERSE_LUMP_SUM, "%-12.2f", e.down_payment);
        show_event_number(dialog, REVERSE_CREDIT_AMOUNT, "%-12.2f", e.monthly_payment);
        show_event_number(dialog, REVERSE_GROWTH_RATE, "%-7.3f", e.rate_or_age);
        show_fees(dialog, e, x);
    }
    int count = scenario_event_count();
    fill_mortgage_combo(dialog, REVERSE_MORTGAGE, EVENT_MORTGAGE, count);
    platform_set_combo_selection(dialog, REVERSE_MORTGAGE, 0);
    if (e.assigned_mortgage_id != -1)
        platform_set_combo_selection(dialog, REVERSE_MORTGAGE,
                                     find_mortgage_combo_index(EVENT_MORTGAGE, e.assigned_mortgage_id, count));
    fill_account_combo(dialog, REVERSE_DEPOSIT_ACCOUNT, ACCOUNT_COMBO_ACCOUNTS);
    select_account_key(dialog, REVERSE_DEPOSIT_ACCOUNT, e.account, false);
}

namespace {

struct ViewerButton {
    int id;
    const char* topic;
};
const ViewerButton REVERSE_MORTGAGE_VIEWER[] = {{114, "Loan Amount"},
                                                {115, "Payouts"},
                                                {116, "Line of Credit"},
                                                {117, "Reverse Mortgage Fees"}};
const ViewerButton LINE_OF_CREDIT_VIEWER[] = {{116, "Line of Credit Amount"},
                                              {556, "Growth Rate"},
                                              {115, "HELOC Initial Withdrawal"},
                                              {117, "HELOC Fees"}};

// The commands the reverse mortgage and line-of-credit editors share: OK, Cancel, Help and the "?" buttons.
template <std::size_t N>
int reverse_mortgage_command(WindowHandle dialog, int control_id, int notification, int (*ok)(WindowHandle),
                             unsigned help_topic, const ViewerButton (&viewer)[N]) {
    if (g_session.refused) return cancel(&g_loan_dialog_open, &g_loan_dialog_window);
    if (!g_session.valid || notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case CREDIT_OK:
        case DIALOG_OK: return ok(dialog);
        case DIALOG_CANCEL: return cancel(&g_loan_dialog_open, &g_loan_dialog_window);
        case CREDIT_HELP: show_help_topic(dialog, "finance.chm", 15u, help_topic); break;
        default:
            for (const ViewerButton& b : viewer)
                if (b.id == control_id) start_help_viewer_topic(b.topic);
            break;
    }
    return DIALOG_STAYS_OPEN;
}

}  // namespace

int ccard1_dialog_command(WindowHandle dialog, int control_id, int notification) {
    return reverse_mortgage_command(dialog, control_id, notification, reverse_mortgage_ok, 1616u,
                                    REVERSE_MORTGAGE_VIEWER);
}

void init_helocrev_dialog(WindowHandle dialog) {
    if (!open_reverse_mortgage_editor(dialog)) return;
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    // As in the reverse mortgage editor, a new line starts with no deposit account chosen, not the first one.
    if (!g_session.existing) e.account = -1;
    // The line's mortgage: the one marked as its owner, or the mortgage whose editor asked for a new line.
    g_line_mortgage = -1;
    if (g_session.existing) {
        int count = scenario_event_count();
        for (int i = 0; i < count && g_line_mortgage < 0; ++i)
            if (g_events[i].kind == EVENT_MORTGAGE && g_event_extensions[i].has_line_of_credit == 1) g_line_mortgage = i;
    } else if (g_mortgage_slot >= 0 && g_mortgage_slot < scenario_event_count() &&
               g_events[g_mortgage_slot].kind == EVENT_MORTGAGE) {
        g_line_mortgage = g_mortgage_slot;
    }
    if (g_line_mortgage >= 0) {
        std::memcpy(x.linked_name, g_events[g_line_mortgage].name, sizeof x.linked_name);
        x.mortgage_found = 1;
    }
    if (g_line_mortgage >= 0) {
        char name[sizeof x.linked_name + 1];
        std::memcpy(name, x.linked_name, sizeof x.linked_name);
        name[sizeof x.linked_name] = '\0';
        if (name[0]) platform_set_control_text(dialog, REVERSE_MORTGAGE, name);
    }
    if (g_session.existing) {
        show_name_and_ages(dialog, e);
        show_event_number(dialog, REVERSE_CREDIT_AMOUNT, "%-12.2f", e.monthly_payment);
        show_event_number(dialog, REVERSE_GROWTH_RATE, "%-7.3f", e.rate_or_age);
        show_event_number(dialog, REVERSE_LUMP_SUM, "%-12.2f", e.down_payment);
        show_fees(dialog, e, x);
    }
    fill_account_combo(dialog, REVERSE_DEPOSIT_ACCOUNT, ACCOUNT_COMBO_ACCOUNTS);
    select_account_key(dialog, REVERSE_DEPOSIT_ACCOUNT, e.account, false);
}

int helocrev_dialog_command(WindowHandle dialog, int control_id, int notification) {
    return reverse_mortgage_command(dialog, control_id, notification, line_of_credit_ok, 1621u, LINE_OF_CREDIT_VIEWER);
}

const DialogSteps CCARD1_DIALOG_STEPS = {init_ccard1_dialog, ccard1_dialog_command, list_credit_event};
const DialogSteps HELOCREV_DIALOG_STEPS = {init_helocrev_dialog, helocrev_dialog_command, list_credit_event};
