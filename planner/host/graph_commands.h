// What the graph pane starts outside itself: the graph viewer on one account class or group.
#pragma once
#include "platform/window_handle.h"

// Runs the projection with its plot file restricted to g_plot_account_class and, when that class or group has
// accounts and the year range is not narrowed, starts kqplot3 on the plot file (" general" ends its command
// line); a failed start is reported. Then the class is all accounts again and a second run writes the full
// plot file. `window` gets the runs' messages.
void start_graph_plotter(WindowHandle window);
