// The value read-outs of the plotters' panes: where the pointer is (plot, pie, pie legend), what a press there
// reads out, the label that shows it, and the screen area kept under the label so that it goes back as it was
// when the button is released.
#pragma once
#include "plotters/graph_painter.h"
#include "platform/drawing.h"

#include <cstddef>
#include <cstdint>

// The area kept under a label: 600 units wide from 50 left of the label's left edge, three lines high from its
// top.
constexpr int READOUT_KEPT_WIDTH = 600;
constexpr int READOUT_KEPT_LINES = 3;
DrawRect readout_kept_area(int label_left, int label_top, int line);

// What lies under the pointer and what it shows.
struct GraphReadout {
    enum Zone { plot = 0, pie = 1, pie_legend = 2, elsewhere = 100 } zone;
    int slice;         // the series of a pie or pie-legend read-out, -1 otherwise
    char name[GRAPH_NAME_SIZE + 4];
    char value[64];    // money text
    int year_row;      // a press on bars: the year boundary nearest the pointer; -1 otherwise
};

// The zone under (x, y): the plot of a graph, the pie's circle, a row of its legend, or elsewhere.
GraphReadout::Zone graph_hover_zone(const GraphLayout& layout, int x, int y);

// Where the pointer last was in the pane and the zone under it (GraphReadout::Zone).
namespace graph_viewer {
extern int32_t g_cursor_x;
extern int32_t g_cursor_y;
extern int32_t g_hover_zone;
// What the read-out bitmap holds: 1 the area left of the pointer (a value tip), 2 the area of a pie-legend
// label; 0 before any label.
extern int32_t g_saved_area;
}  // namespace graph_viewer
// Records (x, y) and its zone as the pointer's last place; returns the zone.
GraphReadout::Zone note_graph_pointer(const GraphLayout& layout, int x, int y);

// What a press at (x, y) reads out; zone elsewhere when nothing (off the graph, bars with depth outside a pie,
// the pie's very centre). pie_row is the year of the pie shown, or -1 for the tab's graph.
GraphReadout graph_readout_at(const GraphData& data, const GraphTabView& view, const GraphLook& look,
                              const GraphLayout& layout, int pie_row, int x, int y);

// The read-out labels, each on a button-face box in a shadowed frame (the caller sets the font): a caption of
// one line with a blank either side starting at x, or ending at x; the box of one line as given starting or
// ending at x; a value tip (the name over the value, the shorter centred on the longer) and the two-line box it
// goes in, ending at x.
void draw_plotter_caption_label(DrawSurface* s, int x, int y, const char* text);
void draw_plotter_caption_label_right(DrawSurface* s, int x, int y, const char* text);
void draw_plotter_boxed_label(DrawSurface* s, int x, int y, const char* text);
void draw_plotter_boxed_label_right(DrawSurface* s, int x, int y, const char* text);
void draw_plotter_value_tip(DrawSurface* s, int x, int y, const char* name, const char* value);
void draw_plotter_two_line_label(DrawSurface* s, int x, int y, const char* line1, const char* line2);

// The label font of the read-outs: bold face, two units less than the graph's line.
FontSpec readout_font(int line, const char* face);

// The off-screen bitmap the read-outs keep what a label covers in (READOUT_KEPT_WIDTH x READOUT_BITMAP_HEIGHT,
// three lines of the tallest graph font), made once at start-up by the program and kept for its whole run; null
// when it could not be made: each read-out then makes a bitmap of its own.
constexpr int READOUT_BITMAP_HEIGHT = 240;
extern DrawSurface* g_readout_bitmap;
// The bitmap's memory context: the surface is both, so the context is drawn through the same name.
extern DrawSurface*& g_readout_dc;

// A label kept on screen until the button is released: the surface holding what it covers (null when no
// bitmap could be made: the pane is then repainted), where that lies, and whether the surface is the read-out's
// own (freed with it) rather than g_readout_bitmap.
struct KeptReadout {
    DrawSurface* under;
    DrawRect area;
    int owned;
};

// Draws the read-out's label for a press at (x, y): a value ends at the pointer, a slice's name and value end
// there one line higher, a legend row's value starts there. What the label covers is kept first.
KeptReadout show_graph_readout(DrawSurface* pane, const GraphReadout& readout, int x, int y, int line,
                               const char* face);
// A one-line label ending at (x + 1, y + 1) (the return-data plotter's value), kept the same way but three text
// heights of the graph's font high.
KeptReadout show_value_label(DrawSurface* pane, const char* text, int x, int y, int line, int text_height,
                             const char* face);
// Puts the kept area back on pane and frees it; false when there was nothing kept or no pane (the kept area is
// then only freed, and the caller repaints).
bool put_back_readout(DrawSurface* pane, KeptReadout& kept);
