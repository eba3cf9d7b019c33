// What loading, saving and the settings files ask of the main window, its menu, tabs and panes.
#include "common/drawing/boxed_labels.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/colour_lightening.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/group_report_menu.h"
#include "planner/host/main_tab_view.h"
#include "planner/host/main_window_state.h"
#include "planner/host/tab_strip.h"
#include "planner/host/menu_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/startup_state.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_text.h"
#include "platform/drawing.h"
#include "platform/tab_control.h"
#include "platform/toolbar.h"
#include "platform/window_messages.h"

#include <cstdio>

namespace {
char g_title[300];

void destroy_pane(WindowHandle& pane) {
    if (pane) platform_destroy_window(pane);
    pane = nullptr;
}
}  // namespace

WindowHandle main_window_handle() { return g_main_window; }
WindowHandle event_list_pane_handle() { return g_event_list_pane; }
WindowHandle results_pane_handle() { return g_results_window; }
int results_pane_is_current() { return g_results_open ? 1 : 0; }
void adopt_results_pane(WindowHandle pane) { g_results_window = g_display_pane = pane; }
void forget_results_pane(WindowHandle pane) {
    if (g_results_window == pane) g_results_window = nullptr;
    if (g_display_pane == pane) g_display_pane = nullptr;
}
void* program_instance() { return g_hinstance; }
MenuHandle main_menu() { return g_main_menu; }

void set_main_window_title(const char* title) {
    copy_text(g_title, title);
    platform_set_window_text(g_main_window, g_title);
}

const char* main_window_title() { return g_title; }
int main_window_is_minimised() { return platform_window_is_minimised(g_main_window); }
void repaint_main_window_frame() { platform_repaint_window_frame(g_main_window); }
void set_wait_cursor(int on) { platform_set_wait_cursor(on); }

void close_scenario_panes() {
    if (g_current_pane == g_results_pane || g_current_pane == g_accounts_pane || g_current_pane == g_event_list_pane)
        g_current_pane = nullptr;
    if (g_previous_pane == g_results_pane || g_previous_pane == g_accounts_pane ||
        g_previous_pane == g_event_list_pane)
        g_previous_pane = nullptr;
    destroy_pane(g_results_pane);
    destroy_pane(g_accounts_pane);
    destroy_pane(g_event_list_pane);
    destroy_pane(g_add_event_window);
    g_results_window = g_accounts_list_view = g_results_list = g_event_list_view = nullptr;
    g_results_open = g_accounts_pane_open = g_event_list_open = 0;
    g_add_event_open = 0;
    g_results_built = 0;
}

namespace {
// One tab pane closed alone: its open mark cleared, no longer the current or previous pane, destroyed.
bool close_tab_pane(std::int32_t& open, WindowHandle& pane) {
    if (!open) return false;
    open = 0;
    if (g_current_pane == pane) g_current_pane = nullptr;
    if (g_previous_pane == pane) g_previous_pane = nullptr;
    destroy_pane(pane);
    return true;
}
}  // namespace

void close_event_list_pane() {
    if (close_tab_pane(g_event_list_open, g_event_list_pane)) g_event_list_view = nullptr;
}

void close_results_pane() {
    if (close_tab_pane(g_results_open, g_results_pane)) g_results_window = g_results_list = nullptr;
}

void notify_main_window(int code) {
    int tab = platform_tab_selection(g_tab_control);
    if (tab < 0) tab = g_current_tab;
    platform_send_notification(g_main_window, g_tab_control, tab, code);
}

void select_tab(int index) { platform_tab_select(g_tab_control, index); }

void show_report_columns_tab(const char* title) { add_report_columns_tab(title); }

void refresh_report_columns_tab() {
    if (g_current_pane) platform_repaint_window(g_current_pane);
}

void drop_report_columns_tab() { rebuild_tab_strip(); }

namespace {
void (*g_accounts_pane_layout_step)() = nullptr;
void (*g_scenario_pane_layout_step)() = nullptr;
void (*g_results_pane_layout_step)() = nullptr;
void (*g_accounts_refill_step)(int) = nullptr;
}

