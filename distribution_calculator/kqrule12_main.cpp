// kqrule12, the Rule 72(t) distribution calculator: the main window "Pellacor" with the input panel on the left
// and the graph panel on the right, its menu, keys and commands, help and About.
#include "distribution_calculator/calculator_money.h"
#include "distribution_calculator/calculator_system.h"
#include "distribution_calculator/distribution_report.h"
#include "distribution_calculator/result_graph.h"
#include "distribution_calculator/schedule_file.h"
#include "distribution_calculator/withdrawal_schedule.h"
#include "common/rule72t/rule_72t_amounts.h"
#include "common/rule72t/rule_72t_life_tables.h"
#include "plotters/graph_file.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int ID_RECOMPUTE = 101;
constexpr int ID_EXIT = 107;
constexpr int ID_ABOUT = 108;
constexpr int ID_HELP_F6 = 643;
constexpr int ID_HELP = 988;
constexpr int ID_PRINT = 999;
constexpr int TOPIC_CALCULATOR = 1552;
constexpr int TOPIC_F6 = 1545;
constexpr unsigned HELP_CONTEXT_COMMAND = 1;

struct Field {
    int id;
    char (CalculatorInputs::*text)[CALCULATOR_FIELD_SIZE];
};
constexpr Field INPUT_FIELDS[] = {{103, &CalculatorInputs::age}, {104, &CalculatorInputs::beneficiary},
                                  {112, &CalculatorInputs::end_age}, {116, &CalculatorInputs::rate},
                                  {117, &CalculatorInputs::balance}};
constexpr int TABLE_BOXES[3] = {109, 108, 110};    // by LifeTable
constexpr int METHOD_BOXES[3] = {118, 119, 120};   // by method

HINSTANCE g_instance;
HWND g_main_window, g_rule_panel, g_plot_panel;
char g_program_folder[MAX_PATH + 4];
char g_data_folder[MAX_PATH + 4];
std::uint32_t g_graph_colours[GRAPH_COLOURS];
FontSpec g_result_font;
std::unique_ptr<WithdrawalSchedule> g_schedule = std::make_unique<WithdrawalSchedule>();
CalculatorInputs g_inputs;
std::unique_ptr<WithdrawalSchedule> g_written = std::make_unique<WithdrawalSchedule>();
bool g_written_once = false;
bool g_table_error_shown = false;
ResultGraphLayout g_layouts[2];
int g_tip_hit = 100;
bool g_tip_shown = false;
DrawSurface* g_tip_bitmap = nullptr;  // the background under the shown tip; null when it could not be made
DrawSurface*& g_tip_dc = g_tip_bitmap;  // the bitmap's memory context: the surface is both
HDC g_plot_dc = nullptr;                // the graph panel's context, kept from its placing to the end of the run
DrawRect g_tip_saved{};
int g_repaint_erases_once = 0;

// The first checked box of the group, as its index; 0 when none is checked.
int checked_of(const int (&boxes)[3]) {
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(g_rule_panel, boxes[i]) == BST_CHECKED) return i;
    return 0;
}

void check_only(const int (&boxes)[3], int id) {
    for (int box : boxes) CheckDlgButton(g_rule_panel, box, box == id ? BST_CHECKED : BST_UNCHECKED);
}

