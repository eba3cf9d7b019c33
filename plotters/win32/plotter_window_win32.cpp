// What the two plotter programs' windows share on Windows.
#include "plotters/win32/plotter_window.h"

#include "platform/win32/drawing_gdi.h"

#include <commctrl.h>

namespace {

constexpr int TAB_ROW_HEIGHT = 19;

bool register_class(HINSTANCE instance, WNDPROC proc, const char* name, const char* menu, UINT style) {
    WNDCLASSA window_class = {};
    window_class.style = style;
    window_class.lpfnWndProc = proc;
    window_class.hInstance = instance;
    window_class.hIcon = menu ? LoadIconA(instance, "kqplan2") : nullptr;
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszMenuName = menu;
    window_class.lpszClassName = name;
    return RegisterClassA(&window_class) != 0;
}

HWND g_about_window = nullptr;

INT_PTR CALLBACK plotter_about_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_INITDIALOG) {
        g_about_window = dialog;
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wparam) == 101 || LOWORD(wparam) == IDCANCEL)) {
        EndDialog(dialog, 101);
        return TRUE;
    }
    if (message == WM_DESTROY) g_about_window = nullptr;
    return FALSE;
}

}  // namespace

void show_plotter_about_dialog(HINSTANCE instance, HWND owner) {
    DialogBoxParamA(instance, "about", owner, plotter_about_dialog_proc, 0);
    g_about_window = nullptr;
}

HWND plotter_about_window() { return g_about_window; }

bool create_plotter_windows(HINSTANCE instance, WNDPROC main_proc, WNDPROC pane_proc, const char* pane_class,
                            bool double_clicks, int x, int y, PlotterWindows& out) {
    out = PlotterWindows{};
    if (!register_class(instance, main_proc, "MyWin", "PlotMenu", 0)) return false;
    if (pane_proc) register_class(instance, pane_proc, pane_class, nullptr, double_clicks ? CS_DBLCLKS : 0);
    out.main = CreateWindowA("MyWin", "Graphwell", WS_OVERLAPPEDWINDOW, x < 0 ? CW_USEDEFAULT : x,
                             x < 0 ? CW_USEDEFAULT : y, 500, 380, nullptr, nullptr, instance, nullptr);
    if (!out.main) return false;
    // The read-outs' bitmap, made once from the screen; without it each read-out makes its own.
    if (HDC screen = GetDC(nullptr)) {
        if (DrawSurface* like = make_gdi_surface(screen)) {
            g_readout_bitmap = make_memory_surface(like, READOUT_KEPT_WIDTH, READOUT_BITMAP_HEIGHT);
            free_draw_surface(like);
        }
        ReleaseDC(nullptr, screen);
    }
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    out.keys = LoadAcceleratorsA(instance, "RetireMenu");
    return true;
}

