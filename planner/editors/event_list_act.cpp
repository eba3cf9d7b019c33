// The Scenario pane's actions on the event of a list line, its buttons, column clicks and filters.
#include "planner/editors/event_list_act.h"

#include "planner/editors/event_description.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/event_list_actions.h"
#include "planner/editors/list_dialogs.h"
#include "planner/editors/scenario_group_filter.h"
#include "planner/editors/scenario_text_save.h"
#include "planner/engine/event_order.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/print_services.h"
#include "planner/model/report_state.h"
#include "planner/model/child_programs.h"
#include "planner/model/command_ids.h"
#include "planner/model/command_state.h"
#include "common/helpers/dialog_table.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_repairs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/window_messages.h"

int32_t g_selected_event_line = -1;
int32_t g_event_list_top_line = 0;
int32_t g_right_double_click_seen = 0;
int32_t g_toggle_request = 0;
int32_t g_scenno_request = 0;
int32_t g_scenorder_request = 0;
int32_t g_event_list_click_state = 0;

namespace {

constexpr int SCENARIO_TAB = 2;
constexpr int ACCOUNTS_TAB = 1;
constexpr int PANE_HELP_TOPIC = 514;

void refill() { describe_scenario_events(event_list_pane_handle(), nullptr); }

void refuse(WindowHandle owner, const char* text, const char* caption) {
    show_message_box(owner, text, caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

// Every way out of an action puts the true count back.
void end_action() {
    g_event_count = g_saved_event_count;
    g_editing_existing_event = 0;
}

void rerun(WindowHandle window) {
    g_recalc_needed = 1;
    run_scenario(window, 0);
}

int show_scenario_tab(int code, int tab = SCENARIO_TAB) {
    select_tab(tab);
    notify_main_window(code);
    return code;
}

// The group or order dialog of the event in slot, on the slot as the edited one.
void open_group_dialog(WindowHandle window, int slot, std::intptr_t (*show)(void*, WindowHandle),
                       const char* rmd_refusal) {
    if (g_events[slot].kind == EVENT_RMD) {
        refuse(window, rmd_refusal, "RMD Event Requirement");
        return;
    }
    g_event_count = slot;
    show(program_instance(), window);
}

// The editor of the event in slot, opened by its command; the true count is back afterwards.
void open_editor(WindowHandle window, int slot) {
    const int command = event_editor_command(slot);
    if (command == 0) return;   // no editor for this kind (a budget-driven withdrawal's budget opens elsewhere)
    const bool budget = g_events[slot].kind == EVENT_LEGACY_BUDGET;
    if (!budget) g_edit_from_event_list = 1;
    g_event_count = slot;
    platform_send_command(main_window_handle(), command);
    g_edit_from_event_list = 0;
}

int line_to_act_on(int line) {
    if (line != -1) return line;
    return g_event_list_clicked == 1 ? g_event_list_clicked_item : g_selected_event_line;
}

const char* const FILTER_REFUSALS[3][2] = {
    {"You must uncheck the 'Hide disabled events', and the 'Show included group only' boxes before you can edit "
     "an event",
     "Edit Event Warning"},
    {"You must uncheck the 'Hide disabled events', and the 'Show included group only' boxes before you can copy "
     "an event",
     "Copy Event Warning"},
    {"You must uncheck the 'Hide disabled events', and the 'Show included group only' boxes before you can delete "
     "an event",
     "Delete Event Warning"},
};

bool refused_by_filter(WindowHandle owner, int which) {
    if (!event_list_filtered()) return false;
    refuse(owner, FILTER_REFUSALS[which][0], FILTER_REFUSALS[which][1]);
    return true;
}

bool editor_open() {
    return g_about_open || g_withdrawal_dialog_open || g_income_dialog_open || g_mortgage_dialog_open ||
           g_fundamentals_dialog_open || g_transfer_dialog_open || g_loan_dialog_open || g_initial_dialog_open;
}

int after_button() {
    g_recalc_needed = 1;
    sort_events();
    return show_scenario_tab(EVENT_LIST_SHOWN_AFTER_BUTTON);
}

int delete_slot(WindowHandle owner, int slot) {
    bool budget_changed = false, allocation_removed = false;
    g_editing_existing_event = 0;
    const int result = delete_listed_event(slot, owner, &budget_changed, &allocation_removed);
    if (budget_changed) refresh_budget_menu_items();
    if (result == EVENT_DELETE_KEPT) return 0;
    g_scenario_changed = 1;
    g_recalc_needed = 1;
    if (result == EVENT_DELETE_RMD_CLEARED) return show_scenario_tab(EVENT_LIST_SHOWN_AFTER_RMD_DELETE, ACCOUNTS_TAB);
    refill();
    sort_events();
    const int shown = show_scenario_tab(EVENT_LIST_SHOWN_AFTER_DELETE);
    // The run after a delete is a print run: the projection goes to the print file, not to a Results list.
    g_recalc_needed = 1;
    run_scenario(owner, RUN_MODE_PRINT_FILE);
    refill();
    lay_out_scenario_pane();
    return shown;
}

int delete_selected(WindowHandle owner) {
    if (refused_by_filter(owner, 2)) return 0;
    const int line = g_selected_event_line;
    g_event_list_clicked = 0;
    if (line < 1) return 0;
    refill();
    const int slot = event_slot_of_row(line, g_scenario_options.hide_disabled_events == 1);
    if (slot < 0) return 0;
    return delete_slot(owner, slot);
}

// Copy: the duplicate's editor opens on it; leaving that editor with Cancel offers to delete the duplicate.
int copy_selected(WindowHandle owner) {
    if (g_file_dialog_open) return 0;
    if (refused_by_filter(owner, 1)) return 0;
    g_event_list_clicked = 0;
    if (act_on_selected_event(owner, -1, EVENT_ACT_COPY) < 1) return 0;
    const int slot = g_event_count - 1;   // the copy was appended
    g_event_list_clicked = 1;
    g_event_list_clicked_item = slot;
    g_saved_event_count = g_event_count;
    g_editing_existing_event = 1;
    open_editor(owner, slot);
    end_action();
    const bool cancelled = g_event_list_clicked == 1;
    g_event_list_clicked = 0;
    g_event_list_clicked_item = -1;
    g_scenario_changed = 1;
    if (cancelled && delete_slot(owner, slot)) return EVENT_LIST_SHOWN_AFTER_DELETE;
    rerun(owner);
    reindex_scenario_events();
    return show_scenario_tab(EVENT_LIST_SHOWN_AFTER_COPY);
}

// The editor of the event in slot, with the true count in g_saved_event_count: a budget-driven withdrawal's
// budget dialog (after which the Results pane runs again), else the editor of its kind followed by a run.
// Returns 1 when a dialog or editor was asked for.
int edit_listed_slot(WindowHandle window, int slot) {
    if (g_events[slot].kind == EVENT_WITHDRAWAL && g_events[slot].special == SPECIAL_BUDGET_WITHDRAWAL) {
        // Its budget's own dialog edits it; a budget number outside 1..5 opens nothing.
        const int budget = g_events[slot].budget_index;
        end_action();
        if (budget < 1 || budget > BUDGET_COUNT) return 0;
        g_current_budget = budget - 1;
        show_budget_dialog(program_instance(), window);
        if (WindowHandle results = results_pane_handle()) platform_send_command(results, 111);
        return 1;
    }
    const int asked = event_editor_command(slot) != 0 ? 1 : 0;
    open_editor(window, slot);
    end_action();
    run_scenario(window, 0);
    return asked;
}

}  // namespace

int act_on_selected_event(WindowHandle window, int line, int mode) {
    const bool from_copy = line == -1 && g_event_list_clicked == 1;
    line = line_to_act_on(line);
    if (line < 0) return -1;
    g_editing_existing_event = 1;
    g_saved_event_count = g_event_count;
    if (line == 0) {
        if (mode != EVENT_ACT_COPY) {
            g_editing_existing_event = 0;
            platform_send_command(main_window_handle(), CMD_INITIAL_VALUES);
            refill();
        }
        end_action();
        return 0;
    }
    refill();
    if (g_toggle_request && !from_copy) refill();
    const int slot = event_slot_of_row(line, g_scenario_options.hide_disabled_events == 1);
    if (slot < 0 || slot >= g_event_count) {
        end_action();
        return 0;
    }
    if (mode == EVENT_ACT_COPY) {
        g_editing_existing_event = 0;
        return copy_listed_event(slot, window) < 0 ? 0 : line;   // the copy is the last slot
    }
    if (g_toggle_request) {
        if (!results_pane_is_current()) toggle_event_switch(slot);   // never beneath the shown results
    } else if (g_scenno_request) {
        open_group_dialog(window, slot, show_scenno_dialog, "An RMD event must be a baseline event");
    } else if (g_scenorder_request) {
        open_group_dialog(window, slot, show_scenorder_dialog, "An RMD event must be ordered as 'rmd'");
    } else {
        edit_listed_slot(window, slot);
        return line;
    }
    end_action();
    run_scenario(window, 0);
    return line;
}

// The true count saved and put back around the editor, a run afterwards; a budget-driven withdrawal opens its
// budget. A slot outside the stored events or a kind without an editor opens nothing.
int edit_scenario_event(WindowHandle window, int slot) {
    if (slot < 0 || slot >= stored_event_count()) return 0;
    g_editing_existing_event = 1;
    g_saved_event_count = g_event_count;
    return edit_listed_slot(window, slot);
}

void click_event_column(int column) {
    switch (column) {
        case 0: g_event_list_click_state = g_event_list_click_state == 0 ? 1 : 0; break;
        case 1: g_event_list_click_state = g_event_list_click_state == 2 ? 3 : 2; break;
        case 2: g_event_list_click_state = g_event_list_click_state == 4 ? 5 : 4; break;
        default: break;
    }
}

int sort_event_list_by_column(int column) {
    click_event_column(column);
    refill();
    return show_scenario_tab(EVENT_LIST_SHOWN_AFTER_SORT);
}

int edit_double_clicked_event(WindowHandle owner) {
    if (refused_by_filter(owner, 0)) return 0;
    act_on_selected_event(owner, -1, EVENT_ACT_EDIT);
    return show_scenario_tab(EVENT_LIST_SHOWN_AFTER_EDIT);
}

namespace {

// Print: the scenario's description alone, written by a print run, on the printer; nothing while a dialog
// or a print job is open.
void print_scenario_description(WindowHandle owner) {
    if (raise_open_dialogs()) return;
    // The text-only run projects nothing: the end-age figures the panes show stay the last run's.
    const float net_worth = g_final_net_worth, purchasing_power = g_final_purchasing_power;
    g_scenario_text_only = 1;
    g_print_busy = 1;
    run_scenario(main_window_handle(), RUN_MODE_PRINT_FILE);
    g_final_net_worth = net_worth;
    g_final_purchasing_power = purchasing_power;
    print_schedule_file(owner, "Print Scenario");
    g_print_busy = 0;
    g_suppress_result_lines = 0;
    g_scenario_text_only = 0;
}

}  // namespace

bool event_list_filtered() {
    return g_scenario_options.hide_disabled_events == 1 || g_scenario_options.show_included_group_only == 1;
}

int event_list_pane_command(WindowHandle owner, int control_id, int checked) {
    if (editor_open()) return 0;
    switch (control_id) {
        case 102:
            platform_send_command(main_window_handle(), CMD_ADD_EVENT);
            return after_button();
        case 103:
            if (g_file_dialog_open || refused_by_filter(owner, 0)) return 0;
            act_on_selected_event(owner, -1, EVENT_ACT_EDIT);
            return after_button();
        case 105: return copy_selected(owner);
        case 104: return delete_selected(owner);
        case 107: save_scenario_text(owner); return 0;
        case 109: print_scenario_description(owner); return 1;
        case 106:
            show_help_topic(main_window_handle(), "finance.chm", HTML_HELP_CONTEXT_COMMAND, PANE_HELP_TOPIC);
            return 0;
        case 555: start_help_viewer_topic("Scenario Groups"); return 0;
        case 111:
            g_scenario_options.hide_disabled_events = checked ? 1 : 0;
            refill();
            return 0;
        case 113:
            g_scenario_options.show_included_group_only = checked ? 1 : 0;
            apply_scenario_group_filter();
            return 0;
        default:
            if (control_id >= 900 && control_id <= 905 && checked) {
                g_scenario_options.current_group = control_id - 900;
                g_viewer_refresh_blocked = 0;
                apply_scenario_group_filter();
            }
            return 0;
    }
}

bool accept_right_double_click(WindowHandle owner) {
    if (g_scenario_options.show_included_group_only == 1) {
        platform_show_classic_message_box(owner,
                                          "You cannot disable/enable an event while the 'Show included group only' "
                                          "box is checked",
                                          "edit error", BOX_OK | BOX_SYSTEMMODAL);
        return false;
    }
    g_right_double_click_seen = 1;
    return true;
}

int toggle_selected_event(WindowHandle owner) {
    g_right_double_click_seen = 0;
    g_scenario_changed = 1;
    if (g_file_dialog_open || raise_open_dialogs()) return 0;
    g_toggle_request = 1;
    act_on_selected_event(owner, -1, EVENT_ACT_EDIT);
    g_toggle_request = 0;
    rerun(owner);
    sort_events();
    return show_scenario_tab(EVENT_LIST_SHOWN_AFTER_TOGGLE);
}

int open_event_cell_dialog(WindowHandle owner, int column) {
    if (column != 1 && column != 2) return 0;
    (column == 1 ? g_scenno_request : g_scenorder_request) = 1;
    act_on_selected_event(owner, -1, EVENT_ACT_EDIT);
    g_scenno_request = g_scenorder_request = 0;
    rerun(owner);
    sort_events();
    return show_scenario_tab(EVENT_LIST_SHOWN_AFTER_DIALOG);
}

void clear_event_list_click_state() {
    g_event_list_clicked = 0;
    g_event_list_clicked_item = -1;
    g_selected_event_line = -1;
    g_event_list_top_line = 0;
    g_right_double_click_seen = g_toggle_request = g_scenno_request = g_scenorder_request = 0;
}
