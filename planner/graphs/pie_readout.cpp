// The pies' sums and what lies under the pointer on a pie.
#include "planner/graphs/pie_readout.h"

#include "planner/model/graph_state.h"
#include "planner/model/graph_tab_state.h"
#include "common/drawing/pie_slice.h"

#include <cmath>
#include <cstring>

int32_t g_pie_centre_x = 0, g_pie_centre_y = 0, g_pie_radius = 0, g_pie_outer_radius = 0;
float g_pie_cumulative[PIE_SLICE_LIMIT + 1] = {};
const char* g_pie_names[PIE_NAME_LIMIT] = {};
int32_t g_pie_name_lengths[PIE_NAME_LIMIT] = {};
float g_pie_percent[PIE_NAME_LIMIT] = {};
float g_net_worth_pie_cumulative[7] = {}, g_incoming_pie_cumulative[7] = {}, g_outgoing_pie_cumulative[8] = {};
DrawPoint g_panel_pie_centres[3] = {};
int32_t g_panel_pie_radii[3] = {};

PieView single_pie_view() {
    int32_t count = g_series_count;
    if (count < 0) count = 0;
    if (count > PIE_SLICE_LIMIT) count = PIE_SLICE_LIMIT;
    return {g_pie_centre_x, g_pie_centre_y, g_pie_radius, count, g_pie_cumulative};
}

PieView panel_pie_view(int panel) {
    static const struct {
        const float* cumulative;
        int32_t count;
    } pies[] = {{g_net_worth_pie_cumulative, 5}, {g_incoming_pie_cumulative, 6}, {g_outgoing_pie_cumulative, 5}};
    if (panel < 1 || panel > 3) return {0, 0, 0, 0, g_net_worth_pie_cumulative};
    const DrawPoint c = g_panel_pie_centres[panel - 1];
    return {c.x, c.y, g_panel_pie_radii[panel - 1], pies[panel - 1].count, pies[panel - 1].cumulative};
}

double fill_pie_cumulative(const float* values, int count, float* cumulative) {
    if (!cumulative) return 0.0;
    if (count < 0) count = 0;
    if (count > PIE_SLICE_LIMIT) count = PIE_SLICE_LIMIT;
    double sum = 0.0;
    cumulative[0] = 0.0f;
    for (int k = 0; k < count; ++k) {
        float v = values ? values[k] : 0.0f;
        if (std::isfinite(v) && v > 0.0f) sum += v;
        cumulative[k + 1] = static_cast<float>(sum);
    }
    return sum;
}

double pie_slice_share(const float* cumulative, int k, int count) {
    if (!cumulative || k < 0 || k >= count) return 0.0;
    double total = cumulative[count];
    if (!(total > 0.0) || !std::isfinite(total)) return 0.0;
    return (static_cast<double>(cumulative[k + 1]) - cumulative[k]) / total * 100.0;
}

int32_t hit_test_pie_slice(double cx, double cy, const float* cumulative, int32_t radius, int32_t x, int32_t y,
                           int32_t series_count) {
    if (!cumulative || series_count < 1) return -1;
    const double dx = x - cx, dy = y - cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (!(d < radius)) return -1;
    if (d < 0.5) return 1;
    double angle = std::acos(dx / d);
    if (dy < 0) angle = PIE_FULL_TURN - angle;
    const double t = angle * (1.0 / PIE_FULL_TURN) * cumulative[series_count];
    for (int i = 0; i <= series_count; ++i)
        if (cumulative[i] >= t) return i;
    return series_count;
}

int32_t account_class_for_name(int32_t kind, const char* name) {
    if (kind != 1 || !name) return PLOT_ALL_ACCOUNTS;
    static const struct {
        const char* word;
        int32_t account_class;
    } words[] = {{"Investment", 2}, {"Tax-free", 4}, {"Equity", 1}, {"Asset", 0}, {"Retirement", 3}};
    for (const auto& w : words)
        if (std::strstr(name, w.word)) return w.account_class;
    return PLOT_ALL_ACCOUNTS;
}

void select_account_class_by_name(int32_t kind, const char* name) {
    g_plot_account_class = account_class_for_name(kind, name);
}
