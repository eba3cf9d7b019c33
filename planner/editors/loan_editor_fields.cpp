// Readers and combo helpers the loan editors share.
#include "planner/editors/loan_editor_fields.h"

#include "planner/model/account_lookup.h"
#include "planner/editors/event_edit_session.h"
#include "planner/engine/rule_72t_checks.h"
#include "common/helpers/currency.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/combo_box.h"
#include "platform/dialog_fields.h"
#include "platform/window_messages.h"

#include <cstring>

bool read_whole_number(WindowHandle dialog, int id, float min, float max, int message, const char* caption,
                       float* out) {
    float value = 0.0f;
    if (!read_event_number(dialog, id, LOAN_AGE_CHARS, min, max, message, caption, &value)) return false;
    *out = static_cast<float>(static_cast<int>(value));
    return true;
}

bool read_loan_field(WindowHandle dialog, int id, int chars, float min, float max, int message, const char* caption,
                     void* field) {
    float value = 0.0f;
    if (!read_event_number(dialog, id, chars, min, max, message, caption, &value)) return false;
    std::memcpy(field, &value, sizeof value);
    return true;
}

void show_whole_number(WindowHandle dialog, int id, const char* format, int value) {
    char text[32];
    format_line(text, sizeof text, format, value);
    platform_set_control_text(dialog, id, text);
}

void show_todays_dollars_caption(WindowHandle dialog, int id, const char* what) {
    char caption[80];
    format_line(caption, sizeof caption, "Use %s values in age %3.2f %s", what,
                static_cast<double>(g_scenario_settings.start_age), g_currency_name);
    platform_set_control_text(dialog, id, caption);
}

int chosen_account_row(WindowHandle dialog, int combo, bool with_none) {
    int row = platform_get_combo_selection(dialog, combo) - (with_none ? 1 : 0);
    return row >= 0 && row < g_account_count ? row : -1;
}

bool follow_account_combos(WindowHandle dialog, int control_id, int deposit_combo, int payment_combo, int* deposit_key,
                           int* payment_key) {
    if (control_id == deposit_combo) *deposit_key = account_key_of_row(chosen_account_row(dialog, deposit_combo, false));
    if (control_id == payment_combo) *payment_key = account_key_of_row(chosen_account_row(dialog, payment_combo, true));
    return control_id == deposit_combo || control_id == payment_combo;
}

int account_key_of_row(int row) { return row >= 0 && row < g_account_count ? g_accounts[row].account_id : -1; }

void select_account_key(WindowHandle dialog, int combo, int key, bool with_none) {
    int row = key >= 0 ? find_account_by_id(key) : -1;
    platform_set_combo_selection(dialog, combo, with_none ? row + 1 : row);
}

void warn_rule_72t_for(int account_id, int slot) {
    char name[40] = "";
    append_account_name(account_id, name, sizeof name);
    warn_rule_72t_account(nullptr, account_id, slot, name);
}

int end_loan_editor(int answer, int32_t* open_flag, WindowHandle* window) {
    *open_flag = 0;
    *window = nullptr;
    platform_repaint_window_frame(main_window_handle());
    return answer;
}
