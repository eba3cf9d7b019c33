// The event labels of the graphs.
#include "planner/graphs/event_markers.h"

#include "planner/engine/event_group.h"
#include "common/drawing/boxed_labels.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/event_records.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/version_tests.h"

#include <cmath>
#include <cstdio>
#include <cstring>

int16_t g_event_labelled[MARKER_LABEL_LIMIT] = {};
int16_t g_marker_ages[MARKER_LABEL_LIMIT] = {};
int16_t g_marker_age_count = 0;
int16_t g_marker_labels_started = 0;
int32_t g_marker_label_y = 0;

namespace {

constexpr Colour GREEN = 0x00FF00;
constexpr Colour RED = 0x0000FF;
constexpr int KIND_MORTGAGE = 4;
constexpr int KIND_LOAN = 45;

int whole(float v) {
    if (!std::isfinite(v)) return 0;
    if (v > 30000.0f) return 30000;
    if (v < -30000.0f) return -30000;
    return static_cast<int>(v);
}

void select_marker_font(DrawSurface* s) { select_graph_label_font(s, g_task_dialog_available ? "Segoe UI" : "Arial"); }

int x_of(int age, int start) {
    const long long x = static_cast<long long>(age - start) * g_year_step + g_plot_left;
    return x > 1000000 ? 1000000 : x < -1000000 ? -1000000 : static_cast<int>(x);
}

void label(DrawSurface* s, int x, const char* text, Colour frame) {
    // On paper the label's box is the paper's white.
    const bool paper = g_graph_on_printer || g_graph_page_mode;
    draw_boxed_label_left_on(s, x, g_marker_label_y, text, g_graph_colours[13], frame,
                             paper ? 0xFFFFFF : system_colour(SystemColour::button_face));
}

}  // namespace

void clear_event_markers() {
    std::memset(g_event_labelled, 0, sizeof g_event_labelled);
    g_marker_age_count = 0;
    g_marker_labels_started = 0;
}

void select_graph_label_font(DrawSurface* s, const char* face) {
    set_font(s, graph_label_font(g_line_height - (g_graph_page_mode ? 4 : 2),
                                 g_graph_on_printer || g_graph_page_mode ? 400 : 500, face));
}

void draw_event_markers(DrawSurface* s, int age) {
    const int plot_top = g_plot_bottom - g_plot_height;
    if (!g_marker_labels_started) g_marker_label_y = plot_top;
    const int t0 = whole(g_scenario_settings.start_age), t1 = whole(g_scenario_settings.end_age);
    const bool on_screen = !g_graph_on_printer && !g_graph_page_mode;
    save_draw_state(s);
    select_marker_font(s);
    set_text_colour(s, 0x000000);
    const int count = g_event_count < 0 ? 0 : g_event_count > EVENT_SLOT_COUNT ? EVENT_SLOT_COUNT : g_event_count;
    for (int i = 0; i < count; ++i) {
        const EventRecord& e = g_events[i];
        if (is_event_outside_group(i) || e.start_age > 1000.0f) continue;
        const int start = whole(e.start_age), end = whole(e.end_age), sell = whole(e.rate_or_age);
        const bool loan = e.kind == KIND_MORTGAGE || e.kind == KIND_LOAN;
        if (!(start == age || end == age || (loan && (start < t0 || sell == age)))) continue;
        char name[sizeof e.name + 1];
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof e.name), e.name);
        const int d = text_extent(s, name).height > 0 ? text_extent(s, name).height : 1;
        g_marker_labels_started = 1;
        // An event on a list line beyond the table is labelled every time rather than read past its end.
        const bool listed = e.list_line >= 0 && e.list_line < MARKER_LABEL_LIMIT;
        if (listed && g_event_labelled[e.list_line] > 0) continue;
        if (listed) g_event_labelled[e.list_line] = static_cast<int16_t>(start > 0 ? start : 1);
        if (on_screen && g_marker_age_count < MARKER_LABEL_LIMIT) g_marker_ages[g_marker_age_count++] = static_cast<int16_t>(age);
        if (start >= t0) label(s, x_of(start, t0), name, GREEN);
        if (!loan && e.one_time == 1) {
            g_marker_label_y += d;
            continue;
        }
        if (end < t1) {
            char text[sizeof name + 16];
            std::snprintf(text, sizeof text, loan ? "%s-Payoff" : "%s", name);
            if (!loan || (e.end_age < e.rate_or_age && age <= e.rate_or_age)) label(s, x_of(end, t0), text, RED);
        }
        if (loan && ((sell < t1 && start >= t0) || sell == age || end == age)) {
            char text[sizeof name + 16];
            std::snprintf(text, sizeof text, e.kind == KIND_MORTGAGE ? "%s-Sell" : "%s-Sell Asset", name);
            label(s, x_of(sell, t0), text, RED);
        }
        g_marker_label_y += d;
        if (g_marker_label_y > g_plot_bottom - d) g_marker_label_y = plot_top;
    }
    restore_draw_state(s);
}

void replay_event_markers(DrawSurface* s) {
    int16_t ages[MARKER_LABEL_LIMIT];
    const int count = g_marker_age_count < MARKER_LABEL_LIMIT ? g_marker_age_count : MARKER_LABEL_LIMIT;
    std::memcpy(ages, g_marker_ages, sizeof ages);
    g_marker_labels_started = 0;
    std::memset(g_event_labelled, 0, sizeof g_event_labelled);
    for (int i = 0; i < count; ++i) draw_event_markers(s, ages[i]);
}
