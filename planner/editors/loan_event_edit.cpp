// The mortgage, loan and Today's Dollars editors: what they show and what their controls do to the edited event.
#include "planner/editors/loan_event_edit.h"

#include "planner/model/account_check.h"
#include "planner/model/account_combo.h"
#include "planner/model/account_lookup.h"
#include "planner/editors/event_edit_session.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/event_loan_payment.h"
#include "planner/editors/list_dialogs.h"
#include "planner/editors/loan_editor_fields.h"
#include "planner/editors/loan_schedule_print.h"
#include "planner/engine/rule_72t_checks.h"
#include "planner/model/report_state.h"
#include "planner/model/child_programs.h"
#include "planner/model/command_state.h"
#include "common/helpers/currency.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "common/helpers/money_text.h"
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

MortgageEditorTools g_mortgage_editor_tools = {nullptr, nullptr};

// Every editor that takes an account asks this first. An account a mortgage event also uses may serve other
// events all the same, so every key is accepted.
int check_account_in_mortgage_event(WindowHandle, int) { return 0; }

namespace {

constexpr int AGE_CHARS = LOAN_AGE_CHARS;
constexpr int AMOUNT_CHARS = LOAN_AMOUNT_CHARS;
constexpr int ACCEL_CHARS = 16;
constexpr float MONEY_MAX = LOAN_MONEY_MAX;
constexpr const char* ACCEL_MESSAGE = "This amount must be greater than or equal to  0.00 and less than 99999.99";
constexpr const char* NOT_EQUITY_MESSAGE =
    "You have selected an account that is not an Equity account!\nPlease select an Equity type account or use the "
    "No Selection option.";

EventEditSession g_session;
int g_list_slot = 0;
int g_payment_key = -1;           // account ids the combos hold, -1 none
int g_equity_key = -1;
int g_previous_equity_key = -1;
int g_deposit_key = -1;
bool g_line_of_credit_added = false;   // the mortgage just made its line of credit (button 110)

EventRecord& edited() { return g_events[g_session.slot]; }
EventExtension& edited_extension() { return g_event_extensions[g_session.slot]; }

int scenario_event_count() { return stored_event_count(); }

// "No. of Years": a whole part of 1..100; term_years takes the whole part, loan_years the number.
bool read_years(WindowHandle dialog, int id, EventRecord& e, EventExtension& x) {
    float years = 0.0f;
    if (!read_event_number(dialog, id, AGE_CHARS, 1.0f, 100.99999f, 5, "NO OF YEARS ERROR", &years)) return false;
    e.term_years = static_cast<int16_t>(years);
    x.loan_years = years;
    return true;
}

void show_years(WindowHandle dialog, int id, const EventRecord& e, const EventExtension& x) {
    if (x.loan_years >= 1.0f)
        show_event_number(dialog, id, "%-.2f", x.loan_years);
    else
        show_whole_number(dialog, id, "%-2d", e.term_years);
}

void show_money(WindowHandle dialog, int id, float value) {
    char text[48];
    format_line(text, sizeof text, "%-11.2f", static_cast<double>(value));
    format_money(text);
    platform_set_control_text(dialog, id, text);
}

void clear_equity_account(int key) {
    for (int row = 0; row < g_account_count; ++row) {
        AccountRecord& a = g_accounts[row];
        if (a.account_type == ACCOUNT_EQUITY && a.account_id == key) {
            a.initial_amount = 0.0f;
            a.balance = 0.0f;
            return;
        }
    }
}

int cancel_mortgage() {
    cancel_event_edit(g_session);
    return end_loan_editor(DIALOG_CANCEL, &g_mortgage_dialog_open, &g_mortgage_dialog_window);
}

int cancel_loan() {
    cancel_event_edit(g_session);
    return end_loan_editor(DIALOG_CANCEL, &g_loan_dialog_open, &g_loan_dialog_window);
}

// The Today's Dollars dialog on the edited slot; its Cancel counts for that dialog only.
void open_todays_dollars(WindowHandle dialog) {
    g_todays_dollars_dialog_open = 1;
    open_option_dialog("maa1", program_instance(), dialog);
    g_todays_dollars_dialog_open = 0;
    g_dialog_cancelled = 0;
}

// The property's incomes and expenses (the itemized list of the edited slot), once the editor's entries are
// stored as Calculate stores them: the list then starts its items at the event's ages and shows its name. The
// list's own Cancel counts for the list only; the editor's Cancel puts the list back as it was at opening.
void open_property_list(WindowHandle dialog, bool stored) {
    if (!stored) return;
    int32_t cancelled_before = g_dialog_cancelled;
    g_itemized_list_kind = 0;
    show_itemized_list_dialog(program_instance(), dialog);
    g_dialog_cancelled = cancelled_before;
}

// An account chosen in the equity combo: an Equity account with no entered amount, else a message.
const char* equity_refusal(int row, bool on_ok) {
    if (row < 0) return nullptr;
    if (g_accounts[row].account_type != ACCOUNT_EQUITY) return NOT_EQUITY_MESSAGE;
    if (g_accounts[row].initial_amount != 0.0f)
        return on_ok ? "You have selected an account that is that does not have a zero balance.\nPlease select an "
                       "appropriate Equity type account or use the No Selection option."
                     : "You have selected an account that does not have a zero balance.\nPlease select an appropriate "
                       "Equity type account or use the No Selection option.";
    return nullptr;
}

// --- mortgage ---

enum class MortgageStep { calculate, schedule, ok };

void warn_equity_loans_after_sale(WindowHandle dialog, const EventRecord& m) {
    int count = scenario_event_count();
    for (int i = 0; i < count; ++i) {
        const EventRecord& l = g_events[i];
        if (i == g_session.slot || l.kind != EVENT_LOAN || l.subtype != LOAN_EQUITY) continue;
        if (l.assigned_mortgage_id != m.event_id || !(l.start_age > m.rate_or_age)) continue;
        char name[sizeof l.name + 1];
        std::memcpy(name, l.name, sizeof l.name);
        name[sizeof l.name] = '\0';
        char text[200];
        format_line(text, sizeof text,
                    "This mortage has the %s equity loan assigned to it with a Start Age greater than the Sell Age you "
                    "have entered.",
                    name);
        show_message_box(dialog, text, "Sell Age Error", "Please make the necessary corrections to your scenario.",
                         BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    }
}

// The store sequence behind Calculate, Schedule and OK; false when an entry was refused.
bool store_mortgage(WindowHandle dialog, MortgageStep step) {
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    g_viewer_refresh_blocked = 0;
    x.interest_only_changed = 1;
    float v = 0.0f;
    read_event_name(dialog, MORTGAGE_NAME, e);
    if (!read_whole_number(dialog, MORTGAGE_START_AGE, 1, 120, 7, "START AGE ERROR", &v)) return false;
    e.start_age = v;
    if (!read_whole_number(dialog, MORTGAGE_END_AGE, 1, 120, 7, "PAYOFF AGE ERROR", &v)) return false;
    e.end_age = v;
    if (!read_event_number(dialog, MORTGAGE_RATE, AGE_CHARS, 1, 1000, 6, "RATE ERROR", &v)) return false;
    e.interest_rate = v;
    if (!read_event_number(dialog, MORTGAGE_PRICE, AMOUNT_CHARS, 1, MONEY_MAX, 2, "AMOUNT ERROR", &v)) return false;
    e.amount = v;
    if (!read_event_number(dialog, MORTGAGE_TAXES, AMOUNT_CHARS, 0, MONEY_MAX, 2, "TAX ERROR", &v)) return false;
    e.property_taxes = v;
    if (!read_event_number(dialog, MORTGAGE_CLOSING_COSTS, AMOUNT_CHARS, 0, MONEY_MAX, 2, "CLOSING ERROR", &v))
        return false;
    e.closing_costs = v;
    if (!read_event_number(dialog, MORTGAGE_DOWN_PAYMENT, AMOUNT_CHARS, 0, MONEY_MAX, 2, "DOWN PAYMENT ERROR", &v))
        return false;
    e.down_payment = v;
    if (e.down_payment > e.amount) {
        refuse_event_entry(dialog, "The Purchase Price must be greater or equal to the Down Payment!",
                           "Purchase Amount/Down Payment Error");
        return false;
    }
    if (!read_years(dialog, MORTGAGE_YEARS, e, x)) return false;
    if (!read_event_number(dialog, MORTGAGE_APPRECIATION, AGE_CHARS, -1000, 1000, 6, "RATE ERROR", &v)) return false;
    e.appreciation_rate = v;
    if (!read_event_number(dialog, MORTGAGE_SELL_AGE, AGE_CHARS, 1, 120, 3, "AGE ERROR", &v)) return false;
    e.rate_or_age = v;
    warn_equity_loans_after_sale(dialog, e);
    if (!read_event_number(dialog, MORTGAGE_SELLING_PERCENT, AGE_CHARS, -1000, 1000, 6, "RATE ERROR", &v)) return false;
    e.selling_expense_pct = v;
    e.rate_or_age = static_cast<float>(static_cast<int>(e.rate_or_age));
    if (e.rate_or_age <= e.start_age) e.rate_or_age = static_cast<float>(static_cast<int>(g_scenario_settings.end_age));
    e.interest_only = 0;
    e.subtype = platform_is_button_checked(dialog, MORTGAGE_INFLATE_TAXES) ? 1 : 0;
    e.special = platform_is_button_checked(dialog, MORTGAGE_ACCELERATE_FROM_START)      ? 3
                : platform_is_button_checked(dialog, MORTGAGE_ACCELERATE_FROM_SCENARIO) ? 2
                                                                                        : 0;
    e.account = platform_is_button_checked(dialog, MORTGAGE_KEEP_DOWN_PAYMENT) ? 1 : 0;
    if (!read_event_number(dialog, MORTGAGE_ACCELERATED_AMOUNT, ACCEL_CHARS, 0, 100000, ACCEL_MESSAGE,
                           "Additional Monthly Amount Error", &v))
        return false;
    e.accel_payment_now = v;
    x.accel_payment = v;
    x.accel_yearly_change = 0.0f;
    compute_event_loan_payment(g_session.slot);
    show_money(dialog, MORTGAGE_PAYMENT, e.monthly_payment);
    if (step == MortgageStep::calculate) return true;
    if (step == MortgageStep::schedule) {
        if (g_mortgage_editor_tools.schedule) g_mortgage_editor_tools.schedule(dialog, g_session.slot);
        return true;
    }
    return true;
}

// What OK adds to the store sequence: the accounts, the equity account's reset and the line of credit's link.
int mortgage_ok(WindowHandle dialog) {
    if (!store_mortgage(dialog, MortgageStep::ok)) return DIALOG_STAYS_OPEN;
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    e.kind = EVENT_MORTGAGE;
    int equity_row = chosen_account_row(dialog, MORTGAGE_EQUITY_ACCOUNT, true);
    if (const char* refusal = equity_refusal(equity_row, true)) {
        refuse_event_entry(dialog, refusal, "Account Warning");
        return DIALOG_STAYS_OPEN;
    }
    int payment_row = chosen_account_row(dialog, MORTGAGE_PAYMENT_ACCOUNT, true);
    if (payment_row >= 0) {
        warn_rule_72t_for(g_accounts[payment_row].account_id, g_session.slot);
        if (!check_event_account(dialog, payment_row, ACCOUNT_USE_MORTGAGE_PAIR)) return DIALOG_STAYS_OPEN;
        check_account_in_mortgage_event(dialog, g_accounts[payment_row].account_id);
    }
    e.payment_account = static_cast<int16_t>(account_key_of_row(payment_row));
    e.payment_account_chosen = payment_row >= 0 ? ACCOUNT_CHOSEN_MARK : 0;
    if (equity_row >= 0) {
        warn_rule_72t_for(g_accounts[equity_row].account_id, g_session.slot);
        check_event_account(dialog, equity_row, ACCOUNT_USE_LOAN);
    }
    e.equity_account = static_cast<int16_t>(account_key_of_row(equity_row));
    if (e.equity_account != g_previous_equity_key && g_previous_equity_key >= 0) clear_equity_account(g_previous_equity_key);
    // The scenario's one line of credit belongs to the mortgage that made it.
    if (g_session.existing && (x.has_line_of_credit == 1 || g_line_of_credit_added)) {
        int count = scenario_event_count();
        for (int i = 0; i < count; ++i) {
            const EventRecord& l = g_events[i];
            EventExtension& lx = g_event_extensions[i];
            if (l.kind != EVENT_LOAN || l.subtype != LOAN_REVERSE_MORTGAGE || lx.line_is_heloc != 1) continue;
            std::memcpy(lx.linked_name, e.name, sizeof lx.linked_name);
            x.has_line_of_credit = 1;
        }
    }
    commit_event_edit(g_session);
    return end_loan_editor(DIALOG_OK, &g_mortgage_dialog_open, &g_mortgage_dialog_window);
}

void mortgage_payment_account_changed(WindowHandle dialog) {
    int row = chosen_account_row(dialog, MORTGAGE_PAYMENT_ACCOUNT, true);
    if (row >= 0) {
        warn_rule_72t_for(g_accounts[row].account_id, g_session.slot);
        if (!check_event_account(dialog, row, ACCOUNT_USE_MORTGAGE_PAIR)) {
            select_account_key(dialog, MORTGAGE_PAYMENT_ACCOUNT, g_payment_key, true);
            return;
        }
        check_account_in_mortgage_event(dialog, g_accounts[row].account_id);
    }
    g_payment_key = account_key_of_row(row);
}

void mortgage_equity_account_changed(WindowHandle dialog) {
    int row = chosen_account_row(dialog, MORTGAGE_EQUITY_ACCOUNT, true);
    if (const char* refusal = equity_refusal(row, false)) {
        refuse_event_entry(dialog, refusal, "Account Warning");
        select_account_key(dialog, MORTGAGE_EQUITY_ACCOUNT, g_equity_key, true);
        return;
    }
    g_equity_key = account_key_of_row(row);
}

void accelerate_box_clicked(WindowHandle dialog, int id) {
    int other = id == MORTGAGE_ACCELERATE_FROM_START ? MORTGAGE_ACCELERATE_FROM_SCENARIO : MORTGAGE_ACCELERATE_FROM_START;
    EventRecord& e = edited();
    if (platform_is_button_checked(dialog, id)) {
        platform_set_button_checked(dialog, other, 0);
        e.special = id == MORTGAGE_ACCELERATE_FROM_START ? 3 : 2;
    } else if (!platform_is_button_checked(dialog, other)) {
        e.special = 0;
    }
}

bool refuse_at_event_limit(WindowHandle dialog) {
    if (g_saved_event_count < EVENT_COUNT_MAX) return false;
    char text[160];
    format_line(text, sizeof text, "A scenario holds at most %d events: remove an event before adding another.",
                EVENT_COUNT_MAX);
    show_message_box(dialog, text, "EVENT LIMIT", " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
    return true;
}

// Opens an editor that adds an event of this mortgage in the next free slot, then comes back to the mortgage.
// Returns 1 when the new event was stored.
int open_on_free_slot(WindowHandle dialog, const char* editor) {
    int mortgage = g_session.slot;
    g_mortgage_slot = mortgage;
    g_event_count = g_saved_event_count;
    g_editing_existing_event = 0;
    g_heloc_dialog_cancelled = 0;
    int before = g_saved_event_count;
    int32_t cancelled_before = g_dialog_cancelled;
    open_dialog(editor, program_instance(), dialog);
    int stored = g_saved_event_count > before;
    if (!stored && before < EVENT_SLOT_COUNT) g_events[before].event_id = 0;
    g_heloc_dialog_cancelled = 0;
    g_dialog_cancelled = cancelled_before;
    g_event_count = mortgage;
    g_mortgage_slot = mortgage;
    g_editing_existing_event = 1;
    return stored;
}

void add_line_of_credit(WindowHandle dialog) {
    if (!g_session.existing) return;
    int count = scenario_event_count();
    for (int i = 0; i < count; ++i) {
        if (g_events[i].kind == EVENT_LOAN && g_events[i].subtype == LOAN_REVERSE_MORTGAGE) {
            refuse_event_entry(dialog, "At this time only one Reverse Mortgage and/or HELOC may be assigned per scenario.",
                               "REVERSE MORTGAGE LIMITATION");
            return;
        }
    }
    if (refuse_at_event_limit(dialog)) return;
    if (open_on_free_slot(dialog, "helocrev")) g_line_of_credit_added = true;
}

// Refinancing: a refinanced mortgage added to the scenario closes the editor as a cancel, keeping what it holds.
int refinance(WindowHandle dialog) {
    g_refinance_applied = 0;
    open_dialog("refinance", program_instance(), dialog);
    if (!g_refinance_applied) return DIALOG_STAYS_OPEN;
    g_dialog_cancelled = 1;
    g_session.valid = false;
    return end_loan_editor(DIALOG_CANCEL, &g_mortgage_dialog_open, &g_mortgage_dialog_window);
}

void accelerated_analysis(WindowHandle dialog) {
    if (g_mortgage_editor_tools.accelerated_analysis) g_mortgage_editor_tools.accelerated_analysis(dialog);
}

// --- loan ---

enum class LoanStep { calculate, print, ok };

bool store_loan(WindowHandle dialog, LoanStep step) {
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    g_viewer_refresh_blocked = 0;
    check_account_in_mortgage_event(dialog, g_deposit_key);
    check_account_in_mortgage_event(dialog, g_payment_key);
    float v = 0.0f;
    read_event_name(dialog, LOAN_NAME, e);
    if (!read_whole_number(dialog, LOAN_START_AGE, 1, 120, 7, "START AGE ERROR", &v)) return false;
    e.start_age = v;
    if (!read_whole_number(dialog, LOAN_END_AGE, 1, 120, 7, "PAYOFF AGE ERROR", &v)) return false;
    e.end_age = v;
    if (!read_event_number(dialog, LOAN_RATE, AGE_CHARS, 1, 1000, 6, "RATE ERROR", &v)) return false;
    e.interest_rate = v;
    if (!read_event_number(dialog, LOAN_AMOUNT, AMOUNT_CHARS, 1, MONEY_MAX, 2, "AMOUNT ERROR", &v)) return false;
    e.amount = v;
    if (!read_event_number(dialog, LOAN_DOWN_PAYMENT, AMOUNT_CHARS, 0, MONEY_MAX, 2, "AMOUNT ERROR", &v)) return false;
    e.down_payment = v;
    if (e.down_payment > e.amount) {
        refuse_event_entry(dialog, "The Amount must be greater or equal to the Down Payment!", "AMOUNT ERROR");
        return false;
    }
    e.appreciation_rate = 0.0f;
    if (!read_event_number(dialog, LOAN_SELL_AGE, AGE_CHARS, 0, 120, 3, "SELL AGE ERROR", &v)) return false;
    e.rate_or_age = static_cast<int>(v) > static_cast<int>(e.start_age) ? static_cast<float>(static_cast<int>(v))
                                                                        : g_scenario_settings.end_age + 1.0f;
    if (!read_years(dialog, LOAN_YEARS, e, x)) return false;
    e.interest_only = 0;
    compute_event_loan_payment(g_session.slot);
    show_event_number(dialog, LOAN_PAYMENT, "%-11.2f", e.monthly_payment);
    int deposit_row = g_deposit_key >= 0 ? find_account_by_id(g_deposit_key) : -1;
    e.account = static_cast<int16_t>(g_deposit_key);
    if (deposit_row >= 0) e.appreciation_rate = g_accounts[deposit_row].initial_rate;
    if (step == LoanStep::print) print_loan_schedule(dialog, g_session.slot);
    return true;
}

int loan_ok(WindowHandle dialog) {
    if (!store_loan(dialog, LoanStep::ok)) return DIALOG_STAYS_OPEN;
    EventRecord& e = edited();
    e.kind = EVENT_LOAN;
    e.subtype = LOAN_PLAIN;
    int deposit_row = g_deposit_key >= 0 ? find_account_by_id(g_deposit_key) : -1;
    if (deposit_row < 0) {
        refuse_event_entry(dialog, "You have not selected a \"Deposit to\" account.", "Account Warning");
        return DIALOG_STAYS_OPEN;
    }
    int payment_row = g_payment_key >= 0 ? find_account_by_id(g_payment_key) : -1;
    if (payment_row >= 0) warn_rule_72t_for(g_payment_key, g_session.slot);
    warn_rule_72t_for(g_deposit_key, g_session.slot);
    if (g_accounts[deposit_row].account_type != ACCOUNT_ASSET) e.rate_or_age = g_scenario_settings.end_age + 1.0f;
    if (payment_row >= 0) {
        int type = g_accounts[payment_row].account_type;
        if (type == ACCOUNT_EQUITY || type == ACCOUNT_ASSET) {
            refuse_event_entry(dialog, "You cannot withdraw payments from an Equity or Asset type account.",
                               "Account Warning");
            return DIALOG_STAYS_OPEN;
        }
        check_event_account(dialog, payment_row, ACCOUNT_USE_LOAN);
    }
    e.payment_account = static_cast<int16_t>(payment_row >= 0 ? g_payment_key : -1);
    e.payment_account_chosen = payment_row >= 0 ? ACCOUNT_CHOSEN_MARK : 0;
    commit_event_edit(g_session);
    return end_loan_editor(DIALOG_OK, &g_loan_dialog_open, &g_loan_dialog_window);
}

void show_loan_fields(WindowHandle dialog, const EventRecord& e, const EventExtension& x, int name, int start, int end,
                      int amount, int rate, int years) {
    show_event_name(dialog, name, e);
    show_event_number(dialog, start, "%-6.2f", e.start_age);
    show_event_number(dialog, end, "%-6.2f", e.end_age);
    show_event_number(dialog, amount, "%-12.2f", e.amount);
    show_event_number(dialog, rate, "%-7.3f", e.interest_rate);
    show_years(dialog, years, e, x);
}

}  // namespace

void init_mortgage_dialog(WindowHandle dialog) {
    g_mortgage_dialog_open = 1;
    g_mortgage_dialog_window = dialog;
    g_line_of_credit_added = false;
    if (begin_event_edit(g_session) < 0) return;
    g_list_slot = g_session.slot;
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    e.interest_only = 0;
    show_todays_dollars_caption(dialog, MORTGAGE_TODAYS_DOLLARS, "mortgage");
    // The equity of a mortgaged property is what the run computes, never an entered amount.
    int count = scenario_event_count();
    for (int i = 0; i < count; ++i)
        if (g_events[i].kind == EVENT_MORTGAGE && g_events[i].equity_account >= 0)
            clear_equity_account(g_events[i].equity_account);
    bool existing = g_session.existing;
    for (int id : {MORTGAGE_EQUITY_LOAN, MORTGAGE_ACCELERATED_ANALYSIS, MORTGAGE_REFINANCE, MORTGAGE_LINE_OF_CREDIT})
        platform_enable_control(dialog, id, existing);
    g_previous_equity_key = existing ? e.equity_account : -1;
    if (!existing) {
        g_itemized_lists[g_session.slot].total_income = 0.0f;
        g_itemized_lists[g_session.slot].total_expenses = 0.0f;
    }
    if (g_refinance_applied) {
        platform_enable_control(dialog, MORTGAGE_ACCELERATED_ANALYSIS, 0);
        platform_enable_control(dialog, MORTGAGE_REFINANCE, 0);
    }
    platform_set_button_checked(dialog, MORTGAGE_INFLATE_TAXES, e.subtype == 1);
    platform_set_button_checked(dialog, MORTGAGE_KEEP_DOWN_PAYMENT, e.account == 1);
    platform_set_button_checked(dialog, MORTGAGE_ACCELERATE_FROM_START, e.special == 3);
    platform_set_button_checked(dialog, MORTGAGE_ACCELERATE_FROM_SCENARIO, e.special == 2);
    show_event_number(dialog, MORTGAGE_ACCELERATED_AMOUNT, "%-12.2f", e.accel_payment_now);
    if (g_mortgage_calculator_handover) {
        g_mortgage_calculator_handover = 0;
        const MortgageCalculatorTexts& t = g_mortgage_calculator_texts;
        platform_set_control_text(dialog, MORTGAGE_YEARS, t.years);
        platform_set_control_text(dialog, MORTGAGE_PRICE, t.amount);
        platform_set_control_text(dialog, MORTGAGE_DOWN_PAYMENT, t.down_payment);
        platform_set_control_text(dialog, MORTGAGE_RATE, t.rate);
        char payment[sizeof t.payment];
        std::memcpy(payment, t.payment, sizeof payment);
        payment[sizeof payment - 1] = '\0';
        format_money(payment);
        platform_set_control_text(dialog, MORTGAGE_PAYMENT, payment);
    } else {
        if (e.interest_only == 1) e.monthly_payment = (e.amount - e.down_payment) * e.interest_rate * 0.01f / 12.0f;
        show_event_number(dialog, MORTGAGE_PRICE, "%-12.2f", e.amount);
        show_event_number(dialog, MORTGAGE_DOWN_PAYMENT, "%-12.2f", e.down_payment);
        show_event_number(dialog, MORTGAGE_RATE, "%-7.3f", e.interest_rate);
        show_years(dialog, MORTGAGE_YEARS, e, x);
        if (existing) compute_event_loan_payment(g_session.slot);
        show_money(dialog, MORTGAGE_PAYMENT, e.monthly_payment);
    }
    show_event_name(dialog, MORTGAGE_NAME, e);
    show_event_number(dialog, MORTGAGE_START_AGE, "%-6.2f", e.start_age);
    show_event_number(dialog, MORTGAGE_END_AGE, "%-6.2f", e.end_age);
    show_event_number(dialog, MORTGAGE_APPRECIATION, "%-7.3f", e.appreciation_rate);
    show_event_number(dialog, MORTGAGE_SELL_AGE, "%-6.2f", e.rate_or_age);
    show_event_number(dialog, MORTGAGE_SELLING_PERCENT, "%-6.2f", e.selling_expense_pct);
    show_event_number(dialog, MORTGAGE_TAXES, "%-11.2f", e.property_taxes);
    show_event_number(dialog, MORTGAGE_CLOSING_COSTS, "%-11.2f", e.closing_costs);
    fill_account_combo(dialog, MORTGAGE_PAYMENT_ACCOUNT, ACCOUNT_COMBO_NO_SELECTION);
    fill_account_combo(dialog, MORTGAGE_EQUITY_ACCOUNT, ACCOUNT_COMBO_NO_SELECTION);
    g_payment_key = existing && e.payment_account_chosen == ACCOUNT_CHOSEN_MARK ? e.payment_account : -1;
    g_equity_key = existing ? e.equity_account : -1;
    select_account_key(dialog, MORTGAGE_PAYMENT_ACCOUNT, g_payment_key, true);
    select_account_key(dialog, MORTGAGE_EQUITY_ACCOUNT, g_equity_key, true);
}

int mortgage_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (g_session.refused) return cancel_mortgage();
    if (!g_session.valid) return DIALOG_STAYS_OPEN;
    if (notification == CONTROL_SELECTION_CHANGED) {
        if (control_id == MORTGAGE_PAYMENT_ACCOUNT) mortgage_payment_account_changed(dialog);
        if (control_id == MORTGAGE_EQUITY_ACCOUNT) mortgage_equity_account_changed(dialog);
        return DIALOG_STAYS_OPEN;
    }
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case MORTGAGE_ACCELERATE_FROM_START:
        case MORTGAGE_ACCELERATE_FROM_SCENARIO: accelerate_box_clicked(dialog, control_id); break;
        case MORTGAGE_TODAYS_DOLLARS: open_todays_dollars(dialog); break;
        case MORTGAGE_EQUITY_LOAN:
            if (g_session.existing && !refuse_at_event_limit(dialog)) open_on_free_slot(dialog, "second");
            break;
        case MORTGAGE_LINE_OF_CREDIT: add_line_of_credit(dialog); break;
        case MORTGAGE_REFINANCE:
            if (g_session.existing) return refinance(dialog);
            break;
        case MORTGAGE_ACCELERATED_ANALYSIS: accelerated_analysis(dialog); break;
        case MORTGAGE_CALCULATE: store_mortgage(dialog, MortgageStep::calculate); break;
        case MORTGAGE_PROPERTY_LIST: open_property_list(dialog, store_mortgage(dialog, MortgageStep::calculate)); break;
        case MORTGAGE_SCHEDULE: store_mortgage(dialog, MortgageStep::schedule); break;
        case MORTGAGE_OK:
        case DIALOG_OK: return mortgage_ok(dialog);
        case DIALOG_CANCEL: return cancel_mortgage();
        case MORTGAGE_HELP: show_help_topic(dialog, "finance.chm", 15u, 259u); break;
        case MORTGAGE_QUESTION: start_help_viewer_topic("Interest Only Mortgage"); break;
        default: break;
    }
    return DIALOG_STAYS_OPEN;
}

