// The graph viewer's print dialog with its Preview button, and the print preview of one page on Windows.
#pragma once
#include "plotters/graph_print.h"
#include "platform/printing.h"

#include <windows.h>

// What the preview shows: a painter of the whole preview window (frame and page) and its context; landscape
// (a paper wider than high) opens a wider window.
struct PlotterPreviewPage {
    void (*paint)(DrawSurface* window, int w, int h, PreviewView& view, const void* context);
    const void* context;
    int landscape;
};

// The modal preview (template printpreview), opened where it stands at half the screen's width (three quarters
// in landscape) by three quarters of its height: Close, "<<" (the first page: the only one), "+" and "-" zoom
// with Fit to page, a left click on the page zooms in and a right click out, Help only repaints, "Fit to page";
// scroll bars while the part shown is smaller than the page.
void show_plotter_preview(HWND owner, const PlotterPreviewPage& page);
// 1 while a preview is open.
int plotter_preview_open();
// The print dialog while it is open, else null.
HWND plotter_print_dialog_window();
// The print dialog of template MYPRINT whose Preview (888) opens the preview of page, its printer set to
// *landscape's orientation first; the chosen printer (the caller closes it), the copies and the orientation
// chosen, or null when cancelled.
Printer* choose_plotter_printer_with_preview(HWND owner, const PlotterPreviewPage& page, int* copies, int* landscape);
