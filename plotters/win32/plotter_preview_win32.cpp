// The graph viewer's print dialog (template MYPRINT with its Preview button) and the print preview it opens.
#include "plotters/win32/plotter_preview.h"

#include "common/print/win32/preview_scroll_win32.h"
#include "common/print/win32/preview_window_win32.h"
#include "platform/win32/drawing_gdi.h"

namespace {

constexpr int PREVIEW_BUTTON = 888;
constexpr int FIRST_PAGE = 112;
constexpr int NEXT_PAGE = 113;
constexpr int ZOOM_IN = 105;
constexpr int ZOOM_OUT = 107;
constexpr int HELP_BUTTON = 106;
constexpr int FIT_TO_PAGE = 104;

const PlotterPreviewPage* g_page = nullptr;
int g_fit = 1;   // the Fit to page box, kept from one preview to the next
PreviewView g_view = {};
HWND g_preview_window = nullptr;
int g_previewing = 0;

// The page's extent and the part shown for the present client area, and the scroll bars the view needs. A bar
// shown or hidden changes the client area (and may call for the other bar), so this repeats until they agree;
// the WM_SIZE a bar sends meanwhile only places the controls.
int g_following = 0;
void follow_view(HWND dialog) {
    if (g_following) return;
    g_following = 1;
    for (int round = 0; round < 3; ++round) {
        RECT client = {};
        GetClientRect(dialog, &client);
        if (HDC dc = GetDC(dialog)) {
            if (DrawSurface* surface = make_gdi_surface(dc)) {
                place_graph_preview_page(g_view, surface, client.right, client.bottom);
                free_draw_surface(surface);
            }
            ReleaseDC(dialog, dc);
        }
        const PreviewBars bars = preview_bars(g_view);
        const LONG_PTR style = GetWindowLongPtrA(dialog, GWL_STYLE);
        const int horizontal = (style & WS_HSCROLL) != 0;
        const int vertical = (style & WS_VSCROLL) != 0;
        if (horizontal == bars.horizontal && vertical == bars.vertical) break;
        if (horizontal != bars.horizontal) ShowScrollBar(dialog, SB_HORZ, bars.horizontal);
        if (vertical != bars.vertical) ShowScrollBar(dialog, SB_VERT, bars.vertical);
    }
    g_following = 0;
    set_preview_bars(dialog, g_view);
    EnableWindow(GetDlgItem(dialog, ZOOM_IN), g_view.fit);
    EnableWindow(GetDlgItem(dialog, ZOOM_OUT), g_view.fit);
    InvalidateRect(dialog, nullptr, FALSE);
}

INT_PTR CALLBACK preview_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        g_preview_window = dialog;
        g_view = open_preview_view(0, 0, g_fit, 1);
        EnableWindow(GetDlgItem(dialog, NEXT_PAGE), FALSE);   // one page only
        CheckDlgButton(dialog, FIT_TO_PAGE, g_view.fit ? BST_CHECKED : BST_UNCHECKED);
        reset_preview_bars(dialog);
        size_preview_window(dialog, g_page && g_page->landscape);   // where the dialog opened: it is not centred
        place_preview_controls(dialog, preview_screen_high_dpi());
        follow_view(dialog);
        return TRUE;
    case WM_SIZE:
        place_preview_controls(dialog, 0);
        follow_view(dialog);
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
    case WM_SETCURSOR: return set_preview_cursor(dialog, g_view);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (click_preview(dialog, g_view, message, lparam)) follow_view(dialog);
        return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (scroll_preview(g_view, message == WM_VSCROLL, wparam)) {
            set_preview_bars(dialog, g_view);
            InvalidateRect(dialog, nullptr, FALSE);
        }
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case 1:
        case IDCANCEL:
            EndDialog(dialog, 1);
            return TRUE;
        case FIT_TO_PAGE:
            preview_set_fit(g_view, IsDlgButtonChecked(dialog, FIT_TO_PAGE) == BST_CHECKED);
            g_fit = g_view.fit;
            break;
        case ZOOM_IN: preview_zoom_in(g_view); break;
        case ZOOM_OUT: preview_zoom_out(g_view); break;
        case FIRST_PAGE: preview_step(g_view, -g_view.page); break;
        case HELP_BUTTON: break;   // only repaints
        default: return FALSE;     // the bitmap-file button does nothing
        }
        follow_view(dialog);
        return TRUE;
    case WM_DESTROY:
        g_preview_window = nullptr;
        return FALSE;
    default: return FALSE;
    }
}

