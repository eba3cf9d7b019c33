// The Budget dialog's steps: item entry, the copy files and print buttons, and OK and Cancel.
#include "planner/editors/budget_edit.h"

#include "planner/model/account_check.h"
#include "planner/model/account_combo.h"
#include "planner/model/account_lookup.h"
#include "planner/editors/budget_items.h"
#include "planner/editors/event_edit_session.h"
#include "planner/editors/list_entry.h"
#include "planner/engine/rule_72t_checks.h"
#include "planner/model/print_services.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/command_state.h"
#include "common/helpers/currency.h"
#include "planner/model/event_slots.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "common/helpers/money_text.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/combo_box.h"
#include "platform/list_view.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"

#include <cstdio>
#include <cstring>


namespace {

BudgetRecord g_budget_at_opening;   // what Cancel puts back

int current_budget() {
    return g_current_budget < 0 ? 0 : (g_current_budget >= BUDGET_COUNT ? BUDGET_COUNT - 1 : g_current_budget);
}
BudgetRecord& budget() { return g_budgets[current_budget()]; }

void warn(WindowHandle dialog, const char* text, const char* caption) {
    show_message_box(dialog, text, caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

// The growth choice counts only for amounts in the start age's money.
void show_growth_buttons(WindowHandle dialog, bool todays_money) {
    if (todays_money) enable_rate_option_buttons(dialog);
    else disable_rate_option_buttons(dialog);
}

void show_number(WindowHandle dialog, int control_id, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    platform_set_control_text(dialog, control_id, text);
}

void show_whole(WindowHandle dialog, int control_id, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    platform_set_control_text(dialog, control_id, text);
}

void clear_item_fields(WindowHandle dialog) {
    for (int id : {BUDGET_ITEM_NAME, BUDGET_ITEM_AMOUNT, BUDGET_ITEM_RATE}) platform_set_control_text(dialog, id, "");
    for (int id : {BUDGET_ITEM_MONTHLY, BUDGET_ITEM_TRACK, BUDGET_ITEM_INFLATION})
        platform_set_button_checked(dialog, id, 0);
}

void enter_item(WindowHandle dialog) {
    BudgetItemEntry item = {};
    platform_read_control_text(dialog, BUDGET_ITEM_NAME, item.name, LIST_NAME_MATCH_CHARS + 1);
    if (item.name[0] == '\0') return;
    if (!read_list_amount(dialog, BUDGET_ITEM_AMOUNT, &item.amount)) return;
    if (!read_list_rate(dialog, BUDGET_ITEM_RATE, &item.rate)) return;
    item.monthly = platform_is_button_checked(dialog, BUDGET_ITEM_MONTHLY);
    item.track = platform_is_button_checked(dialog, BUDGET_ITEM_TRACK);
    item.apply_inflation = platform_is_button_checked(dialog, BUDGET_ITEM_INFLATION);
    if (enter_budget_item(budget(), item) < 0) {
        warn(dialog, "You have reached the maximum number of items for this budget", "Budget Warning");
        return;
    }
    refresh_budget_list(dialog);
    g_scenario_changed = 1;
}

void delete_item(WindowHandle dialog) {
    char name[LIST_NAME_MATCH_CHARS + 1];
    platform_read_control_text(dialog, BUDGET_ITEM_NAME, name, sizeof name);
    if (!delete_budget_item(budget(), name)) return;
    refresh_budget_list(dialog);
    g_scenario_changed = 1;
}

// The first (or last) withdrawal event of this budget, or -1.
int budget_event_slot(int budget_number, bool last) {
    int found = -1;
    for (int slot = 0; slot < g_event_count && slot < EVENT_SLOT_COUNT; ++slot) {
        if (g_events[slot].kind == EVENT_WITHDRAWAL && g_events[slot].budget_index == budget_number + 1) {
            found = slot;
            if (!last) break;
        }
    }
    return found;
}

// Reads and checks every entry of OK before anything is stored. Returns 0 to keep the dialog open.
int apply_budget_ok(WindowHandle dialog) {
    BudgetRecord& b = budget();
    char name[29];
    platform_read_control_text(dialog, BUDGET_NAME, name, sizeof name);
    int start = 0, end = 0;
    if (!read_list_whole_age(dialog, BUDGET_START_AGE, &start) || !read_list_whole_age(dialog, BUDGET_END_AGE, &end))
        return 0;
    if (end < start) {
        warn(dialog, "The End Age must be greater or equal to the Start Age.", "Age Error");
        return 0;
    }
    int32_t account_id = -1;
    int selection = platform_get_combo_selection(dialog, BUDGET_ACCOUNT);
    int row = selection - 1;
    if (selection > 0 && row < g_account_count && row < ACCOUNT_COUNT_MAX) {
        if (!check_event_account(dialog, row, ACCOUNT_USE_GENERAL)) return 0;
        int slot = g_accounts[row].slot;
        if (slot >= 0 && slot < ACCOUNT_COUNT_MAX && g_account_aa_withdrawal[slot] == 1) {
            warn(dialog, "You cannot select an account that is part of an Asset Allocation!", "Account Warning");
            return 0;
        }
        account_id = g_accounts[row].account_id;
    }
    int active = platform_is_button_checked(dialog, BUDGET_ACTIVE);
    int existing = budget_event_slot(current_budget(), true);
    if (active && existing < 0 && g_event_count >= EVENT_COUNT_MAX) {
        char text[128];
        std::snprintf(text, sizeof text, "A scenario holds at most %d events: remove an event before adding another.",
                      EVENT_COUNT_MAX);
        warn(dialog, text, "EVENT LIMIT");
        return 0;
    }

    std::memset(b.name, 0, sizeof b.name);
    copy_text(b.name, name);
    b.start_age = static_cast<int16_t>(start);
    b.end_age = static_cast<int16_t>(end);
    b.active = static_cast<int16_t>(active);
    b.account_id = account_id;
    refresh_budget_amounts(b);
    refresh_budget_menu_items();
    if (!active) {
        int slot = budget_event_slot(current_budget(), false);
        if (slot >= 0 && remove_event_slot(slot)) {
            g_recalc_needed = 1;
            g_scenario_changed = 1;
        }
        return 1;
    }
    int slot = existing;
    if (slot < 0) {
        slot = g_event_count;
        reset_event_slot(slot);   // a slot past the count may hold a cancelled editor's leftovers
        make_budget_event(slot, current_budget());
        ++g_event_count;
    } else {
        make_budget_event(slot, current_budget());
    }
    if (account_id >= 0) {
        char account_name[64] = "";
        if (row >= 0 && row < ACCOUNT_COUNT_MAX) copy_text(account_name, g_accounts[row].name);
        warn_rule_72t_account(nullptr, account_id, slot, account_name);
    }
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    return 1;
}

void after_close(int code) {
    g_budget_dialog_open = 0;
    g_budget_dialog_window = nullptr;
    if (event_list_pane_handle()) {
        select_tab(2);
        notify_main_window(code);
    }
    repaint_main_window_frame();
}

}  // namespace

void init_budget_dialog(WindowHandle dialog) {
    g_budget_dialog_open = 1;
    g_budget_dialog_window = dialog;
    g_printing_budget = 1;
    BudgetRecord& b = budget();
    g_budget_at_opening = b;
    write_budget_file(current_budget(), BUDGET_SNAPSHOT_FILE);
    sort_budget_items(current_budget());
    char name[31];
    std::memcpy(name, b.name, 30);
    name[30] = '\0';
    platform_set_control_text(dialog, BUDGET_NAME, name);
    show_whole(dialog, BUDGET_START_AGE, b.start_age);
    show_whole(dialog, BUDGET_END_AGE, b.end_age);
    platform_set_button_checked(dialog, BUDGET_ACTIVE, b.active != 0);
    platform_set_button_checked(dialog, TODAYS_MONEY_BOX, b.todays_dollars != 0);
    char label[96];
    std::snprintf(label, sizeof label, "Use amounts in age %3.1f %s",
                  static_cast<double>(g_scenario_settings.start_age), g_currency_name);
    platform_set_control_text(dialog, TODAYS_MONEY_BOX, label);
    show_growth_buttons(dialog, b.todays_dollars != 0);
    int growth = b.growth_mode == 2 ? GROWTH_RATE_BUTTON : b.growth_mode == 3 ? GROWTH_BOTH_BUTTON : GROWTH_INFLATION_BUTTON;
    for (int id = GROWTH_INFLATION_BUTTON; id <= GROWTH_BOTH_BUTTON; ++id) platform_set_button_checked(dialog, id, id == growth);
    fill_account_combo_after(dialog, BUDGET_ACCOUNT, "None");
    platform_set_combo_selection(dialog, BUDGET_ACCOUNT, b.account_id < 0 ? 0 : find_account_by_id(b.account_id) + 1);
    refresh_budget_list(dialog);
}

void refresh_budget_list(WindowHandle dialog) {
    BudgetRecord& b = budget();
    refresh_budget_amounts(b);
    platform_clear_list_rows(dialog, ITEM_LIST_VIEW);
    char cells[BUDGET_ROW_CELLS][LIST_CELL_SIZE];
    const char* row[BUDGET_ROW_CELLS];
    for (int i = 0; i < b.item_count && i < LIST_ITEM_COUNT_MAX; ++i) {
        budget_row_cells(b, i, cells);
        for (int c = 0; c < BUDGET_ROW_CELLS; ++c) row[c] = cells[c];
        platform_add_list_row(dialog, ITEM_LIST_VIEW, row, BUDGET_ROW_CELLS);
    }
    char total[64];
    std::snprintf(total, sizeof total, "%-13.2f", static_cast<double>(b.total_expenses));
    format_money(total);
    platform_set_control_text(dialog, BUDGET_YEARLY_TOTAL, total);
}

void budget_row_clicked(WindowHandle dialog, int row, int double_click) {
    BudgetRecord& b = budget();
    if (row < 0 || row >= b.item_count || row >= LIST_ITEM_COUNT_MAX) return;
    if (double_click && (g_initial_dialog_open || g_about_open || g_accountinfo_open)) return;
    char name[22];
    std::memcpy(name, b.item_name[row], 21);
    name[21] = '\0';
    platform_set_control_text(dialog, BUDGET_ITEM_NAME, name);
    show_number(dialog, BUDGET_ITEM_AMOUNT, "%-13.2f", b.item_amount[row]);
    platform_set_button_checked(dialog, BUDGET_ITEM_MONTHLY, b.item_monthly[row] != 0);
    platform_set_button_checked(dialog, BUDGET_ITEM_TRACK, b.item_track[row] != 0);
    platform_set_button_checked(dialog, BUDGET_ITEM_INFLATION, b.item_apply_inflation[row] != 0);
    show_number(dialog, BUDGET_ITEM_RATE, "%-7.3f", b.item_rate[row]);
}

int budget_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    BudgetRecord& b = budget();
    switch (control_id) {
        case BUDGET_ENTER: enter_item(dialog); break;
        case BUDGET_CLEAR: clear_item_fields(dialog); break;
        case BUDGET_DELETE: delete_item(dialog); break;
        case BUDGET_COPY_ALL: write_budget_file(current_budget(), BUDGET_COPY_FILE); break;
        case BUDGET_PASTE_ALL:
            if (read_budget_file(current_budget(), 0)) refresh_budget_list(dialog);
            break;
        case BUDGET_CLEAR_ALL:
            clear_budget_items(current_budget());
            refresh_budget_list(dialog);
            break;
        case BUDGET_PRINT:
            if (!write_budget_print_page(current_budget())) break;
            copy_text(g_print_subject, b.name);
            g_current_report_id = g_print_code = 13;
            print_report_pages(dialog, 1, g_print_code);
            break;
        case BUDGET_PRINT_REPORT: {
            char name[29];
            int start = 0, end = 0;
            if (!read_list_whole_age(dialog, BUDGET_START_AGE, &start) ||
                !read_list_whole_age(dialog, BUDGET_END_AGE, &end))
                break;
            platform_read_control_text(dialog, BUDGET_NAME, name, sizeof name);
            std::memset(b.name, 0, sizeof b.name);
            copy_text(b.name, name);
            b.start_age = static_cast<int16_t>(start);
            b.end_age = static_cast<int16_t>(end);
            if (!write_budget_file(current_budget(), BUDGET_REPORT_FILE)) break;
            g_print_code = 11;
            g_report_graphs_allowed = 1;
            g_current_report_id = 0;
            print_budget_pages();
            break;
        }
        case BUDGET_HELP: show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, BUDGET_HELP_TOPIC); break;
        case GROWTH_INFLATION_BUTTON:
        case GROWTH_RATE_BUTTON:
        case GROWTH_BOTH_BUTTON: b.growth_mode = static_cast<int16_t>(control_id - GROWTH_INFLATION_BUTTON + 1); break;
        case TODAYS_MONEY_BOX: {
            int on = platform_is_button_checked(dialog, TODAYS_MONEY_BOX);
            b.todays_dollars = static_cast<int16_t>(on);
            show_growth_buttons(dialog, on != 0);
            break;
        }
        case DIALOG_OK:
            if (!apply_budget_ok(dialog)) break;
            after_close(1111);
            return DIALOG_OK;
        case DIALOG_CANCEL:
            b = g_budget_at_opening;
            refresh_budget_list(dialog);
            refresh_budget_menu_items();
            after_close(1110);
            return DIALOG_CANCEL;
    }
    return DIALOG_STAYS_OPEN;
}

