// The planner's entry point: start-up in its fixed order, then the message loop until the main window closes.
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/host/win32/main_window_procs.h"

#include "planner/calculators/analysis_calculators.h"
#include "planner/calculators/trade_settings.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/account_dialogs.h"
#include "planner/editors/win32/accounts_pane.h"
#include "planner/editors/list_dialogs.h"
#include "planner/host/option_dialogs.h"
#include "planner/editors/loan_editor_dialogs.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/random_rates.h"
#include "planner/reports/drill_dialog_steps.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_jobs.h"
#include "planner/host/change_folders.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/data_files.h"
#include "planner/model/data_folders.h"
#include "planner/host/group_report_menu.h"
#include "planner/host/win32/list_panes.h"
#include "common/helpers/debug_trace.h"
#include "common/helpers/file_types.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/display_state.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/recent_files.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/host/shell_dialogs.h"
#include "planner/model/shell_hooks.h"
#include "planner/host/startup_sequence.h"
#include "planner/model/startup_state.h"
#include "planner/host/tab_strip.h"
#include "common/helpers/text_copy.h"
#include "planner/host/toolbar_buttons.h"
#include "common/helpers/version_tests.h"
#include "common/helpers/windows_version.h"
#include "planner/model/working_options.h"
#include "platform/help.h"
#include "platform/printing.h"
#include "platform/toolbar.h"


#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned HTML_HELP_INITIALIZE = 0x001C;
constexpr unsigned HTML_HELP_PRETRANSLATE_MESSAGE = 0x00FD;

HWND main_hwnd() { return static_cast<HWND>(g_main_window); }

// The installation ships the agreement text the first start shows; without it the program folder is not a
// complete installation.
int installation_complete() {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_program_folder, "nlicense.txt");
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

void create_toolbar(HINSTANCE instance) {
    TBBUTTON buttons[TOOLBAR_BUTTON_COUNT] = {};
    for (int i = 0; i < TOOLBAR_BUTTON_COUNT; ++i) {
        const ToolbarButton& b = TOOLBAR_BUTTONS[i];
        buttons[i].iBitmap = b.image >= 0 ? b.image : (b.command == TOOLBAR_LAST_SEPARATOR_ID ? TOOLBAR_LAST_SEPARATOR_WIDTH : 0);
        buttons[i].idCommand = b.command;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = b.image >= 0 ? BTNS_BUTTON : BTNS_SEP;
        buttons[i].iString = -1;
    }
    HWND toolbar = CreateToolbarEx(main_hwnd(), WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_TOOLTIPS, TOOLBAR_ID,
                                   TOOLBAR_IMAGE_COUNT, instance, TOOLBAR_BITMAP_ID, buttons, TOOLBAR_BUTTON_COUNT,
                                   16, 16, 16, 16, sizeof(TBBUTTON));
    g_toolbar = toolbar;
    platform_set_toolbar(toolbar);
    ShowWindow(toolbar, SW_SHOW);
    UpdateWindow(toolbar);
}

void give_dialogs_the_program_icon(HINSTANCE instance) {
    HWND probe = CreateWindowA("#32770", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (!probe) return;
    SetClassLongPtrA(probe, GCLP_HICON, reinterpret_cast<LONG_PTR>(LoadIconA(instance, "kqplan2")));
    DestroyWindow(probe);
}

// The graph panes' font at a height of 13 to 23 (16 otherwise), replacing the one made before; each paint
// selects the font afresh.
void make_display_font(int height) {
    LOGFONTA font = {};
    font.lfHeight = height >= 13 && height <= 23 ? height : 16;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    HFONT made = CreateFontIndirectA(&font);
    if (!made) return;
    if (g_display_font) DeleteObject(g_display_font);
    g_display_font = made;
    g_display_font_height = font.lfHeight;
}

void create_display_font() {
    make_display_font(g_preferences.display_font_height);
    set_display_font_maker(make_display_font);
}

void create_tab_control(HINSTANCE instance) {
    RECT client;
    GetClientRect(main_hwnd(), &client);
    HWND tabs = CreateWindowExA(0, WC_TABCONTROLA, "",
                                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_MULTILINE | WS_TABSTOP |
                                    TCS_FOCUSONBUTTONDOWN,
                                client.left, client.top + g_toolbar_height, client.right,
                                client.bottom - g_toolbar_height, main_hwnd(), nullptr, instance, nullptr);
    g_tab_control = tabs;
    SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    RECT item = {};
    TabCtrl_GetItemRect(tabs, 0, &item);
    SendMessageA(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(item.right - item.left, 19));
}

void open_startup_files() {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, "chort.tmp");
    if (std::FILE* f = std::fopen(path, "w")) std::fclose(f);
    join_path(path, g_data_folder, "tabdata.tmp");
    g_scratch_file = std::fopen(path, "wt");
    if (g_debug_log_enabled) open_debug_trace();
}

