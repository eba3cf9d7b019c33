// The real planner under Wine: started with a scenario, driven by commands, closed with its files cleaned up.
#include "tests/win32/planner_process.h"
#include "tests/win32/window_driver.h"

#include "planner/editors/event_description.h"
#include "planner/editors/scenario_group_filter.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const AGREEMENT = "Tolvern Software Pellacor";
const char* const PRINTER_WARNING = " ";  // the missing-printer warning's caption

// The two events of a scenario with events: a deposit to the account and a withdrawal.
void add_events() {
    const struct {
        int16_t kind;
        float start, end, amount;
        const char* name;
    } events[] = {{EVENT_DEPOSIT, 61.0f, 64.0f, 1200.0f, "Wages"}, {EVENT_WITHDRAWAL, 62.0f, 65.0f, 600.0f, "Travel"}};
    for (const auto& d : events) {
        EventRecord& e = g_events[g_event_count];
        e.kind = d.kind;
        e.start_age = d.start;
        e.end_age = d.end;
        e.amount = d.amount;
        e.account = d.kind == EVENT_DEPOSIT ? static_cast<int16_t>(g_accounts[0].account_id) : -1;
        e.from_account = -1;
        e.equity_account = -1;
        e.monthly_payment = 100.0f;
        e.event_id = static_cast<int16_t>(g_event_count + 1);
        copy_text(e.name, d.name);
        g_event_extensions[g_event_count].in_group[0] = 1;
        ++g_event_count;
    }
    g_scenario_settings.event_count = static_cast<int16_t>(g_event_count);   // the count the file carries
}

// A small scenario written the planner's own way: one account, ages 60 to 65 (and two events when asked).
// `adjust`, when given, changes the tables last, before the file is written.
void write_scenario(const std::string& path, bool with_events = false, bool without_group_names = false,
                    void (*adjust)() = nullptr) {
    reset_scenario();
    g_scenario_settings.event_count = 0;   // a reset keeps the count the last scenario carried
    if (without_group_names) std::memset(g_group_names, 0, sizeof g_group_names);
    g_scenario_settings.start_age = 60.0f;
    g_scenario_settings.end_age = 65.0f;
    g_account_count = 1;
    copy_text(g_accounts[0].name, "Savings");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].initial_amount = 10000.0f;
    g_accounts[0].initial_rate = 5.0f;
    g_accounts[0].slot = 0;
    if (with_events) add_events();
    if (adjust) adjust();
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
std::string accepted_scenario(const PrivateDataFolder& data, const char* name, bool with_events = false,
                              bool without_group_names = false, void (*adjust)() = nullptr) {
    std::string scenario = data.file(name);
    write_scenario(scenario, with_events, without_group_names, adjust);
    write_accepted_finance_dat(data, scenario);
    return scenario;
}

std::vector<AutoAnswer> usual_answers() { return {{PRINTER_WARNING, "OK"}}; }

// Shows tab `tab` as a user's choice in the tab strip does.
void show_tab(HWND main_window, int tab) {
    HWND tabs = FindWindowExA(main_window, nullptr, "SysTabControl32", nullptr);
    ASSERT_NE(tabs, nullptr);
    PostMessageA(tabs, TCM_SETCURFOCUS, tab, 0);
}

// The Scenario pane's list (its pane holds the group label 907) once it holds more than `more_than` rows;
// null on time-out.
HWND wait_for_event_list(HWND main_window, int more_than, int timeout_ms = 15000) {
    for (int waited = 0; waited < timeout_ms; waited += 100) {
        for (HWND pane = FindWindowExA(main_window, nullptr, nullptr, nullptr); pane;
             pane = FindWindowExA(main_window, pane, nullptr, nullptr)) {
            if (!GetDlgItem(pane, 907)) continue;
            HWND list = FindWindowExA(pane, nullptr, "SysListView32", nullptr);
            if (list && IsWindowVisible(list) && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > more_than) return list;
        }
        Sleep(100);
    }
    return nullptr;
}

// Shows the Scenario tab of the planner and waits for its list of description lines; null on time-out.
HWND scenario_tab_list(PlannerProcess& planner) {
    show_tab(planner.main_window(), 2);
    return wait_for_event_list(planner.main_window(), 0);
}

