// kqrplot, the return-data plotter: the main window "Graphwell" over one pane that draws the listed return-data
// files (or, with OTHERDATA, end-age net worth against the goal), and with DOSTATS a second tab holding their
// correlation table; the File and Edit menus, the Data Files dialog and printing.
#include "plotters/graph_file.h"
#include "plotters/graph_print.h"
#include "plotters/return_data.h"
#include "plotters/plotter_folders.h"
#include "plotters/win32/plotter_window.h"
#include "plotters/return_painter.h"
#include "plotters/graph_readout.h"
#include "common/helpers/folder_path.h"
#include "platform/printing.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

using namespace return_plotter;

namespace {

constexpr int CMD_PRINT_GRAPH = 22;
constexpr int CMD_DATA_FILES = 88;
constexpr int CMD_SCALE = 89;
constexpr int CMD_ABOUT = 108;

HINSTANCE g_instance;
PlotterWindows g_windows;
HWND& g_main_window = g_windows.main;
HWND& g_tab_control = g_windows.tabs;
HWND& g_graph_pane = g_windows.pane;
uint32_t g_graph_colours[GRAPH_COLOURS];
char g_data_folder[264];
char g_command_line[32768] = "";   // the whole command line (Windows' longest), for the words looked for in it
int g_other_data_mode = 0, g_statistics_mode = 0, g_nice_scale = 0;
int g_line_mode = 0;          // 1: the series as lines, 0: as bars
int g_chart_style = 1;        // 1 bars, 0 lines: the other side of g_line_mode, swapped with it
int g_selected_tab = 0;
int g_graph_kind = 1;         // the pane draws the return data: the one kind there is here
const char* g_pane_heading = "";   // the graph tab's heading; no painter draws it
int g_printing = 0;           // a print job draws the graph: the pane paints nothing meanwhile
int g_open_dialog_active = 0; // there is no Open dialog here: it stays 0
int g_highlighted_tab = 0;
int g_margins[4] = {0, 0, 0, 0};
int g_legend_after_series = 0, g_legend_hidden = 0;
ReturnLayout g_layout = {};   // where the last paint put the plot
KeptReadout g_readout = {};   // what the value label covers while the button is down
int g_tip_shown = 0;
int g_dialog_busy = 0;        // a dialog of the main window or a print job runs: the pane takes no mouse
HWND g_page_setup_window = nullptr;   // the page-setup dialog while it is up

// The print, page-setup or Data Files dialog that is open over the main window, else null.
HWND open_dialog_window() {
    if (!g_dialog_busy || !g_main_window) return nullptr;
    HWND popup = GetLastActivePopup(g_main_window);
    return popup && popup != g_main_window && IsWindow(popup) ? popup : nullptr;
}

void show_message(const char* text, const char* caption) {
    MessageBoxA(g_graph_pane ? g_graph_pane : g_main_window, text, caption, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

ReturnLook current_look(int screen) {
    return ReturnLook{g_graph_colours, g_other_data_mode, g_line_mode, g_nice_scale, screen, g_legend_after_series,
                      g_legend_hidden};
}

// The folder of "Base", else the documents folder's tree; without either, the program's own folder.
void find_data_folder() {
    if (find_plotter_data_folder(g_data_folder, sizeof g_data_folder)) return;
    GetModuleFileNameA(nullptr, g_data_folder, sizeof g_data_folder);
    *const_cast<char*>(file_name_of(g_data_folder)) = '\0';
}

void rebuild_tabs() {
    SendMessageA(g_tab_control, TCM_DELETEALLITEMS, 0, 0);
    if (!g_statistics_mode) return;
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    char graphs[RETURN_LINE_SIZE];
    std::snprintf(graphs, sizeof graphs, "%s", g_other_data_mode ? g_header_lines[0] : "Return Data Graphs");
    item.pszText = graphs;
    SendMessageA(g_tab_control, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (g_other_data_mode) return;
    char statistics[] = "Return Data Statistics";
    item.pszText = statistics;
    SendMessageA(g_tab_control, TCM_INSERTITEMA, 1, reinterpret_cast<LPARAM>(&item));
}

void lay_out() { lay_out_plotter_windows(g_windows); }

INT_PTR CALLBACK plot1_graphs_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK plot1_statistics_dialog_proc(HWND pane, UINT message, WPARAM, LPARAM);

// Tab 0 shows the graph, tab 1 the statistics, each in a new pane of template plot1.
void select_tab(int tab) {
    g_selected_tab = tab == 1 && g_statistics_mode && !g_other_data_mode ? 1 : 0;
    if (g_selected_tab == 0) {
        g_pane_heading = "Return Data Analysis";
        g_graph_kind = 1;
    }
    SendMessageA(g_tab_control, TCM_SETCURSEL, static_cast<WPARAM>(g_selected_tab), 0);
    highlight_plotter_tab(g_windows, &g_highlighted_tab, g_selected_tab);
    if (g_tip_shown) put_back_readout(nullptr, g_readout);   // a label of the old pane goes with it
    g_tip_shown = 0;
    replace_plotter_pane(g_instance, g_windows,
                         g_selected_tab == 1 ? plot1_statistics_dialog_proc : plot1_graphs_dialog_proc);
}

void select_first_tab() {
    select_plotter_first_tab(g_windows);
}

// A pane's paint: the statistics table on tab 1, else the graph once data are read; then a dialog of the main
// window back on top.
void paint_pane(HWND pane) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(pane, &paint);
    RECT client = {};
    GetClientRect(pane, &client);
    if (!g_printing && (g_drawing_dc = make_gdi_surface(dc))) {
        const DrawRect area{0, 0, client.right, client.bottom};
        if (g_selected_tab == 1) draw_return_statistics(g_drawing_dc, area, g_return_data, current_look(1));
        else if (g_data_loaded) draw_return_graph(g_drawing_dc, area, g_return_data, current_look(1), &g_layout);
        free_draw_surface(g_drawing_dc);
        g_drawing_dc = nullptr;
    }
    EndPaint(pane, &paint);
    for (HWND dialog : {g_page_setup_window, open_dialog_window()})
        if (dialog && IsWindow(dialog)) BringWindowToTop(dialog);
}

// The statistics tab's pane (template plot1): the correlation table.
INT_PTR CALLBACK plot1_statistics_dialog_proc(HWND pane, UINT message, WPARAM, LPARAM) {
    const INT_PTR alike = plotter_pane_message(g_windows, pane, message);
    if (alike != -1) return alike;
    if (message != WM_PAINT) return FALSE;
    paint_pane(pane);
    return TRUE;
}

// The graph's pane (template plot1): the graph, the value under a press, the legend keys and the switch between
// bars and lines.
INT_PTR CALLBACK plot1_graphs_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    const INT_PTR alike = plotter_pane_message(g_windows, pane, message);
    if (alike != -1) return alike;
    const bool mouse = message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ||
                       message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_RBUTTONDBLCLK;
    if (mouse && g_dialog_busy) return TRUE;
    switch (message) {
    case WM_PAINT:
        paint_pane(pane);
        return TRUE;
    case WM_SETFOCUS:   // the frame and the graph are drawn again
        RedrawWindow(g_main_window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return TRUE;
    case WM_KEYDOWN:   // 'L' shows the legend under or over the series, 'N' hides it
        press_legend_key(pane, wparam, &g_legend_hidden, &g_legend_after_series);
        return TRUE;
    case WM_MOUSEMOVE: {
        const ReturnLayout& l = g_layout;
        const int x = static_cast<short>(LOWORD(lparam)), y = static_cast<short>(HIWORD(lparam));
        const bool inside = g_selected_tab == 0 && x >= l.plot.left && x <= l.plot.right && y >= l.plot.top &&
                            y <= l.plot.bottom;
        SetCursor(LoadCursor(nullptr, inside ? IDC_CROSS : IDC_ARROW));
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {   // the value at the pointer's height, until the button goes up
        SetFocus(pane);
        char text[64];
        const int x = static_cast<short>(LOWORD(lparam)), y = static_cast<short>(HIWORD(lparam));
        if (g_tip_shown || g_selected_tab != 0 || !g_data_loaded ||
            !return_value_text_at(g_layout, g_other_data_mode, x, y, text, sizeof text))
            return TRUE;
        HDC dc = GetDC(pane);
        if (DrawSurface* surface = make_gdi_surface(dc)) {
            g_readout = show_value_label(surface, text, x, y, g_layout.line, g_layout.text_height, "Tms Rmn");
            free_draw_surface(surface);
        }
        ReleaseDC(pane, dc);
        g_tip_shown = 1;
        SetCapture(pane);
        return TRUE;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
        if (g_tip_shown) end_pane_readout(pane, g_readout, TRUE);
        g_tip_shown = 0;
        return TRUE;
    }
    case WM_RBUTTONDBLCLK:
        if (!g_other_data_mode) {
            g_line_mode = !g_line_mode;
            g_chart_style = !g_line_mode;
            InvalidateRect(pane, nullptr, TRUE);
        }
        return TRUE;
    default: return FALSE;
    }
}

// The Data Files dialog: one box per listed file; closing it reads the chosen files again.
INT_PTR CALLBACK fdialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        for (int i = 0; i < RETURN_FILES_MOST; ++i) {
            HWND box = GetDlgItem(dialog, i + 1);
            CheckDlgButton(dialog, i + 1, g_file_selected[i] == 1 ? BST_CHECKED : BST_UNCHECKED);
            if (i < g_listed_file_count) SetWindowTextA(box, g_return_data.listed_entries[i]);
            EnableWindow(box, i < g_listed_file_count);
        }
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wparam);
        if (id >= 1 && id <= RETURN_FILES_MOST && HIWORD(wparam) == BN_CLICKED)
            g_file_selected[id - 1] = IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0;
        if (id == IDCANCEL) PostMessageA(dialog, WM_CLOSE, 0, 0);
        return TRUE;
    }
    case WM_CLOSE:
        EndDialog(dialog, 0);
        g_dialog_busy = 0;
        reload_selected_files(g_data_folder, g_other_data_mode, g_return_data, show_message);
        if (g_statistics_mode && !g_other_data_mode) compute_return_statistics(g_return_data);
        rebuild_tabs();   // the captions follow the files read
        select_first_tab();
        return TRUE;
    default: return FALSE;
    }
}

