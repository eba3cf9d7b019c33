// Printing: the default printer, the print and page-setup dialogs, and print jobs whose pages are drawn
// through a DrawSurface.
#pragma once
#include "platform/drawing.h"
#include "platform/window_handle.h"

#include <cstdint>

struct PrinterInfo {
    int present;  // 1 when a default printer can be used; the rest is 0 without one
    char name[256];
    int pixels_per_inch_x;
    int pixels_per_inch_y;
    int page_width;  // the printable area in device units
    int page_height;
};
PrinterInfo default_printer_info();

// A printer's device context: the default printer, or the one a print dialog chose.
struct Printer;
Printer* open_default_printer();  // null without a default printer
// The printer the last print or page-setup dialog chose, with its settings; the default printer when no
// dialog has chosen one; null when neither can be opened.
Printer* open_chosen_printer();
// A surface on the printer for measuring, or drawing onto outside a job (its pages are then not printed).
DrawSurface* printer_surface(Printer* printer);
PrinterInfo printer_info(Printer* printer);
void close_printer(Printer* printer);

// A hook procedure of the print dialog (called for every message of the dialog; a nonzero answer means the
// hook handled it) and the dialog template of the program's resources it goes with.
using PrintDialogHook = std::uintptr_t (*)(WindowHandle dialog, unsigned message, std::uintptr_t wparam,
                                           std::intptr_t lparam);

struct PrintDialogRequest {
    WindowHandle owner;
    const char* template_name;  // null: the system's own dialog
    PrintDialogHook hook;       // null: none
    int from_page;
    int to_page;
    int min_page;
    int max_page;
    int copies;
    int collate;          // the Collate box starts ticked
    int no_page_numbers;  // 1: neither a page range nor a selection is offered
    int orientation;      // 1 portrait, 2 landscape: given to the printer settings first; 0 leaves them
    int devmode_copies;   // 1: the printer settings take the copies and Collate where the printer can make them
                          // (copies then comes back 1), else they come back in copies
};

struct PrintDialogResult {
    Printer* printer;  // the chosen printer; the caller closes it
    int from_page;
    int to_page;
    int copies;
    int collate;
    int orientation;  // 1 portrait, 2 landscape, as the printer settings now say
};

// Shows the print dialog; 1 with `result` filled when the user chose to print, 0 when cancelled. The printer
// and its settings chosen are kept for the next print or page-setup dialog of the run.
int run_print_dialog(const PrintDialogRequest& request, PrintDialogResult& result);

struct PageSetupRequest {
    WindowHandle owner;
    int margins[4];   // left, top, right, bottom in thousandths of an inch
    int orientation;  // 1 portrait, 2 landscape, 0 as the printer settings say
    PrintDialogHook hook;  // null: none; else called for every message of the page-setup dialog
};
struct PageSetupResult {
    int margins[4];      // thousandths of an inch
    int paper_width;     // thousandths of an inch, as the paper lies
    int paper_height;
};
// Shows the page-setup dialog; 1 with `result` filled, 0 when cancelled.
int run_page_setup(const PageSetupRequest& request, PageSetupResult& result);

// A document being printed. The abort check is asked while the job runs (after every page, and while the
// spooler works); it returns 0 to stop the job as a cancel does.
struct PrintJob;
using PrintAbortCheck = int (*)(void* context);

enum class PrintOutcome { printed, cancelled, failed };

// Starts a document on the printer (which must stay open until the job is finished); null when the printer
// refuses the document or another job is still running (one job at a time).
PrintJob* start_print_job(Printer* printer, const char* document_name, PrintAbortCheck check, void* context);
DrawSurface* print_job_surface(PrintJob* job);
// Page brackets; 0 when the page could not be started or ended, or the job has been cancelled.
int begin_print_page(PrintJob* job);
int end_print_page(PrintJob* job);
// Cancels the job: no further page is printed and finishing discards the document.
void cancel_print_job(PrintJob* job);
int print_job_cancelled(const PrintJob* job);
// Ends the document (or discards it after a cancel) and frees the job.
PrintOutcome finish_print_job(PrintJob* job);
