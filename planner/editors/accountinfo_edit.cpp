// What the Account Information dialog (accountinfo) shows and what its controls do; the tables change through
// account_edit.h.
#include "planner/editors/account_dialogs.h"
#include "planner/editors/account_edit.h"
#include "planner/model/account_edit_state.h"
#include "planner/editors/account_list.h"
#include "planner/engine/rmd_tables.h"
#include "planner/model/child_programs.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int ACCOUNTINFO_HELP_TOPIC = 518;
constexpr int RMD_BOXES[RMD_TABLE_COUNT] = {ACCOUNTINFO_RMD_1, ACCOUNTINFO_RMD_2, ACCOUNTINFO_RMD_3, ACCOUNTINFO_RMD_4};
// The "?" buttons and the help viewer's topics.
const struct {
    int id;
    const char* topic;
} TOPIC_BUTTONS[] = {{777, "Account Types"}, {561, "Groups"}, {555, "Access Order"}, {556, "Optional Rate Components"}};
constexpr int ACCOUNT_TYPES_TOPIC = 777;
constexpr unsigned TOPIC_WAIT_MS = 2000;
// What each edit holds at most: what OK reads of it.
const struct {
    int id;
    int characters;
} EDIT_LIMITS[] = {{ACCOUNTINFO_NAME, 28},        {ACCOUNTINFO_AMOUNT, 12},      {ACCOUNTINFO_RATE, 12},
                   {ACCOUNTINFO_RANDOM_MIN, 12},  {ACCOUNTINFO_RANDOM_MAX, 12},  {ACCOUNTINFO_ORDER, 3},
                   {ACCOUNTINFO_PENALTY_RATE, 12}, {ACCOUNTINFO_PENALTY_AGE, 12}, {ACCOUNTINFO_FEE_AMOUNT, 12},
                   {ACCOUNTINFO_FEE_PERCENT, 12}};

int32_t g_group_combo_index[GROUP_COUNT];
int g_group_combo_entries = 0;
int g_opened = 0;  // 1 when the row was opened; OK and Cancel work on nothing otherwise

AccountRecord& edited() { return g_accounts[g_account_edit_row]; }
int edited_slot() {
    int s = edited().slot;
    return s >= 0 && s < ACCOUNT_COUNT_MAX ? s : 0;
}
bool retirement_kind(int type) { return type == ACCOUNT_RETIREMENT_SAVINGS || type == ACCOUNT_TAX_FREE_SAVINGS; }

void set_number(WindowHandle dialog, int id, const char* format, double value) {
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    platform_set_control_text(dialog, id, text);
}

void read(WindowHandle dialog, int id, char* out, std::size_t size) {
    out[0] = '\0';
    platform_read_control_text(dialog, id, out, size);
}

void fill_group_combo(WindowHandle dialog) {
    platform_reset_combo(dialog, ACCOUNTINFO_GROUP);
    g_group_combo_entries = named_groups_by_name(g_group_combo_index);
    for (int i = 0; i < g_group_combo_entries; ++i)
        platform_add_combo_text(dialog, ACCOUNTINFO_GROUP, g_group_names[g_group_combo_index[i]]);
}

// The rate field and the components' state line for the row's type.
void show_rate(WindowHandle dialog, float entered_rate) {
    const int s = edited_slot();
    const bool components = edited().account_type == ACCOUNT_INVESTMENT_SAVINGS && g_account_rate_components_on[s] == 1;
    platform_set_control_text(dialog, ACCOUNTINFO_COMPONENTS_STATE,
                              components ? "Optional rates are active." : "Optional rates are inactive.");
    set_number(dialog, ACCOUNTINFO_RATE, "%-8.3f",
               components ? static_cast<double>(g_account_interest_rate[s]) + g_account_realized_rate[s] +
                                g_account_unrealized_rate[s]
                          : entered_rate);
    platform_set_control_text(dialog, ACCOUNTINFO_RATE_LABEL, "Effective Yearly Rate.");
}

