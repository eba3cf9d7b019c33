// The analysis calculators' dialogs as Windows shows them, each opened through its show_ function, and the
// trade-off analysis' settings across a run of the real planner.
#include "planner/calculators/analysis_calculators.h"
#include "planner/calculators/trade_settings.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/loan_editor_dialogs.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/planner_process.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

void open_calculators_in_test() {
    register_analysis_calculator_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
}

void click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::string field(HWND dialog, int id) { return window_text(GetDlgItem(dialog, id)); }

// Posts a key to a control and lets the dialog's own loop handle it.
void post_key(HWND control, WPARAM key) {
    PostMessageA(control, WM_KEYDOWN, key, 0);
    PostMessageA(control, WM_KEYUP, key, 0xC0000000);
    Sleep(300);
}

bool has_close_box(HWND dialog) { return (GetWindowLongA(dialog, GWL_STYLE) & WS_SYSMENU) != 0; }

// A fresh scenario with the data folder in a temporary folder of the trade tests, whose path is returned.
std::string start_trade_test() {
    open_calculators_in_test();
    reset_scenario();
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::string data = std::string(folder) + "nestward_trade_test\\";
    CreateDirectoryA(data.c_str(), nullptr);
    copy_text(g_data_folder, data.c_str());
    return data;
}

}  // namespace

TEST(Win32AnalysisCalculators, TaxesDialogCalculatesAndTakesTheEffectiveRate) {
    open_calculators_in_test();
    g_taxinf_amount = 0.0f;
    g_taxinf_years = 1;
    std::string end_value, rate_field, caption_of_18;
    std::size_t colours = 0, effective_colours = 0;
    bool use_enabled = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Taxes, Inflation and Your Investment");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 10, "10000");
        SetDlgItemTextA(dialog, 11, "10");
        SetDlgItemTextA(dialog, 12, "8");
        SetDlgItemTextA(dialog, 13, "25");
        SetDlgItemTextA(dialog, 14, "3");
        click(dialog, TAXINF_CALCULATE);
        end_value = field(dialog, 17);
        colours = save_window_picture(dialog, "taxinf.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(TAXINF_EFFECTIVE_BUTTON, BN_CLICKED), 0);
        HWND effective = wait_for_window("Calculate Effective Yearly Rate");
        if (effective) {
            use_enabled = IsWindowEnabled(GetDlgItem(effective, EFFECTIVE_USE_BUTTON)) != FALSE;
            SetDlgItemTextA(effective, 10, "12");
            CheckDlgButton(effective, 12, BST_CHECKED);
            click(effective, EFFECTIVE_USE_BUTTON);
            rate_field = field(dialog, TAXINF_RATE_FIELD);
            effective_colours = save_window_picture(effective, "effective.bmp");
            PostMessageA(effective, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            for (int i = 0; i < 50 && IsWindow(effective); ++i) Sleep(100);
        }
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(TAXINF_OK, BN_CLICKED), 0);
    });
    INT_PTR result = show_taxinf_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(end_value, "$17,908.47");
    EXPECT_GT(colours, 2u) << "build/screenshots/taxinf.bmp looks blank";
    EXPECT_GT(effective_colours, 2u) << "build/screenshots/effective.bmp looks blank";
    EXPECT_TRUE(use_enabled);
    EXPECT_EQ(rate_field, "12.6825 ");
    EXPECT_EQ(g_taxinf_open, 0);
    EXPECT_EQ(g_effective_open, 0);
}