HWND g_print_dialog_window = nullptr;
HWND g_setup_dialog_window = nullptr;

// The window the dialog belongs to: its frame is drawn again when the dialog moves or is cancelled.
void repaint_owner_frame(HWND dialog) {
    if (HWND owner = GetWindow(dialog, GW_OWNER)) RedrawWindow(owner, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

}  // namespace

// The print dialog's hook: Preview (888) shows the page over the dialog; a cancel or close ends an open preview.
std::uintptr_t plotter_print_dialog_hook_proc(WindowHandle dialog, unsigned message, std::uintptr_t wparam,
                                              std::intptr_t) {
    HWND window = static_cast<HWND>(dialog);
    if (message == WM_INITDIALOG) g_print_dialog_window = window;
    if (message == WM_DESTROY) g_print_dialog_window = nullptr;
    if (message == WM_MOVE) repaint_owner_frame(window);
    if (message == WM_COMMAND && LOWORD(wparam) == PREVIEW_BUTTON) {
        show_plotter_preview(window, *g_page);
        return 1;
    }
    if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) repaint_owner_frame(window);
    if ((message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) || message == WM_CLOSE) {
        if (g_preview_window) EndDialog(g_preview_window, 1);
    }
    return 0;
}

// The page-setup dialog's hook: it keeps the dialog's window while it is up (a repaint of the pane brings it back
// to the top) and draws the owner's frame again when it moves or is cancelled. It leaves the dialog where it is.
std::uintptr_t plotter_print_setup_hook_proc(WindowHandle dialog, unsigned message, std::uintptr_t wparam,
                                             std::intptr_t) {
    HWND window = static_cast<HWND>(dialog);
    if (message == WM_INITDIALOG) g_setup_dialog_window = window;
    if (message == WM_DESTROY) g_setup_dialog_window = nullptr;
    if (message == WM_MOVE || (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL)) repaint_owner_frame(window);
    return 0;
}


void show_plotter_preview(HWND owner, const PlotterPreviewPage& page) {
    const PlotterPreviewPage* was = g_page;
    g_page = &page;
    ++g_previewing;
    DialogBoxParamA(GetModuleHandleA(nullptr), "printpreview", owner, preview_proc, 0);
    --g_previewing;
    g_page = was;
}

int plotter_preview_open() { return g_previewing; }

HWND plotter_print_dialog_window() { return g_print_dialog_window; }

HWND plotter_setup_dialog_window() { return g_setup_dialog_window; }

void init_plotter_print_dialog(HWND owner, PrintDialogRequest& request) {
    request = PrintDialogRequest{};
    request.owner = owner;
    request.template_name = "MYPRINT";
    request.hook = plotter_print_dialog_hook_proc;
    request.from_page = request.to_page = request.max_page = 1;
    request.min_page = 0;
    request.copies = 1;
    request.devmode_copies = 1;
}

Printer* run_plotter_print_dialog(HWND owner, const PlotterPreviewPage& page, int* copies, int* orientation) {
    PrintDialogRequest request;
    init_plotter_print_dialog(owner, request);
    request.orientation = *orientation;
    g_page = &page;
    PrintDialogResult chosen = {};
    const int printing = run_print_dialog(request, chosen);
    g_page = nullptr;
    g_print_dialog_window = nullptr;
    if (!printing || !chosen.printer) return nullptr;
    *copies = chosen.copies < 1 ? 1 : chosen.copies;
    if (chosen.orientation) *orientation = chosen.orientation;
    return chosen.printer;
}
