// What the Rule 72T Distribution dialog (rule) shows and what its controls do to the event it edits.
#include "planner/engine/rule_edit.h"

#include "planner/model/account_check.h"
#include "planner/model/account_combo.h"
#include "planner/model/account_lookup.h"
#include "planner/model/event_editor_state.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/rule_72t.h"
#include "planner/engine/rule_72t_checks.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/command_state.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "common/helpers/number_input.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned ERROR_BOX = BOX_ICONERROR | BOX_SYSTEMMODAL;
constexpr int AGE_MESSAGE = 7;          // "An age must be between 1.0 and 120.0."
constexpr int FIELD_CHARS = 10;         // a number field is read to at most 9 characters
constexpr int TABLE_BOXES[] = {RULE_SINGLE_LIFE, RULE_UNIFORM_LIFE, RULE_JOINT_LIFE};   // tables 0, 1, 2
constexpr int METHOD_BOXES[] = {RULE_ANNUITY, RULE_AMORTIZATION, RULE_MINIMUM};       // methods 0, 1, 2

// Dialog state while the dialog is open.
bool g_calculated = false;
bool g_existing = false;
bool g_was_switched_off = false;
EventRecord g_kept_event;
int g_opened_slot = 0;   // the slot the dialog opened on (g_event_count moves on past it with OK)
EventRecord g_committed_event;   // the event as OK stored it (its run may move it to another slot)
bool g_committed = false;

int edited_slot() {
    if (g_event_count < 0) return 0;
    return g_event_count < EVENT_SLOT_COUNT ? g_event_count : EVENT_SLOT_COUNT - 1;
}
EventRecord& edited_event() { return g_events[edited_slot()]; }

float read_number(WindowHandle dialog, int control_id, std::size_t size = FIELD_CHARS) {
    char text[64];
    if (size > sizeof text) size = sizeof text;
    platform_read_control_text(dialog, control_id, text, size);
    return static_cast<float>(std::strtod(text, nullptr));
}

void show_number(WindowHandle dialog, int control_id, const char* format, float value) {
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    platform_set_control_text(dialog, control_id, text);
}

// The index in `boxes` of the first ticked box, or 0 when none is ticked.
int ticked_choice(WindowHandle dialog, const int (&boxes)[3]) {
    for (int i = 0; i < 3; ++i) {
        if (platform_is_button_checked(dialog, boxes[i])) return i;
    }
    return 0;
}

void tick_only(WindowHandle dialog, const int (&boxes)[3], int chosen) {
    for (int box : boxes) platform_set_button_checked(dialog, box, box == chosen);
}

void fill_combos(WindowHandle dialog) {
    const EventRecord& e = edited_event();
    fill_account_combo(dialog, RULE_FROM_ACCOUNT, ACCOUNT_COMBO_ACCOUNTS);
    platform_set_combo_selection(dialog, RULE_FROM_ACCOUNT, find_account_by_id(e.from_account));
    fill_account_combo(dialog, RULE_TO_ACCOUNT, ACCOUNT_COMBO_ACCOUNTS);
    platform_set_combo_selection(dialog, RULE_TO_ACCOUNT, find_account_by_id(e.account));
}

// The balance of the account at the event's start age, by a projection run; shown in 117.
void probe_balance(WindowHandle dialog, int32_t account_id) {
    const EventRecord& e = edited_event();
    g_probe_account_id = account_id;
    g_probe_age = whole_age(e.start_age) + e.years_before_start;
    g_probe_balance = 0.0f;
    run_scenario(main_window_handle(), RUN_MODE_LIST);
    fill_account_combo(dialog, RULE_FROM_ACCOUNT, ACCOUNT_COMBO_ACCOUNTS);
    platform_set_combo_selection(dialog, RULE_FROM_ACCOUNT, find_account_by_id(account_id));
    show_number(dialog, RULE_BALANCE, "%-13.2f", g_probe_balance);
}

// The amount of the event's own ages, rate, table and method on balance, with the three method amounts shown.
float event_amount(WindowHandle dialog, float balance) {
    const EventRecord& e = edited_event();
    return round_half_up(compute_72t_distribution(dialog, e.start_age, e.rate_or_age, balance, e.interest_rate,
                                                  e.one_time, e.subtype, 1));
}

bool read_age(WindowHandle dialog, int control_id, const char* caption, float* age) {
    return read_dialog_number_in_range(dialog, control_id, age, 1, FIELD_CHARS, 1.0f, 120.0f, AGE_MESSAGE, caption) == 1;
}

void age_error(WindowHandle dialog, const char* text) { show_message_box(dialog, text, "Age Error", " ", ERROR_BOX); }

}  // namespace

