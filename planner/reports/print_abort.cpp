// The listing job's abort check and cancel window.
#include "planner/reports/print_abort.h"

#include "planner/reports/print_state.h"

#include <cstdio>

void (*g_show_cancel_window)(const char* text) = nullptr;
void (*g_close_cancel_window)() = nullptr;

int show_prcancel_dialog(int page, int page_count) {
    char text[80];
    std::snprintf(text, sizeof text, "   Now printing Page %d of %d.....", page, page_count);
    if (g_show_cancel_window) g_show_cancel_window(text);
    g_printing = 1;
    return 1;
}

int print_abort_proc(void*) { return g_print_continue; }

void cancel_listing_print() {
    g_print_continue = 0;
    close_cancel_window();
}

void close_cancel_window() {
    if (g_close_cancel_window) g_close_cancel_window();
}