TEST(Win32AnalysisCalculators, AcceleratedDialogStaysOpenOnEnterAndEscapeClosesIt) {
    open_calculators_in_test();
    reset_scenario();
    g_accel_amount = 100000.0f;
    g_accel_years = g_accel_years_left = 30;
    g_accel_rate = 6.0f;
    g_accel_extra_payment = 200.0f;
    g_accel_yearly_increase = 25.0f;
    std::string years, payment, message;
    std::size_t colours = 0;
    bool close_box = false, open_after_keys = false;
    int limit = 0;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Accelerated Mortgage Payment Analysis");
        if (!dialog) return;
        close_box = has_close_box(dialog);
        limit = static_cast<int>(SendDlgItemMessageA(dialog, 2, EM_GETLIMITTEXT, 0, 0));
        SetFocus(GetDlgItem(dialog, 1));
        post_key(GetDlgItem(dialog, 1), VK_RETURN);
        open_after_keys = IsWindow(dialog) && IsWindowVisible(dialog);
        click(dialog, ACCEL_CALCULATE);
        years = field(dialog, 8);
        payment = field(dialog, 5);
        colours = save_window_picture(dialog, "accel.bmp");
        SetDlgItemTextA(dialog, 2, "51");
        message = press_and_read_box(dialog, ACCEL_CALCULATE, "Number of Years Error!");
        SetFocus(GetDlgItem(dialog, 1));
        post_key(GetDlgItem(dialog, 1), VK_ESCAPE);
    });
    INT_PTR result = show_accel_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDCANCEL) << "Escape ends it as cancelled";
    EXPECT_TRUE(close_box);
    EXPECT_TRUE(open_after_keys);
    EXPECT_EQ(limit, 3);
    EXPECT_EQ(years, "13.000 ");
    EXPECT_EQ(payment, "$599.55");
    EXPECT_GT(colours, 2u) << "build/screenshots/accel.bmp looks blank";
    EXPECT_NE(message.find("The number of years must be greater than 0 and less than 50."), std::string::npos)
        << message;
    EXPECT_EQ(g_accel_open, 0);
}

