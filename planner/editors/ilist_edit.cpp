// The Itemized List dialog's steps: item entry, the copy files and print buttons, and OK and Cancel.
#include "planner/editors/ilist_edit.h"

#include "planner/model/account_lookup.h"
#include "planner/model/account_picker_state.h"
#include "planner/editors/budget_edit.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/itemized_items.h"
#include "planner/editors/list_entry.h"
#include "planner/model/print_services.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/command_state.h"
#include "common/helpers/currency.h"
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
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/list_view.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The slot as it was at opening, all three records: Cancel puts them back.
struct SlotCopy {
    EventRecord event;
    EventExtension extension;
    ItemizedList list;
};
SlotCopy g_at_opening;
int g_slot = 0;

bool budget_kind() { return g_itemized_list_kind == 1; }
ItemizedList& list() { return g_itemized_lists[g_slot]; }
EventRecord& event() { return g_events[g_slot]; }

void show_number(WindowHandle dialog, int control_id, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    platform_set_control_text(dialog, control_id, text);
}

void enable_growth_buttons(WindowHandle dialog, int enabled) {
    for (int id = GROWTH_INFLATION_BUTTON; id <= GROWTH_BOTH_BUTTON; ++id) platform_enable_control(dialog, id, enabled);
}

void fill_account_choices(WindowHandle dialog) {
    platform_reset_combo(dialog, BUDGET_ACCOUNT);
    platform_add_combo_text(dialog, BUDGET_ACCOUNT, "None");
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row) {
        char name[64];
        copy_text(name, g_accounts[row].name);
        platform_add_combo_text(dialog, BUDGET_ACCOUNT, name);
    }
}

void select_account(WindowHandle dialog, int id) {
    platform_set_combo_selection(dialog, BUDGET_ACCOUNT, id < 0 ? 0 : find_account_by_id(id) + 1);
}

// The list's ages from its items: the smallest start (from 120) and the largest end (from 0).
void list_ages_from_items(WindowHandle dialog) {
    float start = 120.0f, end = 0.0f;
    for (int i = 0; i < list().item_count && i < LIST_ITEM_COUNT_MAX; ++i) {
        if (g_event_extensions[g_slot].item_start_age[i] < start) start = g_event_extensions[g_slot].item_start_age[i];
        if (g_event_extensions[g_slot].item_end_age[i] > end) end = g_event_extensions[g_slot].item_end_age[i];
    }
    if (list().item_count <= 0) start = end = 0.0f;
    list().start_age = static_cast<int16_t>(start);
    list().end_age = static_cast<int16_t>(end);
    show_number(dialog, ILIST_START_AGE, "%5.2f", start);
    show_number(dialog, ILIST_END_AGE, "%5.2f", end);
}

