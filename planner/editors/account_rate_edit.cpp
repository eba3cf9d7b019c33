// What the Account Rate dialog (account) shows and stores: the working rate of the account the fundamentals
// editor chose (g_selected_account_row), with the effective-rate calculator over it.
#include "planner/editors/account_dialogs.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/run_state.h"
#include "common/helpers/number_input.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"

#include <cstdio>

namespace {

constexpr int RATE_CHARACTERS = 12;

bool row_in_table() { return g_account_edit_row >= 0 && g_account_edit_row < g_account_count; }

void init_account_rate_dialog(WindowHandle dialog) {
    g_account_rate_dialog_open = 1;
    g_account_rate_window = dialog;
    g_account_edit_row = g_selected_account_row;
    platform_limit_control_text(dialog, ACCOUNT_RATE_RATE, RATE_CHARACTERS);
    if (!row_in_table()) return;
    const AccountRecord& a = g_accounts[g_account_edit_row];
    char name[sizeof a.name];
    copy_text(name, a.name);
    platform_set_control_text(dialog, ACCOUNT_RATE_NAME, name);
    char text[40];
    std::snprintf(text, sizeof text, "%-8.3f", static_cast<double>(a.rate));
    platform_set_control_text(dialog, ACCOUNT_RATE_RATE, text);
}

// However the dialog ends, it is no longer a place the effective-rate calculator may write into.
int end_account_rate_dialog() {
    g_account_rate_dialog_open = 0;
    g_account_rate_window = nullptr;
    repaint_main_window_frame();
    return DIALOG_OK;
}

int account_rate_dialog_command(WindowHandle dialog, int control_id, int) {
    switch (control_id) {
    case ACCOUNT_RATE_OK: {
        if (!row_in_table()) return end_account_rate_dialog();
        float rate = 0.0f;
        char text[RATE_CHARACTERS + 1];
        text[0] = '\0';
        platform_read_control_text(dialog, ACCOUNT_RATE_RATE, text, sizeof text);
        if (!parse_number_in_range(text, &rate, 1, -200.0f, 200.0f, 0, "RATE ERROR")) return DIALOG_STAYS_OPEN;
        g_accounts[g_account_edit_row].rate = rate;
        g_recalc_needed = 1;
        return end_account_rate_dialog();
    }
    case DIALOG_CANCEL:
    case ACCOUNT_RATE_CLOSE: return end_account_rate_dialog();
    case ACCOUNT_RATE_EFFECTIVE:
        open_dialog("effective", program_instance(), dialog);
        return DIALOG_STAYS_OPEN;
    default: return DIALOG_STAYS_OPEN;
    }
}

void list_account_rate_record(RecordFieldSink sink) {
    if (!row_in_table()) return;
    const AccountRecord& a = g_accounts[g_account_edit_row];
    char name[sizeof a.name];
    copy_text(name, a.name);
    sink("name", name);
    list_float_field("rate", a.rate, sink);
    list_float_field("initial_rate", a.initial_rate, sink);
    list_int_field("open", g_account_rate_dialog_open, sink);
}

}  // namespace

const DialogSteps ACCOUNT_RATE_DIALOG_STEPS = {init_account_rate_dialog, account_rate_dialog_command,
                                               list_account_rate_record};
