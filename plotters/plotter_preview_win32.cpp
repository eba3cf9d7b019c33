// The graph viewer's print dialog (template MYPRINT with its Preview button) and the print preview it opens.
#include "plotters/plotter_preview.h"

#include "platform/win32/drawing_gdi.h"

namespace {

constexpr int PREVIEW_BUTTON = 888;
constexpr int FIRST_PAGE = 112;
constexpr int ZOOM_IN = 105;
constexpr int ZOOM_OUT = 107;
constexpr int HELP_BUTTON = 106;
constexpr int FIT_TO_PAGE = 104;
constexpr int MOST_ZOOM = 8;

const PlotterPreviewPage* g_page = nullptr;
GraphPreviewView g_view = {1, 1};
HWND g_preview_window = nullptr;
int g_previewing = 0;

// Places the buttons in a row along the bottom and the Fit to page box after them.
void place_controls(HWND dialog) {
    RECT client = {};
    GetClientRect(dialog, &client);
    const int ids[] = {1, FIRST_PAGE, 113, ZOOM_IN, ZOOM_OUT, HELP_BUTTON};
    int x = 39;
    const int y = client.bottom - 36;
    for (int id : ids) {
        if (HWND control = GetDlgItem(dialog, id)) MoveWindow(control, x, y, 48, 24, TRUE);
        x += 54;
    }
    if (HWND fit = GetDlgItem(dialog, FIT_TO_PAGE)) MoveWindow(fit, x + 6, y + 4, 96, 18, TRUE);
    if (HWND frame = GetDlgItem(dialog, 103)) ShowWindow(frame, SW_HIDE);
    ShowScrollBar(dialog, SB_BOTH, FALSE);
}

INT_PTR CALLBACK preview_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        g_preview_window = dialog;
        EnableWindow(GetDlgItem(dialog, 113), FALSE);   // one page only
        CheckDlgButton(dialog, FIT_TO_PAGE, g_view.fit ? BST_CHECKED : BST_UNCHECKED);
        place_controls(dialog);
        return TRUE;
    case WM_SIZE:
        place_controls(dialog);
        InvalidateRect(dialog, nullptr, TRUE);
        return TRUE;
    case WM_ERASEBKGND: return TRUE;   // the painter fills the whole client area
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(dialog, &paint);
        RECT client = {};
        GetClientRect(dialog, &client);
        if (DrawSurface* surface = make_gdi_surface(dc)) {
            if (g_page) g_page->paint(surface, client.right, client.bottom, g_view, g_page->context);
            free_draw_surface(surface);
        }
        EndPaint(dialog, &paint);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case 1:
        case IDCANCEL:
            EndDialog(dialog, 1);
            return TRUE;
        case FIT_TO_PAGE:
            g_view.fit = IsDlgButtonChecked(dialog, FIT_TO_PAGE) == BST_CHECKED;
            g_view.zoom = 1;
            break;
        case ZOOM_IN:
            if (g_view.zoom < MOST_ZOOM) ++g_view.zoom;
            break;
        case ZOOM_OUT:
            if (g_view.zoom > 1) --g_view.zoom;
            break;
        case FIRST_PAGE:     // the one page is the first
        case HELP_BUTTON:    // only repaints
            break;
        default: return FALSE;   // the bitmap-file button does nothing
        }
        InvalidateRect(dialog, nullptr, FALSE);
        return TRUE;
    case WM_DESTROY:
        g_preview_window = nullptr;
        return FALSE;
    default: return FALSE;
    }
}

// The print dialog's hook: Preview (888) shows the page over the dialog; a cancel or close ends an open preview.
std::uintptr_t print_hook(WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
    HWND window = static_cast<HWND>(dialog);
    if (message == WM_COMMAND && LOWORD(wparam) == PREVIEW_BUTTON) {
        show_plotter_preview(window, *g_page);
        return 1;
    }
    if ((message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) || message == WM_CLOSE) {
        if (g_preview_window) EndDialog(g_preview_window, 1);
    }
    return 0;
}

}  // namespace

void show_plotter_preview(HWND owner, const PlotterPreviewPage& page) {
    const PlotterPreviewPage* was = g_page;
    g_page = &page;
    ++g_previewing;
    DialogBoxParamA(GetModuleHandleA(nullptr), "printpreview", owner, preview_proc, 0);
    --g_previewing;
    g_page = was;
}

int plotter_preview_open() { return g_previewing; }

Printer* choose_plotter_printer_with_preview(HWND owner, const PlotterPreviewPage& page, int* copies) {
    PrintDialogRequest request = {};
    request.owner = owner;
    request.template_name = "MYPRINT";
    request.hook = print_hook;
    request.from_page = request.to_page = request.max_page = 1;
    request.copies = 1;
    request.no_page_numbers = 1;
    g_page = &page;
    PrintDialogResult chosen = {};
    const int printing = run_print_dialog(request, chosen);
    g_page = nullptr;
    if (!printing || !chosen.printer) return nullptr;
    *copies = chosen.copies < 1 ? 1 : chosen.copies;
    return chosen.printer;
}
