// What the Account Information dialog's sub-dialogs show and store: Dividend Information (div) and Optional
// Rate Components (roptions), both working on the row g_account_edit_row.
#include "planner/editors/account_dialogs.h"
#include "planner/editors/account_edit.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/account_lookup.h"
#include "planner/model/child_programs.h"
#include "common/helpers/help_topic.h"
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

#include <cstdio>
#include <initializer_list>

namespace {

constexpr int DIV_HELP_TOPIC = 518;
constexpr int ROPTIONS_HELP_TOPIC = 1604;

int edited_slot() {
    int s = g_accounts[g_account_edit_row].slot;
    return s >= 0 && s < ACCOUNT_COUNT_MAX ? s : 0;
}

bool row_in_table() { return g_account_edit_row >= 0 && g_account_edit_row < ACCOUNT_COUNT_MAX; }

void set_number(WindowHandle dialog, int id, const char* format, double value) {
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    platform_set_control_text(dialog, id, text);
}

template <std::size_t N>
void read(WindowHandle dialog, int id, char (&out)[N]) {
    out[0] = '\0';
    platform_read_control_text(dialog, id, out, N);
}

void fill_dividend_account_combo(WindowHandle dialog, int combo_id) {
    platform_reset_combo(dialog, combo_id);
    if (g_account_count < 0 || g_account_count > ACCOUNT_COUNT_MAX) {
        g_account_count = 0;
        g_accounts_tail.next_account_id = 0;
    }
    for (int row = 0; row < g_account_count; ++row) {
        char name[sizeof g_accounts[row].name];
        copy_text(name, g_accounts[row].name);
        platform_add_combo_text(dialog, combo_id, name);
    }
}

void init_div_dialog(WindowHandle dialog) {
    g_div_open = 1;
    platform_limit_control_text(dialog, DIV_RATE, 12);
    platform_limit_control_text(dialog, DIV_TAXABLE, 12);
    if (!row_in_table()) return;
    const int s = edited_slot();
    fill_dividend_account_combo(dialog, DIV_ACCOUNT);
    set_number(dialog, DIV_RATE, "%-6.2f", g_account_dividend_rate[s]);
    set_number(dialog, DIV_TAXABLE, "%-6.2f", g_account_dividend_taxable[s]);
    const int id = g_account_dividend_deposit_id[s];
    const int row = id < 0 ? g_account_edit_row : find_account_by_id(id);
    if (row >= 0 && row < g_account_count) platform_set_combo_selection(dialog, DIV_ACCOUNT, row);
}

int div_dialog_command(WindowHandle dialog, int control_id, int) {
    switch (control_id) {
    case DIALOG_OK: {
        char rate[13], taxable[13];
        read(dialog, DIV_RATE, rate);
        read(dialog, DIV_TAXABLE, taxable);
        if (!row_in_table() ||
            !store_dividend_entry(g_account_edit_row, rate, taxable, platform_get_combo_selection(dialog, DIV_ACCOUNT)))
            return DIALOG_STAYS_OPEN;
        g_div_open = 0;
        return 0;
    }
    case DIALOG_CANCEL: g_div_open = 0; return 0;
    case DIV_HELP:
        show_help_topic(main_window_handle(), "finance.chm", HTML_HELP_CONTEXT_COMMAND, DIV_HELP_TOPIC);
        return DIALOG_STAYS_OPEN;
    default: return DIALOG_STAYS_OPEN;
    }
}

void list_slot_record(RecordFieldSink sink) {
    if (!row_in_table()) return;
    const int s = edited_slot();
    list_int_field("slot", s, sink);
    list_float_field("dividend_rate", g_account_dividend_rate[s], sink);
    list_float_field("dividend_taxable", g_account_dividend_taxable[s], sink);
    list_int_field("dividend_deposit_id", g_account_dividend_deposit_id[s], sink);
    list_int_field("rate_components_on", g_account_rate_components_on[s], sink);
    list_float_field("cost_basis", g_account_cost_basis[s], sink);
    list_float_field("realized_rate", g_account_realized_rate[s], sink);
    list_float_field("unrealized_rate", g_account_unrealized_rate[s], sink);
    list_float_field("interest_rate", g_account_interest_rate[s], sink);
    list_int_field("gain_tax_share", g_account_gain_tax_share[s], sink);
    list_int_field("basis_tax_share", g_account_basis_tax_share[s], sink);
}

void show_component_sum(WindowHandle dialog) {
    const int s = edited_slot();
    set_number(dialog, ROPTIONS_EFFECTIVE, "%-8.3f",
               static_cast<double>(g_account_realized_rate[s]) + g_account_unrealized_rate[s] +
                   g_account_interest_rate[s]);
}

void init_roptions_dialog(WindowHandle dialog) {
    g_roptions_open = 1;
    g_roptions_window = dialog;
    platform_limit_control_text(dialog, ROPTIONS_COST_BASIS, 13);
    for (int id : {ROPTIONS_REALIZED, ROPTIONS_UNREALIZED, ROPTIONS_INTEREST, ROPTIONS_GAIN_SHARE, ROPTIONS_BASIS_SHARE})
        platform_limit_control_text(dialog, id, 12);
    if (!row_in_table()) return;
    const int s = edited_slot();
    set_number(dialog, ROPTIONS_GAIN_SHARE, "%-8.3f", 0.01 * g_account_gain_tax_share[s]);
    set_number(dialog, ROPTIONS_BASIS_SHARE, "%-8.3f", 0.01 * g_account_basis_tax_share[s]);
    set_number(dialog, ROPTIONS_REALIZED, "%-8.3f", g_account_realized_rate[s]);
    set_number(dialog, ROPTIONS_UNREALIZED, "%-8.3f", g_account_unrealized_rate[s]);
    set_number(dialog, ROPTIONS_INTEREST, "%-8.3f", g_account_interest_rate[s]);
    set_number(dialog, ROPTIONS_COST_BASIS, "%-13.2f", g_account_cost_basis[s]);
    show_component_sum(dialog);
    platform_set_button_checked(dialog, ROPTIONS_ACTIVE, g_account_rate_components_on[s] == 1);
}

int roptions_dialog_command(WindowHandle dialog, int control_id, int) {
    switch (control_id) {
    case DIALOG_OK: {
        RateComponentsEntry e{};
        read(dialog, ROPTIONS_COST_BASIS, e.cost_basis);
        read(dialog, ROPTIONS_REALIZED, e.realized);
        read(dialog, ROPTIONS_UNREALIZED, e.unrealized);
        read(dialog, ROPTIONS_INTEREST, e.interest);
        read(dialog, ROPTIONS_GAIN_SHARE, e.gain_share);
        read(dialog, ROPTIONS_BASIS_SHARE, e.basis_share);
        e.active = platform_is_button_checked(dialog, ROPTIONS_ACTIVE);
        if (!row_in_table() || !store_rate_components(g_account_edit_row, e)) return DIALOG_STAYS_OPEN;
        show_component_sum(dialog);
        g_roptions_open = 0;
        return DIALOG_OK;
    }
    case DIALOG_CANCEL: g_roptions_open = 0; return DIALOG_OK;
    case ROPTIONS_HELP:
        show_help_topic(main_window_handle(), "finance.chm", HTML_HELP_CONTEXT_COMMAND, ROPTIONS_HELP_TOPIC);
        return DIALOG_STAYS_OPEN;
    case ROPTIONS_TAXATION_TOPIC: start_help_viewer_topic("Default Capital Gains Taxation"); return DIALOG_STAYS_OPEN;
    case ROPTIONS_COMPONENTS_TOPIC: start_help_viewer_topic("Assigning Rate Components"); return DIALOG_STAYS_OPEN;
    case ROPTIONS_COST_BASIS_TOPIC: start_help_viewer_topic("Initial Cost Basis"); return DIALOG_STAYS_OPEN;
    default: return DIALOG_STAYS_OPEN;
    }
}

}  // namespace

const DialogSteps DIV_DIALOG_STEPS = {init_div_dialog, div_dialog_command, list_slot_record};
const DialogSteps ROPTIONS_DIALOG_STEPS = {init_roptions_dialog, roptions_dialog_command, list_slot_record};