void draw_printed(DrawSurface* surface, DrawRect area, const void*) {
    draw_return_graph(surface, area, g_return_data, current_look(0));
}

// The page-setup dialog's hook: it keeps the dialog's window while it is up.
std::uintptr_t page_setup_hook_proc(WindowHandle dialog, unsigned message, std::uintptr_t, std::intptr_t) {
    if (message == WM_INITDIALOG) g_page_setup_window = static_cast<HWND>(dialog);
    if (message == WM_DESTROY) g_page_setup_window = nullptr;
    return 0;
}

// The print dialog over the pane, then the page setup, whose margins (thousandths of an inch) the job turns into
// the printer's units; the chosen printer (the caller closes it) and the copies, or null when either dialog was
// cancelled (g_dialog_busy is then cleared).
Printer* run_print_setup(HWND owner, int* copies) {
    Printer* printer = choose_plotter_printer(owner, g_graph_pane, copies);
    if (!printer) {
        g_dialog_busy = 0;
        return nullptr;
    }
    PageSetupRequest setup = {owner, {g_margins[0], g_margins[1], g_margins[2], g_margins[3]}, 0,
                              page_setup_hook_proc};
    PageSetupResult margins = {};
    if (!run_page_setup(setup, margins)) {
        close_printer(printer);
        g_dialog_busy = 0;
        return nullptr;
    }
    for (int i = 0; i < 4; ++i) g_margins[i] = margins.margins[i];
    return printer;
}