// The mortgage editor's "Do Accelerated Payment Analysis" (121) opens the calculator over the editor, filled from
// the editor's fields; the calculator changes no event.
TEST(Win32AnalysisCalculators, MortgageEditorOpensTheAcceleratedAnalysisFilledFromItsFields) {
    open_calculators_in_test();
    reset_scenario();
    register_loan_editor_dialogs();
    g_scenario_settings.start_age = 55.0f;
    g_scenario_settings.end_age = 90.0f;
    g_scenario_settings.tax_rate = 25.0f;
    copy_text(g_accounts[0].name, "Checking");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].account_id = 1;
    g_account_count = 1;
    // A stored mortgage (the button serves an existing one); the analysis reads the editor's fields.
    g_events[0].kind = EVENT_MORTGAGE;
    g_events[0].amount = 200000.0f;
    g_events[0].term_years = 30;
    g_events[0].equity_account = -1;
    g_saved_event_count = 1;
    g_event_count = 0;
    g_editing_existing_event = 1;
    g_accel_extra_payment = g_accel_yearly_increase = 0.0f;
    struct Shown {
        int id;
        const char* text;
        std::string seen;
    } shown[] = {{1, "240000.00    "}, {2, " 30"}, {13, " 25"}, {3, "6.000  "}, {4, "150.00       "},
                 {16, "25.00        "}};
    std::string payoff_years, payment;
    bool button_enabled = false, accel_closed = false;
    std::thread driver([&] {
        HWND editor = wait_for_window("Mortgage");
        if (!editor) return;
        button_enabled = IsWindowEnabled(GetDlgItem(editor, 121)) != FALSE;
        const struct {
            int id;
            const char* text;
        } entries[] = {{102, "50.5"}, {104, "300000"}, {105, "60000"}, {106, "6"}, {107, "30"}, {122, "150"}};
        for (const auto& entry : entries) SetDlgItemTextA(editor, entry.id, entry.text);
        PostMessageA(editor, WM_COMMAND, MAKEWPARAM(121, BN_CLICKED), 0);
        HWND accel = wait_for_window("Accelerated Mortgage Payment Analysis");
        if (!accel) return;
        for (Shown& s : shown) s.seen = field(accel, s.id);
        SetDlgItemTextA(accel, 16, "0");
        click(accel, ACCEL_CALCULATE);
        payoff_years = field(accel, 8);
        payment = field(accel, 5);
        PostMessageA(accel, WM_COMMAND, MAKEWPARAM(ACCEL_OK, BN_CLICKED), 0);
        for (int i = 0; i < 50 && IsWindow(accel); ++i) Sleep(100);
        accel_closed = !IsWindow(accel);
        PostMessageA(editor, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    open_dialog("mortgage", g_hinstance, nullptr);
    driver.join();
    g_editing_existing_event = 0;
    EXPECT_TRUE(button_enabled) << "a stored mortgage can be analysed";
    for (const Shown& s : shown) EXPECT_EQ(s.seen, s.text) << "field " << s.id;
    EXPECT_EQ(payment, "$1,438.92");
    EXPECT_EQ(payoff_years, "25.333 ") << "the extra starts with the 25 years left";
    EXPECT_TRUE(accel_closed);
    EXPECT_EQ(g_accel_open, 0);
    EXPECT_EQ(g_mortgage_dialog_open, 0);
    EXPECT_EQ(g_events[0].amount, 200000.0f) << "the analysis changes no event";
    EXPECT_EQ(g_events[0].term_years, 30);
}

TEST(Win32AnalysisCalculators, InflationDialogCalculatesAndEscCloses) {
    open_calculators_in_test();
    g_inflate_rate = 4.0f;
    std::string result_text;
    std::size_t colours = 0;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Inflation Calculator");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 101, "40");
        SetDlgItemTextA(dialog, 104, "45");
        SetDlgItemTextA(dialog, 102, "1000");
        SetDlgItemTextA(dialog, 103, "4");
        click(dialog, INFLATE_CALCULATE);
        result_text = field(dialog, 105);
        colours = save_window_picture(dialog, "inflate.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    INT_PTR result = show_inflate_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(result_text, "1216.65      ");
    EXPECT_GT(colours, 2u) << "build/screenshots/inflate.bmp looks blank";
    EXPECT_EQ(g_inflate_open, 0);
}

TEST(Win32AnalysisCalculators, TradeDialogUpDownAndOkSaves) {
    std::string data = start_trade_test();
    DeleteFileA((data + "tradeinf.dat").c_str());
    for (float& v : g_trade_values) v = 0.0f;
    g_trade_values[TRADE_FIXED_AMOUNT] = 1000.0f;
    g_trade_values[TRADE_FIXED_COST] = 100.0f;
    g_trade_values[TRADE_PERIOD_INCOME] = 50.0f;
    g_trade_values[TRADE_PERIOD_COST] = 20.0f;
    copy_text(g_trade_option_names[0], TRADE_NAME_SIZE, "Buy");
    std::string before, after, periods;
    std::size_t colours = 0;
    bool close_box = false, has_up_down = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Trade-Off Analysis");
        if (!dialog) return;
        close_box = has_close_box(dialog);
        HWND up_down = GetDlgItem(dialog, TRADE_UP_DOWN);
        has_up_down = up_down != nullptr;
        before = field(dialog, 950);
        if (up_down) {
            SendMessageA(up_down, UDM_SETPOS32, 0, 10);
            SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 10), reinterpret_cast<LPARAM>(up_down));
        }
        after = field(dialog, 950);
        periods = field(dialog, TRADE_PERIODS_FIELD);
        colours = save_window_picture(dialog, "trade.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(TRADE_OK, BN_CLICKED), 0);
    });
    INT_PTR result = show_trade_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(close_box);
    EXPECT_TRUE(has_up_down);
    EXPECT_EQ(before, "900.00    ");
    EXPECT_EQ(after, "1200.00   ");
    EXPECT_EQ(periods, "10");
    EXPECT_GT(colours, 2u) << "build/screenshots/trade.bmp looks blank";
    std::string saved = read_text_lines(data + "tradeinf.dat");
    EXPECT_EQ(saved.substr(0, saved.find('\n')), "Buy");
    EXPECT_NE(saved.find("\n10.000000\n"), std::string::npos) << saved;
    EXPECT_EQ(g_trade_open, 0);
}