// Waits up to timeout_ms for the window to be gone; true when it went.
bool window_goes(HWND window, int timeout_ms = 10000) {
    for (int waited = 0; waited < timeout_ms && IsWindow(window); waited += 100) Sleep(100);
    return !IsWindow(window);
}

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

    // New asks how the scenario is made; by hand it is the next quick scenario file of the scenarios folder,
    // then the Initial Values step is announced.
    planner.post_command(1);
    HWND chooser = planner.wait_for_dialog("Create a New Scenario");
    ASSERT_NE(chooser, nullptr) << planner.window_titles();
    SendMessageA(find_button(chooser, "Create New Accounts By Hand"), BM_CLICK, 0, 0);
    planner.press(chooser, "OK");
    box = planner.wait_for_dialog("Creating a Scenario by Hand");
    ASSERT_NE(box, nullptr) << planner.window_titles();
    EXPECT_NE(planner.dialog_text(box).find("Initial Values Dialog"), std::string::npos);
    planner.press(box, "OK");
    // The box's promise is kept: Initial Values opens; cancelled, the new scenario stays as the chooser made it.
    HWND initial = planner.wait_for_dialog("Initial Values");
    ASSERT_NE(initial, nullptr) << planner.window_titles();
    planner.press(initial, "Cancel");
    for (int waited = 0; waited < 5000 && IsWindow(initial); waited += 100) Sleep(100);
    EXPECT_FALSE(IsWindow(initial));
    Sleep(500);
    std::string temp_prefix = data.file("scenarios\\temp");
    EXPECT_TRUE(file_exists_at(test_program_folder() + "dontdel.qar")) << "the build ships the new-scenario template";
    EXPECT_EQ(planner.title().rfind("Nestward - " + temp_prefix, 0), 0u) << planner.title();

    // Exit closes the planner (the new scenario, marked changed by the chooser, is not saved); finance.dat keeps
    // the new scenario and the recent list the ones before it.
    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward");
    ASSERT_NE(save, nullptr) << planner.window_titles();
    planner.press(save, "No");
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
        EXPECT_TRUE(planner.closes(dialog, 3000)) << "round " << round;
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
    HWND accounts = wait_for_accounts_list(window, 1);
    ASSERT_NE(accounts, nullptr) << "one list item per account";
    // 10,000 at 5 %, taxed at the default 15 %, from 60 to the end age 65: 10,000 x 1.0425^5 = 12,313.47; in
    // today's money at the default 4 % inflation 12,313.47 / 1.04^5 = 10,120.77.
    char worth[32] = "", power[32] = "";
    GetDlgItemTextA(GetParent(accounts), 803, worth, sizeof worth);
    GetDlgItemTextA(GetParent(accounts), 804, power, sizeof power);
    EXPECT_STREQ(worth, "$12,313.47");
    EXPECT_STREQ(power, "$10,120.77");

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

