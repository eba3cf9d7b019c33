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
// The page-setup dialog while it is open (run with plotter_print_setup_hook_proc as its hook), else null.
HWND plotter_setup_dialog_window();
// The hooks of the print dialog (it keeps its window, Preview (888) opens the preview, a cancel or close ends
// it) and of the page-setup dialog (it keeps its window); both draw the owner's frame again on a move.
std::uintptr_t plotter_print_dialog_hook_proc(WindowHandle dialog, unsigned message, std::uintptr_t wparam,
                                              std::intptr_t lparam);
std::uintptr_t plotter_print_setup_hook_proc(WindowHandle dialog, unsigned message, std::uintptr_t wparam,
                                             std::intptr_t lparam);
// The print dialog for one graph: template MYPRINT with its hook, page 1 of pages 0 to 1, one copy, the copies
// and Collate in the printer settings where the printer makes them.
void init_plotter_print_dialog(HWND owner, PrintDialogRequest& request);
// The print dialog whose Preview (888) opens the preview of page, its printer set to *orientation (1 portrait,
// 2 landscape) first; the chosen printer (the caller closes it), the copies and the orientation chosen, or null
// when cancelled.
Printer* run_plotter_print_dialog(HWND owner, const PlotterPreviewPage& page, int* copies, int* orientation);
