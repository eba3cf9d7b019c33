// The Accounts pane's one-account reports: the account they are for, the Selected Account Reports chooser
// (popmenu) and the report chosen there.
#include "planner/editors/account_reports.h"

#include "planner/model/account_edit_state.h"
#include "planner/model/account_report_services.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/window_messages.h"

namespace {

constexpr int CHOOSER_PRINT = 100, CHOOSER_IN_OUT = 101, CHOOSER_GAINS_TAXES = 102;
constexpr int DETAIL_REPORT_PAGES = 4;

void init_popmenu_dialog(WindowHandle dialog) {
    g_account_report_choice = ACCOUNT_REPORT_NONE;
    g_add_event_window = dialog;
}

int popmenu_dialog_command(WindowHandle, int control_id, int) {
    switch (control_id) {
    case CHOOSER_IN_OUT: g_account_report_choice = ACCOUNT_REPORT_IN_OUT; break;
    case CHOOSER_GAINS_TAXES: g_account_report_choice = ACCOUNT_REPORT_GAINS_TAXES; break;
    case CHOOSER_PRINT: g_account_report_choice = ACCOUNT_REPORT_PRINT_DETAIL; break;
    case DIALOG_CANCEL: break;
    default: return DIALOG_STAYS_OPEN;
    }
    g_add_event_open = 0;
    g_add_event_window = nullptr;
    return DIALOG_OK;
}

void list_popmenu_record(RecordFieldSink sink) { list_int_field("choice", g_account_report_choice, sink); }

void show_account_report(const char* name, std::int32_t kind, std::int32_t report, WindowHandle owner,
                         void* instance) {
    g_report_page_count = write_account_report(name, kind);
    g_current_report_id = g_print_code = report;
    g_report_from_menu = 0;
    // A report whose pages could not be written (its writer said why) has nothing to show.
    if (g_report_page_count > 0) show_report_viewer(instance, owner);
}

}  // namespace

const DialogSteps POPMENU_DIALOG_STEPS = {init_popmenu_dialog, popmenu_dialog_command, list_popmenu_record};

int choose_account_report_row(int selected_row, char* name, std::size_t size) {
    if (size) name[0] = '\0';
    if (g_account_count <= 0 || g_account_count > ACCOUNT_COUNT_MAX) return -1;
    const int row = selected_row >= 0 && selected_row < g_account_count ? selected_row : 0;
    const AccountRecord& a = g_accounts[row];
    g_selected_account_row = g_account_report_row = row;
    g_drill_account_id = a.account_id;
    g_selected_account_type = a.account_type;
    char copy[sizeof a.name];
    copy_text(copy, a.name);
    copy_text(name, size, copy);
    return row;
}

std::intptr_t show_popmenu_dialog(void* instance, WindowHandle owner) {
    if (g_add_event_open) {
        platform_bring_window_to_top(g_add_event_window);
        return 0;
    }
    g_add_event_open = 1;
    const std::intptr_t result = open_dialog("popmenu", instance, owner);
    g_add_event_open = 0;
    return result;
}

void run_chosen_account_report(const char* name, WindowHandle owner, void* instance) {
    switch (g_account_report_choice) {
    case ACCOUNT_REPORT_IN_OUT: show_account_report(name, 1, REPORT_ACCOUNT_IN_OUT, owner, instance); break;
    case ACCOUNT_REPORT_GAINS_TAXES:
        show_account_report(name, 2, REPORT_ACCOUNT_GAINS_TAXES, owner, instance);
        break;
    case ACCOUNT_REPORT_PRINT_DETAIL:
        // The printed title page takes the pane's figures: it is laid out (and its lines written) first.
        lay_out_accounts_pane();
        g_report_from_menu = 0;
        g_current_report_id = g_print_code = REPORT_ACCOUNT_LIST;
        g_report_page_count = DETAIL_REPORT_PAGES;
        print_report_pages(owner, DETAIL_REPORT_PAGES, REPORT_ACCOUNT_LIST);
        break;
    default: break;
    }
}
