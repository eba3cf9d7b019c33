// The Scenario pane and the Add Event chooser as Windows shows them: the owner-drawn list of description lines,
// column clicks, the filter box, and the chooser's buttons.
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/event_description.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/event_list_act.h"
#include "planner/editors/win32/event_list_pane.h"
#include "planner/editors/loan_editor_dialogs.h"
#include "planner/model/command_state.h"
#include "planner/host/win32/list_panes.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

namespace {

void start_pane_test() {
    reset_scenario();
    g_scenario_settings.start_age = 60.0f;
    g_scenario_settings.end_age = 90.0f;
    copy_text(g_accounts[0].name, "Checking");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].account_id = 1;
    g_account_count = 1;
    const struct {
        int16_t kind;
        float start;
        const char* name;
    } events[] = {{EVENT_DEPOSIT, 61.0f, "Wages"}, {EVENT_WITHDRAWAL, 1062.0f, "Travel"}, {EVENT_DEPOSIT, 63.0f, "Rent"}};
    for (const auto& d : events) {
        EventRecord& e = g_events[g_event_count];
        e.kind = d.kind;
        e.start_age = d.start;
        e.end_age = 80.0f;
        e.amount = 1000.0f;
        e.account = d.kind == EVENT_DEPOSIT ? 1 : -1;
        e.from_account = e.equity_account = -1;
        e.monthly_payment = 100.0f;
        e.event_id = static_cast<int16_t>(g_event_count + 1);
        copy_text(e.name, d.name);
        g_event_extensions[g_event_count].in_group[0] = 1;
        ++g_event_count;
    }
    clear_event_list_click_state();
    g_hinstance = GetModuleHandleA(nullptr);
    register_editor_dialogs();
}

}  // namespace

TEST(Win32EventListPane, ListsTheDescriptionSortsByHeaderAndFilters) {
    start_pane_test();
    HWND host = make_pane_host("EventListPaneHost", 800, 500);
    ASSERT_NE(host, nullptr);
    g_main_window = host;
    HWND pane = static_cast<HWND>(create_event_list_pane(g_hinstance, host));
    ASSERT_NE(pane, nullptr) << GetLastError();
    g_event_list_pane = pane;
    MoveWindow(pane, 0, 0, 780, 480, TRUE);
    ShowWindow(pane, SW_SHOW);
    HWND list = static_cast<HWND>(create_event_list(pane, g_hinstance, 0, 0, 760, 300));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListView_GetItemCount(list), g_event_row_count);
    EXPECT_GT(g_event_row_count, 3);
    char text[200] = "";
    ListView_GetItemText(list, 0, 0, text, sizeof text);
    EXPECT_NE(std::string(text).find("Initial Rates:"), std::string::npos) << text;

    pump_messages(10);
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels = read_window_pixels(list, &width, &height);
    std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
    EXPECT_GT(colours.size(), 3u) << "banding, text and the switched-off colour";
    write_bitmap_file(screenshot_path("scenario-pane.bmp"), pixels, width, height);

    NMLISTVIEW click{};
    click.hdr.hwndFrom = list;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iSubItem = 0;
    SendMessageA(pane, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(g_event_list_click_state, 1);
    SendMessageA(pane, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(g_event_list_click_state, 0);

    // A released column divider paints the owner-drawn lines anew.
    pump_messages(5);
    ValidateRect(list, nullptr);
    NMHEADERA divider{};
    divider.hdr.hwndFrom = ListView_GetHeader(list);
    divider.hdr.code = HDN_ENDTRACKA;
    SendMessageA(pane, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&divider));
    EXPECT_TRUE(GetUpdateRect(list, nullptr, FALSE)) << "divider released";

    const int all_rows = ListView_GetItemCount(list);
    CheckDlgButton(pane, 111, BST_CHECKED);
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(111, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pane, 111)));
    EXPECT_EQ(+g_scenario_options.hide_disabled_events, 1);
    EXPECT_LT(ListView_GetItemCount(list), all_rows) << "the switched-off withdrawal is hidden";
    CheckDlgButton(pane, 111, BST_UNCHECKED);
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(111, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pane, 111)));
    EXPECT_EQ(ListView_GetItemCount(list), all_rows);

    DestroyWindow(host);
    g_main_window = g_event_list_pane = nullptr;
}

