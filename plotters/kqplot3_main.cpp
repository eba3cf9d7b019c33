// kqplot3, the graph viewer: the main window "Graphwell" with its tab strip over the graph pane, the File menu
// (Open, Print Graph, Exit, About) and its keys, reading the graph file named by the command line.
#include "plotters/graph_command_line.h"
#include "plotters/graph_file.h"
#include "plotters/graph_painter.h"
#include "plotters/graph_print.h"
#include "plotters/graph_tabs.h"
#include "planner/shell/currency.h"
#include "planner/shell/folder_path.h"
#include "platform/file_dialog.h"
#include "platform/printing.h"
#include "platform/registry.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int CMD_PAGE_SETUP = 21;
constexpr int CMD_PRINT_GRAPH = 22;
constexpr int CMD_ABOUT = 108;
constexpr int CMD_OPEN = 109;
constexpr int CMD_THINNER_LINES = 901;
constexpr int CMD_THICKER_LINES = 902;
constexpr int CMD_GRADIENT = 903;
constexpr UINT SELECT_TAB_CODE = 9999;
constexpr int TAB_ROW_HEIGHT = 19;
constexpr const char* BASE_KEY = "Software\\Tolvern Software\\Qarv\\Base";

HINSTANCE g_instance;
HWND g_main_window, g_tab_control, g_graph_pane;
GraphCommandLine g_line;
std::unique_ptr<GraphData> g_data = std::make_unique<GraphData>();
GraphTabs g_tabs;
uint32_t g_graph_colours[GRAPH_COLOURS];
char g_data_folder[GRAPH_PATH_SIZE];
int g_graph_loaded = 0;
int g_selected_tab = 0;
int g_line_width_level = 0;
int g_gradient_fill = 0;
int g_margins[4] = {0, 0, 0, 0};   // page setup, thousandths of an inch

GraphTabView current_view() { return graph_tab_view(*g_data, g_line.general, g_selected_tab); }

GraphLook current_look(int screen) {
    return GraphLook{g_graph_colours, g_line.year_mode, g_line.birth_year, g_line.birthday_ahead, g_line_width_level,
                     screen};
}

void show_problem(const GraphFileProblem& problem) {
    MessageBoxA(g_graph_pane, problem.text, problem.caption, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

// colors.dat is where the planner writes it: the folder of the value "Base" (only read, never made), else the
// folder the graph file lies in (the planner's data folder for its plot file).
void find_data_folder() {
    g_data_folder[0] = '\0';
    char base[GRAPH_PATH_SIZE];
    if (platform_registry_read_string(BASE_KEY, "Base", base, sizeof base) && base[0]) {
        std::snprintf(g_data_folder, sizeof g_data_folder, "%s", base);
        ensure_trailing_separator(g_data_folder, sizeof g_data_folder);
        return;
    }
    std::snprintf(g_data_folder, sizeof g_data_folder, "%s", g_line.path);
    char* name = const_cast<char*>(file_name_of(g_data_folder));
    *name = '\0';
}

void set_viewer_currency() {
    switch (static_cast<unsigned char>(g_line.currency_symbol)) {
    case 0xA3: set_currency_symbol_pound(); break;
    case 0x80: set_currency_symbol_euro(); break;
    case 0xA5: set_currency_symbol_yen(); break;
    case 'R': g_line.rand_mode ? set_currency_symbol_rand() : set_currency_symbol_rupee(); break;
    default: set_currency_symbol_dollar(); break;
    }
    g_currency_is_rands = g_line.rand_mode;
}

// Reads the graph file into the tables (a refused file leaves the graph shown); 1 when it was taken.
int read_graph() {
    read_colors_dat(g_data_folder, g_graph_colours);
    GraphFileProblem problem;
    if (!read_graph_file(g_line.path, *g_data, problem)) {
        show_problem(problem);
        return 0;
    }
    g_graph_loaded = 1;
    return 1;
}

void rebuild_tabs() {
    if (!g_tab_control) return;
    SendMessageA(g_tab_control, TCM_DELETEALLITEMS, 0, 0);
    build_graph_tabs(*g_data, g_line.general, g_tabs);
    for (int t = 0; t < g_tabs.count; ++t) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = g_tabs.captions[t];
        SendMessageA(g_tab_control, TCM_INSERTITEMA, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(&item));
    }
    if (g_selected_tab >= g_tabs.count) g_selected_tab = 0;
}

void lay_out() {
    RECT client = {};
    GetClientRect(g_main_window, &client);
    const int rows = g_tab_control ? static_cast<int>(SendMessageA(g_tab_control, TCM_GETROWCOUNT, 0, 0)) : 1;
    const int pane_top = TAB_ROW_HEIGHT * rows + 10;
    if (g_tab_control) MoveWindow(g_tab_control, 3, 0, client.right - 8, client.bottom - 4, TRUE);
    if (g_graph_pane) {
        MoveWindow(g_graph_pane, 3, pane_top, client.right - 8, client.bottom - pane_top - 4, TRUE);
        InvalidateRect(g_graph_pane, nullptr, TRUE);
    }
}

void select_tab(int tab) {
    if (tab < 0 || tab >= g_tabs.count) tab = 0;
    SendMessageA(g_tab_control, TCM_HIGHLIGHTITEM, static_cast<WPARAM>(g_selected_tab), MAKELPARAM(0, 0));
    g_selected_tab = tab;
    SendMessageA(g_tab_control, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    SendMessageA(g_tab_control, TCM_HIGHLIGHTITEM, static_cast<WPARAM>(tab), MAKELPARAM(1, 0));
    lay_out();
}

LRESULT CALLBACK pane_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(pane, &paint);
        if (g_graph_loaded) {
            RECT client = {};
            GetClientRect(pane, &client);
            if (DrawSurface* surface = make_gdi_surface(dc)) {
                draw_graph(surface, DrawRect{0, 0, client.right, client.bottom}, *g_data, current_view(),
                           current_look(1));
                free_draw_surface(surface);
            }
        }
        EndPaint(pane, &paint);
        return 0;
    }
    return DefWindowProcA(pane, message, wparam, lparam);
}