void place_main_window() {
    if (g_window_width < 680) g_window_width = 680;
    RECT client;
    GetClientRect(main_hwnd(), &client);
    StartPlacement p = compute_start_placement(g_screen_dpi, client.right, g_window_left, g_window_top,
                                               g_window_width, g_window_height);
    g_list_height = p.list_height;
    g_min_track_width = p.min_track_width;
    g_pane_height = p.pane_height;
    if (p.pane_width > 0) g_pane_width = p.pane_width;
    SetWindowPos(main_hwnd(), nullptr, p.left, p.top, p.width, p.height, SWP_NOZORDER);
}

void check_default_printer() {
    if (measure_default_printer()) return;
    show_message_box(g_main_window,
                     "A default printer is either not defined, is not ready, or it is not available.\nThe "
                     "program needs a default printer available to perform some of its functions "
                     "correctly.\nIf this is so, please exit the program and assign a default printer.",
                     " ", "Default Printer Not Assigned", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
}

WPARAM run_message_loop() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!g_os_is_9x &&
            platform_html_help(nullptr, nullptr, HTML_HELP_PRETRANSLATE_MESSAGE, reinterpret_cast<std::uintptr_t>(&message)))
            continue;
        if (g_accelerators && TranslateAcceleratorA(main_hwnd(), g_accelerators, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return message.wParam;
}

}  // namespace

// After every message box the open tool windows and editors come back to the top.
void raise_dialogs_after_box() { raise_open_dialogs(); }

