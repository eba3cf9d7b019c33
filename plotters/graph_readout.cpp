// The value read-outs of the plotters' panes.
#include "plotters/graph_readout.h"

#include "common/drawing/boxed_labels.h"

#include <cmath>
#include <cstdio>

DrawSurface* g_readout_bitmap = nullptr;
DrawSurface*& g_readout_dc = g_readout_bitmap;

namespace graph_viewer {
int32_t g_cursor_x = 0;
int32_t g_cursor_y = 0;
int32_t g_hover_zone = GraphReadout::elsewhere;
int32_t g_saved_area = 0;
}  // namespace graph_viewer

namespace {

constexpr Colour SHADE = rgb(125, 125, 125);
constexpr Colour OUTLINE = rgb(0, 0, 0);

GraphReadout nothing() { return GraphReadout{GraphReadout::elsewhere, -1, "", "", -1}; }

// The value of slice `slice` of the pie of year row `row`, as money.
void slice_value(const GraphData& d, const GraphTabView& view, int row, int slice, GraphReadout& out) {
    GraphPieSlices slices;
    pie_slices_of(d, view, row, slices);
    if (slice < 0 || slice >= slices.count) {
        out = nothing();
        return;
    }
    std::snprintf(out.name, sizeof out.name, "%s", slices.labels[slice]);
    graph_money_text(slices.values[slice], out.value, sizeof out.value);
}

// What the label will cover, copied into the program's read-out bitmap when it holds the area, else into a
// bitmap of its own.
KeptReadout keep(DrawSurface* pane, DrawRect area) {
    KeptReadout kept{nullptr, area, 0};
    const int w = area.right - area.left, h = area.bottom - area.top;
    if (g_readout_bitmap && w <= READOUT_KEPT_WIDTH && h <= READOUT_BITMAP_HEIGHT) {
        kept.under = g_readout_bitmap;
    } else {
        kept.under = make_memory_surface(pane, w, h);
        kept.owned = 1;
    }
    if (kept.under) copy_surface(kept.under, DrawRect{0, 0, w, h}, pane, area, CopyMode::copy);
    return kept;
}

void drop_kept(KeptReadout& kept) {
    if (kept.owned) free_draw_surface(kept.under);
    kept.under = nullptr;
    kept.owned = 0;
}

int width_of(DrawSurface* s, const char* text) { return text_extent(s, text).width; }

// A one-line label ending at (x + 1, top + 1), kept first: three `kept_unit`s high.
KeptReadout show_label_ending_at(DrawSurface* pane, const char* text, int x, int top, int line, int kept_unit,
                                 const char* face) {
    save_draw_state(pane);
    set_font(pane, readout_font(line, face));
    set_text_colour(pane, OUTLINE);
    char padded[80];
    std::snprintf(padded, sizeof padded, " %s ", text);
    KeptReadout kept = keep(pane, readout_kept_area(x - width_of(pane, padded), top, kept_unit));
    draw_plotter_caption_label_right(pane, x + 1, top + 1, text);
    restore_draw_state(pane);
    return kept;
}

}  // namespace

void draw_plotter_boxed_label(DrawSurface* s, int x, int y, const char* text) {
    draw_boxed_label_left(s, x, y, text, SHADE, OUTLINE);
}

void draw_plotter_boxed_label_right(DrawSurface* s, int x, int y, const char* text) {
    draw_boxed_label_right(s, x, y, text, SHADE, OUTLINE);
}

void draw_plotter_caption_label(DrawSurface* s, int x, int y, const char* text) {
    char padded[80];
    std::snprintf(padded, sizeof padded, " %s ", text);
    draw_plotter_boxed_label(s, x, y, padded);
}

void draw_plotter_caption_label_right(DrawSurface* s, int x, int y, const char* text) {
    char padded[80];
    std::snprintf(padded, sizeof padded, " %s ", text);
    draw_plotter_boxed_label_right(s, x, y, padded);
}

void draw_plotter_two_line_label(DrawSurface* s, int x, int y, const char* line1, const char* line2) {
    draw_boxed_two_lines_right(s, x, y, line1, line2, SHADE, OUTLINE);
}

void draw_plotter_value_tip(DrawSurface* s, int x, int y, const char* name, const char* value) {
    char line1[160], line2[160];
    pad_tip_lines(name, value, line1, sizeof line1, line2, sizeof line2);
    draw_plotter_two_line_label(s, x, y, line1, line2);
}