void show_table_error(int failed) {
    if (!failed || g_table_error_shown) return;
    g_table_error_shown = true;
    char text[MAX_PATH + 80];
    std::snprintf(text, sizeof text, "%s in the program folder is missing or damaged.",
                  failed & MORTALITY_FILE_FAILED ? MORTALITY_FILE_NAME : JOINT_LIFE_FILE_NAME);
    MessageBoxA(g_main_window, text, "FILE ERROR", MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

// Reads the panel, computes, and writes the fields back. Messages come only from input events (from_input);
// painting recomputes silently and keeps the last schedule when the inputs are refused.
void calculate_withdrawal_schedule_on_panel(bool from_input) {
    if (!g_rule_panel) return;
    CalculatorInputs in{};
    for (const Field& f : INPUT_FIELDS) GetDlgItemTextA(g_rule_panel, f.id, in.*f.text, CALCULATOR_FIELD_SIZE);
    char end_before[CALCULATOR_FIELD_SIZE];
    std::snprintf(end_before, sizeof end_before, "%s", in.end_age);
    in.table = checked_of(TABLE_BOXES);
    in.method = checked_of(METHOD_BOXES);
    CalculatorAmounts amounts{};
    int failed = 0;
    auto schedule = std::make_unique<WithdrawalSchedule>();
    const int result = calculate_withdrawal_schedule(g_program_folder, &in, schedule.get(), &amounts, &failed);
    g_inputs = in;
    SetDlgItemTextA(g_rule_panel, 116, in.rate);
    SetDlgItemTextA(g_rule_panel, 103, in.age);
    SetDlgItemTextA(g_rule_panel, 104, in.beneficiary);
    if (std::strcmp(end_before, in.end_age) != 0) SetDlgItemTextA(g_rule_panel, 112, in.end_age);
    if (result == SCHEDULE_AGE_ERROR) {
        if (from_input) MessageBoxA(g_rule_panel, AGE_ERROR_TEXT, AGE_ERROR_CAPTION, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
        return;
    }
    *g_schedule = *schedule;
    SetDlgItemTextA(g_rule_panel, 121, amounts.annuity);
    SetDlgItemTextA(g_rule_panel, 122, amounts.amortization);
    SetDlgItemTextA(g_rule_panel, 123, amounts.minimum);
    SetDlgItemTextA(g_rule_panel, 115, amounts.annual);
    if (from_input) show_table_error(failed);
    if (g_plot_panel) InvalidateRect(g_plot_panel, nullptr, FALSE);
}

// rule72t.dat, rewritten only when the schedule changed since it was last written.
void write_schedule_if_changed() {
    const WithdrawalSchedule& s = *g_schedule;
    const std::size_t rows = static_cast<std::size_t>(s.year_count) * sizeof(float);
    if (g_written_once && g_written->year_count == s.year_count && std::memcmp(g_written->age, s.age, rows) == 0 &&
        std::memcmp(g_written->balance, s.balance, rows) == 0 &&
        std::memcmp(g_written->withdrawal, s.withdrawal, rows) == 0)
        return;
    char path[MAX_PATH + 20];
    std::snprintf(path, sizeof path, "%s%s", g_data_folder, SCHEDULE_FILE_NAME);
    if (write_schedule_file(path, s)) {
        *g_written = s;
        g_written_once = true;
    }
}

// Print: the schedule as it is now, through rule72t.dat, on the default printer.
void print_rule72t_report_now(HWND window) {
    char path[MAX_PATH + 20];
    std::snprintf(path, sizeof path, "%s%s", g_data_folder, SCHEDULE_FILE_NAME);
    const ReportOutcome outcome = print_rule72t_report(path, *g_schedule, g_inputs, g_graph_colours);
    if (outcome == ReportOutcome::no_printer) {
        MessageBoxA(window, PRINT_ERROR_TEXT, PRINT_ERROR_CAPTION, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    } else if (outcome == ReportOutcome::file_error) {
        char text[MAX_PATH + 64];
        std::snprintf(text, sizeof text, FILE_OPEN_ERROR_FORMAT, path);
        MessageBoxA(window, text, FILE_OPEN_ERROR_CAPTION, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    }
}

INT_PTR CALLBACK calculator_about_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == 101 || LOWORD(wparam) == IDCANCEL) EndDialog(dialog, 1);
        return TRUE;
    case WM_KEYDOWN: case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_CLOSE: EndDialog(dialog, 1); return TRUE;
    default: return FALSE;
    }
}

INT_PTR CALLBACK calculator_rule_dialog_proc(HWND panel, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        g_rule_panel = panel;
        SetWindowPos(panel, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        {
            const CalculatorInputs first = default_calculator_inputs();
            for (const Field& f : INPUT_FIELDS) SetDlgItemTextA(panel, f.id, first.*f.text);
            for (int id : {121, 122, 123}) SetDlgItemTextA(panel, id, "$0.00");
            SetDlgItemTextA(panel, 115, "$0.0");
        }
        CheckDlgButton(panel, 118, BST_CHECKED);
        CheckDlgButton(panel, 109, BST_CHECKED);
        calculate_withdrawal_schedule_on_panel(true);
        return TRUE;
    case WM_KEYDOWN: return wparam == VK_RETURN;
    case WM_MOVE: SendMessageA(g_main_window, WM_NCPAINT, 1, 0); return 0;
    case WM_COMMAND: {
        const int id = LOWORD(wparam);
        for (const Field& f : INPUT_FIELDS)
            if (id == f.id) {
                if (HIWORD(wparam) == EN_KILLFOCUS) calculate_withdrawal_schedule_on_panel(true);
                return TRUE;
            }
        for (const int (*group)[3] : {&TABLE_BOXES, &METHOD_BOXES})
            for (int box : *group)
                if (id == box) {
                    check_only(*group, id);
                    calculate_withdrawal_schedule_on_panel(true);
                    return TRUE;
                }
        return id == 1;
    }
    default: return FALSE;
    }
}

ResultGraphLook current_look() { return ResultGraphLook{g_graph_colours, g_result_font}; }

void paint_plot_panel(HWND panel) {
    calculate_withdrawal_schedule_on_panel(false);
    write_schedule_if_changed();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(panel, &ps);
    RECT client;
    GetClientRect(panel, &client);
    DrawSurface* surface = make_gdi_surface(dc);
    const DrawRect area{client.left, client.top, client.right, client.bottom};
    for (int lower = 0; lower < 2; ++lower) draw_result_graph(surface, area, *g_schedule, lower, current_look(), &g_layouts[lower]);
    free_draw_surface(surface);
    EndPaint(panel, &ps);
}

// Which graph's plot lies under the pointer: 0 upper, 1 lower, 100 none.
int plot_under(HWND panel, int x, int y) {
    RECT client;
    GetClientRect(panel, &client);
    const int half = (client.bottom - client.top) / 2;
    const int graph = y < half ? 0 : 1;
    return result_graph_row_at(g_layouts[graph], x, y) >= 0 ? graph : 100;
}

// The part of the store the saved background fills.
DrawRect tip_store_part() {
    return DrawRect{0, 0, g_tip_saved.right - g_tip_saved.left, g_tip_saved.bottom - g_tip_saved.top};
}

// Puts back what the tip covered, or without the store repaints the panel.
void remove_value_tip(HWND panel) {
    if (!g_tip_bitmap) {
        InvalidateRect(panel, nullptr, TRUE);
        return;
    }
    HDC dc = g_plot_dc ? g_plot_dc : GetDC(panel);
    DrawSurface* surface = make_gdi_surface(dc);
    copy_surface(surface, g_tip_saved, g_tip_dc, tip_store_part(), CopyMode::copy);
    free_draw_surface(surface);
    if (dc != g_plot_dc) ReleaseDC(panel, dc);
}

void show_value_tip(HWND panel, int x, int y) {
    if (g_tip_hit != 0 && g_tip_hit != 1) return;
    const ResultGraphLayout& l = g_layouts[g_tip_hit];
    const int row = result_graph_row_at(l, x, y);
    if (row < 0 || row >= g_schedule->year_count) return;
    char text[CALCULATOR_AMOUNT_SIZE];
    result_tip_text(g_tip_hit == 0 ? g_schedule->balance[row] : g_schedule->withdrawal[row], text, sizeof text);
    HDC dc = g_plot_dc ? g_plot_dc : GetDC(panel);
    DrawSurface* surface = make_gdi_surface(dc);
    FontSpec font{};
    font.height = 16;
    font.weight = 400;
    std::snprintf(font.face, sizeof font.face, "Times New Roman");
    set_font(surface, font);
    const DrawSize size = text_extent(surface, text);
    const int w = size.width + 8, h = size.height + 4;
    const int left = x + 1 - w, top = y + 1;
    if (g_tip_bitmap) {
        g_tip_saved = result_tip_saved_area(x, y, size.width, size.height);
        copy_surface(g_tip_dc, tip_store_part(), surface, g_tip_saved, CopyMode::copy);
    }
    fill_rect(surface, DrawRect{left, top, left + w, top + h}, rgb(255, 255, 225));
    draw_calculator_graph_frame(surface, left, top, w, h, g_graph_colours[13]);
    set_background(surface, BackgroundMode::transparent, 0);
    set_text_colour(surface, rgb(0, 0, 0));
    draw_text(surface, left + 4, top + 2, TextAlign::left_top, text);
    free_draw_surface(surface);
    if (dc != g_plot_dc) ReleaseDC(panel, dc);
    g_tip_shown = true;
}

INT_PTR CALLBACK calculator_plot1_dialog_proc(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
    const int x = static_cast<short>(LOWORD(lparam)), y = static_cast<short>(HIWORD(lparam));
    switch (message) {
    case WM_MOVE: case WM_SIZE: InvalidateRect(panel, nullptr, FALSE); return 0;
    case WM_SETFOCUS:
        SendMessageA(g_main_window, WM_NCPAINT, 1, 0);
        InvalidateRect(panel, nullptr, TRUE);
        SendMessageA(g_main_window, WM_NCPAINT, 1, 0);
        return 1;
    case WM_PAINT: paint_plot_panel(panel); return 0;
    case WM_KEYDOWN:
        if (wparam == 'L') {
            g_repaint_erases_once = 0;
            InvalidateRect(panel, nullptr, FALSE);
        } else if (wparam == 'N' && g_repaint_erases_once == 0) {
            g_repaint_erases_once = 1;
            InvalidateRect(panel, nullptr, TRUE);
        }
        return 0;
    case WM_MOUSEMOVE:
        g_tip_hit = plot_under(panel, x, y);
        SetCursor(LoadCursor(nullptr, g_tip_hit == 100 ? IDC_ARROW : IDC_CROSS));
        return 0;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN:
        g_tip_hit = plot_under(panel, x, y);
        show_value_tip(panel, x, y);
        return 0;
    case WM_LBUTTONUP: case WM_RBUTTONUP:
        if (g_tip_shown) {
            remove_value_tip(panel);
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            g_tip_shown = false;
        }
        return 0;
    default: return 0;
    }
}

void recompute_and_repaint() {
    calculate_withdrawal_schedule_on_panel(true);
    if (g_plot_panel) InvalidateRect(g_plot_panel, nullptr, TRUE);
}

LRESULT CALLBACK calculator_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case ID_RECOMPUTE: calculate_withdrawal_schedule_on_panel(true); return 1;
        case ID_EXIT: PostMessageA(window, WM_CLOSE, 0, 0); return 0;
        case ID_ABOUT: DialogBoxParamA(g_instance, "about", window, calculator_about_dialog_proc, 0); return 1;
        case ID_HELP_F6: show_calculator_help(window, g_program_folder, HELP_CONTEXT_COMMAND, TOPIC_F6); break;
        case ID_HELP: show_calculator_help(window, g_program_folder, HELP_CONTEXT_COMMAND, TOPIC_CALCULATOR); break;
        case ID_PRINT:
            calculate_withdrawal_schedule_on_panel(true);
            print_rule72t_report_now(window);
            break;
        default: break;
        }
        recompute_and_repaint();
        return 0;
    case WM_CLOSE: DestroyWindow(window); return 1;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_MOVE: recompute_and_repaint(); return 0;
    case WM_KEYDOWN: return wparam == VK_RETURN ? 1 : 0;
    default: return DefWindowProcA(window, message, wparam, lparam);
    }
}

