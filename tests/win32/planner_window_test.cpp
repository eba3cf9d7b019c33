// The real planner under Wine: started with a scenario, driven by commands, closed with its files cleaned up.
#include "planner_process.h"

#include "planner/shell/scenario_file.h"
#include "planner/shell/scenario_reset.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/text_copy.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const AGREEMENT = "Tolvern Software Pellacor";
const char* const PRINTER_WARNING = " ";  // the missing-printer warning's caption

// A small scenario written the planner's own way: one account, ages 60 to 65.
void write_scenario(const std::string& path) {
    reset_scenario();
    g_scenario_settings.start_age = 60.0f;
    g_scenario_settings.end_age = 65.0f;
    g_account_count = 1;
    copy_text(g_accounts[0].name, "Savings");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].initial_amount = 10000.0f;
    g_accounts[0].initial_rate = 5.0f;
    g_accounts[0].slot = 0;
    std::vector<unsigned char> image(400000);
    std::size_t size = build_scenario_image(image.data(), image.size(), 0);
    ASSERT_GT(size, 0u);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(image.data(), 1, size, f);
    std::fclose(f);
}

// finance.dat with the agreement accepted and the given current scenario.
void write_accepted_finance_dat(const PrivateDataFolder& data, const std::string& scenario) {
    std::FILE* f = std::fopen(data.file("finance.dat").c_str(), "w");
    std::fprintf(f, "%s\n  1.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 1\n", scenario.c_str());
    for (int i = 0; i < 6; ++i) std::fprintf(f, "\n");
    std::fclose(f);
}

// The small scenario in the data folder under `name`, the current scenario of an accepted finance.dat.
std::string accepted_scenario(const PrivateDataFolder& data, const char* name) {
    std::string scenario = data.file(name);
    write_scenario(scenario);
    write_accepted_finance_dat(data, scenario);
    return scenario;
}

std::vector<AutoAnswer> usual_answers() { return {{PRINTER_WARNING, "OK"}}; }

// Waits for the main window on the scenario and for the end of start-up.
bool started_on(PlannerProcess& planner, const std::string& scenario) {
    if (!planner.wait_for_main_window("Nestward - " + scenario)) return false;
    planner.wait_until_started();
    return true;
}

bool title_becomes(PlannerProcess& planner, const std::string& title, int timeout_ms = 15000) {
    for (int waited = 0; waited < timeout_ms; waited += 100) {
        if (planner.title() == title) return true;
        Sleep(100);
    }
    return false;
}

// Shows the Accounts tab as a user's choice in the tab strip does: the strip moves its focus to tab 1, selects
// it and tells the main window.
void show_accounts_tab(HWND main_window) {
    HWND tabs = FindWindowExA(main_window, nullptr, "SysTabControl32", nullptr);
    ASSERT_NE(tabs, nullptr);
    PostMessageA(tabs, TCM_SETCURFOCUS, 1, 0);
}

// The Accounts list of the process's main window once it holds `count` rows; null on time-out.
HWND wait_for_accounts_list(HWND main_window, int count, int timeout_ms = 15000) {
    for (int waited = 0; waited < timeout_ms; waited += 100) {
        for (HWND pane = FindWindowExA(main_window, nullptr, nullptr, nullptr); pane;
             pane = FindWindowExA(main_window, pane, nullptr, nullptr)) {
            HWND list = FindWindowExA(pane, nullptr, "SysListView32", nullptr);
            if (list && IsWindowVisible(list) && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == count) return list;
        }
        Sleep(100);
    }
    return nullptr;
}

}  // namespace

TEST(Win32Planner, StartsWithTheScenarioOfTheCommandLineAndCleansUpAtClose) {
    PrivateDataFolder data;
    std::string scenario = data.file("scenarios\\plan one.qar");
    write_scenario(scenario);

    std::vector<AutoAnswer> answers = usual_answers();
    answers.push_back({AGREEMENT, "I Agree"});  // the first start of this data folder shows the agreement
    PlannerProcess planner("\"" + scenario + "\"", answers);
    ASSERT_TRUE(planner.started());
    HWND window = planner.wait_for_main_window("Nestward - " + scenario);
    ASSERT_NE(window, nullptr) << "title seen: " << planner.title();

    // Start-up wrote its files and the projection its run files into the data folder.
    for (const char* name : {"chort.tmp", "tabdata.tmp", "finance.dat", "bigfile.tmp", "accfile.tmp", "rspage1"})
        EXPECT_TRUE(file_exists_at(data.file(name))) << name;

    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(planner.wait_for_exit());
    for (const char* name : {"chort.tmp", "tabdata.tmp", "bigfile.tmp", "accfile.tmp", "rspage1", "plotinf01.tmp"})
        EXPECT_FALSE(file_exists_at(data.file(name))) << name << " was left behind";
    for (const char* name : {"prefinf.dat", "prodata.dat"}) EXPECT_TRUE(file_exists_at(data.file(name))) << name;
    std::string finance = read_text_lines(data.file("finance.dat"));
    EXPECT_EQ(finance.substr(0, finance.find('\n')), scenario);
    EXPECT_NE(finance.find(" 1\n"), std::string::npos) << "the agreement is kept as accepted: " << finance;
}

