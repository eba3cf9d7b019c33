// The backup, line-width offset, groups and currency dialogs as Windows shows them: a refused entry keeps each
// open with its message, a good one is stored on OK.
#include "common/helpers/currency.h"
#include "common/helpers/folders.h"
#include "planner/model/graph_colours.h"
#include "planner/host/main_window_state.h"
#include "planner/host/option_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

struct Entry {
    int field;
    const char* bad;
    const char* good;
};

// Types the bad text, presses OK and reads the box, then types the good text and presses OK.
std::string refuse_then_accept(const char* name, const char* title, int ok, const char* box, const Entry* entries,
                               int count, INT_PTR* result) {
    std::string shown;
    std::thread driver([&] {
        HWND dialog = wait_for_window(title);
        if (!dialog) return;
        for (int i = 0; i < count; ++i) SetDlgItemTextA(dialog, entries[i].field, entries[i].bad);
        shown = press_and_read_box(dialog, ok, box);
        for (int i = 0; i < count; ++i) SetDlgItemTextA(dialog, entries[i].field, entries[i].good);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(ok, BN_CLICKED), 0);
    });
    *result = open_dialog(name, GetModuleHandleA(nullptr), nullptr);
    driver.join();
    return shown;
}

}  // namespace

TEST(Win32OptionDialogs, RefusalsKeepThemOpenAndOkStores) {
    reset_scenario();
    register_option_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
    INT_PTR result = 0;

    const Entry backups[] = {{BACKUP_COUNT_FIELD, "11", "4"}};
    std::string box = refuse_then_accept("backupop", "Automatic Backup and Copy Options", IDOK,
                                         "Incorrect Backup Number", backups, 1, &result);
    EXPECT_NE(box.find("The number of backups must be between 1 and 10."), std::string::npos) << box;
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(g_preferences.backup_count, 4);

    // With "Turn automatic backups off" ticked any count is taken.
    std::thread off_driver([] {
        HWND dialog = wait_for_window("Automatic Backup and Copy Options");
        if (!dialog) return;
        SendDlgItemMessageA(dialog, BACKUPS_OFF_BOX, BM_CLICK, 0, 0);
        SetDlgItemTextA(dialog, BACKUP_COUNT_FIELD, "11");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    result = open_dialog("backupop", GetModuleHandleA(nullptr), nullptr);
    off_driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(g_preferences.backups_off, 1);
    EXPECT_EQ(g_preferences.backup_count, 11);

    const Entry offset[] = {{LINE_WIDTH_OFFSET_FIELD, "16", "15"}};
    box = refuse_then_accept("backuppr", "Global Printer Line Width Offset", IDOK, "Incorrect Offset Number", offset,
                             1, &result);
    EXPECT_NE(box.find("between 0 and 15"), std::string::npos) << box;
    EXPECT_EQ(g_preferences.printer_line_width_offset, 15);

    const Entry groups[] = {{1, "Bonds", "Bonds"}, {group_minimum_field(1), "1", "1"},
                            {group_maximum_field(1), "-500", "6"}};
    box = refuse_then_accept("groups", "Groups", GROUPS_OK, "Rate Error", groups, 3, &result);
    EXPECT_NE(box.find("The rate must be between -200.00% and 200.00%."), std::string::npos) << box;
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(g_group_names[0], "Bonds");
    EXPECT_EQ(+g_group_random_max[0], 6.0f);

    // Opened again, the dialog shows what its OK stored.
    std::string name, maximum;
    std::thread reader([&] {
        HWND dialog = wait_for_window("Groups");
        if (!dialog) return;
        char text[32] = "";
        GetDlgItemTextA(dialog, 1, text, sizeof text);
        name = text;
        GetDlgItemTextA(dialog, group_maximum_field(1), text, sizeof text);
        maximum = text;
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(GROUPS_CANCEL, BN_CLICKED), 0);
    });
    open_dialog("groups", GetModuleHandleA(nullptr), nullptr);
    reader.join();
    EXPECT_EQ(name, "Bonds");
    EXPECT_EQ(std::strtod(maximum.c_str(), nullptr), 6.0);
}

TEST(Win32OptionDialogs, CurrencyTakesTheClickedButton) {
    reset_scenario();
    set_currency(0);
    register_option_dialogs();
    std::thread driver([] {
        HWND dialog = wait_for_window("Currency");
        if (!dialog) return;
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(CURRENCY_FIRST + 1, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, CURRENCY_FIRST + 1)));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("currency", GetModuleHandleA(nullptr), nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(g_currency_name, "Pounds");
    set_currency(0);
}

TEST(Win32OptionDialogs, PreferencesFontChooserAndReportOptionsColourChooser) {
    reset_scenario();
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    copy_text(g_data_folder, base);   // Report Options projects the scenario, which writes there
    register_option_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
    bool font_shown = false, colour_shown = false;
    std::thread pref_driver([&] {
        HWND dialog = wait_for_window("Preferences");
        if (!dialog) return;
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(13, BN_CLICKED), 0);
        HWND font = wait_for_window("Font");
        font_shown = font != nullptr;
        if (font) PostMessageA(font, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    INT_PTR pref = open_dialog("pref", g_hinstance, nullptr);
    pref_driver.join();
    EXPECT_TRUE(font_shown);
    EXPECT_EQ(pref, IDCANCEL) << "choosing a font closes Preferences";

    // The program colour chooser: its revert button puts the default colours back and opens it again.
    g_graph_colours[0] = 0x123456;
    std::string chooser_texts;
    bool reopened = false, reverted = false;
    std::thread options_driver([&] {
        HWND dialog = wait_for_window("Report Options");
        if (!dialog) return;
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(23, BN_CLICKED), 0);
        HWND colour = wait_for_window("Program Color Chooser");
        colour_shown = colour != nullptr;
        if (!colour) return;
        chooser_texts = child_texts(colour);
        PostMessageA(colour, WM_COMMAND, MAKEWPARAM(888, BN_CLICKED), 0);
        for (int waited = 0; IsWindow(colour) && waited < 5000; waited += 50) Sleep(50);
        HWND again = wait_for_window("Program Color Chooser");
        reopened = again != nullptr && again != colour;
        reverted = g_graph_colours[0] == g_default_graph_colours[0];
        if (again) PostMessageA(again, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        Sleep(300);
        CheckDlgButton(dialog, 16, BST_CHECKED);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    INT_PTR options = open_dialog("options", g_hinstance, nullptr);
    options_driver.join();
    EXPECT_TRUE(colour_shown);
    EXPECT_NE(chooser_texts.find("Program colors:"), std::string::npos) << chooser_texts;
    EXPECT_NE(chooser_texts.find("Revert To Default Colors"), std::string::npos) << chooser_texts;
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(reverted);
    EXPECT_EQ(options, IDOK);
    EXPECT_EQ(g_graph_colours[0], g_default_graph_colours[0]) << "OK keeps the reverted colours";
    EXPECT_EQ(g_preferences.report_banding, 1);
}