// Which controls the row's type (and its flags) lets the user change.
void enable_type_controls(WindowHandle dialog) {
    const AccountRecord& a = edited();
    const int s = edited_slot();
    const int type = a.account_type;
    const bool retirement = retirement_kind(type);
    platform_enable_control(dialog, ACCOUNTINFO_PENALTY, retirement);
    platform_enable_control(dialog, ACCOUNTINFO_PENALTY_AGE, retirement && a.early_withdrawal_penalty == 1);
    platform_enable_control(dialog, ACCOUNTINFO_PENALTY_RATE, retirement && a.early_withdrawal_penalty == 1);
    for (int box : RMD_BOXES) platform_enable_control(dialog, box, retirement);
    platform_enable_control(dialog, ACCOUNTINFO_ALLOCATION, type != ACCOUNT_ASSET && type != ACCOUNT_EQUITY);
    platform_enable_control(dialog, ACCOUNTINFO_COMPONENTS, type == ACCOUNT_INVESTMENT_SAVINGS);
    platform_enable_control(dialog, ACCOUNTINFO_RATE,
                            !(type == ACCOUNT_INVESTMENT_SAVINGS && g_account_rate_components_on[s] == 1));
}

void show_type_boxes(WindowHandle dialog) {
    const AccountRecord& a = edited();
    const int s = edited_slot();
    const bool retirement = retirement_kind(a.account_type);
    platform_set_button_checked(dialog, ACCOUNTINFO_PENALTY, retirement && a.early_withdrawal_penalty == 1);
    const int table = g_account_rmd_table[s] / 10;
    for (int t = 0; t < RMD_TABLE_COUNT; ++t)
        platform_set_button_checked(dialog, RMD_BOXES[t], retirement && table == t + 1);
    platform_set_button_checked(dialog, ACCOUNTINFO_ALLOCATION, g_account_aa_withdrawal[s] == 1);
    enable_type_controls(dialog);
}

void init_accountinfo_dialog(WindowHandle dialog) {
    g_accountinfo_window = dialog;
    g_accountinfo_open = 1;
    platform_reset_combo(dialog, ACCOUNTINFO_TYPE);
    for (const char* name : ACCOUNT_TYPE_NAMES) platform_add_combo_text(dialog, ACCOUNTINFO_TYPE, name);
    fill_group_combo(dialog);
    for (const auto& limit : EDIT_LIMITS) platform_limit_control_text(dialog, limit.id, limit.characters);
    g_opened = begin_account_edit();
    if (!g_opened) return;
    AccountRecord& a = edited();
    const int s = edited_slot();
    set_number(dialog, ACCOUNTINFO_PENALTY_RATE, "%-8.3f", g_account_penalty_rate[s]);
    set_number(dialog, ACCOUNTINFO_PENALTY_AGE, "%-6.2f", g_account_penalty_age[s]);
    if (g_account_edit_mode == ACCOUNT_EDIT_ADD) {
        platform_set_combo_selection(dialog, ACCOUNTINFO_TYPE, ACCOUNT_INVESTMENT_SAVINGS);
        platform_set_control_text(dialog, ACCOUNTINFO_FEE_AMOUNT, "0.00");
        platform_set_control_text(dialog, ACCOUNTINFO_FEE_PERCENT, "0.00");
        platform_set_control_text(dialog, ACCOUNTINFO_COMPONENTS_STATE, "Optional rates are inactive.");
        platform_set_control_text(dialog, ACCOUNTINFO_RATE_LABEL, "Effective Yearly Rate.");
        show_type_boxes(dialog);
        // A new account chooses its withdrawal option only after its type.
        platform_set_button_checked(dialog, ACCOUNTINFO_ALLOCATION, 0);
        platform_enable_control(dialog, ACCOUNTINFO_ALLOCATION, 0);
        return;
    }
    if (g_account_edit_mode == ACCOUNT_EDIT_EXISTING && g_selected_account_type >= 0 &&
        g_selected_account_type < ACCOUNT_TYPE_COUNT)
        a.account_type = static_cast<int16_t>(g_selected_account_type);
    char name[sizeof a.name];
    copy_text(name, a.name);
    platform_set_control_text(dialog, ACCOUNTINFO_NAME, name);
    set_number(dialog, ACCOUNTINFO_AMOUNT, "%-13.2f", a.initial_amount);
    set_number(dialog, ACCOUNTINFO_RANDOM_MIN, "%-8.3f", a.random_min_rate);
    set_number(dialog, ACCOUNTINFO_RANDOM_MAX, "%-8.3f", a.random_max_rate);
    char order[sizeof a.access_order];
    copy_text(order, a.access_order);
    platform_set_control_text(dialog, ACCOUNTINFO_ORDER, order);
    set_number(dialog, ACCOUNTINFO_FEE_AMOUNT, "%-13.2f", g_account_fee_amount[s]);
    set_number(dialog, ACCOUNTINFO_FEE_PERCENT, "%-6.2f", g_account_fee_percent[s]);
    platform_set_combo_selection(dialog, ACCOUNTINFO_TYPE, a.account_type);
    for (int i = 0; i < g_group_combo_entries; ++i)
        if (g_group_combo_index[i] == a.group) platform_set_combo_selection(dialog, ACCOUNTINFO_GROUP, i);
    change_account_type(g_account_edit_row, a.account_type);
    show_type_boxes(dialog);
    show_rate(dialog, a.initial_rate);
}