DrawRect readout_kept_area(int label_left, int label_top, int line) {
    const int left = label_left - 50;
    return DrawRect{left, label_top, left + READOUT_KEPT_WIDTH, label_top + READOUT_KEPT_LINES * (line > 1 ? line : 1)};
}

GraphReadout::Zone graph_hover_zone(const GraphLayout& layout, int x, int y) {
    if (layout.pie_radius > 0 || layout.pie_legend_rows > 0) {
        if (pie_legend_row_at(layout, x, y) >= 0) return GraphReadout::pie_legend;
        const double dx = x - layout.pie_x, dy = y - layout.pie_y;
        return std::sqrt(dx * dx + dy * dy) < layout.pie_radius ? GraphReadout::pie : GraphReadout::elsewhere;
    }
    return year_row_at(layout, x, y) >= 0 ? GraphReadout::plot : GraphReadout::elsewhere;
}

GraphReadout::Zone note_graph_pointer(const GraphLayout& layout, int x, int y) {
    graph_viewer::g_cursor_x = x;
    graph_viewer::g_cursor_y = y;
    const GraphReadout::Zone zone = graph_hover_zone(layout, x, y);
    graph_viewer::g_hover_zone = zone;
    return zone;
}

GraphReadout graph_readout_at(const GraphData& d, const GraphTabView& view, const GraphLook& look,
                              const GraphLayout& layout, int pie_row, int x, int y) {
    GraphReadout out = nothing();
    switch (graph_hover_zone(layout, x, y)) {
    case GraphReadout::plot:
        if (pie_row >= 0 || look.chart_style == 2 || !value_text_at(layout, x, y, out.value, sizeof out.value))
            return nothing();
        out.zone = GraphReadout::plot;
        if (look.chart_style != 0) out.year_row = nearest_year_boundary(layout, x);
        return out;
    case GraphReadout::pie:
        out.slice = pie_slice_at(d, view, pie_row, layout, x, y);
        slice_value(d, view, pie_row, out.slice, out);
        if (out.slice >= 0) out.zone = GraphReadout::pie;
        return out;
    case GraphReadout::pie_legend:
        out.slice = pie_legend_row_at(layout, x, y);
        slice_value(d, view, pie_row, out.slice, out);
        if (out.slice >= 0) out.zone = GraphReadout::pie_legend;
        return out;
    default: return out;
    }
}

FontSpec readout_font(int line, const char* face) {
    FontSpec font = graph_label_font(line - 4 > 6 ? line - 4 : 6, 700, face);
    font.pitch_and_family = 1;   // fixed pitch
    return font;
}

KeptReadout show_graph_readout(DrawSurface* pane, const GraphReadout& r, int x, int y, int line, const char* face) {
    if (r.zone == GraphReadout::elsewhere) return KeptReadout{nullptr, DrawRect{}, 0};
    graph_viewer::g_saved_area = r.zone == GraphReadout::pie_legend ? 2 : 1;
    save_draw_state(pane);
    set_font(pane, readout_font(line, face));
    set_text_colour(pane, OUTLINE);
    KeptReadout kept{};
    const int blank = width_of(pane, " ");
    if (r.zone == GraphReadout::plot) {
        restore_draw_state(pane);
        return show_label_ending_at(pane, r.value, x, y, line, line, face);
    }
    if (r.zone == GraphReadout::pie) {
        const int name = width_of(pane, r.name), value = width_of(pane, r.value);
        const int wider = name > value ? name : value;
        const int top = y - line;
        kept = keep(pane, readout_kept_area(x - wider - 3 * blank, top, line));
        set_text_colour(pane, get_pixel(pane, x, y));   // the slice's own colour, as found under the pointer
        draw_plotter_value_tip(pane, x, top, r.name, r.value);
    } else {
        kept = keep(pane, readout_kept_area(x, y, line));
        draw_plotter_caption_label(pane, x, y, r.value);
    }
    restore_draw_state(pane);
    return kept;
}

KeptReadout show_value_label(DrawSurface* pane, const char* text, int x, int y, int line, int text_height,
                             const char* face) {
    return show_label_ending_at(pane, text, x, y, line, text_height, face);
}

bool put_back_readout(DrawSurface* pane, KeptReadout& kept) {
    if (!kept.under || !pane) {
        drop_kept(kept);
        return false;
    }
    const DrawRect& a = kept.area;
    copy_surface(pane, a, kept.under, DrawRect{0, 0, a.right - a.left, a.bottom - a.top}, CopyMode::copy);
    drop_kept(kept);
    return true;
}
