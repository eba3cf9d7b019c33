// What the small pickers show and answer: the value picker (evalue), the list picker (elist) and the rate
// increment (accrateinc). The caller sets g_picker_value to the mode first and reads the answer after.
#include "planner/model/account_check.h"
#include "planner/model/account_combo.h"
#include "planner/editors/account_dialogs.h"
#include "planner/editors/account_list.h"
#include "planner/model/account_picker_state.h"
#include "common/helpers/message_box.h"
#include "common/helpers/number_input.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/message_box.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int PICKER_PROMPT = 100;
constexpr int PICKER_ENTRY = 200;  // the edit of evalue, the combo of elist
constexpr int ACCRATEINC_RATE = 101;
constexpr int PICK_ACCOUNT = 3, PICK_GROUP = 4, PICK_TYPE = 5;
constexpr int CANCELLED_VALUE = -1, CANCELLED_LIST = -2;
constexpr int AGE_MESSAGE = 7;   // "An age must be between 1.0 and 120.0."

int g_picker_mode = 0;
int g_group_entries = 0;

void refuse(WindowHandle dialog, const char* text) {
    show_message_box(dialog, text, "Account Warning", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
}

void init_evalue_dialog(WindowHandle dialog) {
    g_picker_dialog_open = 1;
    g_picker_mode = g_picker_value;
    static const char* const PROMPTS[] = {"", "Enter new start age for selected items.",
                                          "Enter new end age for selected items.",
                                          "Enter new effective rate for selected items."};
    if (g_picker_mode >= 1 && g_picker_mode <= 3) platform_set_control_text(dialog, PICKER_PROMPT, PROMPTS[g_picker_mode]);
}

int evalue_dialog_command(WindowHandle dialog, int control_id, int) {
    if (control_id == DIALOG_OK) {
        char text[8];
        text[0] = '\0';
        platform_read_control_text(dialog, PICKER_ENTRY, text, sizeof text);
        // The rows and items take the answer as it is: the range is the one their own editors keep, so a
        // rate goes in only as the account editor would take it, and an age never reaches the off mark
        // (1000 and above) or the Cancel answer (-1).
        if (g_picker_mode == PICK_ACCOUNT) {
            float rate = 0.0f;
            if (!parse_number_in_range(text, &rate, 1, -200.0f, 200.0f, 0, "RATE ERROR")) return DIALOG_STAYS_OPEN;
            g_picker_rate = rate;
            g_picker_value = g_picker_mode;
        } else {
            std::int32_t whole = 0;
            if (!read_dialog_number_in_range(dialog, PICKER_ENTRY, &whole, 0, sizeof text, 1.0f, 120.0f, AGE_MESSAGE,
                                             "AGE ERROR"))
                return DIALOG_STAYS_OPEN;
            g_picker_value = whole;
        }
        g_picker_dialog_open = 0;
        return DIALOG_OK;
    }
    if (control_id == DIALOG_CANCEL) {
        g_picker_value = CANCELLED_VALUE;
        g_picker_dialog_open = 0;
        return DIALOG_OK;
    }
    return DIALOG_STAYS_OPEN;
}

void fill_group_entries(WindowHandle dialog) {
    g_group_entries = named_groups_by_name(g_picker_group_index);
    for (int i = 0; i < g_group_entries; ++i)
        platform_add_combo_text(dialog, PICKER_ENTRY, g_group_names[g_picker_group_index[i]]);
}

void init_elist_dialog(WindowHandle dialog) {
    g_picker_dialog_open = 1;
    g_picker_mode = g_picker_value;
    platform_reset_combo(dialog, PICKER_ENTRY);
    switch (g_picker_mode) {
    case PICK_ACCOUNT:
        platform_set_control_text(dialog, PICKER_PROMPT, "Choose a new account for selected items.");
        fill_account_combo(dialog, PICKER_ENTRY, ACCOUNT_COMBO_NO_SELECTION);
        break;
    case PICK_GROUP:
        platform_set_control_text(dialog, PICKER_PROMPT, "Choose a new group for selected items.");
        fill_group_entries(dialog);
        break;
    case PICK_TYPE:
        platform_set_control_text(dialog, PICKER_PROMPT, "Choose a new account type for selected items.");
        for (const char* name : ACCOUNT_TYPE_NAMES) platform_add_combo_text(dialog, PICKER_ENTRY, name);
        break;
    default: break;
    }
    platform_set_combo_selection(dialog, PICKER_ENTRY, 0);
}

// False after a refusal (the picker stays open); else true with OK's answer, nothing chosen answering as a cancel.
// The answer is kept apart from the refusal because an unknown mode answers -1, the same figure as staying open.
bool elist_answer(WindowHandle dialog, int* answer) {
    const int entry = platform_get_combo_selection(dialog, PICKER_ENTRY);
    switch (g_picker_mode) {
    case PICK_ACCOUNT: {
        const int row = entry - 1;
        if (row < 0 || row >= g_account_count) {
            *answer = CANCELLED_LIST;
            return true;
        }
        const AccountRecord& a = g_accounts[row];
        if (a.account_type == ACCOUNT_ASSET) {
            refuse(dialog, "You cannot select an account that is an Asset Type!");
            return false;
        }
        if (!check_event_account(dialog, row, ACCOUNT_USE_GENERAL)) return false;
        if (a.account_type == ACCOUNT_EQUITY) {
            refuse(dialog, "You cannot select an account that is an Equity Type!");
            return false;
        }
        if (a.slot >= 0 && a.slot < ACCOUNT_COUNT_MAX && g_account_aa_withdrawal[a.slot] == 1) {
            refuse(dialog, "You cannot select an account that is part of an Asset Allocation!");
            return false;
        }
        *answer = a.account_id;
        return true;
    }
    case PICK_GROUP: *answer = entry >= 0 && entry < g_group_entries ? g_picker_group_index[entry] : CANCELLED_LIST; break;
    case PICK_TYPE: *answer = entry >= 0 && entry < ACCOUNT_TYPE_COUNT ? entry : CANCELLED_LIST; break;
    default: *answer = CANCELLED_VALUE; break;
    }
    return true;
}

int elist_dialog_command(WindowHandle dialog, int control_id, int) {
    if (control_id == DIALOG_OK) {
        int answer = CANCELLED_VALUE;
        if (!elist_answer(dialog, &answer)) return DIALOG_STAYS_OPEN;
        g_picker_value = answer;
        g_picker_dialog_open = 0;
        return DIALOG_OK;
    }
    if (control_id == DIALOG_CANCEL) {
        g_picker_value = CANCELLED_LIST;
        g_picker_dialog_open = 0;
        return DIALOG_OK;
    }
    return DIALOG_STAYS_OPEN;
}

void init_accrateinc_dialog(WindowHandle dialog) {
    g_accrateinc_open = 1;
    platform_set_control_text(dialog, ACCRATEINC_RATE, "0.00");
}

int accrateinc_dialog_command(WindowHandle dialog, int control_id, int) {
    if (control_id != DIALOG_OK) return DIALOG_STAYS_OPEN;  // it ends only through OK
    char text[10];
    text[0] = '\0';
    platform_read_control_text(dialog, ACCRATEINC_RATE, text, sizeof text);
    float rate = 0.0f;
    if (!parse_number_in_range(text, &rate, 1, -200.0f, 200.0f, 0, "RATE ERROR")) return DIALOG_STAYS_OPEN;
    g_picker_rate = rate;
    g_incremental_rates_active = 1;
    g_scenario_options.incremental_rate_step = rate;
    g_accrateinc_open = 0;
    return DIALOG_OK;
}

void list_picker_answer(RecordFieldSink sink) {
    list_int_field("picker_value", g_picker_value, sink);
    list_float_field("picker_rate", g_picker_rate, sink);
}

}  // namespace

const DialogSteps EVALUE_DIALOG_STEPS = {init_evalue_dialog, evalue_dialog_command, list_picker_answer};
const DialogSteps ELIST_DIALOG_STEPS = {init_elist_dialog, elist_dialog_command, list_picker_answer};
const DialogSteps ACCRATEINC_DIALOG_STEPS = {init_accrateinc_dialog, accrateinc_dialog_command, list_picker_answer};
