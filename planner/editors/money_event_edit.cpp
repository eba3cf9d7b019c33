// The withdrawal and deposit editors: what they show and what their controls do to the edited event.
#include "planner/editors/money_event_edit.h"

#include "planner/model/account_combo.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/account_lookup.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/event_edit_session.h"
#include "planner/editors/event_editor_fields.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/event_list_actions.h"
#include "planner/engine/rule_72t_checks.h"
#include "planner/model/report_state.h"
#include "planner/model/child_programs.h"
#include "common/helpers/currency.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/line_format.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/editors/loan_editor_fields.h"
#include "planner/editors/loan_event_edit.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"

#include <cstring>
#include <initializer_list>

namespace {


EventEditSession g_session;
int g_list_slot = 0;   // the slot list_edited_event shows

EventRecord& edited() { return g_events[g_session.slot]; }

int cancel(int32_t* open_flag, WindowHandle* window) {
    cancel_event_edit(g_session);
    *open_flag = 0;
    *window = nullptr;
    return DIALOG_CANCEL;
}

int commit(int32_t* open_flag, WindowHandle* window) {
    commit_event_edit(g_session);
    *open_flag = 0;
    *window = nullptr;
    return DIALOG_OK;
}

// --- withdrawal ---

constexpr int WITHDRAWAL_ONE_TIME_GREYED[2] = {WITHDRAWAL_END_AGE, WITHDRAWAL_INFLATION};

bool budget_driven(const EventRecord& e) { return e.special == SPECIAL_BUDGET_WITHDRAWAL; }

BudgetRecord* budget_of(const EventRecord& e) {
    return e.budget_index >= 1 && e.budget_index <= BUDGET_COUNT ? &g_budgets[e.budget_index - 1] : nullptr;
}

constexpr EventPercentControls WITHDRAWAL_PERCENT_CONTROLS = {WITHDRAWAL_PERCENT_OPTION, WITHDRAWAL_PERCENT,
                                                              WITHDRAWAL_PERCENT_FLAG};

// The percent option on: its percent and flag take input, the amount, "Monthly" and the rate do not. A
// budget-driven withdrawal takes its amount from its budget and is offered no percent.
void show_withdrawal_percent(WindowHandle dialog) {
    if (budget_driven(edited())) {
        for (int id : {WITHDRAWAL_PERCENT_OPTION, WITHDRAWAL_PERCENT, WITHDRAWAL_PERCENT_FLAG})
            platform_enable_control(dialog, id, 0);
        return;
    }
    show_event_percent_option(dialog, WITHDRAWAL_PERCENT_CONTROLS, WITHDRAWAL_AMOUNT, WITHDRAWAL_RATE, false);
}

int withdrawal_ok(WindowHandle dialog) {
    EventRecord& e = edited();
    EventExtension& x = g_event_extensions[g_session.slot];
    g_viewer_refresh_blocked = 0;
    read_event_name(dialog, WITHDRAWAL_NAME, e);
    e.one_time = platform_is_button_checked(dialog, WITHDRAWAL_ONE_TIME) ? 1 : 0;
    // A budget's withdrawal never shows its inflation box: the stored choice stays.
    if (!budget_driven(e)) e.subtype = platform_is_button_checked(dialog, WITHDRAWAL_INFLATION) ? 1 : 0;
    if (!read_event_start_age(dialog, WITHDRAWAL_START_AGE, e)) return DIALOG_STAYS_OPEN;
    if (!read_event_end_age(dialog, WITHDRAWAL_END_AGE, e, false)) return DIALOG_STAYS_OPEN;
    if (check_event_end_age(g_session.slot)) return DIALOG_STAYS_OPEN;
    if (!read_event_amount(dialog, WITHDRAWAL_AMOUNT, 0.0f, e)) return DIALOG_STAYS_OPEN;
    const bool percent = platform_is_button_checked(dialog, WITHDRAWAL_PERCENT_OPTION) != 0;
    if (e.amount == 0.0f && !percent) {
        refuse_event_entry(dialog, "You have not included a withdrawal amount for this event.", "Withdrawal Amount Error!");
        return DIALOG_STAYS_OPEN;
    }
    if (!budget_driven(e) && !read_event_apply_rate(dialog, WITHDRAWAL_RATE, e)) return DIALOG_STAYS_OPEN;
    e.kind = EVENT_WITHDRAWAL;
    EventPercentChoice percent_choice;
    if (!read_event_percent(dialog, WITHDRAWAL_PERCENT_CONTROLS, percent_choice)) return DIALOG_STAYS_OPEN;
    int row = platform_get_combo_selection(dialog, WITHDRAWAL_ACCOUNT) - 1;
    bool chosen = row >= 0 && row < g_account_count;
    if (percent && !chosen) {
        refuse_event_entry(dialog, "You must select a Withdrawal Account with the Withdraw Percentage Option",
                           "Withdrawal Percentage Error!");
        return DIALOG_STAYS_OPEN;
    }
    store_event_percent(percent_choice, x);
    e.account = chosen ? static_cast<int16_t>(g_accounts[row].account_id) : -1;
    e.term_years = chosen ? ACCOUNT_CHOSEN_MARK : 0;
    if (budget_driven(e))
        if (BudgetRecord* b = budget_of(e)) b->account_id = e.account;
    if (chosen) warn_event_rule_72t(e.account, g_session.slot);
    return commit(&g_withdrawal_dialog_open, &g_withdrawal_dialog_window);
}

// --- deposit ---

constexpr int DEPOSIT_ONE_TIME_GREYED[2] = {DEPOSIT_INFLATION, DEPOSIT_END_AGE};

void show_taxed(WindowHandle dialog, bool taxed) {
    platform_set_button_checked(dialog, DEPOSIT_TAXED, taxed);
    platform_enable_control(dialog, DEPOSIT_TAX_PERCENT, taxed);
    platform_enable_control(dialog, DEPOSIT_WITHHOLD, taxed);
}

int deposit_ok(WindowHandle dialog) {
    EventRecord& e = edited();
    EventExtension& x = g_event_extensions[g_session.slot];
    g_viewer_refresh_blocked = 0;
    check_account_in_mortgage_event(dialog, account_key_of_row(platform_get_combo_selection(dialog, DEPOSIT_ACCOUNT)));
    read_event_name(dialog, DEPOSIT_NAME, e);
    e.one_time = platform_is_button_checked(dialog, DEPOSIT_ONE_TIME) ? 1 : 0;
    e.subtype = platform_is_button_checked(dialog, DEPOSIT_INFLATION) ? 1 : 0;
    if (!read_event_start_age(dialog, DEPOSIT_START_AGE, e)) return DIALOG_STAYS_OPEN;
    if (!read_event_end_age(dialog, DEPOSIT_END_AGE, e, true)) return DIALOG_STAYS_OPEN;
    if (check_event_end_age(g_session.slot)) return DIALOG_STAYS_OPEN;
    if (!read_event_amount(dialog, DEPOSIT_AMOUNT, 1.0f, e)) return DIALOG_STAYS_OPEN;
    if (!read_event_apply_rate(dialog, DEPOSIT_RATE, e)) return DIALOG_STAYS_OPEN;
    e.kind = EVENT_DEPOSIT;
    int row = platform_get_combo_selection(dialog, DEPOSIT_ACCOUNT);
    if (row < 0 || row >= g_account_count) {
        refuse_event_entry(dialog, "You must enter a Deposit To account", "Deposit To Error");
        return DIALOG_STAYS_OPEN;
    }
    int account_id = g_accounts[row].account_id;
    warn_event_rule_72t(account_id, g_session.slot);
    bool taxed = platform_is_button_checked(dialog, DEPOSIT_TAXED) != 0;
    e.from_account = taxed ? 1 : 0;
    if (taxed) {
        float percent = 0.0f;
        if (!read_event_number(dialog, DEPOSIT_TAX_PERCENT, EVENT_NUMBER_CHARS, 1.0f, 100.0f,
                               "You must enter a percentage between 1.0% and 100.0%.", "Deposit Percentage Error",
                               &percent))
            return DIALOG_STAYS_OPEN;
        e.monthly_payment = percent;
        x.withhold_taxes = platform_is_button_checked(dialog, DEPOSIT_WITHHOLD) ? 1 : 0;
    } else {
        e.monthly_payment = 100.0f;
    }
    e.account = static_cast<int16_t>(account_id);
    const int code = commit(&g_income_dialog_open, &g_income_dialog_window);
    if (event_list_pane_handle()) lay_out_scenario_pane();
    return code;
}

// --- fundamentals ---

int g_rate_account_row = -1;   // the account row the Account Rate dialog was last opened for, -1 none

// The four rates and the account rate of the nearest fundamentals event before slot, else the scenario's own.
void take_previous_rates(int slot, EventRecord& e) {
    for (int before = slot - 1; before >= 0; --before) {
        const EventRecord& p = g_events[before];
        if (p.kind != EVENT_FUNDAMENTALS) continue;
        e.amount = p.amount;
        e.down_payment = p.down_payment;
        e.closing_costs = p.closing_costs;
        e.property_taxes = p.property_taxes;
        e.interest_rate = p.interest_rate;
        return;
    }
    e.amount = g_scenario_settings.tax_rate;
    e.down_payment = g_scenario_settings.inflation_rate;
    e.closing_costs = g_scenario_settings.dividend_tax_rate;
    e.property_taxes = g_capital_gains_tax_rate;
}

void open_account_rate(WindowHandle dialog) {
    int row = platform_get_combo_selection(dialog, FUNDAMENTALS_ACCOUNT) - 1;
    if (row < 0 || row >= g_account_count) return;
    g_rate_account_row = row;
    g_event_rate_account_row = row;
    // The Account Rate dialog works on the chosen account.
    g_selected_account_row = row;
    g_selected_account_type = g_accounts[row].account_type;
    show_account_dialog(nullptr, dialog);
}

int fundamentals_ok(WindowHandle dialog) {
    EventRecord& e = edited();
    g_viewer_refresh_blocked = 0;
    int row = platform_get_combo_selection(dialog, FUNDAMENTALS_ACCOUNT) - 1;
    check_account_in_mortgage_event(dialog, account_key_of_row(row));
    if (row < 0 || row >= g_account_count) {
        e.account = -1;
    } else if (g_rate_account_row >= 0) {
        // The rate dialog was used: the chosen account and its rate as they are now.
        e.account = static_cast<int16_t>(g_accounts[row].account_id);
        e.interest_rate = g_accounts[row].rate;
    }
    read_event_name(dialog, FUNDAMENTALS_NAME, e);
    if (!read_event_start_age(dialog, FUNDAMENTALS_START_AGE, e)) return DIALOG_STAYS_OPEN;
    // The stored fields are packed: each rate is read into a float of its own first.
    float tax = 0.0f, inflation = 0.0f, dividend = 0.0f, gains = 0.0f;
    if (!read_event_number(dialog, FUNDAMENTALS_TAX, EVENT_NUMBER_CHARS, 0.0f, 1000.0f, 4, "TAX RATE ERROR", &tax) ||
        !read_event_number(dialog, FUNDAMENTALS_INFLATION, EVENT_NUMBER_CHARS, -1000.0f, 1000.0f, 13, "INFLATION RATE ERROR",
                           &inflation) ||
        !read_event_number(dialog, FUNDAMENTALS_DIVIDEND_TAX, EVENT_NUMBER_CHARS, 0.0f, 1000.0f, 4, "DIVIDEND RATE ERROR",
                           &dividend) ||
        !read_event_number(dialog, FUNDAMENTALS_GAINS_TAX, EVENT_NUMBER_CHARS, 0.0f, 1000.0f, 4, "CAPITAL GAINS RATE ERROR",
                           &gains))
        return DIALOG_STAYS_OPEN;
    e.amount = tax;
    e.down_payment = inflation;
    e.closing_costs = dividend;
    e.property_taxes = gains;
    e.kind = EVENT_FUNDAMENTALS;
    e.end_age = e.start_age;
    return commit(&g_fundamentals_dialog_open, &g_fundamentals_dialog_window);
}

}  // namespace