void enter_item(WindowHandle dialog) {
    ItemizedItemEntry item = {};
    platform_read_control_text(dialog, BUDGET_ITEM_NAME, item.name, LIST_NAME_MATCH_CHARS + 1);
    if (item.name[0] == '\0') return;
    if (!read_list_amount(dialog, BUDGET_ITEM_AMOUNT, &item.amount) ||
        !read_list_rate(dialog, BUDGET_ITEM_RATE, &item.rate) ||
        !read_list_age(dialog, ILIST_ITEM_START, &item.start_age) ||
        !read_list_age(dialog, ILIST_ITEM_END, &item.end_age))
        return;
    if (list().item_count >= LIST_ITEM_COUNT_MAX && find_itemized_item(g_slot, item.name) < 0) {
        show_message_box(dialog, "You have reached the maximum number of items for this list",
                         "Income/Expense Warning", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        return;
    }
    int selection = platform_get_combo_selection(dialog, BUDGET_ACCOUNT);
    item.account = selection > 0 && selection - 1 < g_account_count ? g_accounts[selection - 1].account_id : -1;
    item.apply_inflation = platform_is_button_checked(dialog, BUDGET_ITEM_INFLATION);
    item.monthly = platform_is_button_checked(dialog, BUDGET_ITEM_MONTHLY);
    item.income = platform_is_button_checked(dialog, ILIST_INCOME);
    item.tax = platform_is_button_checked(dialog, ILIST_TAX);
    item.track = platform_is_button_checked(dialog, BUDGET_ITEM_TRACK);
    item.todays_dollars = platform_is_button_checked(dialog, TODAYS_MONEY_BOX);
    int existing = find_itemized_item(g_slot, item.name);
    item.growth_mode = existing >= 0 ? list().item_growth_mode[existing] : 0;
    for (int id = GROWTH_INFLATION_BUTTON; id <= GROWTH_BOTH_BUTTON; ++id)
        if (platform_is_button_checked(dialog, id)) item.growth_mode = id - GROWTH_INFLATION_BUTTON + 1;
    if (!budget_kind() && item.start_age < event().start_age) item.start_age = event().start_age;
    enter_itemized_item(g_slot, item);
    if (budget_kind()) list_ages_from_items(dialog);
    refresh_itemized_list(dialog);
    g_scenario_changed = 1;
}

void clear_fields(WindowHandle dialog) {
    for (int id : {BUDGET_ITEM_NAME, BUDGET_ITEM_AMOUNT, BUDGET_ITEM_RATE, ILIST_ITEM_START, ILIST_ITEM_END})
        platform_set_control_text(dialog, id, "");
    for (int id : {BUDGET_ITEM_INFLATION, BUDGET_ITEM_TRACK, ILIST_TAX, ILIST_INCOME, BUDGET_ITEM_MONTHLY})
        platform_set_button_checked(dialog, id, 0);
    platform_set_combo_selection(dialog, BUDGET_ACCOUNT, 0);
}

void store_description(WindowHandle dialog) {
    if (!budget_kind()) return;
    char text[29];
    platform_read_control_text(dialog, ILIST_DESCRIPTION, text, sizeof text);
    std::memset(list().description, 0, sizeof list().description);
    copy_text(list().description, text);
}

int apply_ok(WindowHandle dialog) {
    refresh_itemized_amounts(g_slot);
    EventExtension& x = g_event_extensions[g_slot];
    int count = list().item_count < 0 ? 0 : (list().item_count > LIST_ITEM_COUNT_MAX ? LIST_ITEM_COUNT_MAX : list().item_count);
    if (budget_kind()) {
        store_description(dialog);
        for (int i = 0; i < count; ++i)
            if (x.item_end_age[i] < x.item_start_age[i]) x.item_end_age[i] = x.item_start_age[i];
        list_ages_from_items(dialog);
    } else {
        for (int i = 0; i < count; ++i) {
            if (x.item_start_age[i] < event().start_age) x.item_start_age[i] = event().start_age;
            if (x.item_end_age[i] < x.item_start_age[i]) x.item_end_age[i] = event().rate_or_age;
        }
    }
    g_itemized_dialog_open = 0;
    g_itemized_dialog_window = nullptr;
    list().list_state_d = -1;
    if (budget_kind()) {
        EventRecord& e = event();
        std::memset(e.name, 0, sizeof e.name);
        char name[31];
        std::memcpy(name, list().description, 30);
        name[30] = '\0';
        copy_text(e.name, name);
        e.kind = EVENT_ITEMIZED_LIST;
        e.start_age = list().start_age;
        e.end_age = list().end_age;
        list().list_state_a = 1;
        g_event_list_clicked = 0;
        ++g_event_count;
        g_recalc_needed = 1;
    }
    g_scenario_changed = 1;
    repaint_main_window_frame();
    return 1;
}

}  // namespace

void init_ilist_dialog(WindowHandle dialog) {
    g_slot = g_event_count < 0 ? 0 : (g_event_count >= EVENT_SLOT_COUNT ? EVENT_SLOT_COUNT - 1 : g_event_count);
    g_itemized_dialog_open = 1;
    g_itemized_dialog_window = dialog;
    g_printing_budget = 0;
    if (budget_kind() && !g_editing_existing_event) {
        reset_event_slot(g_slot);   // a new list starts from an empty slot, not an earlier editor's leftovers
        g_event_extensions[g_slot].in_group[0] = 1;
    }
    g_at_opening = {g_events[g_slot], g_event_extensions[g_slot], g_itemized_lists[g_slot]};
    platform_set_window_text(dialog, budget_kind() ? "Budget Income / Expenses" : "Property Income / Expenses");
    fill_account_choices(dialog);
    EventExtension& x = g_event_extensions[g_slot];
    select_account(dialog, x.item_account[0]);
    if (budget_kind() && g_editing_existing_event) {
        if (event().start_age >= START_AGE_SWITCHED_OFF) event().start_age -= START_AGE_SWITCHED_OFF;
        char name[sizeof event().name + 1];
        std::memcpy(name, event().name, sizeof event().name);
        name[sizeof event().name] = '\0';
        platform_set_control_text(dialog, ILIST_DESCRIPTION, name);
        show_number(dialog, ILIST_START_AGE, "%5.2f", event().start_age);
        show_number(dialog, ILIST_END_AGE, "%5.2f", event().end_age);
    }
    for (int i = 0; i < list().item_count && i < LIST_ITEM_COUNT_MAX; ++i) {
        if (x.item_start_age[i] <= 0.0f) x.item_start_age[i] = budget_kind() ? list().start_age : event().start_age;
        if (x.item_end_age[i] <= 0.0f) x.item_end_age[i] = budget_kind() ? list().end_age : event().rate_or_age;
    }
    write_itemized_list_file(g_slot, BUDGET_SNAPSHOT_FILE);
    if (budget_kind())
        sort_items_by_column(g_slot, x.list_sort_column);
    else
        sort_items_by_start_age(g_slot);
    char title[96];
    if (budget_kind()) {
        copy_text(title, "Budget");
    } else {
        char name[sizeof event().name + 1];
        std::memcpy(name, event().name, sizeof event().name);
        name[sizeof event().name] = '\0';
        std::snprintf(title, sizeof title, "%s  Income and Expenses", name);
    }
    platform_set_control_text(dialog, ILIST_TITLE, title);
    refresh_itemized_list(dialog);
}

