// The Results pane run as a modal form: a captioned popup with the pane's buttons that its close box ends,
// and a second request while results are open only brings them forward.
#include "planner/host/win32/results_form.h"
#include "planner/host/main_window_state.h"
#include "planner/model/report_state.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/window_driver.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

TEST(Win32ResultsForm, RunsAsAModalPopupAndItsCloseBoxEndsIt) {
    g_results_open = 0;
    g_accounts_pane_open = 1;
    g_event_list_open = 1;
    // What the display options repainted before: the form takes its place while it runs, then gives it back.
    HWND earlier = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    g_display_pane = earlier;
    g_results_window = nullptr;
    bool popup = false, run_again = false, open_while_shown = false, adopted = false, bottom_reached = false;
    std::size_t colours = 0;
    std::string caption;
    int caption_ink = 0;
    std::thread driver([&] {
        HWND form = wait_for_window("Results");
        if (!form) return;
        popup = (GetWindowLongA(form, GWL_STYLE) & WS_CHILD) == 0;
        run_again = GetDlgItem(form, 111) != nullptr;
        open_while_shown = g_results_open == 1;
        RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        colours = save_window_picture(form, "results_form.bmp");
        // The "Run Again" button as the picture shows it: its caption's dark pixels inside its rectangle.
        caption = window_text(GetDlgItem(form, 111));
        int w = 0, h = 0;
        const std::vector<std::uint32_t> pixels = read_window_pixels(form, &w, &h);
        RECT r = {};
        GetWindowRect(GetDlgItem(form, 111), &r);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        for (int y = r.top + 3; y < r.bottom - 3 && y < h; ++y)
            for (int x = r.left + 3; x < r.right - 3 && x < w; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y) * w + x];
                if (((p >> 16) & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80) ++caption_ink;
            }
        adopted = g_results_window == form && g_display_pane == form;
        // "Bottom" sent where other parts send it reaches the form (no run: it only moves the list).
        g_results_view_mode = 1;
        if (g_results_window) SendMessageA(static_cast<HWND>(g_results_window), WM_COMMAND, 112, 0);
        bottom_reached = g_results_view_mode == 0;
        PostMessageA(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    show_oschedule_dialog(GetModuleHandleA(nullptr), nullptr);
    driver.join();
    EXPECT_TRUE(popup);
    EXPECT_TRUE(run_again);
    EXPECT_TRUE(open_while_shown);
    EXPECT_GT(colours, 2u) << "build/screenshots/results_form.bmp looks blank";
    EXPECT_EQ(caption, "Run Again");
    EXPECT_GT(caption_ink, 20) << "build/screenshots/results_form.bmp shows no caption on Run Again";
    EXPECT_EQ(g_results_open, 0);
    EXPECT_EQ(g_accounts_pane_open, 0);
    EXPECT_EQ(g_event_list_open, 0);
    EXPECT_TRUE(adopted) << "commands sent to the Results pane reach the form";
    EXPECT_TRUE(bottom_reached);
    EXPECT_EQ(g_results_window, nullptr) << "the closed form is named nowhere";
    EXPECT_EQ(g_display_pane, earlier);
    g_display_pane = nullptr;
    DestroyWindow(earlier);

    // With the Results pane already open nothing new opens.
    HWND shown = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    g_results_open = 1;
    g_results_window = shown;
    EXPECT_EQ(show_oschedule_dialog(GetModuleHandleA(nullptr), nullptr), 0);
    EXPECT_EQ(g_results_open, 1);
    g_results_open = 0;
    g_results_window = nullptr;
    DestroyWindow(shown);
}