// A stored number of periods opens as its whole part printed three wide, a negative one as it is, and the up-down
// steps on from it (from 0 when it is negative). The first option ends at 1,000 - 100 = 900.00 with no periods
// counted, and at 900 + 3 x 50 = 1,050.00 after three.
TEST(Win32AnalysisCalculators, TradeDialogShowsTheStoredNumberOfPeriods) {
    std::string data = start_trade_test();
    struct Case {
        float stored;
        const char *shown, *end, *stepped;
    } cases[] = {{-2.5f, " -2", "900.00    ", "1"}, {3.0f, "  3", "1050.00   ", "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DeleteFileA((data + "tradeinf.dat").c_str());
        for (float& v : g_trade_values) v = 0.0f;
        g_trade_values[TRADE_FIXED_AMOUNT] = 1000.0f;
        g_trade_values[TRADE_FIXED_COST] = 100.0f;
        g_trade_values[TRADE_PERIOD_INCOME] = 50.0f;
        g_trade_values[TRADE_PERIODS] = c.stored;
        std::string periods, end_amount, stepped;
        std::thread driver([&] {
            HWND dialog = wait_for_window("Trade-Off Analysis");
            if (!dialog) return;
            periods = field(dialog, TRADE_PERIODS_FIELD);
            end_amount = field(dialog, 950);
            if (c.stored < 0.0f) save_window_picture(dialog, "trade_negative_periods.bmp");
            HWND up_down = GetDlgItem(dialog, TRADE_UP_DOWN);
            if (up_down) {
                LRESULT at = SendMessageA(up_down, UDM_GETPOS32, 0, 0);
                SendMessageA(up_down, UDM_SETPOS32, 0, at + 1);
                SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, at + 1),
                             reinterpret_cast<LPARAM>(up_down));
            }
            stepped = field(dialog, TRADE_PERIODS_FIELD);
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        show_trade_dialog(g_hinstance, nullptr);
        driver.join();
        EXPECT_EQ(periods, c.shown);
        EXPECT_EQ(end_amount, c.end);
        EXPECT_EQ(stepped, c.stepped);
    }
}

// A stored tax switch of 1.5 (whole part 1) taxes the end amounts, and the box shows it checked: at 15 % the
// first option ends at 1,000 x 0.85 - 100 = 750.00.
TEST(Win32AnalysisCalculators, TradeDialogTaxBoxFollowsTheTaxedAmounts) {
    start_trade_test();
    g_scenario_settings.tax_rate = 15.0f;
    for (float& v : g_trade_values) v = 0.0f;
    g_trade_values[TRADE_FIXED_AMOUNT] = 1000.0f;
    g_trade_values[TRADE_FIXED_COST] = 100.0f;
    g_trade_values[TRADE_USE_TAX] = 1.5f;
    std::string shown;
    UINT checked = BST_UNCHECKED;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Trade-Off Analysis");
        if (!dialog) return;
        checked = IsDlgButtonChecked(dialog, TRADE_TAX_BOX);
        shown = field(dialog, 950);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(TRADE_OK, BN_CLICKED), 0);
    });
    EXPECT_EQ(show_trade_dialog(g_hinstance, nullptr), IDOK);
    driver.join();
    EXPECT_EQ(checked, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(shown, "750.00    ");
    EXPECT_EQ(g_trade_open, 0);
}

TEST(Win32AnalysisCalculators, EffectiveDialogFromTheMenuCannotCopy) {
    open_calculators_in_test();
    g_taxinf_open = g_accountinfo_dialog_open = g_account_rate_dialog_open = 0;
    bool use_enabled = true, other_enabled_at_first = true, other_enabled_after = false, radio_at_first = true;
    std::string shown;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Calculate Effective Yearly Rate");
        if (!dialog) return;
        use_enabled = IsWindowEnabled(GetDlgItem(dialog, EFFECTIVE_USE_BUTTON)) != FALSE;
        other_enabled_at_first = IsWindowEnabled(GetDlgItem(dialog, EFFECTIVE_OTHER_COUNT)) != FALSE;
        radio_at_first = false;
        for (int radio = 11; radio <= EFFECTIVE_OTHER; ++radio)
            radio_at_first = radio_at_first || IsDlgButtonChecked(dialog, radio) == BST_CHECKED;
        CheckDlgButton(dialog, EFFECTIVE_OTHER, BST_CHECKED);
        click(dialog, EFFECTIVE_OTHER);
        other_enabled_after = IsWindowEnabled(GetDlgItem(dialog, EFFECTIVE_OTHER_COUNT)) != FALSE;
        SetDlgItemTextA(dialog, 10, "8");
        SetDlgItemTextA(dialog, EFFECTIVE_OTHER_COUNT, "4");
        click(dialog, EFFECTIVE_CALCULATE);
        shown = field(dialog, EFFECTIVE_RESULT);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    INT_PTR result = show_effective_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(use_enabled);
    EXPECT_FALSE(other_enabled_at_first);
    EXPECT_FALSE(radio_at_first) << "no compounding is chosen at first";
    EXPECT_TRUE(other_enabled_after);
    EXPECT_EQ(shown, "8.2432  ");
}