void init_fundamentals_dialog(WindowHandle dialog) {
    g_fundamentals_dialog_open = 1;
    g_fundamentals_dialog_window = dialog;
    g_rate_account_row = -1;
    if (begin_event_edit(g_session) < 0) return;
    g_list_slot = g_session.slot;
    EventRecord& e = edited();
    if (!g_session.existing) {
        e.account = -1;
        take_previous_rates(g_session.slot, e);
    }
    show_event_name(dialog, FUNDAMENTALS_NAME, e);
    show_event_number(dialog, FUNDAMENTALS_START_AGE, "%-6.2f", e.start_age);
    show_event_number(dialog, FUNDAMENTALS_TAX, "%-7.3f", e.amount);
    show_event_number(dialog, FUNDAMENTALS_INFLATION, "%-7.3f", e.down_payment);
    show_event_number(dialog, FUNDAMENTALS_DIVIDEND_TAX, "%-7.3f", e.closing_costs);
    show_event_number(dialog, FUNDAMENTALS_GAINS_TAX, "%-7.3f", e.property_taxes);
    fill_account_combo(dialog, FUNDAMENTALS_ACCOUNT, ACCOUNT_COMBO_NO_SELECTION);
    platform_set_combo_selection(dialog, FUNDAMENTALS_ACCOUNT, find_account_by_id(e.account) + 1);
}

