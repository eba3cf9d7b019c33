// Steps the main window's commands share.
#include "planner/host/command_steps.h"

#include "planner/editors/event_list_act.h"
#include "planner/editors/event_list_actions.h"
#include "planner/engine/run_services.h"
#include "planner/host/command_dispatcher.h"
#include "common/helpers/dialog_table.h"
#include "planner/host/main_window_state.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "common/helpers/path_limits.h"
#include "planner/host/projection.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/file_dialog.h"
#include "platform/window_messages.h"

#include <cstring>

namespace {
constexpr std::size_t FILE_TITLE_BUFFER = 263;
}  // namespace

void error_box(const char* text, const char* caption) {
    show_message_box(g_main_window, text, caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

void warning_box(const char* text, const char* caption) {
    show_message_box(g_main_window, text, caption, " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
}

int take_chosen_path(const char* chosen, char* out, std::size_t size) {
    if (path_fits(chosen, size)) {
        copy_text(out, size, chosen);
        return 1;
    }
    show_path_too_long(g_main_window, "file", chosen, size - 1);
    return 0;
}

int choose_file(int save, const char* title, const char* const* filter, const char* extension, char* path,
                std::size_t size, int may_change_folder, const char* start_folder) {
    char file_title[FILE_TITLE_BUFFER] = "";
    FileDialogRequest request = {save,       title, filter,        extension,        path,
                                 size,       file_title, sizeof file_title, may_change_folder, start_folder};
    return platform_choose_file(g_main_window, request);
}

void describe_events() { describe_scenario_events(event_list_pane_handle(), nullptr); }

void clear_event_sort_choice() {
    clear_event_list_click_state();
    g_event_list_click_state = 0;
}

void end_edit_from_event_list() {
    g_event_count = g_saved_event_count;
    g_edit_from_event_list = 0;
}

void run_results_again() {
    if (g_results_window) platform_send_command(g_results_window, 111);
}

int editor_was_cancelled() {
    if (!g_dialog_cancelled) return 0;
    if (g_edit_from_event_list) end_edit_from_event_list();
    g_dialog_cancelled = 0;
    return 1;
}

int refuse_new_event_when_full() { return refuse_full_event_table(g_main_window) ? 1 : 0; }

namespace {

// The busy check, the full table and the projection an editor may need first; false when it is not to open.
bool event_editor_may_open(int project_first) {
    if (raise_open_dialogs()) return false;
    if (!g_edit_from_event_list && refuse_new_event_when_full()) return false;
    if (project_first) project_scenario();
    return true;
}

// After the modal editor ended with `result` (0: it never opened).
void finish_event_editor(std::intptr_t result, int tab_code) {
    if (result == 0) return;
    if (editor_was_cancelled()) return;
    if (g_edit_from_event_list) {
        end_edit_from_event_list();
        run_results_again();
    } else {
        select_tab_with_code(2, tab_code);
    }
    platform_repaint_window(g_main_window);
}

}  // namespace

void run_event_editor(const char* editor, int tab_code, int project_first) {
    if (!event_editor_may_open(project_first)) return;
    finish_event_editor(open_dialog(editor, g_hinstance, g_main_window), tab_code);
}

void run_event_editor(EditorShowFunction show, int tab_code, int project_first) {
    if (!event_editor_may_open(project_first)) return;
    finish_event_editor(show(g_hinstance, g_main_window), tab_code);
}

int find_option_event(int kind) {
    if (g_edit_from_event_list) return 0;
    g_edit_from_event_list = 1;
    g_saved_event_count = g_event_count;
    for (int slot = 1; slot < g_event_count && slot < EVENT_SLOT_COUNT; ++slot) {
        if (g_events[slot].kind == kind) {
            g_event_count = slot;
            return 1;
        }
    }
    end_edit_from_event_list();
    return 0;
}

void end_option_event_edit(int found) {
    if (!found) return;
    end_edit_from_event_list();
    run_results_again();
}