TEST(Win32AnalysisCalculators, PlannerCommandsOpenTheCalculatorsAndKeepTheTradeSettings) {
    PrivateDataFolder data;
    {
        std::FILE* f = std::fopen(data.file("finance.dat").c_str(), "w");
        std::fprintf(f, "\n  1.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 1\n");
        for (int i = 0; i < 6; ++i) std::fprintf(f, "\n");
        std::fclose(f);
        f = std::fopen(data.file("tradeinf.dat").c_str(), "w");
        std::fprintf(f, "Buy the house\nRent a flat\n\n");
        for (int i = 0; i < 15; ++i) std::fprintf(f, "%f\n", i == 12 ? 5.0 : 0.0);
        std::fclose(f);
    }
    PlannerProcess planner("", {{" ", "OK"}});
    ASSERT_TRUE(planner.started());
    HWND window = planner.wait_for_main_window("");
    ASSERT_NE(window, nullptr) << planner.window_titles();
    planner.wait_until_started();

    struct Opened {
        int command;
        const char* title;
    } opened[] = {
        {883, "Accelerated Mortgage Payment Analysis"}, {177, "Inflation Calculator"},
        {180, "Taxes, Inflation and Your Investment"}, {886, "Calculate Effective Yearly Rate"},
        {179, "Trade-Off Analysis"},
    };
    for (const Opened& o : opened) {
        planner.post_command(o.command);
        HWND dialog = planner.wait_for_dialog(o.title);
        ASSERT_NE(dialog, nullptr) << o.command << ": " << planner.window_titles();
        if (o.command == 179) {
            std::string texts = planner.dialog_text(dialog);
            EXPECT_NE(texts.find("Buy the house"), std::string::npos) << texts;
            EXPECT_NE(texts.find("Rent a flat"), std::string::npos) << texts;
        }
        ASSERT_TRUE(planner.press(dialog, "OK")) << o.title;
        for (int waited = 0; waited < 10000 && IsWindow(dialog); waited += 100) Sleep(100);
        EXPECT_FALSE(IsWindow(dialog)) << o.title;
    }
    planner.post_command(5);
    ASSERT_TRUE(planner.wait_for_exit()) << planner.window_titles();
    std::string kept = read_text_lines(data.file("tradeinf.dat"));
    EXPECT_EQ(kept.substr(0, kept.find('\n')), "Buy the house") << "the settings survive the exit";
}

// Escape and the close box end each analysis calculator as cancelled, whichever control has the focus.
TEST(Win32AnalysisCalculators, EscapeAndTheCloseBoxCloseEveryAnalysisCalculator) {
    open_calculators_in_test();
    reset_scenario();
    const struct {
        const char* title;
        std::intptr_t (*show)(void*, WindowHandle);
        std::int32_t* open_flag;
        int focus;   // a field of the dialog
    } calculators[] = {{"Taxes, Inflation and Your Investment", show_taxinf_dialog, &g_taxinf_open, 10},
                       {"Accelerated Mortgage Payment Analysis", show_accel_dialog, &g_accel_open, 2},
                       {"Trade-Off Analysis", show_trade_dialog, &g_trade_open, 901}};
    for (const auto& c : calculators) {
        for (bool close_box : {false, true}) {
            SCOPED_TRACE(std::string(c.title) + (close_box ? ", close box" : ", Escape"));
            bool shown = false;
            std::thread driver([&] {
                HWND dialog = wait_for_window(c.title);
                if (!dialog) return;
                shown = true;
                if (close_box) {
                    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
                } else {
                    SetFocus(GetDlgItem(dialog, c.focus));
                    post_key(GetDlgItem(dialog, c.focus), VK_ESCAPE);
                }
                Sleep(500);
                // Should it stay, OK ends it so that the test goes on.
                if (IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                for (int waited = 0; waited < 2000 && IsWindow(dialog); waited += 100) Sleep(100);
                if (IsWindow(dialog)) EndDialog(dialog, 99);
            });
            const std::intptr_t result = c.show(g_hinstance, nullptr);
            driver.join();
            EXPECT_TRUE(shown);
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(*c.open_flag, 0);
        }
    }
}
