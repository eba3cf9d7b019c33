// What the graph commands choose before they ask for a run, and what the run leaves for them.
#pragma once
#include <cstdint>

constexpr int32_t PLOT_ALL_ACCOUNTS = -2;   // g_plot_account_class: the plot file lists every account
constexpr int PLOT_SELECTION_LABEL_SIZE = 64;

// The graph the pane shows (1 net worth, 2 incoming/outgoing, 3 incoming, 4 outgoing, 5 accounts, 6 year pie,
// 7 groups, 8 asset classes); the plot file's first line carries it.
extern int32_t g_pane_graph_kind;
// Which accounts the next plot file lists: negative all, 0..9 the accounts of that type, 10..19 those of
// group n - 10.
extern int32_t g_plot_account_class;
// Set by the run: the accounts of that class or group it listed; 0 for all accounts or when none matched.
extern int32_t g_plot_class_account_count;
// The label of the plot file's first line while a class or group is chosen.
extern char g_plot_selection_label[PLOT_SELECTION_LABEL_SIZE];
// A narrowed year range: while g_year_range_zoomed is set the plot file holds only the whole ages from
// g_zoom_from_age to g_zoom_to_age (0 = not chosen).
extern int32_t g_year_range_zoomed;
extern int32_t g_zoom_from_age;
extern int32_t g_zoom_to_age;

// The run's own names for the same values.
inline int32_t& g_plot_account_selection = g_plot_account_class;
inline int32_t& g_plot_listed_account_count = g_plot_class_account_count;
inline int32_t& g_plot_age_range_on = g_year_range_zoomed;
inline int32_t& g_plot_age_from = g_zoom_from_age;
inline int32_t& g_plot_age_to = g_zoom_to_age;