int fundamentals_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (g_session.refused) return cancel(&g_fundamentals_dialog_open, &g_fundamentals_dialog_window);
    if (!g_session.valid) return DIALOG_STAYS_OPEN;
    if (control_id == FUNDAMENTALS_ACCOUNT && notification == CONTROL_DOUBLE_CLICKED) {
        open_account_rate(dialog);
        return DIALOG_STAYS_OPEN;
    }
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case FUNDAMENTALS_ACCOUNT_RATE: open_account_rate(dialog); return DIALOG_STAYS_OPEN;
        case FUNDAMENTALS_OK:
        case DIALOG_OK: return fundamentals_ok(dialog);
        case DIALOG_CANCEL: return cancel(&g_fundamentals_dialog_open, &g_fundamentals_dialog_window);
        case FUNDAMENTALS_HELP: show_help_topic(dialog, "finance.chm", 15u, 262u); return DIALOG_STAYS_OPEN;
        default: return DIALOG_STAYS_OPEN;
    }
}

void init_withdrawal_dialog(WindowHandle dialog) {
    g_withdrawal_dialog_open = 1;
    g_withdrawal_dialog_window = dialog;
    if (begin_event_edit(g_session) < 0) return;
    g_list_slot = g_session.slot;
    EventRecord& e = edited();
    if (!g_session.existing) e.account = -1;
    bool budget = budget_driven(e);
    if (budget)
        if (const BudgetRecord* b = budget_of(e)) e.account = static_cast<int16_t>(b->account_id);
    show_event_name(dialog, WITHDRAWAL_NAME, e);
    show_event_number(dialog, WITHDRAWAL_START_AGE, "%-6.2f", e.start_age);
    show_event_number(dialog, WITHDRAWAL_END_AGE, "%-6.2f", e.end_age);
    show_event_amount(dialog, WITHDRAWAL_AMOUNT, e);
    if (!budget) {
        show_event_number(dialog, WITHDRAWAL_RATE, "%-6.3f", e.rate_or_age);
        platform_set_button_checked(dialog, WITHDRAWAL_INFLATION, e.subtype != 0);
    }
    fill_account_combo(dialog, WITHDRAWAL_ACCOUNT, ACCOUNT_COMBO_NO_SELECTION);
    int row = e.term_years == ACCOUNT_CHOSEN_MARK ? find_account_by_id(e.account) : -1;
    platform_set_combo_selection(dialog, WITHDRAWAL_ACCOUNT, row + 1);
    show_event_one_time(dialog, WITHDRAWAL_ONE_TIME, e.one_time != 0, WITHDRAWAL_ONE_TIME_GREYED);
    show_event_growth(dialog, e);
    show_stored_event_percent(dialog, WITHDRAWAL_PERCENT_CONTROLS, g_event_extensions[g_session.slot]);
    show_withdrawal_percent(dialog);
    if (budget)
        for (int id : {WITHDRAWAL_NAME, WITHDRAWAL_START_AGE, WITHDRAWAL_END_AGE, WITHDRAWAL_AMOUNT, WITHDRAWAL_RATE,
                       WITHDRAWAL_ONE_TIME, WITHDRAWAL_INFLATION})
            platform_enable_control(dialog, id, 0);
}