void list_budget_record(RecordFieldSink sink) {
    const BudgetRecord& b = budget();
    char name[31];
    std::memcpy(name, b.name, 30);
    name[30] = '\0';
    sink("budget", name);
    list_int_field("budget_number", current_budget() + 1, sink);
    list_int_field("item_count", b.item_count, sink);
    list_int_field("start_age", b.start_age, sink);
    list_int_field("end_age", b.end_age, sink);
    list_int_field("active", b.active, sink);
    list_int_field("todays_dollars", b.todays_dollars, sink);
    list_int_field("growth_mode", b.growth_mode, sink);
    list_int_field("account_id", b.account_id, sink);
    list_float_field("total_expenses", b.total_expenses, sink);
    for (int i = 0; i < b.item_count && i < LIST_ITEM_COUNT_MAX; ++i) {
        char cells[BUDGET_ROW_CELLS][LIST_CELL_SIZE];
        budget_row_cells(b, i, cells);
        char field[24], value[6 * LIST_CELL_SIZE];
        std::snprintf(field, sizeof field, "item.%d", i);
        std::snprintf(value, sizeof value, "%s|%s|%s|%s|%s|%s", cells[0], cells[1], cells[2], cells[3], cells[4],
                      cells[5]);
        sink(field, value);
    }
    int slot = budget_event_slot(current_budget(), true);
    list_int_field("event_slot", slot, sink);
    if (slot >= 0) list_event_fields(g_events[slot], sink);
}

const DialogSteps BUDGET_DIALOG_STEPS = {init_budget_dialog, budget_dialog_command, list_budget_record};