// The folder of the program file, with its separator.
void find_program_folder() {
    char path[MAX_PATH + 4] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    path[n < MAX_PATH ? n : MAX_PATH] = '\0';
    char* cut = std::strrchr(path, '\\');
    if (cut) cut[1] = '\0';
    std::snprintf(g_program_folder, sizeof g_program_folder, "%s", path);
}


}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
    g_instance = instance;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = calculator_window_proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "kqplan2");
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszMenuName = "PlotMenu";
    wc.lpszClassName = "MyWin";
    if (!RegisterClassA(&wc)) return 0;
    g_main_window = CreateWindowA("MyWin", "Pellacor", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 500, 380, nullptr, nullptr, instance, nullptr);
    if (!g_main_window) return 0;
    apply_calculator_currency_words(GetCommandLineA());
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    HACCEL keys = LoadAcceleratorsA(instance, "RetireMenu");
    find_program_folder();
    find_calculator_data_folder(g_program_folder, g_data_folder, sizeof g_data_folder);
    std::memcpy(g_graph_colours, CALCULATOR_DEFAULT_COLOURS, sizeof g_graph_colours);

    RECT client;
    GetClientRect(g_main_window, &client);
    // Courier at a 150th of the client height is the raster face's smallest size; Courier New reads at 12.
    g_result_font = FontSpec{};
    g_result_font.height = 12;
    g_result_font.weight = 400;
    g_result_font.char_set = 1;
    std::snprintf(g_result_font.face, sizeof g_result_font.face, "Courier New");

    // The store for the tip's background, like the main window's screen.
    if (HDC main_dc = GetDC(g_main_window)) {
        DrawSurface* like = make_gdi_surface(main_dc);
        g_tip_bitmap = make_memory_surface(like, TIP_STORE_WIDTH, TIP_STORE_HEIGHT);
        free_draw_surface(like);
        ReleaseDC(g_main_window, main_dc);
    }

    g_plot_panel = nullptr;
    CreateDialogParamA(instance, "rule", g_main_window, calculator_rule_dialog_proc, 0);
    g_plot_panel = CreateDialogParamA(instance, "plot1", g_main_window, calculator_plot1_dialog_proc, 0);
    RECT panel;
    GetWindowRect(g_rule_panel, &panel);
    const int w = panel.right - panel.left, h = panel.bottom - panel.top;
    MoveWindow(g_main_window, 100, 100, 2 * w, calculator_window_height(h), TRUE);
    GetClientRect(g_main_window, &client);
    const int half = (client.right - client.left) / 2;
    MoveWindow(g_plot_panel, half, 0, half, h, TRUE);
    g_plot_dc = GetDC(g_plot_panel);

    ShowWindow(g_main_window, show_command);
    read_colors_dat(g_data_folder, g_graph_colours);
    InvalidateRect(g_main_window, nullptr, TRUE);
    InvalidateRect(g_plot_panel, nullptr, TRUE);
    ShowWindow(g_main_window, SW_SHOW);
    UpdateWindow(g_main_window);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorA(g_main_window, keys, &msg)) continue;
        if (IsDialogMessageA(g_main_window, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (g_plot_dc) ReleaseDC(g_plot_panel, g_plot_dc);
    if (g_tip_bitmap) free_draw_surface(g_tip_bitmap);
    return static_cast<int>(msg.wParam);
}