// The Accounts pane's Reports: the chooser comes up for the selected account, the projection runs for
// printing, and the tab is built anew with a new list.
TEST(Win32Planner, AccountsPaneReportsAsksForTheReportAndBuildsTheTabAgain) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\reports.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    show_accounts_tab(planner.main_window());
    HWND list = wait_for_accounts_list(planner.main_window(), 1);
    ASSERT_NE(list, nullptr);
    DeleteFileA(data.file("ptmpsch.dat").c_str());
    HWND reports = find_button(GetParent(list), "Reports");
    ASSERT_NE(reports, nullptr);
    EXPECT_TRUE(IsWindowEnabled(reports));
    PostMessageA(reports, BM_CLICK, 0, 0);
    HWND chooser = planner.wait_for_dialog("Selected Account Reports");
    ASSERT_NE(chooser, nullptr) << planner.window_titles();
    EXPECT_TRUE(planner.press(chooser, "Gain/Taxes Report"));
    // The account's report opens in the viewer; the tab is built again once the viewer closes.
    HWND viewer = planner.wait_for_dialog("Gains/Taxes - Savings", 15000);
    ASSERT_NE(viewer, nullptr) << planner.window_titles();
    HWND viewer_list = FindWindowExA(viewer, nullptr, "SysListView32", nullptr);
    ASSERT_NE(viewer_list, nullptr);
    PostMessageA(viewer_list, WM_KEYDOWN, VK_ESCAPE, 0);
    HWND rebuilt = nullptr;
    for (int waited = 0; waited < 15000 && (!rebuilt || rebuilt == list); waited += 100) {
        rebuilt = wait_for_accounts_list(planner.main_window(), 1, 100);
        if (rebuilt == list) Sleep(100);
    }
    EXPECT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, list) << "the tab is built anew after the report";
    EXPECT_TRUE(file_exists_at(data.file("ptmpsch.dat"))) << "the projection ran for printing";

    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward", 3000);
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
    char tab[8] = "";
    GetEnvironmentVariableA("NESTWARD_SCREENSHOT_TAB", tab, sizeof tab);
    std::string scenario = accepted_scenario(data, "scenarios\\retirement.qar", tab[0] == '2');
    PlannerProcess planner("\"" + scenario + "\"", usual_answers());
    HWND window = planner.wait_for_main_window("Nestward - " + scenario);
    ASSERT_NE(window, nullptr) << planner.title();
    planner.wait_until_started();
    // The tab the picture shows: 0 the start, 1 Accounts and 2 Scenario (chosen as the user's click does), 3
    // Results (three tabs to the right of the start).
    if (tab[0] == '2') {
        show_tab(window, 2);
        ASSERT_NE(wait_for_event_list(window, 2), nullptr);
        Sleep(500);
    } else if (tab[0] == '1') {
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
        const LRESULT columns = SendMessageA(ListView_GetHeader(list), HDM_GETITEMCOUNT, 0, 0);
        EXPECT_GT(columns, 1);
        // A size change loads the page again: a new list with the same columns and rows.
        RECT frame;
        GetWindowRect(viewer, &frame);
        SetWindowPos(viewer, nullptr, 0, 0, frame.right - frame.left + 80, frame.bottom - frame.top + 40,
                     SWP_NOMOVE | SWP_NOZORDER);
        list = FindWindowExA(viewer, nullptr, "SysListView32", nullptr);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 5) << "round " << round;
        EXPECT_EQ(SendMessageA(ListView_GetHeader(list), HDM_GETITEMCOUNT, 0, 0), columns) << "round " << round;
        PostMessageA(list, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_TRUE(planner.closes(viewer, 3000)) << "round " << round;
    }
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// The Net Worth, Accounts, Accounts Incoming/Outgoing and Cash Flow reports open in the viewer with their
// rows, and when the viewer closes their export files are kept in the reports folder.
TEST(Win32Planner, NetWorthAndAccountsReportsOpenAndAreExportedWhenClosed) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\reports.qar", false, true);
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    struct Case {
        int command;
        const char* title;
        const char* export_file;
        int rows;   // 0: some rows
    } cases[] = {{891, "Net Worth", "reports\\netw.txt", 6},   // every year row, ages 60 to 65
                 {894, "Accounts", "reports\\accts.txt", 6},
                 {899, "Accounts Incoming/Outgoing", "reports\\ainout.txt", 0},
                 {943, "Cash Flow", "reports\\hcashf.txt", 0}};
    for (const Case& c : cases) {
        planner.post_command(c.command);
        HWND viewer = planner.wait_for_dialog(c.title);
        ASSERT_NE(viewer, nullptr) << c.title << ": " << planner.window_titles();
        HWND list = nullptr;
        for (int waited = 0; waited < 3000 && !list; waited += 100) {
            list = FindWindowExA(viewer, nullptr, "SysListView32", nullptr);
            if (!list) Sleep(100);
        }
        ASSERT_NE(list, nullptr) << c.title;
        LRESULT rows = SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
        if (c.rows) EXPECT_EQ(rows, c.rows) << c.title;
        else EXPECT_GT(rows, 0) << c.title;
        // The cash-flow statement shows beside the Scenario tab, and leaves it shown.
        HWND tabs = FindWindowExA(planner.main_window(), nullptr, "SysTabControl32", nullptr);
        if (c.command == 943) EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 2);
        PostMessageA(list, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_TRUE(planner.closes(viewer, 3000)) << c.title;
        if (c.command == 943) {
            Sleep(500);
            EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 2);
        }
        bool kept = false;
        for (int waited = 0; waited < 3000 && !kept; waited += 100) {
            kept = file_exists_at(data.file(c.export_file)) && file_exists_at(data.file("reports\\current.txt"));
            if (!kept) Sleep(100);
        }
        EXPECT_TRUE(kept) << c.export_file;
    }
    // The scenario names no group, so the group report opens nothing.
    planner.post_command(971);
    EXPECT_FALSE(planner.dialog_shows("Groups Incoming/Outgoing", 1500)) << planner.window_titles();
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// The Results tab shows the run's lines in its pane; Go To with letters shows the age error and the list stays.
namespace {

// The Results pane of the Results tab (the child of the main window that holds Go To, 119) once its list holds
// more than `more_than` rows; null on time-out.
HWND wait_for_results_pane(HWND main_window, int more_than, int timeout_ms = 10000) {
    for (int waited = 0; waited < timeout_ms; waited += 200) {
        for (HWND child = FindWindowExA(main_window, nullptr, nullptr, nullptr); child;
             child = FindWindowExA(main_window, child, nullptr, nullptr)) {
            if (!GetDlgItem(child, 119) || !IsWindowVisible(child)) continue;
            HWND list = FindWindowExA(child, nullptr, "SysListView32", nullptr);
            if (list && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > more_than) return child;
        }
        Sleep(200);
    }
    return nullptr;
}

}  // namespace

