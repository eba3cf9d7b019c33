// Headless combo boxes: entries and selection kept per dialog and control for tests to read.
#include "platform/combo_box.h"
#include "platform/headless/combo_box_log.h"

#include <map>
#include <utility>

namespace {

struct Combo {
    std::vector<std::string> items;
    int selection = -1;
};

std::map<std::pair<WindowHandle, int>, Combo> g_combos;

}  // namespace

const std::vector<std::string>& combo_items(WindowHandle dialog, int control_id) {
    return g_combos[{dialog, control_id}].items;
}

void clear_combo_boxes() { g_combos.clear(); }

void platform_reset_combo(WindowHandle dialog, int control_id) {
    Combo& combo = g_combos[{dialog, control_id}];
    combo.items.clear();
    combo.selection = -1;
}

int platform_add_combo_text(WindowHandle dialog, int control_id, const char* text) {
    Combo& combo = g_combos[{dialog, control_id}];
    combo.items.push_back(text ? text : "");
    return static_cast<int>(combo.items.size()) - 1;
}

void platform_set_combo_selection(WindowHandle dialog, int control_id, int index) {
    Combo& combo = g_combos[{dialog, control_id}];
    combo.selection = (index >= 0 && index < static_cast<int>(combo.items.size())) ? index : -1;
}

int platform_get_combo_selection(WindowHandle dialog, int control_id) {
    auto it = g_combos.find({dialog, control_id});
    return it == g_combos.end() ? -1 : it->second.selection;
}

std::vector<int> combos_of(WindowHandle dialog) {
    std::vector<int> ids;
    for (const auto& entry : g_combos) {
        if (entry.first.first == dialog) ids.push_back(entry.first.second);
    }
    return ids;
}
