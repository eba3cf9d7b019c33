// Win32 printing: the default printer from the common dialog library, the print and page-setup dialogs with
// the printer settings kept between them, and print jobs with an abort procedure.
#include "platform/printing.h"

#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commdlg.h>

#include <cstring>

struct Printer {
    HDC dc;
    DrawSurface* surface;
    char name[256];
};

struct PrintJob {
    Printer* printer;
    PrintAbortCheck check;
    void* context;
    int cancelled;
};

namespace {

// The printer and settings the last print or page-setup dialog returned, handed to the next one.
HGLOBAL g_printer_devmode = nullptr;
HGLOBAL g_printer_devnames = nullptr;
PrintDialogHook g_print_hook = nullptr;
PrintDialogHook g_page_setup_hook = nullptr;
PrintJob* g_running_job = nullptr;
// The print and page-setup dialogs' records: each use fills one afresh from its request and the held printer
// choice, and it keeps what the dialog answered until the next use.
PRINTDLGA g_print_dialog_record = {};
PAGESETUPDLGA g_page_setup_record = {};

void copy_device_name(HGLOBAL devnames, char* out, std::size_t size) {
    out[0] = '\0';
    if (!devnames) return;
    const DEVNAMES* names = static_cast<const DEVNAMES*>(GlobalLock(devnames));
    if (!names) return;
    const char* device = reinterpret_cast<const char*>(names) + names->wDeviceOffset;
    std::strncpy(out, device, size - 1);
    out[size - 1] = '\0';
    GlobalUnlock(devnames);
}

Printer* wrap_printer_dc(HDC dc, HGLOBAL devnames) {
    if (!dc) return nullptr;
    Printer* p = new Printer{dc, make_gdi_surface(dc), {}};
    copy_device_name(devnames, p->name, sizeof p->name);
    return p;
}

// The held settings get the paper orientation (1 portrait, 2 landscape) before a dialog starts from them.
void apply_orientation(int orientation) {
    if (!g_printer_devmode || (orientation != 1 && orientation != 2)) return;
    DEVMODEA* mode = static_cast<DEVMODEA*>(GlobalLock(g_printer_devmode));
    if (!mode) return;
    mode->dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    mode->dmOrientation = static_cast<short>(orientation);
    GlobalUnlock(g_printer_devmode);
}

int held_orientation() {
    if (!g_printer_devmode) return 1;
    DEVMODEA* mode = static_cast<DEVMODEA*>(GlobalLock(g_printer_devmode));
    if (!mode) return 1;
    mode->dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    int orientation = mode->dmOrientation == DMORIENT_LANDSCAPE ? 2 : 1;
    GlobalUnlock(g_printer_devmode);
    return orientation;
}

void hold_settings(HGLOBAL devmode, HGLOBAL devnames) {
    if (g_printer_devmode && g_printer_devmode != devmode) GlobalFree(g_printer_devmode);
    if (g_printer_devnames && g_printer_devnames != devnames) GlobalFree(g_printer_devnames);
    g_printer_devmode = devmode;
    g_printer_devnames = devnames;
}

UINT_PTR CALLBACK print_hook_thunk(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return g_print_hook ? g_print_hook(dialog, message, wparam, lparam) : 0;
}

UINT_PTR CALLBACK page_setup_hook_thunk(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return g_page_setup_hook ? g_page_setup_hook(dialog, message, wparam, lparam) : 0;
}

// Lets the program's windows repaint while the spooler works, then asks whether the job goes on.
int job_goes_on(PrintJob* job) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (!job->cancelled && job->check && !job->check(job->context)) job->cancelled = 1;
    return !job->cancelled;
}

BOOL CALLBACK print_abort_proc(HDC, int) { return g_running_job ? job_goes_on(g_running_job) : TRUE; }

}  // namespace

Printer* open_default_printer() {
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    Printer* printer = nullptr;
    if (PrintDlgA(&dialog)) printer = wrap_printer_dc(dialog.hDC, dialog.hDevNames);
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    return printer;
}

Printer* open_chosen_printer() {
    if (!g_printer_devnames) return open_default_printer();
    const DEVNAMES* names = static_cast<const DEVNAMES*>(GlobalLock(g_printer_devnames));
    if (!names) return open_default_printer();
    const char* base = reinterpret_cast<const char*>(names);
    const DEVMODEA* mode = g_printer_devmode ? static_cast<const DEVMODEA*>(GlobalLock(g_printer_devmode)) : nullptr;
    HDC dc = CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, mode);
    if (mode) GlobalUnlock(g_printer_devmode);
    GlobalUnlock(g_printer_devnames);
    return dc ? wrap_printer_dc(dc, g_printer_devnames) : open_default_printer();
}

DrawSurface* printer_surface(Printer* printer) { return printer ? printer->surface : nullptr; }

PrinterInfo printer_info(Printer* printer) {
    PrinterInfo info = {};
    if (!printer) return info;
    info.present = 1;
    std::memcpy(info.name, printer->name, sizeof info.name);
    info.pixels_per_inch_x = GetDeviceCaps(printer->dc, LOGPIXELSX);
    info.pixels_per_inch_y = GetDeviceCaps(printer->dc, LOGPIXELSY);
    info.page_width = GetDeviceCaps(printer->dc, HORZRES);
    info.page_height = GetDeviceCaps(printer->dc, VERTRES);
    return info;
}

PrinterInfo default_printer_info() {
    Printer* printer = open_default_printer();
    PrinterInfo info = printer_info(printer);
    close_printer(printer);
    return info;
}