void create_plotter_children(HINSTANCE instance, const char* pane_class, PlotterWindows& w) {
    RECT client = {};
    GetClientRect(w.main, &client);
    w.tabs = CreateWindowA(WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_MULTILINE, 3, 0,
                           client.right - 8, client.bottom - 4, w.main, nullptr, instance, nullptr);
    SendMessageA(w.tabs, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    SendMessageA(w.tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(0, TAB_ROW_HEIGHT));
    if (!pane_class) return;   // the caller makes its panes itself
    w.pane = CreateWindowA(pane_class, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, w.main, nullptr, instance, nullptr);
    SetWindowPos(w.pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

INT_PTR plotter_pane_message(PlotterWindows& w, HWND pane, UINT message) {
    switch (message) {
    case WM_INITDIALOG:
        w.pane = pane;
        SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        lay_out_plotter_windows(w);
        RedrawWindow(w.main, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        return FALSE;
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_MOVE:
    case WM_SIZE:
        InvalidateRect(pane, nullptr, TRUE);
        return TRUE;
    default: return -1;
    }
}

void highlight_plotter_tab(const PlotterWindows& w, int* highlighted, int tab) {
    SendMessageA(w.tabs, TCM_HIGHLIGHTITEM, static_cast<WPARAM>(*highlighted), MAKELPARAM(0, 0));
    SendMessageA(w.tabs, TCM_HIGHLIGHTITEM, static_cast<WPARAM>(tab), MAKELPARAM(1, 0));
    *highlighted = tab;
}

void replace_plotter_pane(HINSTANCE instance, PlotterWindows& w, DLGPROC proc) {
    const HWND old_pane = w.pane;
    if (!CreateDialogParamA(instance, "plot1", w.main, proc, 0)) w.pane = old_pane;
    else if (old_pane && old_pane != w.pane) DestroyWindow(old_pane);
    lay_out_plotter_windows(w);
    RedrawWindow(w.main, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

bool snap_to_minimum_size(HWND window, WPARAM size_kind, int minimum_width, int minimum_height) {
    RECT frame = {};
    GetWindowRect(window, &frame);
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    if (size_kind == SIZE_MINIMIZED || (w >= minimum_width && h >= minimum_height)) return false;
    SetWindowPos(window, nullptr, 0, 0, w < minimum_width ? minimum_width : w, h < minimum_height ? minimum_height : h,
                 SWP_NOMOVE | SWP_NOZORDER);
    return true;
}

void lay_out_plotter_windows(const PlotterWindows& w) {
    if (!w.tabs || !w.pane) return;
    RECT client = {};
    GetClientRect(w.main, &client);
    // Spanning the client area, the strip takes its new width first: its rows are counted at that width.
    if (w.whole_client) MoveWindow(w.tabs, 0, 0, client.right, client.bottom, FALSE);
    int rows = static_cast<int>(SendMessageA(w.tabs, TCM_GETROWCOUNT, 0, 0));
    if (SendMessageA(w.tabs, TCM_GETITEMCOUNT, 0, 0) == 0) rows = 0;
    const int pane_top = TAB_ROW_HEIGHT * rows + 10;
    if (w.whole_client) {
        MoveWindow(w.tabs, 0, 0, client.right, client.bottom - pane_top, TRUE);
        MoveWindow(w.pane, 0, pane_top, client.right, client.bottom - pane_top, TRUE);
    } else {
        MoveWindow(w.tabs, 3, 0, client.right - 8, client.bottom - 4, TRUE);
        MoveWindow(w.pane, 3, pane_top, client.right - 8, client.bottom - pane_top - 4, TRUE);
    }
    InvalidateRect(w.pane, nullptr, TRUE);
}

int plotter_tab_notification(const PlotterWindows& w, LPARAM lparam) {
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lparam);
    if (header.code == SELECT_TAB_CODE) return static_cast<int>(header.idFrom);
    if (header.hwndFrom == w.tabs && header.code == static_cast<UINT>(TCN_SELCHANGE))
        return static_cast<int>(SendMessageA(w.tabs, TCM_GETCURSEL, 0, 0));
    return -1;
}

void select_plotter_first_tab(const PlotterWindows& w) {
    NMHDR first = {w.main, 0, SELECT_TAB_CODE};
    SendMessageA(w.main, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&first));
}

LRESULT plotter_window_tail(const PlotterWindows& windows, const PlotterWindowTail& tail, HWND window, UINT message,
                            WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_NOTIFY: {
        const int tab = plotter_tab_notification(windows, lparam);
        if (tab >= 0) tail.select_tab(tab);
        return 0;
    }
    case WM_SIZE:
        if (!snap_to_minimum_size(window, wparam, tail.minimum_width, tail.minimum_height))
            lay_out_plotter_windows(windows);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wparam, lparam);
    }
}

int run_plotter_loop(const PlotterWindows& w) {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (w.keys && TranslateAcceleratorA(w.main, w.keys, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    free_draw_surface(g_readout_bitmap);
    g_readout_bitmap = nullptr;
    return 0;
}

namespace {

HWND g_print_place = nullptr;   // the window the print dialog opens over

// The print dialog's hook: when it opens it moves to the top left of g_print_place, keeping its size.
std::uintptr_t return_plotter_print_dialog_hook_proc(WindowHandle dialog, unsigned message, std::uintptr_t,
                                                     std::intptr_t) {
    if (message == WM_INITDIALOG && g_print_place) {
        RECT over = {};
        GetWindowRect(g_print_place, &over);
        SetWindowPos(static_cast<HWND>(dialog), nullptr, over.left, over.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    return 0;
}

}  // namespace

Printer* choose_plotter_printer(HWND owner, HWND place_over, int* copies) {
    PrintDialogRequest request = {};
    request.owner = owner;
    request.hook = place_over ? return_plotter_print_dialog_hook_proc : nullptr;
    request.copies = 1;
    request.no_page_numbers = 1;
    g_print_place = place_over;
    PrintDialogResult chosen = {};
    const int printing = run_print_dialog(request, chosen);
    g_print_place = nullptr;
    if (!printing || !chosen.printer) return nullptr;
    *copies = chosen.copies < 1 ? 1 : chosen.copies;
    return chosen.printer;
}

void press_legend_key(HWND pane, WPARAM key, int* legend_hidden, int* legend_after_series) {
    if (key == 'L') {
        *legend_hidden = 0;
        *legend_after_series = !*legend_after_series;
        InvalidateRect(pane, nullptr, FALSE);
    } else if (key == 'N' && !*legend_hidden) {
        *legend_hidden = 1;
        InvalidateRect(pane, nullptr, TRUE);
    }
}

void end_pane_readout(HWND pane, KeptReadout& kept, BOOL erase) {
    HDC dc = GetDC(pane);
    DrawSurface* surface = make_gdi_surface(dc);
    if (!put_back_readout(surface, kept)) InvalidateRect(pane, nullptr, erase);   // nothing kept: repaint
    free_draw_surface(surface);
    ReleaseDC(pane, dc);
    ReleaseCapture();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}
