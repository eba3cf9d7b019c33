// Headless list views: rows kept per dialog and control for tests to read.
#include "platform/list_view.h"
#include "platform/headless/list_view_log.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<WindowHandle, int>, std::vector<std::vector<std::string>>> g_lists;
}  // namespace

const std::vector<std::vector<std::string>>& list_rows(WindowHandle dialog, int control_id) {
    return g_lists[{dialog, control_id}];
}

void clear_list_views() { g_lists.clear(); }

void platform_clear_list_rows(WindowHandle dialog, int control_id) { g_lists[{dialog, control_id}].clear(); }

void platform_add_list_row(WindowHandle dialog, int control_id, const char* const* cells, int count) {
    std::vector<std::string> row;
    for (int i = 0; i < count; ++i) row.push_back(cells[i] ? cells[i] : "");
    g_lists[{dialog, control_id}].push_back(row);
}