TEST(Win32Planner, DecliningTheAgreementEndsThePlannerAndCleansUp) {
    PrivateDataFolder data;
    PlannerProcess planner("", {{AGREEMENT, "Cancel"}});
    ASSERT_TRUE(planner.started());
    ASSERT_TRUE(planner.wait_for_exit()) << planner.window_titles();
    EXPECT_FALSE(file_exists_at(data.file("tabdata.tmp")));
    EXPECT_FALSE(file_exists_at(data.file("chort.tmp")));
}

TEST(Win32Planner, CommandsOpenSaveAndToggleAndTheBusyCheckRefuses) {
    PrivateDataFolder data;
    std::string first = data.file("scenarios\\first.qar");
    std::string second = data.file("scenarios\\second.qar");
    write_scenario(first);
    write_accepted_finance_dat(data, first);
    PlannerProcess planner(first, usual_answers());
    ASSERT_TRUE(planner.started());
    HWND window = planner.wait_for_main_window("Nestward - " + first);
    ASSERT_NE(window, nullptr) << planner.title();
    planner.wait_until_started();

    // A report inclusion option toggled twice is back as it was, one toggled once is saved with the scenario.
    planner.post_command(936);
    planner.post_command(936);
    planner.post_command(947);

    // Save writes the scenario in place and says so.
    planner.post_command(3);
    HWND box = planner.wait_for_dialog("Saving Scenario", 20000);
    ASSERT_NE(box, nullptr) << planner.window_titles();
    EXPECT_NE(planner.dialog_text(box).find(first), std::string::npos);
    planner.press(box, "OK");
    Sleep(300);
    std::string saved = read_whole_file(first);
    ASSERT_EQ(read_scenario_bytes(reinterpret_cast<const unsigned char*>(saved.data()), saved.size()), 1);
    EXPECT_EQ(g_scenario_options.include_assets, 1);
    EXPECT_EQ(g_scenario_options.include_transfers, 0);

    // Save As asks for a name, writes it and makes it the current scenario.
    planner.post_command(4);
    HWND dialog = planner.wait_for_dialog("Save Scenario With a New Name");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(planner.answer_file_dialog(dialog, second));
    box = planner.wait_for_dialog("Saving Scenario");
    ASSERT_NE(box, nullptr);
    planner.press(box, "OK");
    EXPECT_TRUE(title_becomes(planner, "Nestward - " + second)) << planner.title();
    EXPECT_TRUE(file_exists_at(second));

    // Open of a given file through the Open dialog.
    planner.post_command(2);
    dialog = planner.wait_for_dialog("Open a Scenario");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(planner.answer_file_dialog(dialog, first));
    EXPECT_TRUE(title_becomes(planner, "Nestward - " + first)) << planner.title();

    // The scenario left is first in the recent list: its item (602) opens it again.
    planner.post_command(602);
    EXPECT_TRUE(title_becomes(planner, "Nestward - " + second)) << planner.title();

    // While the About dialog is open, a command with the busy check opens nothing.
    planner.post_command(6);
    HWND about = planner.wait_for_dialog(" About the Nestward");
    ASSERT_NE(about, nullptr);
    planner.post_command(2);
    EXPECT_FALSE(planner.dialog_shows("Open a Scenario", 1500));
    planner.press(about, "OK");
    Sleep(300);

    // New makes a scenario by hand: the next quick scenario file of the scenarios folder, then the Initial
    // Values step is announced.
    planner.post_command(1);
    box = planner.wait_for_dialog("Creating a Scenario by Hand");
    ASSERT_NE(box, nullptr) << planner.window_titles();
    EXPECT_NE(planner.dialog_text(box).find("Initial Values Dialog"), std::string::npos);
    planner.press(box, "OK");
    Sleep(500);
    std::string temp_prefix = data.file("scenarios\\temp");
    EXPECT_TRUE(file_exists_at(test_program_folder() + "dontdel.qar")) << "the build ships the new-scenario template";
    EXPECT_EQ(planner.title().rfind("Nestward - " + temp_prefix, 0), 0u) << planner.title();

    // Exit closes the planner; finance.dat keeps the new scenario and the recent list the ones before it.
    planner.post_command(5);
    ASSERT_TRUE(planner.wait_for_exit());
    std::string finance = read_text_lines(data.file("finance.dat"));
    std::string current = finance.substr(0, finance.find('\n'));
    EXPECT_EQ(current.rfind(temp_prefix, 0), 0u) << current;
    EXPECT_NE(finance.find(first), std::string::npos) << finance;
}

