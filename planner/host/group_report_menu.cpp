// The three group report items of the Reports menu, worded with the user's group word.
#include "planner/host/group_report_menu.h"

#include "planner/host/main_window_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/menu_items.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

std::int32_t update_group_report_menu() {
    std::int32_t named = 0;
    for (const auto& name : g_group_names)
        if (strnlen(name, sizeof name) > 3) ++named;
    char value[96], percentage[96], in_out[112];
    const char* word = strnlen(g_group_word, sizeof g_group_word) > 3 ? g_group_word : "Group";
    std::snprintf(value, sizeof value, "%.19s Allocations by Value (groups.txt)\tShift-v", word);
    std::snprintf(percentage, sizeof percentage, "%.19s Allocations by Percentage (groupsa.txt)\tShift-x", word);
    std::snprintf(in_out, sizeof in_out, "%.19s Incoming/Outgoing - Including Transfers (ginout.txt)\tShift-u",
                  word);
    platform_menu_set_item_text(g_main_menu, 895, value);
    platform_menu_set_item_text(g_main_menu, 792, percentage);
    platform_menu_set_item_text(g_main_menu, 971, in_out);
    for (int id : {895, 792, 971}) platform_menu_enable_item(g_main_menu, id, named > 0);
    platform_redraw_menu_bar(g_main_window);
    return named;
}
