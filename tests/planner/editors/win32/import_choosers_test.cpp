// The choosers of New, Import Account Data and Export Account Results as Windows shows them: the first choice
// comes preselected and OK leaves the command of the choice ticked.
#include "planner/editors/import_choosers.h"
#include "planner/editors/list_dialogs.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <thread>

TEST(Win32ImportChoosers, OkLeavesTheTickedChoice) {
    register_list_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
    struct Case {
        const char* name;
        const char* title;
        int tick;   // 0: keep the first choice
        int command;
    } cases[] = {
        {"newtab", "Create a New Scenario", 12, 443},
        {"updatetab", "Import Account Data", 11, 445},
        {"export", "Export Account Results", 0, 446},
    };
    for (const Case& c : cases) {
        bool first_ticked = false;
        std::thread driver([&] {
            HWND dialog = wait_for_window(c.title);
            if (!dialog) return;
            first_ticked = IsDlgButtonChecked(dialog, 10) == BST_CHECKED;
            if (c.tick) {
                CheckRadioButton(dialog, 10, 12, c.tick);
            }
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        INT_PTR result = open_dialog(c.name, g_hinstance, nullptr);
        driver.join();
        EXPECT_EQ(result, IDOK) << c.name;
        EXPECT_TRUE(first_ticked) << c.name;
        EXPECT_EQ(take_chooser_command(), c.command) << c.name;
    }
    EXPECT_EQ(g_updatetab_open, 0);
    EXPECT_EQ(g_export_chooser_open, 0);
}
