// The Results pane's modal form and the open flags around it.
#include "planner/host/win32/results_form.h"

#include "planner/reports/win32/results_pane.h"
#include "planner/host/main_window_state.h"

#include <windows.h>

std::intptr_t show_oschedule_dialog(void* instance, WindowHandle owner) {
    std::intptr_t result = 0;
    if (g_results_open) {
        WindowHandle shown = results_form_handle() ? results_form_handle() : g_results_window;
        if (shown) BringWindowToTop(static_cast<HWND>(shown));
    } else {
        // The form takes the Results pane's place while it runs; once closed the panes are as before.
        WindowHandle results_window = g_results_window, display_pane = g_display_pane;
        g_results_open = 1;
        result = run_results_form(instance, owner);
        g_results_open = 0;
        g_results_window = results_window;
        g_display_pane = display_pane;
    }
    g_accounts_pane_open = 0;
    g_event_list_open = 0;
    return result;
}
