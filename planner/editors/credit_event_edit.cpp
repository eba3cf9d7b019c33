// The credit card, reverse mortgage, line of credit and HELOC editors.
#include "planner/editors/credit_event_edit.h"

#include "planner/calculators/loan_math.h"
#include "planner/editors/account_check.h"
#include "planner/editors/account_combo.h"
#include "planner/editors/account_lookup.h"
#include "planner/editors/credit_card_payoff.h"
#include "planner/editors/event_edit_session.h"
#include "planner/editors/event_editor_state.h"
#include "planner/editors/loan_editor_fields.h"
#include "planner/editors/loan_event_edit.h"
#include "planner/engine/event_processing.h"
#include "planner/reports/report_state.h"
#include "planner/shell/command_state.h"
#include "planner/shell/help_topic.h"
#include "planner/shell/line_format.h"
#include "planner/shell/message_box.h"
#include "planner/shell/mortgage_handover.h"
#include "planner/shell/open_dialogs.h"
#include "planner/shell/record_fields.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/shell_hooks.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/program_launch.h"
#include "platform/window_messages.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr int AGE_CHARS = LOAN_AGE_CHARS;
constexpr int AMOUNT_CHARS = LOAN_AMOUNT_CHARS;
constexpr float MONEY_MAX = LOAN_MONEY_MAX;
constexpr const char* ONE_PER_SCENARIO = "At this time only one Reverse Mortgage and/or HELOC may be assigned per scenario.";

EventEditSession g_session;
int g_list_slot = 0;
EventRecord g_calculator_card;   // what the payoff calculator works on: never a slot of the scenario
int g_deposit_key = -1;
int g_payment_key = -1;

bool calculator() { return g_credit_card_calculator_mode != 0; }
EventRecord& edited() { return calculator() ? g_calculator_card : g_events[g_session.slot]; }
EventExtension& edited_extension() { return g_event_extensions[g_session.slot]; }

int scenario_event_count() {
    int count = g_session.existing ? g_saved_event_count : g_session.slot;
    return count < 0 ? 0 : count > EVENT_COUNT_MAX ? EVENT_COUNT_MAX : count;
}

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

int cancel(int32_t* open_flag, WindowHandle* window) {
    cancel_event_edit(g_session);
    return end_loan_editor(DIALOG_CANCEL, open_flag, window);
}

int commit(int32_t* open_flag, WindowHandle* window) {
    commit_event_edit(g_session);
    return end_loan_editor(DIALOG_OK, open_flag, window);
}