int withdrawal_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (g_session.refused) return cancel(&g_withdrawal_dialog_open, &g_withdrawal_dialog_window);
    if (!g_session.valid) return DIALOG_STAYS_OPEN;   // notifications after OK or Cancel
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (event_growth_command(dialog, control_id, edited())) return DIALOG_STAYS_OPEN;
    const int16_t ticked = platform_is_button_checked(dialog, control_id) ? 1 : 0;   // a check box's new state
    switch (control_id) {
        case WITHDRAWAL_ONE_TIME:
            edited().one_time = ticked;
            show_event_one_time(dialog, WITHDRAWAL_ONE_TIME, ticked != 0, WITHDRAWAL_ONE_TIME_GREYED);
            return DIALOG_STAYS_OPEN;
        case WITHDRAWAL_INFLATION:
            if (!budget_driven(edited())) edited().subtype = ticked;
            return DIALOG_STAYS_OPEN;
        case WITHDRAWAL_PERCENT_OPTION: show_withdrawal_percent(dialog); return DIALOG_STAYS_OPEN;
        case WITHDRAWAL_HELP_PERCENT: start_help_viewer_topic("Withdrawing a Yearly Percent"); return DIALOG_STAYS_OPEN;
        case WITHDRAWAL_OK:
        case DIALOG_OK: return withdrawal_ok(dialog);
        case DIALOG_CANCEL: return cancel(&g_withdrawal_dialog_open, &g_withdrawal_dialog_window);
        case WITHDRAWAL_HELP: show_help_topic(dialog, "finance.chm", 15u, 516u); return DIALOG_STAYS_OPEN;
        default: return DIALOG_STAYS_OPEN;
    }
}