void init_loan_dialog(WindowHandle dialog) {
    g_loan_dialog_open = 1;
    g_loan_dialog_window = dialog;
    if (begin_event_edit(g_session) < 0) return;
    g_list_slot = g_session.slot;
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    if (!g_session.existing) {
        e.account = -1;
        e.payment_account = -1;
    }
    if (g_session.existing) compute_event_loan_payment(g_session.slot);
    show_todays_dollars_caption(dialog, LOAN_TODAYS_DOLLARS, "loan");
    show_loan_fields(dialog, e, x, LOAN_NAME, LOAN_START_AGE, LOAN_END_AGE, LOAN_AMOUNT, LOAN_RATE, LOAN_YEARS);
    show_event_number(dialog, LOAN_DOWN_PAYMENT, "%-12.2f", e.down_payment);
    show_event_number(dialog, LOAN_PAYMENT, "%-11.2f", e.monthly_payment);
    fill_account_combo(dialog, LOAN_DEPOSIT_ACCOUNT, ACCOUNT_COMBO_ACCOUNTS);
    fill_account_combo(dialog, LOAN_PAYMENT_ACCOUNT, ACCOUNT_COMBO_NO_SELECTION);
    g_deposit_key = g_session.existing && find_account_by_id(e.account) >= 0 ? e.account : -1;
    g_payment_key = g_session.existing && e.payment_account_chosen == ACCOUNT_CHOSEN_MARK ? e.payment_account : -1;
    select_account_key(dialog, LOAN_DEPOSIT_ACCOUNT, g_deposit_key, false);
    select_account_key(dialog, LOAN_PAYMENT_ACCOUNT, g_payment_key, true);
    int deposit_row = g_deposit_key >= 0 ? find_account_by_id(g_deposit_key) : -1;
    bool asset = deposit_row >= 0 && g_accounts[deposit_row].account_type == ACCOUNT_ASSET;
    show_event_number(dialog, LOAN_SELL_AGE, "%-6.2f", asset ? e.rate_or_age : g_scenario_settings.end_age + 1.0f);
}