TEST(Win32Planner, CloseAsksAboutChangesAndStaysOpenWhenCancelledOrTheSaveFails) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\changed.qar");
    PlannerProcess planner(scenario, usual_answers());
    HWND window = planner.wait_for_main_window("Nestward - " + scenario);
    ASSERT_NE(window, nullptr) << planner.title();
    planner.wait_until_started();

    // The graph line width pressed past its limit marks the scenario changed.
    for (int i = 0; i < 7; ++i) planner.post_command(951);
    Sleep(300);

    PostMessageA(window, WM_CLOSE, 0, 0);
    HWND question = planner.wait_for_dialog("Tolvern Nestward");
    ASSERT_NE(question, nullptr);
    EXPECT_NE(planner.dialog_text(question).find("Do you wish to save the file"), std::string::npos);
    planner.press(question, "Cancel");
    EXPECT_FALSE(planner.wait_for_exit(1500)) << "Cancel keeps the planner running";
    EXPECT_TRUE(file_exists_at(data.file("tabdata.tmp"))) << "nothing was cleaned up";

    // A save that fails keeps the window and the changes: a folder stands where the scenario file was.
    DeleteFileA(scenario.c_str());
    CreateDirectoryA(scenario.c_str(), nullptr);
    PostMessageA(window, WM_CLOSE, 0, 0);
    question = planner.wait_for_dialog("Tolvern Nestward");
    ASSERT_NE(question, nullptr);
    planner.press(question, "Yes");
    HWND error = planner.wait_for_dialog("FILE ERROR");
    ASSERT_NE(error, nullptr) << "the failed save says so";
    planner.press(error, "OK");
    EXPECT_FALSE(planner.wait_for_exit(1500)) << "a failed save keeps the planner running";
    RemoveDirectoryA(scenario.c_str());

    PostMessageA(window, WM_CLOSE, 0, 0);
    question = planner.wait_for_dialog("Tolvern Nestward");
    ASSERT_NE(question, nullptr);
    planner.press(question, "No");
    EXPECT_TRUE(planner.wait_for_exit());
    EXPECT_FALSE(file_exists_at(data.file("tabdata.tmp")));
}

TEST(Win32Planner, AssetAllocationCommandOpensItsDialogAndCancelChangesNothing) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\options.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();

    for (int round = 0; round < 2; ++round) {
        planner.post_command(888);
        HWND dialog = planner.wait_for_dialog("Asset Allocation Withdrawal Options");
        ASSERT_NE(dialog, nullptr) << "round " << round << ": " << planner.window_titles();
        if (round == 0) {
            // While it is open the busy check refuses a command that opens another window.
            planner.post_command(2);
            EXPECT_FALSE(planner.dialog_shows("Open a Scenario", 1500));
        }
        ASSERT_TRUE(planner.press(dialog, "Cancel"));
        EXPECT_FALSE(planner.dialog_shows("Asset Allocation Withdrawal Options", 1000)) << "round " << round;
    }

    // Cancel left the scenario unchanged: Exit ends the planner without asking about saving.
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

