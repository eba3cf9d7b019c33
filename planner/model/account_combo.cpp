// The one fill of every account combo box of the planner.
#include "planner/model/account_combo.h"

#include "planner/model/account_order.h"
#include "planner/model/event_editor_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"

#include <cstdio>
#include <cstring>

void add_combo_string(WindowHandle dialog, int combo_id, const char* text) {
    platform_add_combo_text(dialog, combo_id, text);
}

namespace {

// Adds a fixed text field as an entry, cut at its width when a damaged table left it unterminated.
template <std::size_t N>
void add_field(WindowHandle dialog, int combo_id, const char (&field)[N]) {
    char text[N + 1];
    std::memcpy(text, field, N);
    text[N] = '\0';
    add_combo_string(dialog, combo_id, text);
}

// The lines of credit are looked for among the stored events: a slot past them may hold what a cancelled new
// editor left.
bool is_loan_of(int slot, int subtype) { return g_events[slot].kind == EVENT_LOAN && g_events[slot].subtype == subtype; }
bool is_heloc_entry(int slot) { return is_loan_of(slot, LOAN_HELOC); }

void add_accounts(WindowHandle dialog, int combo_id) {
    if (g_account_count <= 0) return;
    int32_t kept = g_sort_asc_name;
    g_sort_asc_name = 1;
    sort_accounts_by_name();
    g_sort_asc_name = kept;
    for (int row = 0; row < g_account_count; ++row) add_field(dialog, combo_id, g_accounts[row].name);
}

void empty_combo(WindowHandle dialog, int combo_id) {
    platform_reset_combo(dialog, combo_id);
    if (g_account_count < 0 || g_account_count > ACCOUNT_COUNT_MAX) {
        g_account_count = 0;
        g_accounts_tail.next_account_id = 0;
    }
}

void add_lines_of_credit(WindowHandle dialog, int combo_id) {
    g_scenario_options.line_of_credit_listed = 0;
    const int count = stored_event_count();
    for (int slot = 0; slot < count; ++slot) {
        if (!is_loan_of(slot, LOAN_REVERSE_MORTGAGE)) continue;
        add_combo_string(dialog, combo_id,
                         g_event_extensions[slot].line_is_heloc == 1 ? "HELOC Line of Credit"
                                                                     : "Rev. Mortgage Line of Credit");
        g_scenario_options.line_of_credit_listed = 1;
        break;
    }
    int helocs = 0;
    for (int slot = 0; slot < count; ++slot) {
        const EventRecord& e = g_events[slot];
        if (!is_heloc_entry(slot)) continue;
        char text[80];
        std::snprintf(text, sizeof text, "HELOC %.*s", static_cast<int>(sizeof e.name), e.name);
        add_combo_string(dialog, combo_id, text);
        ++helocs;
    }
    g_scenario_options.heloc_entry_count = helocs;
}

}  // namespace

void fill_account_combo(WindowHandle dialog, int combo_id, int mode) {
    empty_combo(dialog, combo_id);
    if (mode == ACCOUNT_COMBO_NO_SELECTION) add_combo_string(dialog, combo_id, "No Selection");
    add_accounts(dialog, combo_id);
    if (mode == ACCOUNT_COMBO_LINES_OF_CREDIT) add_lines_of_credit(dialog, combo_id);
}

void fill_account_combo_after(WindowHandle dialog, int combo_id, const char* first_entry) {
    empty_combo(dialog, combo_id);
    add_combo_string(dialog, combo_id, first_entry ? first_entry : "");
    add_accounts(dialog, combo_id);
}

int heloc_slot_of_combo_entry(int k) {
    const int count = stored_event_count();
    for (int slot = 0; slot < count && k >= 0; ++slot) {
        if (!is_heloc_entry(slot)) continue;
        if (k-- == 0) return slot;
    }
    return -1;
}