void refresh_itemized_list(WindowHandle dialog) {
    refresh_itemized_amounts(g_slot);
    platform_clear_list_rows(dialog, ITEM_LIST_VIEW);
    char cells[ITEMIZED_ROW_CELLS][LIST_CELL_SIZE];
    const char* row[ITEMIZED_ROW_CELLS];
    for (int i = 0; i < list().item_count && i < LIST_ITEM_COUNT_MAX; ++i) {
        itemized_row_cells(g_slot, i, cells);
        for (int c = 0; c < ITEMIZED_ROW_CELLS; ++c) row[c] = cells[c];
        platform_add_list_row(dialog, ITEM_LIST_VIEW, row, ITEMIZED_ROW_CELLS);
    }
    char total[64];
    std::snprintf(total, sizeof total, "%-13.2f", static_cast<double>(list().total_expenses));
    format_money(total);
    platform_set_control_text(dialog, ILIST_EXPENSE_TOTAL, total);
    std::snprintf(total, sizeof total, "%-13.2f", static_cast<double>(list().total_income));
    format_money(total);
    platform_set_control_text(dialog, ILIST_INCOME_TOTAL, total);
}

void ilist_row_clicked(WindowHandle dialog, int row, int double_click) {
    if (row < 0 || row >= list().item_count || row >= LIST_ITEM_COUNT_MAX) return;
    if (double_click && (g_initial_dialog_open || g_about_open || g_accountinfo_open)) return;
    const ItemizedList& l = list();
    const EventExtension& x = g_event_extensions[g_slot];
    char name[22];
    std::memcpy(name, l.item_name[row], 21);
    name[21] = '\0';
    platform_set_control_text(dialog, BUDGET_ITEM_NAME, name);
    show_number(dialog, BUDGET_ITEM_AMOUNT, "%-13.2f", l.item_amount[row]);
    platform_set_button_checked(dialog, BUDGET_ITEM_MONTHLY, l.item_monthly[row] != 0);
    platform_set_button_checked(dialog, BUDGET_ITEM_TRACK, l.item_track[row] != 0);
    platform_set_button_checked(dialog, ILIST_TAX, l.item_tax[row] != 0);
    platform_set_button_checked(dialog, BUDGET_ITEM_INFLATION, l.item_apply_inflation[row] != 0);
    platform_set_button_checked(dialog, ILIST_INCOME, l.item_income[row] != 0);
    show_number(dialog, BUDGET_ITEM_RATE, "%-7.3f", l.item_rate[row]);
    show_number(dialog, ILIST_ITEM_START, "%-5.2f", x.item_start_age[row]);
    show_number(dialog, ILIST_ITEM_END, "%-5.2f", x.item_end_age[row]);
    select_account(dialog, x.item_account[row]);
    if (double_click) return;
    for (int id = GROWTH_INFLATION_BUTTON; id <= GROWTH_BOTH_BUTTON; ++id)
        platform_set_button_checked(dialog, id, l.item_growth_mode[row] == id - GROWTH_INFLATION_BUTTON + 1);
    platform_set_button_checked(dialog, TODAYS_MONEY_BOX, l.item_todays_dollars[row] != 0);
    enable_growth_buttons(dialog, l.item_todays_dollars[row] != 0);
    char label[96];
    std::snprintf(label, sizeof label, "Use amounts in age %3.1f %s",
                  static_cast<double>(g_scenario_settings.start_age), g_currency_name);
    platform_set_control_text(dialog, TODAYS_MONEY_BOX, label);
}

void ilist_column_clicked(WindowHandle dialog, int column) {
    itemized_column_clicked(g_slot, column);
    refresh_itemized_list(dialog);
}