TEST(Win32Planner, AccountsTabListsTheAccountsAndAddAccountAddsOne) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\accounts.qar");
    PlannerProcess planner(scenario, usual_answers());
    HWND window = planner.wait_for_main_window("Nestward - " + scenario);
    ASSERT_NE(window, nullptr) << planner.title();
    planner.wait_until_started();
    show_accounts_tab(window);
    ASSERT_NE(wait_for_accounts_list(window, 1), nullptr) << "one list item per account";

    planner.post_command(200);
    HWND dialog = planner.wait_for_dialog("Account Information");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    SetDlgItemTextA(dialog, 104, "Brokerage");
    SetDlgItemTextA(dialog, 105, "2500");
    SetDlgItemTextA(dialog, 106, "6");
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
    EXPECT_NE(wait_for_accounts_list(window, 2), nullptr) << "the rebuilt tab lists the new account";
    std::FILE* ids = std::fopen(data.file("accinf.tmp").c_str(), "r");
    ASSERT_NE(ids, nullptr);
    char text[400] = "";
    text[std::fread(text, 1, sizeof text - 1, ids)] = '\0';
    std::fclose(ids);
    EXPECT_NE(std::string(text).find(" Brokerage "), std::string::npos) << text;

    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward", 5000);
    if (save) planner.press(save, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// Not a test: keeps the planner open on a small scenario while scripts/screenshot.sh takes its picture. The
// script names a folder in NESTWARD_SCREENSHOT_DIR; "ready" there gets the window's rectangle, and the planner
// closes once "done" appears.
TEST(Win32Planner, DISABLED_ShowsAScenarioForAScreenshot) {
    char folder[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableA("NESTWARD_SCREENSHOT_DIR", folder, sizeof folder), 0u);
    std::string exchange = std::string(folder) + "\\";
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\retirement.qar");
    PlannerProcess planner("\"" + scenario + "\"", usual_answers());
    HWND window = planner.wait_for_main_window("Nestward - " + scenario);
    ASSERT_NE(window, nullptr) << planner.title();
    planner.wait_until_started();
    // The tab the picture shows: 0 the start, 1 Accounts (chosen as the user's click does), 3 Results (three
    // tabs to the right of the start).
    char tab[8] = "";
    GetEnvironmentVariableA("NESTWARD_SCREENSHOT_TAB", tab, sizeof tab);
    if (tab[0] == '1') {
        show_accounts_tab(window);
        ASSERT_NE(wait_for_accounts_list(window, 1), nullptr);
        Sleep(500);
    } else if (tab[0] == '3') {
        HWND tabs = FindWindowExA(window, nullptr, "SysTabControl32", nullptr);
        for (int i = 0; i < 3 && tabs; ++i) {
            PostMessageA(tabs, WM_KEYDOWN, VK_RIGHT, 0);
            Sleep(1500);
        }
        Sleep(1000);
    }
    RECT r = {};
    GetWindowRect(window, &r);
    // "ready" gets the window's rectangle; the picture is taken until "done" appears.
    std::FILE* ready = std::fopen((exchange + "ready.tmp").c_str(), "w");
    ASSERT_NE(ready, nullptr);
    std::fprintf(ready, "%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    std::fclose(ready);
    MoveFileA((exchange + "ready.tmp").c_str(), (exchange + "ready").c_str());
    for (int waited = 0; waited < 60000 && !file_exists_at(exchange + "done"); waited += 200) Sleep(200);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(planner.wait_for_exit());
}

// The Incoming/Outgoing Summary in the Reports viewer: its title, the first row's age in the selected-row
// field, Escape closes it and the command opens it again.
TEST(Win32Planner, IncomingOutgoingSummaryOpensInTheViewerAndEscapeClosesIt) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\summary.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();

    for (int round = 0; round < 2; ++round) {
        planner.post_command(921);
        HWND viewer = planner.wait_for_dialog("Results Incoming/Outgoing Summary");
        ASSERT_NE(viewer, nullptr) << "round " << round << ": " << planner.window_titles();
        char field[64] = "";
        for (int waited = 0; waited < 3000 && !field[0]; waited += 100) {
            GetDlgItemTextA(viewer, 4, field, sizeof field);
            if (!field[0]) Sleep(100);
        }
        EXPECT_EQ(std::string(field).rfind("60.0", 0), 0u) << "round " << round << ": '" << field << "'";
        HWND list = FindWindowExA(viewer, nullptr, "SysListView32", nullptr);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 5);  // ages 60 to 64
        PostMessageA(list, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_FALSE(planner.dialog_shows("Results Incoming/Outgoing Summary", 1500)) << "round " << round;
    }
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// The Results tab shows the run's lines in its pane; Go To with letters shows the age error and the list stays.
TEST(Win32Planner, ResultsTabListsTheRunAndGoToRefusesLetters) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\results.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    HWND tabs = FindWindowExA(planner.main_window(), nullptr, "SysTabControl32", nullptr);
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < 3; ++i) {
        PostMessageA(tabs, WM_KEYDOWN, VK_RIGHT, 0);
        Sleep(1500);
    }
    HWND pane = nullptr;
    HWND list = nullptr;
    for (int waited = 0; waited < 10000 && !list; waited += 200) {
        pane = FindWindowExA(planner.main_window(), nullptr, nullptr, nullptr);
        for (HWND child = pane; child && !list; child = FindWindowExA(planner.main_window(), child, nullptr, nullptr)) {
            if (GetDlgItem(child, 119)) {
                pane = child;
                list = FindWindowExA(child, nullptr, "SysListView32", nullptr);
            }
        }
        if (!list) Sleep(200);
    }
    ASSERT_NE(list, nullptr) << planner.window_titles();
    int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    EXPECT_GT(rows, 5);
    // The pane lies above the tab control, so its list shows (scripts/screenshot.sh takes its picture).
    EXPECT_TRUE(IsWindowVisible(list));
    SetDlgItemTextA(pane, 120, "abc");
    PostMessageA(pane, WM_COMMAND, MAKEWPARAM(119, BN_CLICKED), 0);
    HWND box = planner.wait_for_dialog("AGE ERROR");
    ASSERT_NE(box, nullptr) << planner.window_titles();
    EXPECT_NE(planner.dialog_text(box).find("An age must be between 1.0 and 120.0."), std::string::npos);
    planner.press(box, "OK");
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), rows);
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