void close_printer(Printer* printer) {
    if (!printer) return;
    free_draw_surface(printer->surface);
    DeleteDC(printer->dc);
    delete printer;
}

int run_print_dialog(const PrintDialogRequest& request, PrintDialogResult& result) {
    PRINTDLGA& dialog = g_print_dialog_record;
    dialog = PRINTDLGA{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(request.owner);
    dialog.Flags = PD_RETURNDC;
    if (request.no_page_numbers) dialog.Flags |= PD_NOSELECTION | PD_NOPAGENUMS;
    if (request.collate) dialog.Flags |= PD_COLLATE;
    if (request.devmode_copies) dialog.Flags |= PD_USEDEVMODECOPIESANDCOLLATE;
    if (request.hook) {
        dialog.Flags |= PD_ENABLEPRINTHOOK;
        dialog.lpfnPrintHook = print_hook_thunk;
    }
    if (request.template_name) {
        dialog.Flags |= PD_ENABLEPRINTTEMPLATE;
        dialog.hInstance = GetModuleHandleA(nullptr);
        dialog.lpPrintTemplateName = request.template_name;
    }
    dialog.nFromPage = static_cast<WORD>(request.from_page);
    dialog.nToPage = static_cast<WORD>(request.to_page);
    dialog.nMinPage = static_cast<WORD>(request.min_page);
    dialog.nMaxPage = static_cast<WORD>(request.max_page);
    dialog.nCopies = static_cast<WORD>(request.copies > 0 ? request.copies : 1);
    apply_orientation(request.orientation);
    dialog.hDevMode = g_printer_devmode;
    dialog.hDevNames = g_printer_devnames;
    PrintDialogHook previous_hook = g_print_hook;
    g_print_hook = request.hook;
    BOOL chosen = PrintDlgA(&dialog);
    g_print_hook = previous_hook;
    hold_settings(dialog.hDevMode, dialog.hDevNames);
    if (!chosen || !dialog.hDC) {
        if (dialog.hDC) DeleteDC(dialog.hDC);
        return 0;
    }
    result = PrintDialogResult{};
    result.printer = wrap_printer_dc(dialog.hDC, dialog.hDevNames);
    result.from_page = dialog.nFromPage;
    result.to_page = dialog.nToPage;
    result.copies = dialog.nCopies;
    result.collate = (dialog.Flags & PD_COLLATE) ? 1 : 0;
    result.orientation = held_orientation();
    return 1;
}

int run_page_setup(const PageSetupRequest& request, PageSetupResult& result) {
    PAGESETUPDLGA& dialog = g_page_setup_record;
    dialog = PAGESETUPDLGA{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(request.owner);
    apply_orientation(request.orientation);
    dialog.hDevMode = g_printer_devmode;
    dialog.hDevNames = g_printer_devnames;
    dialog.Flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES;
    dialog.rtMargin = RECT{request.margins[0], request.margins[1], request.margins[2], request.margins[3]};
    if (request.hook) {
        dialog.Flags |= PSD_ENABLEPAGESETUPHOOK;
        dialog.lpfnPageSetupHook = page_setup_hook_thunk;
    }
    PrintDialogHook previous_hook = g_page_setup_hook;
    g_page_setup_hook = request.hook;
    BOOL chosen = PageSetupDlgA(&dialog);
    g_page_setup_hook = previous_hook;
    hold_settings(dialog.hDevMode, dialog.hDevNames);
    if (!chosen) return 0;
    result.margins[0] = dialog.rtMargin.left;
    result.margins[1] = dialog.rtMargin.top;
    result.margins[2] = dialog.rtMargin.right;
    result.margins[3] = dialog.rtMargin.bottom;
    result.paper_width = dialog.ptPaperSize.x;
    result.paper_height = dialog.ptPaperSize.y;
    return 1;
}

PrintJob* start_print_job(Printer* printer, const char* document_name, PrintAbortCheck check, void* context) {
    if (!printer || g_running_job) return nullptr;
    DOCINFOA info = {};
    info.cbSize = sizeof info;
    info.lpszDocName = document_name ? document_name : "";
    if (StartDocA(printer->dc, &info) <= 0) return nullptr;
    // Installed once the document has started, so the check is asked only while pages are printed.
    PrintJob* job = new PrintJob{printer, check, context, 0};
    g_running_job = job;
    SetAbortProc(printer->dc, print_abort_proc);
    return job;
}

DrawSurface* print_job_surface(PrintJob* job) { return job ? job->printer->surface : nullptr; }

int begin_print_page(PrintJob* job) {
    if (!job || job->cancelled) return 0;
    return StartPage(job->printer->dc) > 0 ? 1 : 0;
}

int end_print_page(PrintJob* job) {
    if (!job || job->cancelled) return 0;
    int ended = EndPage(job->printer->dc) > 0;
    return job_goes_on(job) && ended ? 1 : 0;
}

void cancel_print_job(PrintJob* job) {
    if (job) job->cancelled = 1;
}

int print_job_cancelled(const PrintJob* job) { return job ? job->cancelled : 0; }

PrintOutcome finish_print_job(PrintJob* job) {
    if (!job) return PrintOutcome::failed;
    PrintOutcome outcome = PrintOutcome::cancelled;
    if (job->cancelled) AbortDoc(job->printer->dc);
    else outcome = EndDoc(job->printer->dc) > 0 ? PrintOutcome::printed : PrintOutcome::failed;
    if (g_running_job == job) g_running_job = nullptr;
    delete job;
    return outcome;
}