// The list panes' banding brush, made again when the banding colour changes.
void make_banding_brush(uint32_t colour) {
    if (g_banding_brush) DeleteObject(g_banding_brush);
    g_banding_brush = CreateSolidBrush(colour);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int show_state) {
    const char* line = command_line ? command_line : "";
    g_pane_width = 680;
    g_pane_height = 600;
    g_hinstance = instance;
    g_starting_up = 1;
    set_after_message_box_step(raise_dialogs_after_box);
    set_banding_brush_maker(make_banding_brush);
    set_accounts_pane_layout_step([] { layout_accounts_pane(g_main_window); });
    set_scenario_pane_layout_step([] { layout_scenario_pane(g_main_window); });
    set_results_pane_layout_step([] {
        if (g_results_window) layout_results_pane(g_main_window, g_results_window);
    });
    set_accounts_refill_step([](int kind) { refill_accounts_list(g_accounts_pane, kind); });
    register_shell_dialogs();
    register_engine_dialogs();
    register_analysis_calculator_dialogs();
    register_editor_dialogs();
    register_report_dialogs();
    register_print_dialogs();
    register_loan_calculator_dialogs();
    register_account_dialogs();
    register_list_dialogs();
    register_option_dialogs();
    register_loan_editor_dialogs();

    run_windows_version_tests();
    seed_random_generator_from_clock();
    reset_scenario();
    clear_recent_paths();
    read_command_line_switches(line);

    g_caption_brush = CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION));
    g_banding_brush = CreateSolidBrush(g_banding_colour);

    WNDCLASSEXA window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = main_window_proc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszMenuName = "retiremenu";
    window_class.lpszClassName = MAIN_WINDOW_CLASS;
    window_class.hIconSm = LoadIconA(instance, "kqplan2");
    if (!RegisterClassExA(&window_class)) return 0;

    std::memset(&g_report_font, 0, sizeof g_report_font);
    std::memset(&g_results_value_font, 0, sizeof g_results_value_font);
    std::memset(&g_folder_font, 0, sizeof g_folder_font);

    HWND window = CreateWindowA(MAIN_WINDOW_CLASS, "Tolvern Nestward",
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                                    WS_MAXIMIZEBOX,
                                10, 10, 680, 600, nullptr, nullptr, instance, nullptr);
    if (!window) return 0;
    g_main_window = window;

    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);

    char module_path[FOLDER_PATH_SIZE] = "";
    GetModuleFileNameA(nullptr, module_path, sizeof module_path);
    program_folder_from_module_path(module_path, g_program_folder, sizeof g_program_folder);

    join_path(g_help_file, g_program_folder, "finance.chm");
    if (!installation_complete()) {
        char text[FOLDER_PATH_SIZE + 160];
        std::snprintf(text, sizeof text,
                      "The program folder %s does not hold the files of a Nestward installation.\nPlease install "
                      "the program again.",
                      g_program_folder);
        show_message_box(window, text, "Installation Problem", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        DestroyWindow(window);
        return 0;
    }
    if (g_os_is_nt6 || g_os_is_xp || g_os_is_9x || g_os_is_7 || is_windows_newer_than_7()) {
        set_up_data_folders();
        register_scenario_file_types(module_path);
    } else {
        copy_text(g_base_folder, g_program_folder);
        copy_text(g_documents_folder, g_program_folder);
        copy_text(g_default_base_folder, g_program_folder);
        copy_text(g_data_folder, g_program_folder);
        char scenarios[FOLDER_PATH_SIZE];
        join_path(scenarios, g_program_folder, "scenarios\\");
        CreateDirectoryA(scenarios, nullptr);
        copy_matching_files(g_program_folder, scenarios, "*.qar");
    }

    copy_text(g_startup_data_folder, g_data_folder);
    GetCurrentDirectoryA(sizeof g_startup_folder, g_startup_folder);
    copy_text(g_plot_file_name, "plotinf01.tmp");
    g_main_menu = GetMenu(window);

    g_accelerators = LoadAcceleratorsA(instance, "retiremenu");
    if (!g_accelerators)
        show_message_box(window, "Cannot load menu accelerators.", "Tolvern Nestward", " ",
                         BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);

    HDC screen = GetDC(nullptr);
    g_screen_dpi = GetDeviceCaps(screen, LOGPIXELSX);
    TEXTMETRICA metrics;
    GetTextMetricsA(screen, &metrics);
    g_screen_double_line_height = 2 * (metrics.tmHeight + metrics.tmExternalLeading);

    create_toolbar(instance);
    give_dialogs_the_program_icon(instance);

    g_splash_bitmap = LoadBitmapA(instance, "splash");
    g_scratch_bitmap = CreateCompatibleBitmap(screen, 600, 60);
    g_scratch_dc = CreateCompatibleDC(screen);
    if (g_scratch_dc && g_scratch_bitmap) SelectObject(g_scratch_dc, g_scratch_bitmap);
    g_save_under_enabled = g_scratch_dc && g_scratch_bitmap ? 1 : 0;
    ReleaseDC(nullptr, screen);

    create_display_font();
    if (command_line_has_word(line, "Euro"))
        set_graph_label_font_face(g_task_dialog_ok ? "Segoe UI" : "Tms Rmn");
    else
        set_graph_label_font_face("Arial");
    create_tab_control(instance);

    open_startup_files();
    g_preferences.window_width = 680;
    g_preferences.window_height = 600;
    load_preferences();
    place_main_window();
    ShowWindow(window, show_state);
    UpdateWindow(window);

    read_trade_settings();
    startup_read_recent_list();
    if (g_agreement_state != 1) {
        show_agreement_dialog(instance, window);
        if (g_agreement_state != 1) {
            g_starting_up = 0;
            run_exit_hook();
            DestroyWindow(window);
            return static_cast<int>(run_message_loop());
        }
    }
    startup_find_scenario(line);
    startup_open_scenario();

    rebuild_tab_strip();
    handle_scenario_opened();
    TabCtrl_SetCurSel(static_cast<HWND>(g_tab_control), 0);
    SendMessageA(static_cast<HWND>(g_tab_control), TCM_HIGHLIGHTITEM, 0, MAKELPARAM(1, 0));
    NMHDR header = {static_cast<HWND>(g_tab_control), 0, 9990};
    SendMessageA(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    InvalidateRect(window, nullptr, TRUE);

    update_group_report_menu();
    check_default_printer();
    startup_project_again(line);
    if (!g_os_is_9x)
        platform_html_help(nullptr, nullptr, HTML_HELP_INITIALIZE, reinterpret_cast<std::uintptr_t>(&g_help_cookie));
    g_preferences.reserved_64 = 1;
    startup_write_back();
    g_starting_up = 0;
    if (g_close_deferred) PostMessageA(window, WM_CLOSE, 0, 0);
    return static_cast<int>(run_message_loop());
}
