// Printing the graph viewer's current graph: one "Printing Graph" document of one page per copy asked for.
#pragma once
#include "common/print/preview_view.h"
#include "plotters/graph_painter.h"
#include "platform/printing.h"

// The page's margins in device units of the job or the preview bitmap being drawn, and whether the preview's page
// is being drawn (the painters then lay out for the preview, not the printer).
namespace graph_viewer {
extern int32_t g_printer_margins[4];
extern int32_t g_preview_drawing;
}  // namespace graph_viewer

// The graph's area on a page width x height, less the margins (left, top, right, bottom in device units): on a
// page higher than wide the graph keeps a landscape shape at the top.
DrawRect printed_graph_area(int width, int height, const int32_t (&margins)[4]);

// Prints copies "Printing Graph" documents of one page each, draw painting the page's graph area (margins in
// thousandths of an inch, turned into device units by the printer's own resolution). Returns the documents
// printed whole.
// Before any page setup (setup_done 0) the margins are none but 4 device units on the right.
using PrintedGraphPainter = void (*)(DrawSurface* surface, DrawRect area, const void* context);
int print_page_copies(Printer* printer, int copies, const int (&margins)[4], PrintedGraphPainter draw,
                      const void* context, int setup_done = 1);

// Prints copies documents of the view on printer (the pie of year row pie_row while one is shown, pie_row >= 0),
// margins in thousandths of an inch (the printer's own resolution turns them into device units). Returns the
// number of documents printed whole.
int print_graph_copies(Printer* printer, int copies, const int (&margins)[4], const GraphData& data,
                       const GraphTabView& view, const GraphLook& look, int pie_row = -1, int setup_done = 1);

// The print preview's page: the graph drawn into a page bitmap at the window's resolution (its width less 78,
// eleven inches high) inside the margins (thousandths of an inch, by the bitmap's own resolution) with its right
// edge a further 78 units in, framed, and copied into the preview window of width w and height h from the
// view's top left corner: 1/zoom of each extent stretched with Fit to page, else at its own size.
DrawRect preview_graph_area(int width, int height, const int32_t (&margins)[4]);
// The view's page bitmap and the part a copy at its own size shows, for the preview window of width w and height
// h on window's screen; the view stays on the page.
void place_graph_preview_page(PreviewView& view, DrawSurface* window, int w, int h);
// Draws the graph into the preview's page bitmap: the margins (thousandths of an inch) by the bitmap's own
// resolution, the right edge a further 78 units in.
void prepare_plotter_preview_drawing(DrawSurface* page, const int (&margins)[4], PrintedGraphPainter draw,
                                     const void* context);
void paint_graph_preview(DrawSurface* window, int w, int h, PreviewView& view, const int (&margins)[4],
                         PrintedGraphPainter draw, const void* context);
void paint_graph_view_preview(DrawSurface* window, int w, int h, PreviewView& view, const int (&margins)[4],
                              const GraphData& data, const GraphTabView& tab, const GraphLook& look,
                              int pie_row = -1);