void set_accounts_refill_step(void (*refill)(int sort_kind)) { g_accounts_refill_step = refill; }

void refill_accounts_in_sort_order() {
    if (g_accounts_refill_step) g_accounts_refill_step(g_accounts_sort_kind);
}

void rebuild_tabs_keeping_selection() {
    rebuild_tab_strip();
    platform_tab_select(g_tab_control, g_previous_tab);
    platform_tab_highlight(g_tab_control, g_previous_tab, 1);
}

void restore_tabs_after_viewer() {
    rebuild_tab_strip();
    restore_main_tab_view();
}

void set_accounts_pane_layout_step(void (*lay_out)()) { g_accounts_pane_layout_step = lay_out; }
void set_scenario_pane_layout_step(void (*lay_out)()) { g_scenario_pane_layout_step = lay_out; }

void lay_out_accounts_pane() {
    if (g_accounts_pane_layout_step) g_accounts_pane_layout_step();
}

void lay_out_scenario_pane() {
    if (g_scenario_pane_layout_step) g_scenario_pane_layout_step();
}

void set_results_pane_layout_step(void (*lay_out)()) { g_results_pane_layout_step = lay_out; }

void lay_out_results_pane() {
    if (g_results_pane_layout_step) g_results_pane_layout_step();
}
int32_t refresh_group_report_items() { return update_group_report_menu(); }

void reset_budget_menu_texts() {
    for (int i = 0; i < BUDGET_COUNT; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "Budget %d", i + 1);
        platform_menu_set_item_text(g_main_menu, 461 + i, text);
    }
}

void refresh_budget_menu_items() { update_budget_menu(g_main_menu); }

void set_todays_dollars_menu_text(int start_age, const char* key) {
    char text[80];
    std::snprintf(text, sizeof text, "Show Graph/Report Values in Age %d Dollars\t%s", start_age, key ? key : "");
    platform_menu_set_item_text(g_main_menu, 1002, text);
    platform_menu_check_item(g_main_menu, 1002, g_scenario_settings.todays_dollars != 0);
}

void set_graph_label_font_face(const char* face) { copy_text(g_graph_label_font_face, face); }
int graph_pane_font_height() { return g_display_font_height; }

void close_scratch_file() {
    if (g_scratch_file) std::fclose(g_scratch_file);
    g_scratch_file = nullptr;
}

namespace {
void (*g_banding_brush_maker)(uint32_t colour) = nullptr;
void (*g_display_font_maker)(int height) = nullptr;
}  // namespace

void set_display_font_maker(void (*make)(int height)) { g_display_font_maker = make; }

void recreate_display_font(int height) {
    if (g_display_font_maker) g_display_font_maker(height);
}

void set_banding_brush_maker(void (*make)(uint32_t colour)) { g_banding_brush_maker = make; }

void rebuild_banding_brush() {
    if (g_banding_brush_maker) g_banding_brush_maker(lighten_color(g_banding_colour));
}

uint32_t system_scroll_bar_colour() { return system_colour(SystemColour::scroll_bar); }

void show_toolbar() { platform_show_toolbar(); }

void draw_copying_notice(WindowHandle dialog) {
    int width = 0, height = 0;
    DrawSurface* s = platform_dialog_surface(dialog, &width, &height);
    if (!s) return;
    set_font(s, graph_label_font(14, 500, "Arial"));
    // The tip ends at its x: half its width right of the centre puts it in the middle of the dialog.
    const char* first = "Copying files.";
    const char* second = "This may take a few seconds.";
    const int blank = text_extent(s, " ").width > 0 ? text_extent(s, " ").width : 1;
    const int across = text_extent(s, second).width + 4 * blank;
    const int line = text_extent(s, second).height;
    draw_value_tip_label(s, width / 2 + across / 2, height / 2 - line, first, second, g_graph_colours[13], 0x000000);
    platform_release_dialog_surface(dialog, s);
}
