// The printed pages the graph module draws, for the print commands and the print preview: the four Summary
// panels on one page, the current graph laid out as a page, and the job that prints the current graph.
#pragma once
#include "platform/drawing.h"

// The four Summary panels on one page: on `page` (a preview's page, its margins in the page's units), or with
// a null page on the print dialog's printer, a document "Summary Graph" per copy. 0 when a job failed.
int print_four_graph_page(DrawSurface* page);

// The current graph laid out as a page on the preview's page.
void print_current_graph(DrawSurface* page);

// The current graph on the print dialog's printer, a document of one page named by the graph's title per
// copy, drawn with the printer's own font. 0 when a job failed.
int print_single_graph();
