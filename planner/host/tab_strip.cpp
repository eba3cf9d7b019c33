// The tab strip of the main window: its fixed tabs and one tab per started ten accounts.
#include "planner/host/tab_strip.h"

#include "planner/model/run_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/display_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/tab_control.h"
#include "platform/window_messages.h"

#include <cstdio>
#include <cstring>

int account_tab_texts(int n, char* text, int text_size, char* caption, int caption_size) {
    if (n < 1 || n > 50 || !text || !caption || text_size <= 0 || caption_size <= 0) return 0;
    int first = (n - 1) / 10 * 10 + 1;  // the first account of n's ten
    if (n == first) {
        std::snprintf(text, text_size, "Account %d", n);
        std::snprintf(caption, caption_size, "Account %d", n);
    } else if (first == 1) {
        std::snprintf(text, text_size, "  Accounts 1-%1d  ", n);
        std::snprintf(caption, caption_size, "Accounts 1-%1d", n);
    } else {
        std::snprintf(text, text_size, "  Accounts %d-%2d  ", first, n);
        std::snprintf(caption, caption_size, "Accounts %d-%2d", first, n);
    }
    return 1;
}

void insert_account_tab(int n) {
    g_graph_kind = g_graph_print_kind = 5;
    copy_text(g_graph_title, "Accounts");
    if (n == 0) return;
    char text[32];
    char caption[24];
    if (account_tab_texts(n, text, sizeof text, caption, sizeof caption)) {
        copy_text(g_account_tab_captions[(n - 1) / 10], caption);
        platform_tab_insert(g_tab_control, g_next_tab_index, text);
    }
    ++g_next_tab_index;
}

void insert_account_tabs(int count) {
    for (int k = 1; k <= count / 10; ++k) insert_account_tab(10 * k);
    if (count % 10 != 0) insert_account_tab(count);
}

void rebuild_tab_strip() {
    platform_tab_delete_all(g_tab_control);
    bool income = g_cash_flow_mode != 0;
    char group_tab[32];
    if (std::strlen(g_group_word) > 2)
        std::snprintf(group_tab, sizeof group_tab, " %s ", g_group_word);
    else
        copy_text(group_tab, " Groups ");
    const char* texts[9] = {
        g_start_pane_done ? " Summary " : " Tolvern Software ",
        " Accounts ",
        " Scenario ",
        " Results ",
        " Net Worth ",
        income ? "  Income/Expenses  " : "  Incoming/Outgoing  ",
        income ? " Income  " : " Incoming ",
        income ? " Expenses  " : " Outgoing ",
        group_tab,
    };
    for (int i = 0; i < 9; ++i) platform_tab_insert(g_tab_control, i, texts[i]);
    g_next_tab_index = 9;
    insert_account_tabs(g_account_count);
    if (g_run_blocked == 1) g_extra_graph_tab = g_next_tab_index + 1;
    platform_repaint_window(g_main_window);
}
