// The Summary Graph document: pairs of table graphs of the Net Worth, Incoming and Outgoing tables, the group
// and asset-class allocations and the accounts, three pairs to a page, each from its freshly written page file.
#pragma once
#include "platform/drawing.h"

// What the document is drawn on: a job per copy on the printer the print dialog chose, page 1 on a preview's
// page surface, or nothing at all (only the page writers run and rewrite the page files).
enum class SummaryGraphTarget { printer, surface, none };

// Mode 0 the whole document (page 1 only on a surface), 1 page 1 only, 3 the one-page "Summary" variant from
// "cpage1". Returns 1; 0 when a first page's file could not be loaded or a page could not be started or ended:
// on the printer that copy is then discarded, no further copy is started and "Cannot print page!" is shown.
int print_summary_graph(SummaryGraphTarget target, DrawSurface* surface, int mode);

// The page's header box with title "Summary" and page number `page` on a page w wide with line height l;
// returns the y below the header.
int start_summary_graph_page(DrawSurface* surface, int w, int page, int l);