// The print dialog, then the page setup; a cancel of either repaints the main window and prints nothing.
void print_graph() {
    if (!g_data_loaded) return;
    g_dialog_busy = 1;
    int copies = 1;
    Printer* printer = run_print_setup(g_main_window, &copies);
    if (!printer) {
        InvalidateRect(g_main_window, nullptr, TRUE);
        return;
    }
    g_printing = 1;
    print_page_copies(printer, copies, g_margins, draw_printed, nullptr);
    g_printing = 0;
    InvalidateRect(g_graph_pane, nullptr, TRUE);  // what was skipped while the job ran
    close_printer(printer);
    g_dialog_busy = 0;
}

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case CMD_PRINT_GRAPH: print_graph(); return 0;
        case CMD_DATA_FILES:
            g_dialog_busy = 1;
            DialogBoxParamA(g_instance, "fdialog", window, fdialog_proc, 0);
            g_dialog_busy = 0;
            return 0;
        case CMD_SCALE:
            g_nice_scale = !g_nice_scale;
            CheckMenuItem(GetMenu(window), CMD_SCALE, MF_BYCOMMAND | (g_nice_scale ? MF_CHECKED : MF_UNCHECKED));
            select_first_tab();
            return 0;
        case CMD_ABOUT:
            show_plotter_about_dialog(g_instance, window);
            return 0;
        case 513:
        case 516: return 1;
        default: DestroyWindow(window); return 0;   // Exit and every other id end the program
        }
    default:   // tabs, size, the end
        return plotter_window_tail(g_windows, PlotterWindowTail{select_tab, 500, 300}, window, message, wparam, lparam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int show_command) {
    g_instance = instance;
    std::memcpy(g_graph_colours, DEFAULT_GRAPH_COLOURS, sizeof g_graph_colours);
    std::snprintf(g_command_line, sizeof g_command_line, "%s", command_line ? command_line : "");
    g_other_data_mode = std::strstr(g_command_line, "OTHERDATA") != nullptr;
    g_statistics_mode = std::strstr(g_command_line, "DOSTATS") != nullptr;
    g_nice_scale = g_other_data_mode;
    if (!create_plotter_windows(instance, main_window_proc, nullptr, nullptr, false, -1, -1, g_windows)) return 0;
    if (g_other_data_mode) {
        // Centred as it stands (500 x 380), then made 550 x 450.
        RECT frame = {};
        GetWindowRect(g_main_window, &frame);
        const int x = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
        const int y = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
        SetWindowPos(g_main_window, nullptr, x, y, 550, 450, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    find_data_folder();
    read_colors_dat(g_data_folder, g_graph_colours);
    if (!read_return_list(g_data_folder, g_other_data_mode ? "mfiles.tmp" : "hfiles.tmp", g_other_data_mode, g_return_data,
                          show_message)) {
        DestroyWindow(g_main_window);
        return 0;
    }
    g_windows.whole_client = true;
    create_plotter_children(instance, nullptr, g_windows);   // the pane comes with the first tab chosen
    if (g_other_data_mode) DeleteMenu(GetMenu(g_main_window), CMD_DATA_FILES, MF_BYCOMMAND);
    else if (g_statistics_mode) compute_return_statistics(g_return_data);
    rebuild_tabs();
    // The Scale mark shows the flag.
    CheckMenuItem(GetMenu(g_main_window), CMD_SCALE, MF_BYCOMMAND | (g_nice_scale ? MF_CHECKED : MF_UNCHECKED));
    select_first_tab();
    ShowWindow(g_main_window, show_command);
    UpdateWindow(g_main_window);
    return run_plotter_loop(g_windows);
}