// "Edit inital values and run again" opens Initial Values over the Results tab; its OK keeps that same pane and
// refills its list, run with the new end age.
TEST(Win32Planner, ResultsPaneEditsTheInitialValuesAndRunsAgain) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\again.qar", true, false, [] {
        g_scenario_settings.birth_month = 3;
        g_scenario_settings.birth_day = 14;
        g_scenario_options.birth_year = 1960;
    });
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    show_tab(planner.main_window(), 3);
    HWND pane = wait_for_results_pane(planner.main_window(), 5);
    ASSERT_NE(pane, nullptr) << planner.window_titles();
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(pane, 102)));
    const int rows = static_cast<int>(
        SendMessageA(FindWindowExA(pane, nullptr, "SysListView32", nullptr), LVM_GETITEMCOUNT, 0, 0));
    PostMessageA(pane, WM_COMMAND, MAKEWPARAM(102, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pane, 102)));
    HWND initial = planner.wait_for_dialog("Initial Values");
    ASSERT_NE(initial, nullptr) << planner.window_titles();
    SetDlgItemTextA(initial, 113, "70");
    ASSERT_TRUE(planner.press(initial, "OK"));
    EXPECT_TRUE(window_goes(initial)) << planner.window_titles();
    HWND list = FindWindowExA(pane, nullptr, "SysListView32", nullptr);
    EXPECT_EQ(wait_for_results_pane(planner.main_window(), rows), pane)
        << "the pane that asked keeps its place and shows the five more years: " << planner.window_titles();
    EXPECT_TRUE(IsWindow(pane) && IsWindowVisible(pane));
    EXPECT_EQ(FindWindowExA(pane, nullptr, "SysListView32", nullptr), list);

    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward", 5000);
    if (save) planner.press(save, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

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

TEST(Win32Planner, BorrowingEventCommandsOpenTheirEditorsAndCancelChangesNothing) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\loans.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    const struct {
        int command;
        const char* title;
    } editors[] = {{107, "Loan"},
                   {108, "Mortgage"},
                   {466, "Credit Card Debt"},
                   {467, "Credit Card Debt"},
                   {941, "Reverse Mortgage Loan"},
                   {968, "Home Equity Line Of Credit Loan"},
                   {970, "Home Equity Line Of Credit"}};
    for (const auto& e : editors) {
        planner.post_command(e.command);
        HWND dialog = planner.wait_for_dialog(e.title);
        ASSERT_NE(dialog, nullptr) << e.command << ": " << planner.window_titles();
        ASSERT_TRUE(planner.press(dialog, "Cancel")) << e.command;
        EXPECT_TRUE(planner.closes(dialog, 3000)) << e.command;
    }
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

// The Scenario pane's Print: the description alone goes through the print dialog to the printer.
TEST(Win32Planner, ScenarioPanePrintsTheDescription) {
    std::string job = print_job_path();
    if (job.empty()) GTEST_SKIP() << "this Wine prefix has no file printer";
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\events.qar", true);
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    HWND list = scenario_tab_list(planner);
    ASSERT_NE(list, nullptr) << planner.window_titles();
    HWND pane = GetParent(list);
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(pane, 109)));

    clear_job_file(job);
    PostMessageA(pane, WM_COMMAND, MAKEWPARAM(109, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pane, 109)));
    HWND dialog = planner.wait_for_dialog("Print");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    ASSERT_TRUE(planner.press(dialog, "Print"));
    std::string text = wait_for_print_job(job, 30000);
    int pages = listing_page_files(data);
    ASSERT_GT(pages, 0);
    EXPECT_NE(text.find("%%Title: Printing Schedule"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("%%Pages: " + std::to_string(pages + 1)), std::string::npos) << pages;

    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward", 5000);
    if (save) planner.press(save, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// The Scenario tab lists the scenario's description, a row per line; a deposit added with its editor adds rows.
TEST(Win32Planner, ScenarioTabListsTheEventsAndTheDepositEditorAddsOne) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\events.qar", true);
    // The rows the planner's own description of this scenario gives.
    describe_scenario_events(nullptr, nullptr);
    const int rows = g_event_row_count;
    ASSERT_GT(rows, 2);
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    HWND list = scenario_tab_list(planner);
    ASSERT_NE(list, nullptr) << planner.window_titles();
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), rows);

    planner.post_command(106);
    HWND dialog = planner.wait_for_dialog("Deposit");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    SetDlgItemTextA(dialog, 101, "Pension");
    SetDlgItemTextA(dialog, 102, "62");
    SetDlgItemTextA(dialog, 103, "65");
    SetDlgItemTextA(dialog, 104, "5000");
    SendDlgItemMessageA(dialog, 105, CB_SETCURSEL, 0, 0);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(113, BN_CLICKED), 0);
    EXPECT_TRUE(window_goes(dialog)) << planner.window_titles();
    EXPECT_NE(wait_for_event_list(planner.main_window(), rows), nullptr) << "the rebuilt tab lists the deposit";

    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward", 5000);
    if (save) planner.press(save, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// The events' group flags for the group view: the withdrawal is for the base line only (with the base-line flag,
// as the Scenario Selection dialog stores it), and a gift of group 2 only is added; group 2 is shown with
// "Show included group only." on.
void put_events_in_groups() {
    g_event_extensions[1].baseline_only = 1;
    EventRecord& gift = g_events[g_event_count];
    gift = g_events[0];
    gift.event_id = static_cast<int16_t>(g_event_count + 1);
    copy_text(gift.name, "Gift");
    g_event_extensions[g_event_count].in_group[0] = 0;
    g_event_extensions[g_event_count].in_group[2] = 1;
    ++g_event_count;
    g_scenario_settings.event_count = static_cast<int16_t>(g_event_count);
    g_scenario_options.current_group = 2;
    g_scenario_options.show_included_group_only = 1;
}

// The rows the Scenario pane shows for `group` with the group view on, by the planner's own description.
int group_view_rows(int group) {
    g_scenario_options.current_group = group;
    set_scenario_group_offsets();
    describe_scenario_events(nullptr, nullptr);
    return g_event_row_count;
}

// The list once it holds exactly `rows` rows; null on time-out.
HWND wait_for_rows(HWND main_window, int rows) {
    for (int waited = 0; waited < 15000; waited += 200) {
        HWND list = wait_for_event_list(main_window, 0, 200);
        if (list && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == rows) return list;
        Sleep(100);
    }
    return nullptr;
}

// The group view of a saved scenario: group 2 hides the base line's own withdrawal and shows its gift; Alt+0
// shows the withdrawal and hides the gift.
TEST(Win32Planner, GroupViewShowsWhatEachGroupRuns) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\groups.qar", true, false, put_events_in_groups);
    // Group 2: the deposit and the gift, two lines each; the base line: the deposit and the withdrawal's line.
    const int group_2_rows = group_view_rows(2);
    const int base_rows = group_view_rows(0);
    ASSERT_EQ(group_2_rows, 5);
    ASSERT_EQ(base_rows, 4);
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    show_tab(planner.main_window(), 2);
    EXPECT_NE(wait_for_rows(planner.main_window(), group_2_rows), nullptr)
        << "the base line's own withdrawal is not shown for group 2: " << planner.window_titles();
    planner.post_command(973);
    EXPECT_NE(wait_for_rows(planner.main_window(), base_rows), nullptr) << "Alt+0 shows the base line's events";
    planner.post_command(975);
    EXPECT_NE(wait_for_rows(planner.main_window(), group_2_rows), nullptr) << "Alt+2 shows group 2's again";

    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward", 5000);
    if (save) planner.press(save, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// The Scenario pane's buttons on a line chosen with the keyboard: Edit opens the event's own editor, Delete
// asks and removes the event's lines.
TEST(Win32Planner, ScenarioPaneEditsAndDeletesTheChosenEvent) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\pane.qar", true);
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    HWND list = scenario_tab_list(planner);
    ASSERT_NE(list, nullptr) << planner.window_titles();
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    // Line 0 holds the initial rates, line 1 the deposit's head line.
    for (int i = 0; i < 2; ++i) {
        PostMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
        Sleep(200);
    }
    HWND pane = GetParent(list);
    PostMessageA(pane, WM_COMMAND, MAKEWPARAM(103, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pane, 103)));
    HWND editor = planner.wait_for_dialog("Deposit");
    ASSERT_NE(editor, nullptr) << planner.window_titles();
    char name[64] = "";
    GetDlgItemTextA(editor, 101, name, sizeof name);
    EXPECT_STREQ(name, "Wages");
    planner.press(editor, "Cancel");
    EXPECT_TRUE(window_goes(editor)) << planner.window_titles();

    // The tab was built anew with the same line chosen.
    list = wait_for_event_list(planner.main_window(), 0);
    ASSERT_NE(list, nullptr);
    pane = GetParent(list);
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    PostMessageA(pane, WM_COMMAND, MAKEWPARAM(104, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pane, 104)));
    HWND box = planner.wait_for_dialog("Event Delete");
    ASSERT_NE(box, nullptr) << planner.window_titles();
    EXPECT_NE(planner.dialog_text(box).find("You are about to delete the Wages event."), std::string::npos)
        << planner.dialog_text(box);
    planner.press(box, "Yes");
    HWND shorter = nullptr;
    for (int waited = 0; waited < 10000 && !shorter; waited += 200) {
        HWND l = wait_for_event_list(planner.main_window(), 0, 200);
        if (l && SendMessageA(l, LVM_GETITEMCOUNT, 0, 0) == rows - 2) shorter = l;
    }
    EXPECT_NE(shorter, nullptr) << "the deposit's two lines are gone";

    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward", 5000);
    if (save) planner.press(save, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

TEST(Win32Planner, PrintsTheSummaryGraphDocument) {
    std::string job = print_job_path();
    if (job.empty()) GTEST_SKIP() << "this Wine prefix has no file printer";
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\summary.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title() << " | " << planner.window_titles();
    clear_job_file(job);
    planner.post_command(918);
    HWND dialog = planner.wait_for_dialog("Print");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    ASSERT_TRUE(planner.press(dialog, "Print"));
    std::string text = wait_for_print_job(job, 30000);
    EXPECT_NE(text.find("%%Title: Summary Graph"), std::string::npos) << text.substr(0, 400);
    EXPECT_EQ(text.find("%%Pages: 0"), std::string::npos);
    EXPECT_NE(text.find("%%Pages: "), std::string::npos);
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// Margins typed into the page setup (in inches) are kept in thousandths of an inch and saved with the scenario.
TEST(Win32Planner, PageSetupMarginsAreSavedWithTheScenario) {
    if (print_job_path().empty()) GTEST_SKIP() << "this Wine prefix has no file printer";
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\margins.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title() << " | " << planner.window_titles();
    planner.post_command(406);
    // The dialog's title is "Page Setup" on Windows and "Setup Page" under Wine.
    HWND setup = nullptr;
    for (int waited = 0; waited < 15000 && !setup; waited += 500) {
        setup = planner.wait_for_dialog("Setup Page", 250);
        if (!setup) setup = planner.wait_for_dialog("Page Setup", 250);
    }
    ASSERT_NE(setup, nullptr) << planner.window_titles();
    constexpr int LEFT_MARGIN = 0x483, TOP_MARGIN = 0x484;
    SetDlgItemTextA(setup, LEFT_MARGIN, "1.5");
    SetDlgItemTextA(setup, TOP_MARGIN, "0.75");
    ASSERT_TRUE(planner.press(setup, "OK"));
    EXPECT_TRUE(planner.closes(setup, 5000));
    planner.post_command(3);
    HWND box = planner.wait_for_dialog("Saving Scenario", 20000);
    ASSERT_NE(box, nullptr) << planner.window_titles();
    planner.press(box, "OK");
    Sleep(300);
    std::string saved = read_whole_file(scenario);
    ASSERT_EQ(read_scenario_bytes(reinterpret_cast<const unsigned char*>(saved.data()), saved.size()), 1);
    EXPECT_EQ(g_page_margins[0], 1500);
    EXPECT_EQ(g_page_margins[1], 750);
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// A scenario group chosen with Alt+0 lays the Scenario pane out again: its end-age net worth is the base line's
// run (which has the withdrawal but not group 2's gift), not the figure group 2's run left.
TEST(Win32Planner, ScenarioGroupShowsTheScenarioPanesNewNetWorth) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\worth.qar", true, false, put_events_in_groups);
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();
    HWND list = scenario_tab_list(planner);
    ASSERT_NE(list, nullptr) << planner.window_titles();
    HWND pane = GetParent(list);
    const std::string before = window_text(GetDlgItem(pane, 803));
    ASSERT_FALSE(before.empty());
    planner.post_command(973);
    std::string after = before;
    for (int waited = 0; waited < 10000 && after == before; waited += 200) {
        Sleep(200);
        after = window_text(GetDlgItem(pane, 803));
    }
    EXPECT_NE(after, before) << "the net worth beside \"" << window_text(GetDlgItem(pane, 801)) << "\"";

    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward", 5000);
    if (save) planner.press(save, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

// Save Accounts, Read Accounts and Save Graphs start their file dialogs in the data folder: a bare file name
// typed there names a file of the data folder.
TEST(Win32Planner, AccountAndGraphFileDialogsStartInTheDataFolder) {
    PrivateDataFolder data;
    std::string scenario = accepted_scenario(data, "scenarios\\files.qar");
    PlannerProcess planner(scenario, usual_answers());
    ASSERT_TRUE(started_on(planner, scenario)) << planner.title();

    planner.post_command(8);
    HWND dialog = planner.wait_for_dialog("Write Accounts");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    ASSERT_TRUE(planner.answer_file_dialog(dialog, "kept.acc"));
    EXPECT_TRUE(planner.closes(dialog, 5000));
    bool written = false;
    for (int waited = 0; waited < 5000 && !written; waited += 100) {
        written = file_exists_at(data.file("kept.acc"));
        if (!written) Sleep(100);
    }
    EXPECT_TRUE(written) << "the accounts file is not in the data folder";

    planner.post_command(9);
    dialog = planner.wait_for_dialog("Read Accounts");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    ASSERT_TRUE(planner.answer_file_dialog(dialog, "kept.acc"));
    EXPECT_TRUE(planner.closes(dialog, 5000));
    EXPECT_FALSE(planner.dialog_shows("Read Error", 1500)) << "the bare name was not found in the data folder";
    EXPECT_NE(wait_for_accounts_list(planner.main_window(), 1), nullptr) << "the accounts read are listed";

    planner.post_command(11);
    dialog = planner.wait_for_dialog("Save Graphs To a File");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    ASSERT_TRUE(planner.answer_file_dialog(dialog, "kept.kqp"));
    EXPECT_TRUE(planner.closes(dialog, 5000));
    written = false;
    for (int waited = 0; waited < 5000 && !written; waited += 100) {
        written = file_exists_at(data.file("kept.kqp"));
        if (!written) Sleep(100);
    }
    EXPECT_TRUE(written) << "the graph file is not in the data folder";

    planner.post_command(5);
    HWND save = planner.wait_for_dialog("Tolvern Nestward", 5000);
    if (save) planner.press(save, "No");
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}