void type_changed(WindowHandle dialog) {
    const int chosen = platform_get_combo_selection(dialog, ACCOUNTINFO_TYPE);
    const int mortgage = change_account_type(g_account_edit_row, chosen);
    if (mortgage >= 0) {
        char name[sizeof g_events[0].name];
        copy_text(name, g_events[mortgage].name);
        char text[200];
        std::snprintf(text, sizeof text,
                      "You cannot re-assign this account type while it is assigned as an\nEquity Account for the %s "
                      "Mortgage Event",
                      name);
        show_message_box(dialog, text, "Account Assigned To Mortgage Event", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
        platform_set_combo_selection(dialog, ACCOUNTINFO_TYPE, ACCOUNT_EQUITY);
    }
    show_type_boxes(dialog);
    show_rate(dialog, edited().initial_rate);
}

void penalty_clicked(WindowHandle dialog) {
    AccountRecord& a = edited();
    a.early_withdrawal_penalty = retirement_kind(a.account_type) && platform_is_button_checked(dialog, ACCOUNTINFO_PENALTY) ? 1 : 0;
    platform_set_button_checked(dialog, ACCOUNTINFO_PENALTY, a.early_withdrawal_penalty);
    enable_type_controls(dialog);
}

void rmd_box_clicked(WindowHandle dialog, int table) {
    const bool checked = platform_is_button_checked(dialog, RMD_BOXES[table - 1]) != 0;
    for (int t = 1; t <= RMD_TABLE_COUNT; ++t)
        if (t != table) platform_set_button_checked(dialog, RMD_BOXES[t - 1], 0);
    if (!retirement_kind(edited().account_type)) {
        platform_set_button_checked(dialog, RMD_BOXES[table - 1], 0);
        return;
    }
    g_rmd_events_stale = 1;
    if (checked) {
        g_rmd_table_being_edited = table;
        open_dialog("mrdtable", program_instance(), dialog);
    }
}

void components_clicked(WindowHandle dialog) {
    if (edited().account_type != ACCOUNT_INVESTMENT_SAVINGS) return;
    char text[13];
    read(dialog, ACCOUNTINFO_RATE, text, sizeof text);
    const float shown = g_account_rate_components_on[edited_slot()] == 1 ? edited().initial_rate
                                                                            : static_cast<float>(std::atof(text));
    open_dialog("roptions", program_instance(), dialog);
    show_rate(dialog, shown);
    enable_type_controls(dialog);
}

int rmd_table_checked(WindowHandle dialog) {
    for (int t = 0; t < RMD_TABLE_COUNT; ++t)
        if (platform_is_button_checked(dialog, RMD_BOXES[t])) return t + 1;
    return 0;
}

int ok_clicked(WindowHandle dialog) {
    if (!g_opened) {
        g_accountinfo_open = 0;
        return DIALOG_OK;
    }
    AccountEntry e{};
    read(dialog, ACCOUNTINFO_NAME, e.name, sizeof e.name);
    read(dialog, ACCOUNTINFO_AMOUNT, e.amount, sizeof e.amount);
    read(dialog, ACCOUNTINFO_RATE, e.rate, sizeof e.rate);
    read(dialog, ACCOUNTINFO_RANDOM_MIN, e.random_min, sizeof e.random_min);
    read(dialog, ACCOUNTINFO_RANDOM_MAX, e.random_max, sizeof e.random_max);
    read(dialog, ACCOUNTINFO_ORDER, e.access_order, sizeof e.access_order);
    read(dialog, ACCOUNTINFO_PENALTY_RATE, e.penalty_rate, sizeof e.penalty_rate);
    read(dialog, ACCOUNTINFO_PENALTY_AGE, e.penalty_age, sizeof e.penalty_age);
    read(dialog, ACCOUNTINFO_FEE_AMOUNT, e.fee_amount, sizeof e.fee_amount);
    read(dialog, ACCOUNTINFO_FEE_PERCENT, e.fee_percent, sizeof e.fee_percent);
    e.allocation_checked = platform_is_button_checked(dialog, ACCOUNTINFO_ALLOCATION);
    e.rmd_table = rmd_table_checked(dialog);
    int uncheck = 0;
    if (!store_account_entry(e, &uncheck)) {
        if (uncheck) platform_set_button_checked(dialog, ACCOUNTINFO_ALLOCATION, 0);
        return DIALOG_STAYS_OPEN;
    }
    g_accountinfo_open = 0;
    return DIALOG_OK;
}

int accountinfo_dialog_command(WindowHandle dialog, int control_id, int notification) {
    switch (control_id) {
    case ACCOUNTINFO_OK: return ok_clicked(dialog);
    case DIALOG_CANCEL:
        if (g_opened) cancel_account_edit();
        g_opened = 0;
        g_accountinfo_open = 0;
        return DIALOG_OK;
    case ACCOUNTINFO_TYPE:
        if (notification == CONTROL_SELECTION_CHANGED && g_opened) type_changed(dialog);
        return DIALOG_STAYS_OPEN;
    case ACCOUNTINFO_GROUP:
        if (notification == CONTROL_SELECTION_CHANGED && g_opened) {
            int entry = platform_get_combo_selection(dialog, ACCOUNTINFO_GROUP);
            if (entry >= 0 && entry < g_group_combo_entries)
                edited().group = static_cast<int16_t>(g_group_combo_index[entry]);
        }
        return DIALOG_STAYS_OPEN;
    case ACCOUNTINFO_PENALTY:
        if (g_opened) penalty_clicked(dialog);
        return DIALOG_STAYS_OPEN;
    case ACCOUNTINFO_RMD_1: case ACCOUNTINFO_RMD_2: case ACCOUNTINFO_RMD_3: case ACCOUNTINFO_RMD_4:
        if (g_opened) {
            for (int t = 0; t < RMD_TABLE_COUNT; ++t)
                if (RMD_BOXES[t] == control_id) rmd_box_clicked(dialog, t + 1);
        }
        return DIALOG_STAYS_OPEN;
    case ACCOUNTINFO_COMPONENTS:
        if (g_opened) components_clicked(dialog);
        return DIALOG_STAYS_OPEN;
    case ACCOUNTINFO_DIVIDEND:
        if (g_opened) open_dialog("div", program_instance(), dialog);
        return DIALOG_STAYS_OPEN;
    case ACCOUNTINFO_EFFECTIVE_RATE:
        if (g_opened) open_dialog("effective", program_instance(), dialog);
        return DIALOG_STAYS_OPEN;
    case ACCOUNTINFO_HELP:
        show_help_topic(main_window_handle(), "finance.chm", HTML_HELP_CONTEXT_COMMAND, ACCOUNTINFO_HELP_TOPIC);
        return DIALOG_STAYS_OPEN;
    default: break;
    }
    for (const auto& b : TOPIC_BUTTONS) {
        if (b.id != control_id) continue;
        start_help_viewer_topic(b.topic);
        if (control_id == ACCOUNT_TYPES_TOPIC) {
            // The viewer comes up over the dialog; the dialog takes the front again once it has.
            platform_sleep(TOPIC_WAIT_MS);
            platform_bring_window_to_top(dialog);
        }
    }
    return DIALOG_STAYS_OPEN;
}

void list_accountinfo_record(RecordFieldSink sink) {
    const int row = g_account_edit_row;
    if (row < 0 || row >= ACCOUNT_COUNT_MAX) return;
    const AccountRecord& a = g_accounts[row];
    char name[sizeof a.name];
    copy_text(name, a.name);
    sink("name", name);
    list_int_field("count", g_account_count, sink);
    list_int_field("account_id", a.account_id, sink);
    list_int_field("account_type", a.account_type, sink);
    list_int_field("group", a.group, sink);
    list_int_field("slot", a.slot, sink);
    list_float_field("initial_amount", a.initial_amount, sink);
    list_float_field("initial_rate", a.initial_rate, sink);
}

}  // namespace

const DialogSteps ACCOUNTINFO_DIALOG_STEPS = {init_accountinfo_dialog, accountinfo_dialog_command,
                                              list_accountinfo_record};