// The chooser runs modally over the main window; while an editor opened before it is up, its button brings that
// editor forward and opens no second copy; an editor it opens ends before the chooser does.
TEST(Win32EventListPane, TheChooserIsModalOpensOneEditorAndOnlyOkClosesIt) {
    start_pane_test();
    register_loan_editor_dialogs();  // whatever ran before, the loan editor's button has its editor
    HWND host = make_pane_host("ChooserHost", 600, 400);
    ASSERT_NE(host, nullptr);
    g_main_window = host;
    HWND first_editor = CreateWindowExA(0, "STATIC", "Open Editor", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        nullptr, nullptr);
    bool owned = false, main_disabled = false, raised_only = false, no_second_copy = false, deposit_shown = false;
    bool esc_kept = false;
    int open_seen = -1, count_after_cancel = -1;
    std::thread driver([&] {
        HWND chooser = wait_for_window("Add Event");
        if (!chooser) return;
        owned = GetWindow(chooser, GW_OWNER) == host;
        main_disabled = !IsWindowEnabled(host);
        open_seen = g_add_event_open;
        raised_only = show_oevents_dialog(g_hinstance, host) == 0 && wait_for_window("Add Event") == chooser;
        // A withdrawal editor already up: its button opens nothing more.
        g_withdrawal_dialog_open = 1;
        g_withdrawal_dialog_window = first_editor;
        DWORD_PTR answer = 0;
        no_second_copy = SendMessageTimeoutA(chooser, WM_COMMAND, MAKEWPARAM(109, BN_CLICKED), 0, SMTO_NORMAL, 3000,
                                             &answer) != 0;
        if (!no_second_copy)
            if (HWND second = wait_for_window("Withdrawal", 2000)) PostMessageA(second, WM_COMMAND, IDCANCEL, 0);
        g_withdrawal_dialog_open = 0;
        g_withdrawal_dialog_window = nullptr;
        PostMessageA(chooser, WM_COMMAND, MAKEWPARAM(110, BN_CLICKED), 0);
        if (HWND editor = wait_for_window("Deposit")) {
            deposit_shown = true;
            SendMessageA(editor, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
        SendMessageA(chooser, WM_NULL, 0, 0);   // the deposit's tail has run
        count_after_cancel = g_event_count;
        SendMessageA(chooser, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        esc_kept = IsWindow(chooser) != 0;
        PostMessageA(chooser, WM_COMMAND, MAKEWPARAM(106, BN_CLICKED), 0);
    });
    show_oevents_dialog(g_hinstance, host);
    driver.join();
    EXPECT_TRUE(owned) << "owned by the main window";
    EXPECT_TRUE(main_disabled) << "modal: the main window waits";
    EXPECT_EQ(open_seen, 1);
    EXPECT_TRUE(raised_only) << "a second request only raises it";
    EXPECT_TRUE(no_second_copy) << "a second withdrawal editor opened over the first";
    EXPECT_TRUE(deposit_shown);
    EXPECT_EQ(count_after_cancel, 3) << "a cancelled deposit adds nothing";
    EXPECT_EQ(g_income_dialog_open, 0);
    EXPECT_TRUE(esc_kept) << "Esc does not close it";
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_EQ(g_add_event_open, 0);
    EXPECT_EQ(g_add_event_window, nullptr);
    DestroyWindow(first_editor);
    DestroyWindow(host);
    g_main_window = nullptr;
}

// The Scenario pane as a modal form: a captioned popup with its own list of the description lines and Print
// enabled, ended by its close box; while the Scenario tab's pane exists it does not open.
TEST(Win32EventListPane, ModalFormListsTheDescriptionAndClosesByItsCloseBox) {
    start_pane_test();
    g_event_list_pane = nullptr;
    int rows = -1;
    std::size_t colours = 0;
    bool popup = false, print_enabled = false;
    std::thread driver([&] {
        HWND form = wait_for_window("Scenario");
        if (!form) return;
        popup = (GetWindowLongA(form, GWL_STYLE) & WS_CHILD) == 0;
        print_enabled = IsWindowEnabled(GetDlgItem(form, 109)) != FALSE;
        HWND list = FindWindowExA(form, nullptr, WC_LISTVIEWA, nullptr);
        if (list) rows = ListView_GetItemCount(list);
        colours = save_window_picture(form, "scenario_form.bmp");
        PostMessageA(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    const std::intptr_t result = open_dialog("oevent_list", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(popup);
    EXPECT_TRUE(print_enabled);
    EXPECT_EQ(rows, g_event_row_count);
    EXPECT_GT(rows, 3);
    EXPECT_GT(colours, 2u) << "build/screenshots/scenario_form.bmp looks blank";

    HWND tab_pane = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    static_cast<HINSTANCE>(g_hinstance), nullptr);
    g_event_list_pane = tab_pane;
    EXPECT_EQ(show_oevent_list_dialog(g_hinstance, nullptr), 0) << "the tab's pane comes forward instead";
    g_event_list_pane = nullptr;
    DestroyWindow(tab_pane);
}
