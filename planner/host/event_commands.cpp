// The event commands of the main window: Initial Values, the Add Event chooser, the withdrawal, deposit,
// transfer, fundamentals, loan, mortgage, credit card, reverse mortgage, line of credit and HELOC editors and the
// credit card payoff calculator.
#include "planner/host/command_handlers.h"

#include "planner/calculators/analysis_calculators.h"
#include "planner/editors/credit_event_edit.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/loan_event_edit.h"
#include "planner/engine/run_driver.h"
#include "common/helpers/dialog_table.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/model/command_state.h"
#include "planner/host/command_steps.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/run_state.h"
#include "planner/model/shell_hooks.h"
#include "platform/window_messages.h"

namespace {

// The yearly schedule window of the mortgage being edited (the window reads the event at g_event_count).
void open_mortgage_schedule(WindowHandle editor, int slot) {
    int count = g_event_count;
    g_event_count = slot;
    open_dialog("moschedule", g_hinstance, editor);
    g_event_count = count;
}

// The mortgage editor hands its mortgage to the accelerated payment analysis and the schedule window of the
// calculators.
const bool g_mortgage_tools_connected = [] {
    g_mortgage_editor_tools.accelerated_analysis = open_accel_from_mortgage_editor;
    g_mortgage_editor_tools.schedule = open_mortgage_schedule;
    return true;
}();

// The withdrawal and deposit editors never stand open together; the busy check comes first, so the one that
// is open is brought forward.
void open_money_editor(EditorShowFunction show, int tab_code, int other_editor_open) {
    if (raise_open_dialogs() || other_editor_open) return;
    run_event_editor(show, tab_code, 0);
}

// A refinancing closes the mortgage editor with the refinanced mortgage added: the editor opens once more on
// it; cancelled, the refinancing is undone.
void edit_refinanced_mortgage() {
    if (g_edit_from_event_list) end_edit_from_event_list();
    int slot = g_refinance_event_slot;
    int sold = g_refinanced_mortgage_slot;
    if (slot < 0 || slot >= EVENT_COUNT_MAX || slot >= g_event_count) {
        g_refinance_applied = 0;
        return;
    }
    g_edit_from_event_list = 1;
    g_saved_event_count = g_event_count;
    g_event_count = slot;
    g_editing_existing_event = 1;
    show_mortgage_dialog(g_hinstance, g_main_window);
    end_edit_from_event_list();
    g_editing_existing_event = 0;
    if (g_dialog_cancelled) {
        g_dialog_cancelled = 0;
        g_event_count -= 1;
        if (sold >= 0 && sold < EVENT_SLOT_COUNT) {
            g_events[sold].rate_or_age = g_refinance_saved_sell_age;
            g_events[sold].selling_expense_pct = g_refinance_saved_selling_expense;
        }
    } else if (g_event_list_open) {
        select_tab_with_code(2, 1033);
    } else if (g_results_window) {
        select_tab_with_code(3, 1034);
    }
    g_refinance_applied = 0;
    platform_repaint_window(g_main_window);
}

void mortgage_editor() {
    g_refinance_applied = 0;
    run_event_editor(show_mortgage_dialog, 1035, 0);
    if (g_refinance_applied) edit_refinanced_mortgage();
}

// The payoff calculator works on no slot of the scenario, so it opens even with the event table full.
void credit_card_calculator() {
    if (raise_open_dialogs()) return;
    // The true count is kept where every editor looks for it while the dialog works on the free slot.
    g_saved_event_count = g_event_count;
    g_credit_card_calculator_mode = 1;
    show_ccard_dialog(g_hinstance, g_main_window);
    g_credit_card_calculator_mode = 0;
    g_event_count = g_saved_event_count;
    g_dialog_cancelled = 0;
}

// Initial Values, then what its OK or Cancel asks of the panes (a scenario being created goes on to Accounts; an
// open Scenario pane is laid out and its list refilled in place).
void open_initial_values() {
    if (raise_open_dialogs()) return;
    if (show_initial_dialog(g_hinstance, g_main_window) == 0) return;
    // Cancelled as the event editors are: the count of an edit from the event list is put back.
    const bool cancelled = editor_was_cancelled() != 0;
    if (!cancelled) run_scenario(g_main_window, 0);
    if (g_creating_scenario) {
        run_scenario(g_main_window, 0);
        g_creating_scenario = 0;
        select_tab_with_code(1, 1008);
    } else if (!cancelled && g_results_open) {
        // The open Results pane runs again in place and keeps its own window.
        lay_out_results_pane();
        run_results_again();
        if (g_results_window) platform_repaint_window(g_results_window);
    } else if (!cancelled && g_event_list_open) {
        g_recalc_needed = 1;
        run_scenario(g_main_window, 0);
        lay_out_scenario_pane();
        // The list's initial-rates line and the lines figured from the start age show the new values.
        describe_events();
        if (WindowHandle pane = event_list_pane_handle()) platform_repaint_window(pane);
    }
    platform_repaint_window(g_main_window);
}

}  // namespace

std::int32_t handle_event_command(int command) {
    switch (command) {
        case CMD_INITIAL_VALUES: open_initial_values(); break;
        case CMD_ADD_EVENT:
            if (!raise_open_dialogs()) open_dialog("oevents", g_hinstance, g_main_window);
            break;
        case CMD_EVENT_LIST_FORM:
            if (raise_open_dialogs()) break;
            open_dialog("oevent_list", g_hinstance, g_main_window);
            // What the form changed rebuilt the tabs beneath it: neither other list pane counts as open.
            g_accounts_pane_open = g_results_open = 0;
            break;
        case CMD_WITHDRAWAL: open_money_editor(show_withdrawal_dialog, 1024, g_income_dialog_open); break;
        case CMD_DEPOSIT: open_money_editor(show_income_dialog, 1025, g_withdrawal_dialog_open); break;
        case CMD_TRANSFER: run_event_editor(show_transfer_dialog, 1037, 0); break;
        case CMD_FUNDAMENTALS: run_event_editor(show_fundamentals_dialog, 1038, 0); break;
        case CMD_LOAN: run_event_editor(show_loan_dialog, 1032, 0); break;
        case CMD_MORTGAGE: mortgage_editor(); break;
        case CMD_CREDIT_CARD_DEBT: run_event_editor(show_ccard_dialog, 1029, 0); break;
        case CMD_CREDIT_CARD_PAYOFF: credit_card_calculator(); break;
        case CMD_REVERSE_MORTGAGE: run_event_editor(show_ccard1_dialog, 1028, 0); break;
        case CMD_HELOC: run_event_editor(show_heloc_dialog, 1030, 0); break;
        case CMD_REVERSE_MORTGAGE_CREDIT: run_event_editor(show_helocrev_dialog, 1027, 0); break;
        default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