int loan_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (g_session.refused) return cancel_loan();
    if (!g_session.valid) return DIALOG_STAYS_OPEN;
    if (notification == CONTROL_SELECTION_CHANGED) {
        follow_account_combos(dialog, control_id, LOAN_DEPOSIT_ACCOUNT, LOAN_PAYMENT_ACCOUNT, &g_deposit_key,
                              &g_payment_key);
        return DIALOG_STAYS_OPEN;
    }
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case LOAN_TODAYS_DOLLARS: open_todays_dollars(dialog); break;
        case LOAN_CALCULATE: store_loan(dialog, LoanStep::calculate); break;
        case LOAN_PROPERTY_LIST: open_property_list(dialog, store_loan(dialog, LoanStep::calculate)); break;
        case LOAN_PRINT_SCHEDULE: store_loan(dialog, LoanStep::print); break;
        case LOAN_OK:
        case DIALOG_OK: return loan_ok(dialog);
        case DIALOG_CANCEL: return cancel_loan();
        case LOAN_HELP: show_help_topic(dialog, "finance.chm", 15u, 260u); break;
        case LOAN_QUESTION: start_help_viewer_topic("Interest Only Loan"); break;
        default: break;
    }
    return DIALOG_STAYS_OPEN;
}

namespace {

void list_loan_event(RecordFieldSink sink) {
    list_int_field("slot", g_list_slot, sink);
    list_int_field("count", g_event_count, sink);
    list_event_fields(g_events[g_list_slot], sink);
}

}  // namespace

const DialogSteps MORTGAGE_DIALOG_STEPS = {init_mortgage_dialog, mortgage_dialog_command, list_loan_event};
const DialogSteps LOAN_DIALOG_STEPS = {init_loan_dialog, loan_dialog_command, list_loan_event};