void init_rule_dialog(WindowHandle dialog) {
    begin_life_table_checks();
    g_existing = g_editing_existing_event != 0;
    g_opened_slot = edited_slot();
    g_committed = false;
    EventRecord& e = edited_event();
    if (!g_existing) {
        g_calculated = false;
        reset_event_slot(edited_slot());
        // No account is chosen yet: -1 names none (0 would be the account whose id is 0).
        e.from_account = -1;
        e.account = -1;
        tick_only(dialog, METHOD_BOXES, RULE_ANNUITY);
        tick_only(dialog, TABLE_BOXES, RULE_SINGLE_LIFE);
    }
    g_was_switched_off = e.start_age > START_AGE_SWITCHED_OFF && e.start_age < START_AGE_HIDDEN;
    if (g_was_switched_off) e.start_age -= START_AGE_SWITCHED_OFF;
    if (g_existing) {
        g_calculated = true;
        g_probe_age = whole_age(e.start_age) + e.years_before_start;
        g_probe_account_id = e.from_account;
        g_probe_balance = 0.0f;
        run_scenario(main_window_handle(), RUN_MODE_LIST);
        g_kept_event = e;
        char name[sizeof e.name + 1];
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof e.name), e.name);
        platform_set_control_text(dialog, RULE_DESCRIPTION, name);
        show_number(dialog, RULE_START_AGE, "%-6.2f", e.start_age);
        show_number(dialog, RULE_END_AGE, "%-6.2f", e.end_age);
        show_number(dialog, RULE_BENEFICIARY_AGE, "%-6.2f", e.rate_or_age);
        show_number(dialog, RULE_RATE, "%-6.2f", e.interest_rate);
        show_number(dialog, RULE_AMOUNT, "%-12.2f", e.amount);
        show_number(dialog, RULE_BALANCE, "%-13.2f", g_probe_balance);
        bool known_method = e.subtype >= METHOD_ANNUITY && e.subtype <= METHOD_MINIMUM;
        if (e.one_time < LIFE_TABLE_SINGLE || e.one_time > LIFE_TABLE_JOINT) e.one_time = LIFE_TABLE_SINGLE;
        tick_only(dialog, METHOD_BOXES, METHOD_BOXES[known_method ? e.subtype : METHOD_ANNUITY]);
        tick_only(dialog, TABLE_BOXES, TABLE_BOXES[e.one_time]);
    }
    fill_combos(dialog);
    if (g_existing) show_number(dialog, RULE_AMOUNT, "%-12.2f", event_amount(dialog, g_probe_balance));
}

void rule_choice_clicked(WindowHandle dialog, int control_id) {
    for (int box : TABLE_BOXES) {
        if (box == control_id) tick_only(dialog, TABLE_BOXES, control_id);
    }
    for (int box : METHOD_BOXES) {
        if (box == control_id) tick_only(dialog, METHOD_BOXES, control_id);
    }
    update_rule_amount(dialog);
}

void update_rule_amount(WindowHandle dialog) {
    begin_life_table_checks();
    g_probe_balance = read_number(dialog, RULE_BALANCE, 32);
    int method = ticked_choice(dialog, METHOD_BOXES);
    int table = ticked_choice(dialog, TABLE_BOXES);
    float age = read_number(dialog, RULE_START_AGE);
    float beneficiary = read_number(dialog, RULE_BENEFICIARY_AGE);
    float rate = read_number(dialog, RULE_RATE);
    float end = read_number(dialog, RULE_END_AGE);
    if (table == LIFE_TABLE_UNIFORM && (age < 10.0f || beneficiary < 10.0f)) {
        age_error(dialog, "Ages cannot be less than 10 when using the Uniform Life Table.");
    } else if (age > 115.0f || beneficiary > 115.0f) {
        age_error(dialog, "Ages cannot be more than 115.");
    } else if (rate > 100.0f || !(rate > 0.0f)) {
        show_message_box(dialog, "Rates must be between 0.0% and 100.0%", "Rate Error", " ", ERROR_BOX);
    } else if (!(age > 0.0f) || !(beneficiary > 0.0f)) {
        age_error(dialog, "Ages must be greater than 0.0");
    } else if (age > end) {
        age_error(dialog, "The End Age must be greater than the Age.");
    } else {
        float amount = compute_72t_distribution(dialog, age, beneficiary, g_probe_balance, rate, table, method, 1);
        show_number(dialog, RULE_AMOUNT, "%-12.2f", round_half_up(amount));
    }
}

void rule_from_account_changed(WindowHandle dialog) {
    begin_life_table_checks();
    if (!g_calculated) return;
    int row = platform_get_combo_selection(dialog, RULE_FROM_ACCOUNT);
    if (row < 0 || row >= g_account_count) return;
    probe_balance(dialog, g_accounts[row].account_id);
    show_number(dialog, RULE_AMOUNT, "%-12.0f", event_amount(dialog, g_probe_balance));
}