void init_deposit_dialog(WindowHandle dialog) {
    g_income_dialog_open = 1;
    g_income_dialog_window = dialog;
    if (begin_event_edit(g_session) < 0) return;
    g_list_slot = g_session.slot;
    EventRecord& e = edited();
    show_event_name(dialog, DEPOSIT_NAME, e);
    show_event_whole_number(dialog, DEPOSIT_START_AGE, "%-d", static_cast<int>(e.start_age));
    show_event_whole_number(dialog, DEPOSIT_END_AGE, "%-d", static_cast<int>(e.end_age));
    show_event_amount(dialog, DEPOSIT_AMOUNT, e);
    show_event_number(dialog, DEPOSIT_RATE, "%-6.3f", e.rate_or_age);
    platform_set_button_checked(dialog, DEPOSIT_INFLATION, e.subtype != 0);
    fill_account_combo(dialog, DEPOSIT_ACCOUNT, ACCOUNT_COMBO_ACCOUNTS);
    platform_set_combo_selection(dialog, DEPOSIT_ACCOUNT, g_session.existing ? find_account_by_id(e.account) : -1);
    bool taxed = g_session.existing && e.from_account == 1;
    show_event_number(dialog, DEPOSIT_TAX_PERCENT, "%6.2f", taxed ? e.monthly_payment : 100.0f);
    platform_set_button_checked(dialog, DEPOSIT_WITHHOLD, g_event_extensions[g_session.slot].withhold_taxes == 1);
    show_taxed(dialog, taxed);
    show_event_one_time(dialog, DEPOSIT_ONE_TIME, e.one_time != 0, DEPOSIT_ONE_TIME_GREYED);
    show_event_growth(dialog, e);
}

int deposit_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (g_session.refused) return cancel(&g_income_dialog_open, &g_income_dialog_window);
    if (!g_session.valid) return DIALOG_STAYS_OPEN;   // notifications after OK or Cancel
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (event_growth_command(dialog, control_id, edited())) return DIALOG_STAYS_OPEN;
    const int16_t ticked = platform_is_button_checked(dialog, control_id) ? 1 : 0;   // a check box's new state
    switch (control_id) {
        case DEPOSIT_ONE_TIME:
            edited().one_time = ticked;
            show_event_one_time(dialog, DEPOSIT_ONE_TIME, ticked != 0, DEPOSIT_ONE_TIME_GREYED);
            return DIALOG_STAYS_OPEN;
        case DEPOSIT_INFLATION: edited().subtype = ticked; return DIALOG_STAYS_OPEN;
        case DEPOSIT_TAXED:
            edited().from_account = ticked;
            show_taxed(dialog, ticked != 0);
            return DIALOG_STAYS_OPEN;
        case DEPOSIT_WITHHOLD: g_event_extensions[g_session.slot].withhold_taxes = ticked; return DIALOG_STAYS_OPEN;
        case DEPOSIT_HELP_WITHHOLD: start_help_viewer_topic("Withholding Deposit Taxes"); return DIALOG_STAYS_OPEN;
        case DEPOSIT_HELP_PERCENT: start_help_viewer_topic("Percentage"); return DIALOG_STAYS_OPEN;
        case DEPOSIT_OK:
        case DIALOG_OK: return deposit_ok(dialog);
        case DIALOG_CANCEL: return cancel(&g_income_dialog_open, &g_income_dialog_window);
        case DEPOSIT_HELP: show_help_topic(dialog, "finance.chm", 15u, 257u); return DIALOG_STAYS_OPEN;
        default: return DIALOG_STAYS_OPEN;
    }
}

void list_edited_event(RecordFieldSink sink) {
    list_int_field("slot", g_list_slot, sink);
    list_int_field("count", g_event_count, sink);
    list_event_fields(g_events[g_list_slot], sink);
}

void list_edited_withdrawal(RecordFieldSink sink) {
    list_edited_event(sink);
    list_event_percent(g_event_extensions[g_list_slot], sink);
}

const DialogSteps WITHDRAWAL_DIALOG_STEPS = {init_withdrawal_dialog, withdrawal_dialog_command, list_edited_withdrawal};
const DialogSteps DEPOSIT_DIALOG_STEPS = {init_deposit_dialog, deposit_dialog_command, list_edited_event};
const DialogSteps FUNDAMENTALS_DIALOG_STEPS = {init_fundamentals_dialog, fundamentals_dialog_command, list_edited_event};
