// What loading, saving and the settings files ask of the main window, menus, panes, printer and graphs.
// shell_window_hooks.cpp gives the main-window side; a part not built yet has a no_ file of plain bodies (doing
// nothing, or answering "none") that the part's own file replaces.
#pragma once
#include "platform/menu_items.h"
#include "platform/window_handle.h"

#include <cstdint>

// Main window.
WindowHandle main_window_handle();                 // null while there is none
WindowHandle event_list_pane_handle();             // the Scenario pane; null while it is closed
WindowHandle results_pane_handle();                // the Results pane (g_results_window); null while there is none
int results_pane_is_current();                     // 1 while the Results pane (tab or form) is the one shown
// The Results pane as it starts (the tab's pane or the modal form): the pane commands are sent to and the one
// the display options repaint.
void adopt_results_pane(WindowHandle pane);
// The Results pane going away: whatever still names it names nothing.
void forget_results_pane(WindowHandle pane);
void* program_instance();                          // the program instance dialogs are made from
MenuHandle main_menu();                            // the menu bar's menu; null while there is none
void set_main_window_title(const char* title);
const char* main_window_title();                   // the title last set
int main_window_is_minimised();
void repaint_main_window_frame();
void set_wait_cursor(int on);                      // 1 the hourglass, 0 the arrow
void show_toolbar();
// "Copying files." / "This may take a few seconds." drawn centred in the dialog.
void draw_copying_notice(WindowHandle dialog);

// Tabs and panes.
void close_scenario_panes();                       // Results, Accounts, Scenario, add-event and their children
void close_event_list_pane();                      // the Scenario pane alone, when it is open
void close_results_pane();                         // the Results pane alone, when it is open
void notify_main_window(int code);                 // WM_NOTIFY from the tab control with this code
void select_tab(int index);
// The Accounts or the Scenario pane placed again in the tab area with its net-worth lines ("Age NN Net Worth",
// "Age NN Todays ...", "Using <group>") written anew; the Windows program installs the steps (without one
// nothing happens).
void lay_out_accounts_pane();
void set_accounts_pane_layout_step(void (*lay_out)());
void lay_out_scenario_pane();
void set_scenario_pane_layout_step(void (*lay_out)());
// The Results pane placed again in the tab area (by the step the Windows program installs).
void lay_out_results_pane();
void set_results_pane_layout_step(void (*lay_out)());
// The tab of the report-columns graph the Reports viewer set up: appended with the title + " - Selected
// Columns" and shown; its graph painted again; the strip without it once the viewer closes.
void show_report_columns_tab(const char* title);
void refresh_report_columns_tab();
void drop_report_columns_tab();
// The Accounts list filled again in its current sort order (by the step the Windows program installs; without
// one nothing happens).
void refill_accounts_in_sort_order();
void set_accounts_refill_step(void (*refill)(int sort_kind));
// As a closed Reports viewer leaves the main window: its tabs made again and the open pane's tab shown.
void restore_tabs_after_viewer();
// The tabs made again in the wording of the moment, the tab last switched to still marked.
void rebuild_tabs_keeping_selection();

// Menus.
// The Reports menu's group items worded with the group word and enabled while a group is named (a name longer
// than 3 characters); the number of named groups.
int32_t refresh_group_report_items();
void reset_budget_menu_texts();                    // items 461-465 read "Budget 1".."Budget 5"
void refresh_budget_menu_items();                  // items 461-465 named and checked from g_budgets
// Item 1002 with the whole start age and its key after a tab ("Alt+F5"; Initial Values writes "Alt-F5").
void set_todays_dollars_menu_text(int start_age, const char* key = "Alt+F5");

// Graphs, colours and the event list.
void clear_event_list_click_state();
// The editor of the event in `slot` opened as a double click on its event-list line opens it (the Results pane
// opens the event behind one of its lines so); 1 when an editor was asked for.
int edit_scenario_event(WindowHandle owner, int slot);
void rebuild_banding_brush();                      // from the lightened banding colour (colour 15)
// The step that makes the banding brush of a colour (0x00BBGGRR); the Windows program installs it.
void set_banding_brush_maker(void (*make)(uint32_t colour));
uint32_t system_scroll_bar_colour();               // 0x00BBGGRR
void set_graph_label_font_face(const char* face);
int graph_pane_font_height();                      // 0 while there is no graph-pane font
// The graph panes' font made again at this height (by the step the Windows program installs; none headless).
void recreate_display_font(int height);
void set_display_font_maker(void (*make)(int height));

// Printing.
// Pixels per inch of the default printer; returns 0 (and 0, 0) when there is none.
int default_printer_pixels_per_inch(int* x, int* y);
// The two values and the graph option of the print module that pdata.dat carries.
void print_module_viewer_values(int32_t* value_88, int32_t* value_92, int32_t* graph_option);

// Files.
void close_scratch_file();                         // tabdata.tmp