// Name, whole start age and whole payoff age, the payoff not before the start.
bool read_name_and_ages(WindowHandle dialog, EventRecord& e) {
    read_event_name(dialog, CREDIT_NAME, e);
    float v = 0.0f;
    if (!read_whole_number(dialog, CREDIT_START_AGE, 1, 120, 7, "START AGE ERROR", &v)) return false;
    e.start_age = v;
    if (!read_whole_number(dialog, CREDIT_END_AGE, 1, 120, 7, "PAYOFF AGE ERROR", &v)) return false;
    e.end_age = v;
    if (e.end_age < e.start_age) {
        show_message_box(main_window_handle(), "The Payoff Age must be greater or equal to the Start Age.", "Age Error",
                         " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        return false;
    }
    return true;
}

bool read_money(WindowHandle dialog, int id, float min, const char* caption, void* field) {
    return read_loan_field(dialog, id, AMOUNT_CHARS, min, MONEY_MAX, 2, caption, field);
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

void show_name_and_ages(WindowHandle dialog, const EventRecord& e) {
    show_event_name(dialog, CREDIT_NAME, e);
    show_event_number(dialog, CREDIT_START_AGE, "%-6.2f", e.start_age);
    show_event_number(dialog, CREDIT_END_AGE, "%-6.2f", e.end_age);
    show_event_number(dialog, CREDIT_RATE, "%-7.3f", e.interest_rate);
}

// --- credit card ---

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

// --- reverse mortgage ---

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

// --- HELOC ---

int g_heloc_mortgage = -1;   // the slot of the HELOC's mortgage, -1 none

void list_credit_event(RecordFieldSink sink) {
    if (calculator()) {
        list_int_field("count", g_event_count, sink);
        list_event_fields(g_calculator_card, sink);
        return;
    }
    list_int_field("slot", g_list_slot, sink);
    list_int_field("count", g_event_count, sink);
    list_event_fields(g_events[g_list_slot], sink);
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
        select_account_key(dialog, CARD_ACCOUNT, e.term_years == ACCOUNT_CHOSEN_MARK ? e.account : -1, true);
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

void init_ccard1_dialog(WindowHandle dialog) {
    if (!open_reverse_mortgage_editor(dialog)) return;
    EventRecord& e = edited();
    const EventExtension& x = edited_extension();
    if (!g_session.existing) {
        e.account = -1;
        e.assigned_mortgage_id = -1;
    }
    show_name_and_ages(dialog, e);
    show_event_number(dialog, REVERSE_AMOUNT, "%-12.2f", e.amount);
    show_event_number(dialog, REVERSE_PAYOUT, "%-11.2f", e.property_taxes);
    show_event_number(dialog, REVERSE_LUMP_SUM, "%-12.2f", e.down_payment);
    show_event_number(dialog, REVERSE_CREDIT_AMOUNT, "%-12.2f", e.monthly_payment);
    show_event_number(dialog, REVERSE_GROWTH_RATE, "%-7.3f", e.rate_or_age);
    show_fees(dialog, e, x);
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
    const char* command_line;
};
const ViewerButton REVERSE_MORTGAGE_VIEWER[] = {{114, "kqviewer #Loan Amount"},
                                                {115, "kqviewer #Payouts"},
                                                {116, "kqviewer #Line of Credit"},
                                                {117, "kqviewer #Reverse Mortgage Fees"}};
const ViewerButton LINE_OF_CREDIT_VIEWER[] = {{116, "kqviewer #Line of Credit Amount"},
                                              {556, "kqviewer #Growth Rate"},
                                              {115, "kqviewer #HELOC Initial Withdrawal"},
                                              {117, "kqviewer #HELOC Fees"}};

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
                if (b.id == control_id) platform_start_program(b.command_line);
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
    if (g_line_mortgage >= 0 || g_session.existing) {
        char name[sizeof x.linked_name + 1];
        std::memcpy(name, x.linked_name, sizeof x.linked_name);
        name[sizeof x.linked_name] = '\0';
        if (name[0]) platform_set_control_text(dialog, REVERSE_MORTGAGE, name);
    }
    show_name_and_ages(dialog, e);
    show_event_number(dialog, REVERSE_CREDIT_AMOUNT, "%-12.2f", e.monthly_payment);
    show_event_number(dialog, REVERSE_GROWTH_RATE, "%-7.3f", e.rate_or_age);
    show_event_number(dialog, REVERSE_LUMP_SUM, "%-12.2f", e.down_payment);
    show_fees(dialog, e, x);
    fill_account_combo(dialog, REVERSE_DEPOSIT_ACCOUNT, ACCOUNT_COMBO_ACCOUNTS);
    select_account_key(dialog, REVERSE_DEPOSIT_ACCOUNT, e.account, false);
}

int helocrev_dialog_command(WindowHandle dialog, int control_id, int notification) {
    return reverse_mortgage_command(dialog, control_id, notification, line_of_credit_ok, 1621u, LINE_OF_CREDIT_VIEWER);
}

// --- HELOC ---

namespace {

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
        !read_loan_field(dialog, HELOC_DRAW_YEARS, AGE_CHARS, 0, 100.99999f, 5, "DRAW PERIOD ERROR", &draw) ||
        !read_loan_field(dialog, HELOC_REPAY_YEARS, AGE_CHARS, 0, 100.99999f, 5, "REPAYMENT PERIOD ERROR", &repay))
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
                            : compute_loan_payment(principal, e.interest_rate * 0.01f / 12.0f, e.term_years * 12.0f);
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
    if (!g_session.existing) e.account = -1;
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
        case HELOC_QUESTION: platform_start_program("kqviewer #Interest Only Loan"); break;
        default: break;
    }
    return DIALOG_STAYS_OPEN;
}

const DialogSteps CCARD_DIALOG_STEPS = {init_ccard_dialog, ccard_dialog_command, list_credit_event};
const DialogSteps CCARD1_DIALOG_STEPS = {init_ccard1_dialog, ccard1_dialog_command, list_credit_event};
const DialogSteps HELOCREV_DIALOG_STEPS = {init_helocrev_dialog, helocrev_dialog_command, list_credit_event};
const DialogSteps HELOC_DIALOG_STEPS = {init_heloc_dialog, heloc_dialog_command, list_credit_event};
