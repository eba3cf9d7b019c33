// kqplot3, the graph viewer: the main window "Graphwell" with its tab strip over the graph pane, the File menu
// (Open, Print Graph, Exit, About) and its keys, reading the graph file named by the command line.
#include "plotters/graph_command_line.h"
#include "plotters/graph_file.h"
#include "plotters/graph_painter.h"
#include "plotters/graph_print.h"
#include "plotters/graph_readout.h"
#include "plotters/graph_tabs.h"
#include "plotters/plotter_folders.h"
#include "plotters/win32/plotter_preview.h"
#include "plotters/win32/plotter_window.h"
#include "common/helpers/currency.h"
#include "common/helpers/folder_path.h"
#include "platform/file_dialog.h"
#include "platform/printing.h"
#include "platform/window_messages.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

using namespace graph_viewer;

namespace {

constexpr int CMD_PAGE_SETUP = 21;
constexpr int CMD_PRINT_GRAPH = 22;
constexpr int CMD_ABOUT = 108;
constexpr int CMD_OPEN = 109;
constexpr int CMD_THINNER_LINES = 901;
constexpr int CMD_THICKER_LINES = 902;
constexpr int CMD_GRADIENT = 903;

HINSTANCE g_instance;
PlotterWindows g_windows;
HWND& g_main_window = g_windows.main;
HWND& g_tab_control = g_windows.tabs;
HWND& g_graph_pane = g_windows.pane;
GraphTabs g_tabs;
uint32_t g_graph_colours[GRAPH_COLOURS];
char g_data_folder[GRAPH_PATH_SIZE];
int g_graph_loaded = 0;
int g_selected_tab = 0;
int g_highlighted_tab = 0;
int g_line_width_level = 0;
int g_gradient_fill = 0;
int g_chart_style = 0;        // 0 lines, 1 bars, 2 bars with depth
int g_legend_after_series = 0;
int g_legend_hidden = 0;
int g_selected_year_row = 0;                  // the year row of the year pie, and of the last press on bars
GraphLayout g_layout;         // where the last paint put the plot or the pie
int g_highlighted_slice = -1; // the pie's slice pulled out while its legend row is pressed
KeptReadout g_readout = {};   // what the read-out label covers while the button is down
int g_tip_shown = 0;
Printer* g_print_dc = nullptr;   // the printer the print dialog chose, for the job that prints on it
HDC g_pane_dc = nullptr;      // the pane's device context while a read-out label is drawn on it
int g_page_margins[4] = {0, 0, 0, 0};   // page setup, thousandths of an inch
int16_t g_orientation = 1;              // 1 portrait, 2 landscape: the last page setup's paper, for the printer
int g_page_setup_done = 0;         // a page setup was made: its margins hold on the printer
int g_dialog_busy = 0;             // the Open, page-setup or print dialog or a print job runs: no mouse
int g_open_dialog_active = 0;      // the Open dialog is up: tab notifications and focus repaints wait
int g_printing = 0;                // a print job draws the graph: the pane paints nothing meanwhile
int g_focus_changed = 0;           // the pane took the focus: the frame is drawn again when a read-out ends

GraphTabView current_view() { return chosen_graph_tab_view(); }

// The year row of the pie the pane shows, or -1 while it shows the tab's graph.
int shown_pie_row() { return g_graph_kind == GRAPH_YEAR_PIE ? g_selected_year_row : -1; }

GraphLook current_look(int screen) {
    return GraphLook{g_graph_colours, g_year_mode, g_birth_year, g_birthday_ahead, g_line_width_level,
                     screen, g_chart_style, g_legend_after_series, g_legend_hidden, g_gradient_fill,
                     g_highlighted_slice + 1, 0};
}

// The pane owns a refused file's box; before the first pane, the main window.
void show_problem(const GraphFileProblem& problem) {
    MessageBoxA(g_graph_pane ? g_graph_pane : g_main_window, problem.text, problem.caption,
                MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

// colors.dat is where the planner writes it (the folder of "Base", else the documents folder's tree); without
// either, the folder the graph file lies in (the planner's data folder for its plot file).
void find_data_folder() {
    if (find_plotter_data_folder(g_data_folder, sizeof g_data_folder)) return;
    std::snprintf(g_data_folder, sizeof g_data_folder, "%s", g_graph_file_path);
    char* name = const_cast<char*>(file_name_of(g_data_folder));
    *name = '\0';
}

// Reads the graph file into the tables (a refused file leaves the graph shown); 1 when it was taken.
int read_graph() {
    read_colors_dat(g_data_folder, g_graph_colours);
    GraphFileProblem problem;
    if (!read_graph_file(g_graph_file_path, g_graph_data, problem)) {
        show_problem(problem);
        return 0;
    }
    g_graph_loaded = 1;
    return 1;
}

void rebuild_graph_tabs() {
    if (!g_tab_control) return;
    SendMessageA(g_tab_control, TCM_DELETEALLITEMS, 0, 0);
    build_graph_tabs(g_graph_data, g_general_mode, g_tabs);
    for (int t = 0; t < g_tabs.count; ++t) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = g_tabs.captions[t];
        SendMessageA(g_tab_control, TCM_INSERTITEMA, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(&item));
    }
    if (g_selected_tab >= g_tabs.count) g_selected_tab = 0;
}

void lay_out() { lay_out_plotter_windows(g_windows); }

INT_PTR CALLBACK plotter_plot1_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam);

// A tab chosen: its graph in a new pane (template plot1) over the strip's display area; the old pane goes once
// the new one stands.
void select_tab(int tab) {
    if (g_open_dialog_active) return;
    g_dialog_busy = 0;
    if (tab < 0 || tab >= g_tabs.count) tab = 0;
    highlight_plotter_tab(g_windows, &g_highlighted_tab, tab);
    g_selected_tab = tab;
    choose_graph_tab(g_graph_data, g_general_mode, tab);
    SendMessageA(g_tab_control, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    if (g_tip_shown) put_back_readout(nullptr, g_readout);   // a label of the old pane goes with it
    g_tip_shown = 0;
    g_highlighted_slice = -1;
    replace_plotter_pane(g_instance, g_windows, plotter_plot1_dialog_proc);
}

// A press: the value at the pointer's height, or a slice's name and value; a pressed legend row pulls its slice
// out. What the label covers is kept until the button goes up.
void show_readout(HWND pane, int x, int y) {
    if (!g_graph_loaded || g_tip_shown) return;
    const GraphReadout readout = graph_readout_at(g_graph_data, current_view(), current_look(1), g_layout, shown_pie_row(), x, y);
    if (readout.zone == GraphReadout::elsewhere) return;
    if (readout.year_row >= 0) g_selected_year_row = readout.year_row;
    g_pane_dc = GetDC(pane);
    if (DrawSurface* surface = make_gdi_surface(g_pane_dc)) {
        if (readout.zone == GraphReadout::pie_legend) {
            g_highlighted_slice = readout.slice;
            RECT client = {};
            GetClientRect(pane, &client);
            draw_year_pie(surface, DrawRect{0, 0, client.right, client.bottom}, g_graph_data, current_view(),
                          g_selected_year_row, current_look(1), &g_layout);
        }
        g_readout = show_graph_readout(surface, readout, x, y, g_layout.line, "Arial");
        free_draw_surface(surface);
    }
    ReleaseDC(pane, g_pane_dc);
    g_pane_dc = nullptr;
    g_tip_shown = 1;
}

void end_readout(HWND pane) {
    if (g_highlighted_slice >= 0) {
        g_highlighted_slice = -1;
        put_back_readout(nullptr, g_readout);   // the erasing repaint puts the pie back whole
        InvalidateRect(pane, nullptr, TRUE);
    }
    if (g_focus_changed) {
        g_focus_changed = 0;
        RedrawWindow(g_main_window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    }
    if (g_tip_shown) end_pane_readout(pane, g_readout, FALSE);
    else ReleaseCapture();
    g_tip_shown = 0;
}

// The graph pane, a dialog of template plot1 made anew for every tab: it paints the graph, reads values out under
// the mouse, opens a year's pie and changes the style and the legend.
INT_PTR CALLBACK plotter_plot1_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    const INT_PTR alike = plotter_pane_message(g_windows, pane, message);
    if (alike != -1) return alike;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(pane, &paint);
        if (g_graph_loaded && !g_printing) {
            RECT client = {};
            GetClientRect(pane, &client);
            if ((g_drawing_dc = make_gdi_surface(dc))) {
                const DrawRect area{0, 0, client.right, client.bottom};
                if (g_graph_kind == GRAPH_YEAR_PIE)
                    draw_year_pie(g_drawing_dc, area, g_graph_data, current_view(), g_selected_year_row, current_look(1),
                                  &g_layout);
                else draw_graph(g_drawing_dc, area, g_graph_data, current_view(), current_look(1), &g_layout);
                free_draw_surface(g_drawing_dc);
                g_drawing_dc = nullptr;
            }
        }
        EndPaint(pane, &paint);
        // A dialog of the main window stays above the repainted graph.
        for (HWND dialog : {plotter_print_dialog_window(), plotter_setup_dialog_window(), plotter_about_window()})
            if (dialog && IsWindow(dialog)) BringWindowToTop(dialog);
        return TRUE;
    }
    default: break;
    }
    const bool mouse = message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ||
                       message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_LBUTTONDBLCLK ||
                       message == WM_RBUTTONDBLCLK;
    if (mouse && (g_dialog_busy || g_open_dialog_active)) return TRUE;
    switch (message) {
    case WM_SETFOCUS:   // the frame and the graph are drawn again, except under the Open dialog
        if (!g_open_dialog_active) {
            g_focus_changed = 1;
            // At once, so that a read-out the same press shows is drawn over the repainted graph.
            RedrawWindow(g_main_window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
            RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        return TRUE;
    case WM_MOUSEMOVE: {   // the cross over the plot, the pie and its legend
        const int x = static_cast<short>(LOWORD(lparam)), y = static_cast<short>(HIWORD(lparam));
        if (note_graph_pointer(g_layout, x, y) != GraphReadout::elsewhere) {
            SetCapture(pane);
            SetCursor(LoadCursor(nullptr, IDC_CROSS));
        } else {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            if (!g_tip_shown) ReleaseCapture();
        }
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        SetFocus(pane);
        show_readout(pane, static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
        return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        end_readout(pane);
        return TRUE;
    case WM_LBUTTONDBLCLK: {   // the one-year pie of the year under the pointer, and back
        const int row = year_row_at(g_layout, static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
        if (g_graph_kind == GRAPH_YEAR_PIE) {
            g_graph_kind = g_tab_graph_kind;
            EnableMenuItem(GetMenu(g_main_window), CMD_PRINT_GRAPH, MF_BYCOMMAND | MF_ENABLED);
        } else if (row >= 0) {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            g_tab_graph_kind = g_graph_kind;
            g_graph_kind = GRAPH_YEAR_PIE;
            g_selected_year_row = row;
        }
        InvalidateRect(pane, nullptr, TRUE);
        return TRUE;
    }
    case WM_RBUTTONDBLCLK:   // the style cycle: lines, bars, bars with depth
        if (g_graph_kind == GRAPH_YEAR_PIE) g_graph_kind = g_tab_graph_kind;
        g_chart_style = next_chart_style(g_chart_style, graph_years(g_graph_data));
        InvalidateRect(pane, nullptr, TRUE);
        return TRUE;
    case WM_KEYDOWN:
        if (g_graph_kind != GRAPH_YEAR_PIE) press_legend_key(pane, wparam, &g_legend_hidden, &g_legend_after_series);   // not on a pie
        return TRUE;
    default: return FALSE;
    }
}

void run_plotter_page_setup();

// The preview's page: the current graph inside the page-setup margins.
void paint_plotter_preview_page(DrawSurface* window, int w, int h, PreviewView& view, const void*) {
    paint_graph_view_preview(window, w, h, view, g_page_margins, g_graph_data, current_view(), current_look(0), shown_pie_row());
}

// The page setup first (its margins stay for later prints; a cancel keeps them), then the print dialog.
void print_graph() {
    if (!g_graph_loaded) return;
    g_dialog_busy = 1;
    run_plotter_page_setup();
    g_dialog_busy = 1;
    int copies = 1;
    const PlotterPreviewPage preview = {paint_plotter_preview_page, nullptr, g_orientation == 2};
    int orientation = g_orientation;
    g_print_dc = run_plotter_print_dialog(g_main_window, preview, &copies, &orientation);
    g_orientation = static_cast<int16_t>(orientation);
    if (!g_print_dc) {
        InvalidateRect(g_graph_pane, nullptr, TRUE);
        g_dialog_busy = 0;
        return;
    }
    g_printing = 1;
    print_graph_copies(g_print_dc, copies, g_page_margins, g_graph_data, current_view(), current_look(0), shown_pie_row(),
                       g_page_setup_done);
    g_printing = 0;
    close_printer(g_print_dc);
    g_print_dc = nullptr;
    InvalidateRect(g_graph_pane, nullptr, TRUE);   // what was skipped while the job ran
    g_dialog_busy = 0;
}

void run_plotter_page_setup() {
    PageSetupRequest request = {g_main_window,
                                {g_page_margins[0], g_page_margins[1], g_page_margins[2], g_page_margins[3]},
                                g_orientation, plotter_print_setup_hook_proc};
    PageSetupResult result = {};
    g_dialog_busy = 1;
    const int chosen = run_page_setup(request, result);
    g_dialog_busy = 0;
    if (!chosen) return;
    // The margins hold for a printer that can be had; without one the page setup ends here.
    Printer* printer = open_default_printer();
    if (!printer) {
        MessageBoxA(g_main_window, "Invalid Printer", "Print Error", MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
        return;
    }
    close_printer(printer);
    for (int i = 0; i < 4; ++i) g_page_margins[i] = result.margins[i];
    g_orientation = result.paper_width > result.paper_height ? 2 : 1;
    g_page_setup_done = 1;
}

void open_graph_file() {
    static const char* const FILTER[] = {"Graph Files (*.KQP)", "*.kqp", nullptr};
    char path[264] = "";
    FileDialogRequest request = {0, "Open a Graph File", FILTER, "kqp", path, sizeof path, nullptr, 0, 1, nullptr};
    g_dialog_busy = g_open_dialog_active = 1;
    const int chosen = platform_choose_file(g_graph_pane, request);
    g_dialog_busy = g_open_dialog_active = 0;
    if (chosen) {
        // A refused file leaves the graph shown, so its path and title stay too.
        char kept[GRAPH_PATH_SIZE];
        std::snprintf(kept, sizeof kept, "%s", g_graph_file_path);
        std::snprintf(g_graph_file_path, sizeof g_graph_file_path, "%s", path);
        if (read_graph()) {
            char title[GRAPH_PATH_SIZE + 16];
            std::snprintf(title, sizeof title, "Graphwell - %s", path);
            SetWindowTextA(g_main_window, title);
            EnableMenuItem(GetMenu(g_main_window), CMD_PRINT_GRAPH, MF_BYCOMMAND | MF_ENABLED);
        } else {
            std::snprintf(g_graph_file_path, sizeof g_graph_file_path, "%s", kept);
        }
    }
    const int tab = g_selected_tab;
    rebuild_graph_tabs();
    select_tab(tab);
}

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case CMD_PAGE_SETUP: run_plotter_page_setup(); return 0;
        case CMD_PRINT_GRAPH: print_graph(); return 0;
        case CMD_ABOUT:
            show_plotter_about_dialog(g_instance, window);
            return 0;
        case CMD_OPEN: open_graph_file(); return 0;
        case CMD_THINNER_LINES:
            if (g_line_width_level > 0) --g_line_width_level;
            InvalidateRect(g_graph_pane, nullptr, TRUE);
            return 0;
        case CMD_THICKER_LINES:
            if (g_line_width_level < 5) ++g_line_width_level;
            InvalidateRect(g_graph_pane, nullptr, TRUE);
            return 0;
        case CMD_GRADIENT:
            g_gradient_fill = !g_gradient_fill;
            InvalidateRect(g_graph_pane, nullptr, TRUE);
            return 0;
        default: DestroyWindow(window); return 0;   // Exit, Alt+R and every other id end the program
        }
    default:   // tabs, size, the end
        return plotter_window_tail(g_windows, PlotterWindowTail{select_tab, 400, 300}, window, message, wparam, lparam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int show_command) {
    g_instance = instance;
    std::memcpy(g_graph_colours, DEFAULT_GRAPH_COLOURS, sizeof g_graph_colours);
    if (!create_plotter_windows(instance, main_window_proc, nullptr, nullptr, false, 100, 100, g_windows)) return 0;
    g_windows.whole_client = true;
    create_plotter_children(instance, nullptr, g_windows);   // the pane comes with the first tab chosen
    platform_move_pointer(130, 175);   // over the window's top left, near the tabs
    ShowWindow(g_main_window, show_command);
    UpdateWindow(g_main_window);
    // The file is read with the window shown, so that a refused file's box has the window as its owner.
    const int parsed = parse_graph_command_line(command_line);
    find_data_folder();
    if (!parsed) {
        MessageBoxA(g_main_window, "The graph file's path is longer than 300 characters.", "FILE OPEN ERROR",
                    MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    } else {
        // Started without a graph file, the window waits for File > Open.
        if (g_graph_file_path[0]) read_graph();
        else read_colors_dat(g_data_folder, g_graph_colours);
    }
    rebuild_graph_tabs();
    select_plotter_first_tab(g_windows);
    return run_plotter_loop(g_windows);
}