namespace {

// Removes the job file once the spooler has let go of it (a job still being written keeps it open, and the
// next job cannot start on the port meanwhile).
void clear_job_file(const std::string& path) {
    for (int waited = 0; waited < 15000; waited += 100) {
        if (DeleteFileA(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND) break;
        Sleep(100);
    }
    Sleep(1000);
}

int listing_page_files(const PrivateDataFolder& data) {
    int pages = 0;
    while (file_exists_at(data.file(("page" + std::to_string(pages + 1)).c_str()))) ++pages;
    return pages;
}

}  // namespace

// Each test prints one job a planner process: under the whole suite's load a second job of the same process
// can find the port still held by the spooler.
TEST(Win32Planner, WindowContentsPrintsTheGraphPane) {
    std::string job = print_job_path();
    if (job.empty()) GTEST_SKIP() << "this Wine prefix has no file printer";
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\image.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    clear_job_file(job);
    planner.post_command(790);
    std::string image = wait_for_print_job(job, 30000);
    EXPECT_NE(image.find("%%Title: Window Contents"), std::string::npos) << planner.window_titles();
    EXPECT_NE(image.find("%%Pages: 1"), std::string::npos);
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

TEST(Win32Planner, PrintsTheResultsListingAndItsPreviewThenCancelPrintsNothing) {
    std::string job = print_job_path();
    if (job.empty()) GTEST_SKIP() << "this Wine prefix has no file printer";
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\print.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();

    clear_job_file(job);
    planner.post_command(401);
    HWND dialog = planner.wait_for_dialog("Print");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    EXPECT_NE(planner.dialog_text(dialog).find("Preview"), std::string::npos);
    ASSERT_TRUE(planner.press(dialog, "Print"));
    std::string text = wait_for_print_job(job, 30000);
    int pages = listing_page_files(data);
    ASSERT_GT(pages, 0);
    EXPECT_NE(text.find("%%Title: Printing Schedule"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("%%Pages: " + std::to_string(pages + 1)), std::string::npos) << pages;

    // The Preview button opens the preview over the dialog; Cancel afterwards prints nothing.
    clear_job_file(job);
    planner.post_command(401);
    dialog = planner.wait_for_dialog("Print");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    ASSERT_TRUE(planner.press(dialog, "Preview"));
    HWND preview = planner.wait_for_dialog("Print Preview");
    ASSERT_NE(preview, nullptr) << planner.window_titles();
    // Another process's pixels cannot be read here: the preview's painting is checked in-process.
    ASSERT_TRUE(planner.press(preview, ">>"));
    ASSERT_TRUE(planner.press(preview, "Close"));
    for (int waited = 0; waited < 5000 && IsWindow(preview); waited += 100) Sleep(100);
    EXPECT_FALSE(IsWindow(preview));
    ASSERT_TRUE(planner.press(dialog, "Cancel"));
    for (int waited = 0; waited < 5000 && IsWindow(dialog); waited += 100) Sleep(100);
    EXPECT_FALSE(IsWindow(dialog));
    Sleep(500);
    EXPECT_FALSE(file_exists_at(job));

    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}