int apply_rule_fields(WindowHandle dialog, int calculate) {
    begin_life_table_checks();
    EventRecord& e = edited_event();
    platform_read_control_text(dialog, RULE_DESCRIPTION, e.name, 50);

    float start = 0.0f, end = 0.0f, beneficiary = 0.0f;
    if (!read_age(dialog, RULE_START_AGE, "AGE ERROR", &start)) return 0;
    e.start_age = static_cast<float>(whole_age(start));
    int before = whole_age(g_scenario_settings.start_age) - whole_age(e.start_age);
    e.years_before_start = static_cast<int16_t>(before > 0 ? before : 0);
    if (!read_age(dialog, RULE_END_AGE, "END AGE ERROR", &end)) return 0;
    e.end_age = static_cast<float>(whole_age(end));
    if (e.end_age - e.start_age < 5.0f || e.end_age < 60.0f) {
        show_message_box(dialog,
                         "To avoid a penalty, the End Age should be 5 years greater than the Start Age or 60.\n"
                         "Whichever is longer.",
                         "Penalty Warning", " ", ERROR_BOX);
        return 0;
    }
    if (!read_age(dialog, RULE_BENEFICIARY_AGE, "BENEFICIARY AGE ERROR", &beneficiary)) return 0;
    e.rate_or_age = static_cast<float>(whole_age(beneficiary));

    float rate = read_number(dialog, RULE_RATE, 50);
    if (!(rate >= 1.0f && rate <= 20.0f)) {
        show_message_box(dialog, "The Rate must be greater than 1.0 and less than 20.0", "Rate Error", " ", ERROR_BOX);
        return 0;
    }
    e.interest_rate = rate;
    e.kind = EVENT_TRANSFER;
    e.subtype = static_cast<int16_t>(ticked_choice(dialog, METHOD_BOXES));
    e.one_time = static_cast<int16_t>(ticked_choice(dialog, TABLE_BOXES));

    int from_row = platform_get_combo_selection(dialog, RULE_FROM_ACCOUNT);
    if (from_row < 0 || from_row >= g_account_count) {
        from_row = -1;
        e.term_years = 0;   // the FROM account stays as it was
    } else {
        if (!check_event_account(dialog, from_row, ACCOUNT_USE_GENERAL)) return 0;
        e.from_account = static_cast<int16_t>(g_accounts[from_row].account_id);
        e.term_years = SPECIAL_RULE_72T;
    }
    int to_row = platform_get_combo_selection(dialog, RULE_TO_ACCOUNT);
    if (to_row < 0 || to_row >= g_account_count) {
        e.account = -1;
        e.term_years = 0;
    } else {
        e.account = static_cast<int16_t>(g_accounts[to_row].account_id);
    }
    e.special = SPECIAL_RULE_72T;

    if (calculate) {
        float balance = read_number(dialog, RULE_BALANCE, 32);
        if (from_row >= 0) {
            probe_balance(dialog, e.from_account);
            balance = g_probe_balance;
        }
        show_number(dialog, RULE_AMOUNT, "%-12.2f", event_amount(dialog, balance));
        g_calculated = true;
        return 0;
    }
    check_rule_72t_conflicts(edited_slot());
    e.amount = read_number(dialog, RULE_AMOUNT, 32);
    g_event_count = edited_slot() + 1;
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    g_event_list_clicked = 0;
    g_committed_event = e;
    g_committed = true;
    run_scenario(main_window_handle(), RUN_MODE_LIST);
    return 1;
}

void cancel_rule_dialog() {
    EventRecord& e = edited_event();
    if (g_existing) e = g_kept_event;
    if (g_was_switched_off) e.start_age += START_AGE_SWITCHED_OFF;
    g_dialog_cancelled = 1;
}

int rule_dialog_command(WindowHandle dialog, int control_id, int notification) {
    switch (control_id) {
        case RULE_SINGLE_LIFE:
        case RULE_UNIFORM_LIFE:
        case RULE_JOINT_LIFE:
        case RULE_ANNUITY:
        case RULE_AMORTIZATION:
        case RULE_MINIMUM:
            if (notification == CONTROL_CLICKED) rule_choice_clicked(dialog, control_id);
            break;
        case RULE_FROM_ACCOUNT:
            if (notification == CONTROL_SELECTION_CHANGED || notification == CONTROL_DOUBLE_CLICKED)
                rule_from_account_changed(dialog);
            break;
        case RULE_OK: return apply_rule_fields(dialog, 0) ? DIALOG_OK : DIALOG_STAYS_OPEN;
        case RULE_CALCULATE: apply_rule_fields(dialog, 1); break;
        case DIALOG_CANCEL:
            cancel_rule_dialog();
            return DIALOG_CANCEL;
        case RULE_HELP:
            show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, RULE_HELP_TOPIC);
            break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_rule_record(RecordFieldSink sink) {
    int slot = g_committed ? find_event_slot_like(g_committed_event, g_opened_slot) : g_opened_slot;
    list_int_field("slot", slot, sink);
    list_event_fields(g_events[slot], sink);
}

const DialogSteps RULE_DIALOG_STEPS = {init_rule_dialog, rule_dialog_command, list_rule_record};
