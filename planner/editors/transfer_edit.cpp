// The Transfer editor: the accounts or credit lines it moves money between, its balance conditions and the
// non-deductible contribution mark.
#include "planner/editors/transfer_edit.h"

#include "planner/model/account_combo.h"
#include "planner/model/account_lookup.h"
#include "planner/editors/event_edit_session.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/event_editor_fields.h"
#include "planner/editors/event_list_actions.h"
#include "planner/editors/money_event_edit.h"
#include "planner/model/report_state.h"
#include "planner/model/child_programs.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/editors/loan_editor_fields.h"
#include "planner/editors/loan_event_edit.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"

#include <cstring>
#include <initializer_list>

namespace {

EventEditSession g_session;
int g_list_slot = 0;

constexpr int CONDITION_CHARS = 14;
constexpr int ONE_TIME_GREYED[2] = {TRANSFER_INFLATION, TRANSFER_END_AGE};
constexpr int ALL_FUNDS_GREYED[] = {TRANSFER_AMOUNT,      EVENT_MONTHLY,   TRANSFER_RATE,     TRANSFER_ONE_TIME,
                                    TRANSFER_INFLATION,   EVENT_TODAYS_DOLLARS, EVENT_GROWTH_INFLATION,
                                    EVENT_GROWTH_RATE,    EVENT_GROWTH_BOTH,    TRANSFER_END_AGE};
constexpr int CREDIT_LINE_GREYED[] = {TRANSFER_ABOVE, TRANSFER_ABOVE_AMOUNT, TRANSFER_BELOW, TRANSFER_BELOW_AMOUNT,
                                      TRANSFER_NON_DEDUCTIBLE};

EventRecord& edited() { return g_events[g_session.slot]; }
EventExtension& edited_extension() { return g_event_extensions[g_session.slot]; }

// What a combo entry stands for.
struct TransferEnd {
    int key;           // account id, LINE_OF_CREDIT_KEY, or -1 (a HELOC, or nothing chosen)
    int heloc_slot;    // the HELOC's slot for a HELOC entry, else -1
};

bool credit_lines_listed = false;


TransferEnd end_of_entry(int index) {
    if (index >= 0 && index < g_account_count) return {g_accounts[index].account_id, -1};
    if (!credit_lines_listed || index < g_account_count) return {-1, -1};
    int k = index - g_account_count;
    if (g_scenario_options.line_of_credit_listed == 1) {
        if (k == 0) return {LINE_OF_CREDIT_KEY, -1};
        --k;
    }
    if (k >= g_scenario_options.heloc_entry_count) return {-1, -1};
    return {-1, heloc_slot_of_combo_entry(k)};
}

// The combo entry of a stored key and HELOC number, -1 for none.
int entry_of(int key, int32_t heloc_number) {
    if (!credit_lines_listed) return key >= 0 ? find_account_by_id(key) : -1;
    int index = g_account_count;
    if (g_scenario_options.line_of_credit_listed == 1) {
        if (key == LINE_OF_CREDIT_KEY) return index;
        ++index;
    }
    if (heloc_number > 0) {
        for (int k = 0; k < g_scenario_options.heloc_entry_count; ++k) {
            int slot = heloc_slot_of_combo_entry(k);
            if (slot >= 0 && g_event_extensions[slot].heloc_number == heloc_number) return index + k;
        }
        return -1;
    }
    return key >= 0 ? find_account_by_id(key) : -1;
}

void grey(WindowHandle dialog, const int* ids, int count, bool greyed) {
    for (int i = 0; i < count; ++i) platform_enable_control(dialog, ids[i], !greyed);
}

void show_all_funds(WindowHandle dialog, bool all_funds) {
    grey(dialog, ALL_FUNDS_GREYED, static_cast<int>(sizeof ALL_FUNDS_GREYED / sizeof ALL_FUNDS_GREYED[0]), all_funds);
    if (all_funds) return;
    // Turned off again: the one-time and today's-money boxes grey what they grey.
    show_event_one_time(dialog, TRANSFER_ONE_TIME, platform_is_button_checked(dialog, TRANSFER_ONE_TIME) != 0,
                        ONE_TIME_GREYED);
    if (platform_is_button_checked(dialog, EVENT_TODAYS_DOLLARS))
        enable_rate_option_buttons(dialog);
    else
        disable_rate_option_buttons(dialog);
}

constexpr EventPercentControls PERCENT_CONTROLS = {TRANSFER_PERCENT_OPTION, TRANSFER_PERCENT, TRANSFER_PERCENT_FLAG};

// The percent option on: its percent and flag take input, the amount, "Monthly" and the rate are not read.
void show_percent(WindowHandle dialog) {
    show_event_percent_option(dialog, PERCENT_CONTROLS, TRANSFER_AMOUNT, TRANSFER_RATE,
                              platform_is_button_checked(dialog, TRANSFER_ALL_FUNDS) != 0);
}

void show_from(WindowHandle dialog) {
    const bool credit_line = end_of_entry(platform_get_combo_selection(dialog, TRANSFER_FROM)).key == LINE_OF_CREDIT_KEY;
    grey(dialog, CREDIT_LINE_GREYED, static_cast<int>(sizeof CREDIT_LINE_GREYED / sizeof CREDIT_LINE_GREYED[0]),
         credit_line);
    if (!credit_line) {
        platform_enable_control(dialog, TRANSFER_ABOVE_AMOUNT, platform_is_button_checked(dialog, TRANSFER_ABOVE));
        platform_enable_control(dialog, TRANSFER_BELOW_AMOUNT, platform_is_button_checked(dialog, TRANSFER_BELOW));
    }
}

// A HELOC end keeps its HELOC's number and name; an account or the line of credit none.
void store_heloc_link(const TransferEnd& end, int32_t& number, char (&name)[52]) {
    std::memset(name, 0, sizeof name);
    number = 0;
    if (end.heloc_slot < 0) return;
    number = g_event_extensions[end.heloc_slot].heloc_number;
    std::memcpy(name, g_events[end.heloc_slot].name, sizeof g_events[end.heloc_slot].name < sizeof name
                                                          ? sizeof g_events[end.heloc_slot].name
                                                          : sizeof name);
    name[sizeof name - 1] = '\0';
}

bool read_condition(WindowHandle dialog, int box, int amount_id, const char* refusal, int16_t& on, float& amount) {
    on = 0;
    if (!platform_is_button_checked(dialog, box) || !platform_is_control_enabled(dialog, box)) return true;
    float value = 0.0f;
    if (!read_event_number(dialog, amount_id, CONDITION_CHARS, 0.0f, 1.0e12f, refusal,
                           "Conditional Transfer Amount Error", &value))
        return false;
    on = 1;
    amount = value;
    return true;
}

// The TO account of a non-deductible contribution: a Retirement Savings account; Tax Free Savings only warns.
bool non_deductible_target_accepted(WindowHandle dialog, const TransferEnd& to) {
    const int row = to.key >= 0 && to.heloc_slot < 0 ? find_account_by_id(to.key) : -1;
    const int type = row >= 0 ? g_accounts[row].account_type : -1;
    if (type == ACCOUNT_RETIREMENT_SAVINGS) return true;
    if (type == ACCOUNT_TAX_FREE_SAVINGS) {
        show_message_box(dialog,
                         "You have selected an account of Tax Free type\nto deposit a non-deductible contribution.\n"
                         "Please check to see if this is correct.",
                         "Non-deductible Contribution", " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
        return true;
    }
    refuse_event_entry(dialog, "You must select an account of Retirement type\nto deposit a non-deductible contribution.",
                       "Non-deductible Contribution Error");
    return false;
}

int finish(int code) {
    g_transfer_dialog_open = 0;
    g_transfer_dialog_window = nullptr;
    return code;
}

int transfer_ok(WindowHandle dialog) {
    EventRecord& e = edited();
    EventExtension& x = edited_extension();
    g_viewer_refresh_blocked = 0;
    const TransferEnd from = end_of_entry(platform_get_combo_selection(dialog, TRANSFER_FROM));
    const TransferEnd to = end_of_entry(platform_get_combo_selection(dialog, TRANSFER_TO));
    check_account_in_mortgage_event(dialog, from.key);
    if (!read_condition(dialog, TRANSFER_ABOVE, TRANSFER_ABOVE_AMOUNT,
                        "The greater than amount must be greater than or equal to  0.00)", x.if_balance_above_on,
                        x.if_balance_above) ||
        !read_condition(dialog, TRANSFER_BELOW, TRANSFER_BELOW_AMOUNT,
                        "The less than amount must be greater than or equal to  0.00)", x.if_balance_below_on,
                        x.if_balance_below))
        return DIALOG_STAYS_OPEN;
    EventPercentChoice percent_choice;
    if (!read_event_percent(dialog, PERCENT_CONTROLS, percent_choice)) return DIALOG_STAYS_OPEN;
    const bool percent = percent_choice.option == 1;
    read_event_name(dialog, TRANSFER_NAME, e);
    e.all_funds = platform_is_button_checked(dialog, TRANSFER_ALL_FUNDS) ? 1 : 0;
    e.one_time = platform_is_button_checked(dialog, TRANSFER_ONE_TIME) ? 1 : 0;
    e.subtype = platform_is_button_checked(dialog, TRANSFER_INFLATION) ? 1 : 0;
    if (!read_event_start_age(dialog, TRANSFER_START_AGE, e)) return DIALOG_STAYS_OPEN;
    // All funds leaves the end age as stored; otherwise it is read (and range-checked when repeating) first.
    if (!e.all_funds && !read_event_end_age(dialog, TRANSFER_END_AGE, e, false)) return DIALOG_STAYS_OPEN;
    if (e.all_funds || percent) {
        float end = 0.0f;
        if (!read_event_number(dialog, TRANSFER_END_AGE, EVENT_NUMBER_CHARS, -1.0e9f, 1.0e9f, 7, "END AGE ERROR", &end))
            return DIALOG_STAYS_OPEN;
        e.end_age = static_cast<float>(static_cast<int>(end));
    } else {
        if (check_event_end_age(g_session.slot)) return DIALOG_STAYS_OPEN;
        if (!read_event_amount(dialog, TRANSFER_AMOUNT, 1.0f, e)) return DIALOG_STAYS_OPEN;
        if (!read_event_apply_rate(dialog, TRANSFER_RATE, e)) return DIALOG_STAYS_OPEN;
    }
    const bool credit_line_from = from.key == LINE_OF_CREDIT_KEY;
    e.term_years = !credit_line_from && platform_is_button_checked(dialog, TRANSFER_NON_DEDUCTIBLE) ? 1 : 0;
    if (credit_line_from) x.if_balance_above_on = x.if_balance_below_on = 0;
    e.kind = EVENT_TRANSFER;
    store_event_percent(percent_choice, x);
    e.from_account = static_cast<int16_t>(from.key);
    store_heloc_link(from, x.heloc_number, x.linked_name);
    if (from.key >= 0) warn_event_rule_72t(from.key, g_session.slot);
    e.account = static_cast<int16_t>(to.key);
    store_heloc_link(to, x.to_heloc_number, x.to_linked_name);
    if (to.key >= 0) warn_event_rule_72t(to.key, g_session.slot);
    // Only an account as TO is checked: the line of credit, a HELOC or no TO takes the mark unchecked.
    const bool to_account = to.key >= 0 && to.heloc_slot < 0;
    if (e.term_years == 1 && to_account && !non_deductible_target_accepted(dialog, to)) return DIALOG_STAYS_OPEN;
    commit_event_edit(g_session);
    return finish(DIALOG_OK);
}

void list_transfer(RecordFieldSink sink) {
    const EventExtension& x = g_event_extensions[g_list_slot];
    list_int_field("slot", g_list_slot, sink);
    list_int_field("count", g_event_count, sink);
    list_event_fields(g_events[g_list_slot], sink);
    list_int_field("heloc_number", x.heloc_number, sink);
    list_int_field("to_heloc_number", x.to_heloc_number, sink);
    list_int_field("if_balance_above_on", x.if_balance_above_on, sink);
    list_float_field("if_balance_above", x.if_balance_above, sink);
    list_int_field("if_balance_below_on", x.if_balance_below_on, sink);
    list_float_field("if_balance_below", x.if_balance_below, sink);
    list_event_percent(x, sink);
}

}  // namespace

bool scenario_has_credit_line() {
    const int count = stored_event_count();
    for (int slot = 0; slot < count; ++slot) {
        const EventRecord& e = g_events[slot];
        if (e.kind != EVENT_LOAN) continue;
        if (e.subtype == LOAN_REVERSE_MORTGAGE &&
            (e.monthly_payment > 0.0f || e.property_taxes > 0.0f || e.down_payment > 0.0f))
            return true;
        if (e.subtype == LOAN_HELOC && e.amount > 0.0f) return true;
    }
    return false;
}

void init_transfer_dialog(WindowHandle dialog) {
    g_transfer_dialog_open = 1;
    g_transfer_dialog_window = dialog;
    if (begin_event_edit(g_session) < 0) return;
    g_list_slot = g_session.slot;
    EventRecord& e = edited();
    const EventExtension& x = edited_extension();
    if (!g_session.existing) e.from_account = e.account = -1;
    show_event_name(dialog, TRANSFER_NAME, e);
    show_event_number(dialog, TRANSFER_START_AGE, "%-6.2f", e.start_age);
    show_event_number(dialog, TRANSFER_END_AGE, "%-6.2f", e.end_age);
    show_event_amount(dialog, TRANSFER_AMOUNT, e);
    show_event_number(dialog, TRANSFER_RATE, "%-6.3f", e.rate_or_age);
    platform_set_button_checked(dialog, TRANSFER_INFLATION, e.subtype != 0);
    platform_set_button_checked(dialog, TRANSFER_NON_DEDUCTIBLE, e.term_years == 1);
    platform_set_button_checked(dialog, TRANSFER_ABOVE, x.if_balance_above_on == 1);
    show_event_number(dialog, TRANSFER_ABOVE_AMOUNT, "%-13.2f", x.if_balance_above);
    platform_set_button_checked(dialog, TRANSFER_BELOW, x.if_balance_below_on == 1);
    show_event_number(dialog, TRANSFER_BELOW_AMOUNT, "%-13.2f", x.if_balance_below);
    credit_lines_listed = scenario_has_credit_line();
    const int mode = credit_lines_listed ? ACCOUNT_COMBO_LINES_OF_CREDIT : ACCOUNT_COMBO_ACCOUNTS;
    fill_account_combo(dialog, TRANSFER_FROM, mode);
    fill_account_combo(dialog, TRANSFER_TO, mode);
    if (!credit_lines_listed) g_scenario_options.line_of_credit_listed = g_scenario_options.heloc_entry_count = 0;
    platform_set_combo_selection(dialog, TRANSFER_FROM, entry_of(e.from_account, x.heloc_number));
    platform_set_combo_selection(dialog, TRANSFER_TO, entry_of(e.account, x.to_heloc_number));
    show_event_one_time(dialog, TRANSFER_ONE_TIME, e.one_time != 0, ONE_TIME_GREYED);
    show_event_growth(dialog, e);
    platform_set_button_checked(dialog, TRANSFER_ALL_FUNDS, e.all_funds == 1);
    if (e.all_funds == 1) show_all_funds(dialog, true);
    show_stored_event_percent(dialog, PERCENT_CONTROLS, x);
    show_percent(dialog);
    show_from(dialog);
}

int transfer_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (g_session.refused) {
        cancel_event_edit(g_session);
        return finish(DIALOG_CANCEL);
    }
    if (!g_session.valid) return DIALOG_STAYS_OPEN;
    if (control_id == TRANSFER_FROM || control_id == TRANSFER_TO) {
        if (notification != CONTROL_SELECTION_CHANGED && notification != CONTROL_DOUBLE_CLICKED) return DIALOG_STAYS_OPEN;
        EventExtension& x = edited_extension();
        const TransferEnd end = end_of_entry(platform_get_combo_selection(dialog, control_id));
        if (control_id == TRANSFER_FROM) {
            if (end.key >= 0) x.heloc_number = 0;
            show_from(dialog);
        } else if (end.key >= 0) {
            x.to_heloc_number = 0;
        }
        return DIALOG_STAYS_OPEN;
    }
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (event_growth_command(dialog, control_id, edited())) return DIALOG_STAYS_OPEN;
    const int16_t ticked = platform_is_button_checked(dialog, control_id) ? 1 : 0;   // a check box's new state
    switch (control_id) {
        case TRANSFER_ONE_TIME:
            edited().one_time = ticked;
            show_event_one_time(dialog, TRANSFER_ONE_TIME, ticked != 0, ONE_TIME_GREYED);
            return DIALOG_STAYS_OPEN;
        case TRANSFER_ALL_FUNDS:
            edited().all_funds = ticked;
            show_all_funds(dialog, ticked != 0);
            show_percent(dialog);
            return DIALOG_STAYS_OPEN;
        case TRANSFER_INFLATION: edited().subtype = ticked; return DIALOG_STAYS_OPEN;
        case TRANSFER_NON_DEDUCTIBLE: edited().term_years = ticked; return DIALOG_STAYS_OPEN;
        case TRANSFER_PERCENT_OPTION: show_percent(dialog); return DIALOG_STAYS_OPEN;
        case TRANSFER_HELP_PERCENT:
            start_help_viewer_topic("Transfer a Percentage of the Account's Balance");
            return DIALOG_STAYS_OPEN;
        case TRANSFER_ABOVE:
        case TRANSFER_BELOW: show_from(dialog); return DIALOG_STAYS_OPEN;
        case TRANSFER_HELP_NON_DEDUCTIBLE: start_help_viewer_topic("Non-deduct"); return DIALOG_STAYS_OPEN;
        case TRANSFER_OK:
        case DIALOG_OK: return transfer_ok(dialog);
        case DIALOG_CANCEL:
            cancel_event_edit(g_session);
            return finish(DIALOG_CANCEL);
        case TRANSFER_HELP: show_help_topic(dialog, "finance.chm", 15u, 261u); return DIALOG_STAYS_OPEN;
        default: return DIALOG_STAYS_OPEN;
    }
}

const DialogSteps TRANSFER_DIALOG_STEPS = {init_transfer_dialog, transfer_dialog_command, list_transfer};
