// Opening a scenario from the windows: reading it, then showing what was read in the menus, the page set-up,
// the banding brush, the toolbar and the tab strip.
#include "planner/host/scenario_open.h"

#include "planner/model/group_graph_names.h"
#include "common/helpers/debug_trace.h"
#include "planner/host/group_report_menu.h"
#include "planner/host/menu_state.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "common/helpers/path_limits.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_file_blocks.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/shell_hooks.h"
#include "planner/host/tab_strip.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "planner/reports/print_jobs.h"

#include <cstdio>

namespace {
constexpr int OPENED_WITHOUT_EVENTS = 1012;
constexpr int OPENED_WITH_EVENTS = 1011;
}  // namespace

void apply_loaded_scenario() {
    const LoadedScenarioSteps& steps = g_loaded_scenario_steps;
    reset_budget_menu_texts();
    if (steps.settings_read) set_todays_dollars_menu_text(whole_number(g_scenario_settings.start_age));
    if (steps.groups_read) update_group_report_menu();
    if (steps.page_margins != PAGE_MARGINS_UNTOUCHED) {
        int x = 0;
        int y = 0;
        default_printer_pixels_per_inch(&x, &y);
        if (steps.page_margins == PAGE_MARGINS_FROM_FILE)
            convert_page_margins(x, y);
        else
            set_default_page_margins(x, y);
        // Without a printer the page files are cut for a Letter page at the scenario's own margins.
        if (!g_printer_capacity_measured) assume_letter_page_capacity();
    }
    if (steps.budgets_read) refresh_budget_menu_items();
    if (steps.colours_read) rebuild_banding_brush();
    if (steps.complete) show_toolbar();
    clear_event_list_click_state();
}

int open_scenario_file(WindowHandle owner, int save_as, const char* path) {
    if (path && !path_fits(path, SCENARIO_PATH_SIZE)) {
        show_path_too_long(owner, "file", path, SCENARIO_PATH_SIZE - 1);
        return 0;
    }
    if (is_safe_write_temp(path ? path : g_scenario_path)) {
        char text[SCENARIO_PATH_SIZE + 96];
        std::snprintf(text, sizeof text, "%s is the unfinished file of a save that broke off, not a scenario.",
                      path ? path : g_scenario_path);
        show_message_box(owner, text, "FILE WARNING", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
        return 0;
    }
    delete_group_graph_files();
    debug_trace("opening %s\n", path ? path : g_scenario_path);
    if (save_as) {
        int result = save_scenario_as();
        clear_dialog_open_flags();
        return result;
    }
    if (path && path != g_scenario_path) copy_text(g_scenario_path, path);
    std::FILE* file = std::fopen(g_scenario_path, "r+b");
    if (!file) {
        debug_trace("could not open %s\n", g_scenario_path);
        set_main_window_title("Nestward");
        clear_dialog_open_flags();
        return 0;
    }
    debug_trace("openend %s\n", g_scenario_path);
    std::fclose(file);

    int read = read_scenario_file();
    apply_loaded_scenario();
    if (!read) {
        set_title_with_path(REJECTED_SCENARIO_PATH);
        write_colors_dat();
        return 0;
    }
    set_title_with_path(g_scenario_path);
    enable_scenario_menus();
    clear_dialog_open_flags();
    rebuild_tab_strip();
    close_scenario_panes();
    if (g_event_count == 0) {
        notify_main_window(OPENED_WITHOUT_EVENTS);
    } else {
        g_recalc_needed = 1;
        notify_main_window(OPENED_WITH_EVENTS);
    }
    return 1;
}