void ilist_change_selected_items(WindowHandle dialog, int command, const int* rows, int count) {
    if (count <= 0 || count > LIST_ITEM_COUNT_MAX) return;
    const bool account = command == ILIST_CHANGE_ACCOUNTS;
    int change = command == ILIST_CHANGE_START_AGES ? ITEM_CHANGE_START_AGE
                 : command == ILIST_CHANGE_END_AGES ? ITEM_CHANGE_END_AGE
                 : account                          ? ITEM_CHANGE_ACCOUNT
                                                    : 0;
    if (!change) return;
    // The pickers' modes: 1 start age, 2 end age (value picker), 3 account (list picker).
    g_picker_value = change;
    if ((account ? show_elist_dialog : show_evalue_dialog)(program_instance(), dialog) <= 0) return;
    if (g_picker_value == (account ? -2 : -1)) return;
    if (!change_itemized_items(g_slot, rows, count, change, g_picker_value)) return;
    if (budget_kind() && !account) list_ages_from_items(dialog);
    refresh_itemized_list(dialog);
    g_scenario_changed = 1;
}

int ilist_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case BUDGET_ENTER: enter_item(dialog); break;
        case BUDGET_CLEAR: clear_fields(dialog); break;
        case BUDGET_DELETE: {
            char name[LIST_NAME_MATCH_CHARS + 1];
            platform_read_control_text(dialog, BUDGET_ITEM_NAME, name, sizeof name);
            if (delete_itemized_item(g_slot, name)) {
                refresh_itemized_list(dialog);
                g_scenario_changed = 1;
            }
            break;
        }
        case TODAYS_MONEY_BOX: {
            int on = platform_is_button_checked(dialog, TODAYS_MONEY_BOX);
            list().list_state_c = static_cast<uint8_t>(on);
            enable_growth_buttons(dialog, on);
            break;
        }
        case BUDGET_COPY_ALL: write_itemized_list_file(g_slot, BUDGET_COPY_FILE); break;
        case BUDGET_PASTE_ALL:
            if (read_itemized_list_file(g_slot, 0)) refresh_itemized_list(dialog);
            break;
        case BUDGET_CLEAR_ALL:
            clear_itemized_items(g_slot);
            refresh_itemized_list(dialog);
            break;
        case BUDGET_PRINT:
            sort_items_by_start_age(g_slot);
            refresh_itemized_list(dialog);
            if (!write_itemized_list_print_pages(g_slot)) break;
            copy_text(g_print_subject, event().name);
            g_current_report_id = g_print_code = 113;
            print_report_pages(dialog, 2, g_print_code);
            break;
        case BUDGET_PRINT_REPORT:
            store_description(dialog);
            list().start_age = static_cast<int16_t>(event().start_age);
            if (!budget_kind())
                list().end_age = static_cast<int16_t>(event().end_age < event().rate_or_age ? event().end_age
                                                                                            : event().rate_or_age);
            sort_items_by_start_age(g_slot);
            refresh_itemized_list(dialog);
            if (!write_itemized_list_file(g_slot, BUDGET_REPORT_FILE)) break;
            g_print_code = 11;
            g_report_graphs_allowed = 1;
            g_current_report_id = 0;
            print_budget_pages();
            break;
        case BUDGET_HELP:
            show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, budget_kind() ? 1585u : 1614u);
            break;
        case DIALOG_OK:
            apply_ok(dialog);
            return DIALOG_OK;
        case DIALOG_CANCEL:
            g_events[g_slot] = g_at_opening.event;
            g_event_extensions[g_slot] = g_at_opening.extension;
            g_itemized_lists[g_slot] = g_at_opening.list;
            if (budget_kind()) g_dialog_cancelled = 1;
            g_itemized_dialog_open = 0;
            g_itemized_dialog_window = nullptr;
            repaint_main_window_frame();
            return DIALOG_CANCEL;
    }
    return DIALOG_STAYS_OPEN;
}

void list_ilist_record(RecordFieldSink sink) {
    list_int_field("slot", g_slot, sink);
    char description[31];
    std::memcpy(description, list().description, 30);
    description[30] = '\0';
    sink("description", description);
    list_int_field("item_count", list().item_count, sink);
    list_int_field("start_age", list().start_age, sink);
    list_int_field("end_age", list().end_age, sink);
    list_float_field("total_income", list().total_income, sink);
    list_float_field("total_expenses", list().total_expenses, sink);
    for (int i = 0; i < list().item_count && i < LIST_ITEM_COUNT_MAX; ++i) {
        char cells[ITEMIZED_ROW_CELLS][LIST_CELL_SIZE];
        itemized_row_cells(g_slot, i, cells);
        std::string value;
        for (int c = 0; c < ITEMIZED_ROW_CELLS; ++c) value += (c ? "|" : "") + std::string(cells[c]);
        char field[16];
        std::snprintf(field, sizeof field, "item.%d", i);
        sink(field, value.c_str());
    }
    list_event_fields(event(), sink);
}

const DialogSteps ILIST_DIALOG_STEPS = {init_ilist_dialog, ilist_dialog_command, list_ilist_record};