void print_graph() {
    if (!g_graph_loaded) return;
    PrintDialogRequest request = {};
    request.owner = g_main_window;
    request.copies = 1;
    request.no_page_numbers = 1;
    PrintDialogResult chosen = {};
    if (!run_print_dialog(request, chosen) || !chosen.printer) {
        InvalidateRect(g_graph_pane, nullptr, TRUE);
        return;
    }
    print_graph_copies(chosen.printer, chosen.copies < 1 ? 1 : chosen.copies, g_margins, *g_data, current_view(),
                       current_look(0));
    close_printer(chosen.printer);
}

void page_setup() {
    PageSetupRequest request = {g_main_window, {g_margins[0], g_margins[1], g_margins[2], g_margins[3]}, 0};
    PageSetupResult result = {};
    if (run_page_setup(request, result))
        for (int i = 0; i < 4; ++i) g_margins[i] = result.margins[i];
}

void open_graph_file() {
    static const char* const FILTER[] = {"Graph Files (*.KQP)", "*.kqp", nullptr};
    char path[264] = "";
    FileDialogRequest request = {0, "Open a Graph File", FILTER, "kqp", path, sizeof path, nullptr, 0, 1, nullptr};
    if (platform_choose_file(g_graph_pane, request)) {
        std::snprintf(g_line.path, sizeof g_line.path, "%s", path);
        char title[GRAPH_PATH_SIZE + 16];
        std::snprintf(title, sizeof title, "Graphwell - %s", path);
        SetWindowTextA(g_main_window, title);
        read_graph();
    }
    const int tab = g_selected_tab;
    rebuild_tabs();
    select_tab(tab);
}

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case CMD_PAGE_SETUP: page_setup(); return 0;
        case CMD_PRINT_GRAPH: print_graph(); return 0;
        case CMD_ABOUT:
            MessageBoxA(window, "Graphwell, the Nestward graph viewer.", "About Graphwell", MB_OK | MB_ICONINFORMATION);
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
    case WM_NOTIFY: {
        const NMHDR& header = *reinterpret_cast<const NMHDR*>(lparam);
        if (header.code == SELECT_TAB_CODE) select_tab(static_cast<int>(header.idFrom));
        else if (header.hwndFrom == g_tab_control && header.code == static_cast<UINT>(TCN_SELCHANGE))
            select_tab(static_cast<int>(SendMessageA(g_tab_control, TCM_GETCURSEL, 0, 0)));
        return 0;
    }
    case WM_SIZE: {
        RECT frame = {};
        GetWindowRect(window, &frame);
        const int w = frame.right - frame.left, h = frame.bottom - frame.top;
        if (wparam != SIZE_MINIMIZED && (w < 400 || h < 300)) {
            SetWindowPos(window, nullptr, 0, 0, w < 400 ? 400 : w, h < 300 ? 300 : h, SWP_NOMOVE | SWP_NOZORDER);
            return 0;
        }
        lay_out();
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wparam, lparam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int show_command) {
    g_instance = instance;
    std::memcpy(g_graph_colours, DEFAULT_GRAPH_COLOURS, sizeof g_graph_colours);
    WNDCLASSA window_class = {};
    window_class.lpfnWndProc = main_window_proc;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconA(instance, "kqplan2");
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszMenuName = "PlotMenu";
    window_class.lpszClassName = "MyWin";
    if (!RegisterClassA(&window_class)) return 0;
    WNDCLASSA pane_class = {};
    pane_class.lpfnWndProc = pane_proc;
    pane_class.hInstance = instance;
    pane_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    pane_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    pane_class.lpszClassName = "GraphwellPane";
    RegisterClassA(&pane_class);
    g_main_window = CreateWindowA("MyWin", "Graphwell", WS_OVERLAPPEDWINDOW, 100, 100, 500, 380, nullptr, nullptr,
                                  instance, nullptr);
    if (!g_main_window) return 0;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    HACCEL keys = LoadAcceleratorsA(instance, "RetireMenu");

    RECT client = {};
    GetClientRect(g_main_window, &client);
    g_tab_control = CreateWindowA(WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_MULTILINE, 3, 0,
                                  client.right - 8, client.bottom - 4, g_main_window, nullptr, instance, nullptr);
    SendMessageA(g_tab_control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    SendMessageA(g_tab_control, TCM_SETITEMSIZE, 0, MAKELPARAM(0, TAB_ROW_HEIGHT));
    g_graph_pane = CreateWindowA("GraphwellPane", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, g_main_window, nullptr,
                                 instance, nullptr);
    SetWindowPos(g_graph_pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(g_main_window, show_command);
    UpdateWindow(g_main_window);
    // The file is read with the window shown, so that a refused file's box has the pane as its owner.
    const int parsed = parse_graph_command_line(command_line, g_line);
    find_data_folder();
    if (!parsed) {
        MessageBoxA(g_graph_pane, "The graph file's path is longer than 300 characters.", "FILE OPEN ERROR",
                    MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    } else {
        set_viewer_currency();
        read_graph();
    }
    rebuild_tabs();
    NMHDR first = {g_main_window, 0, SELECT_TAB_CODE};
    SendMessageA(g_main_window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&first));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (keys && TranslateAcceleratorA(g_main_window, keys, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
