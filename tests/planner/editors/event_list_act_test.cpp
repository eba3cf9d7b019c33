// The Scenario pane's actions: the line each acts on, the editor command it sends, Copy with its Cancel,
// switching off and on, the filters, the column sorts, the Add Event chooser's buttons and Save.
#include "planner/editors/add_event_choice.h"
#include "planner/editors/event_description.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/event_list_act.h"
#include "planner/editors/scenario_group_filter.h"
#include "planner/editors/scenario_text_save.h"
#include "planner/engine/event_group.h"
#include "planner/engine/event_order.h"
#include "planner/model/run_state.h"
#include "planner/reports/print_state.h"
#include "planner/model/command_state.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/printing_log.h"
#include "platform/headless/window_messages_log.h"
#include "platform/message_box.h"
#include "tests/run_test_support.h"

#include "planner/host/main_window_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What the main window saw: each command with the slot the editor would work on.
struct SeenCommand {
    int id;
    int slot;
};
std::vector<SeenCommand> g_seen;
void (*g_editor_step)() = nullptr;
void see_command(int id) {
    g_seen.push_back({id, g_event_count});
    if (g_editor_step) g_editor_step();
}

struct CommandWatch {
    CommandWatch() {
        g_seen.clear();
        g_editor_step = nullptr;
        clear_recorded_window_messages();
        set_window_message_handler(see_command, nullptr);
    }
    ~CommandWatch() { set_window_message_handler(nullptr, nullptr); }
};

std::string start() {
    const std::string folder = start_run_test();
    // No dialog stands open from an earlier test: the pane ignores its buttons while one does.
    g_about_open = g_withdrawal_dialog_open = g_income_dialog_open = g_mortgage_dialog_open = 0;
    g_fundamentals_dialog_open = g_transfer_dialog_open = g_loan_dialog_open = g_initial_dialog_open = 0;
    g_file_dialog_open = g_add_event_open = 0;
    clear_event_list_click_state();
    clear_recorded_boxes();
    return folder;
}

// The head line of the event named `name` after a description of the list.
int head_line_of(const char* name) {
    describe_scenario_events(nullptr, nullptr);
    for (int slot = 0; slot < g_event_count; ++slot)
        if (std::string(g_events[slot].name) == name) return g_events[slot].list_line;
    return -1;
}

int slot_named(const char* name) {
    for (int slot = 0; slot < g_event_count; ++slot)
        if (std::string(g_events[slot].name) == name) return slot;
    return -1;
}

std::vector<std::string> captions() {
    std::vector<std::string> out;
    for (const RecordedBox& box : recorded_boxes()) out.push_back(box.caption);
    return out;
}

TEST(EventListAct, TheInitialRatesLineOpensInitialValuesAndCopyIgnoresIt) {
    start();
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 100.0f, "Pay");
    CommandWatch watch;
    EXPECT_EQ(act_on_selected_event(nullptr, 0, EVENT_ACT_COPY), 0);
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(act_on_selected_event(nullptr, 0, EVENT_ACT_EDIT), 0);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(+g_seen[0].id, 7);
    EXPECT_EQ(g_event_count, 1);
    EXPECT_EQ(g_editing_existing_event, 0);
    g_selected_event_line = -1;
    EXPECT_EQ(act_on_selected_event(nullptr, -1, EVENT_ACT_EDIT), -1);
}

TEST(EventListAct, AnUnlistedEventBetweenListedOnesIsNeverTheOneActedOn) {
    start();
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 100.0f, "Pay");
    add_test_event(EVENT_INVALID, 60.5f, 62.0f, 1.0f, "Nothing");
    add_test_event(EVENT_WITHDRAWAL, 61.0f, 62.0f, 50.0f, "Spend");
    const int line = head_line_of("Spend");
    ASSERT_GT(line, 0);
    CommandWatch watch;
    EXPECT_EQ(act_on_selected_event(nullptr, line, EVENT_ACT_EDIT), line);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(+g_seen[0].id, 101);
    EXPECT_EQ(+g_seen[0].slot, slot_named("Spend"));
    EXPECT_EQ(g_event_count, 3);   // the true count is back
    EXPECT_EQ(g_edit_from_event_list, 0);
}

std::vector<int> g_budgets_opened;
std::intptr_t record_budget(const char*, void*, WindowHandle) {
    g_budgets_opened.push_back(g_current_budget);
    return 1;
}

TEST(EventListAct, ABudgetDrivenWithdrawalOpensItsBudgetOnly) {
    start();
    int slot = add_test_event(EVENT_WITHDRAWAL, 60.0f, 62.0f, 100.0f, "Budget");
    g_events[slot].special = SPECIAL_BUDGET_WITHDRAWAL;
    register_dialog("budget", record_budget);
    CommandWatch watch;
    for (int budget : {3, 0, 6}) {
        g_events[slot_named("Budget")].budget_index = static_cast<int16_t>(budget);
        g_budgets_opened.clear();
        const int line = head_line_of("Budget");
        EXPECT_EQ(act_on_selected_event(nullptr, line, EVENT_ACT_EDIT), line);
        EXPECT_EQ(g_budgets_opened, budget == 3 ? std::vector<int>{2} : std::vector<int>{}) << budget;
        EXPECT_EQ(g_event_count, 1);
        EXPECT_EQ(g_editing_existing_event, 0);
    }
    EXPECT_TRUE(g_seen.empty()) << "no editor command";
    register_dialog("budget", nullptr);
}

TEST(EventListAct, LinesPastAThousandStillFindTheirEvent) {
    start();
    char name[16];
    for (int i = 0; i < EVENT_COUNT_MAX; ++i) {
        std::snprintf(name, sizeof name, "E%03d", i);
        // A mortgage with every optional line: eight lines each.
        int slot = add_test_event(EVENT_MORTGAGE, 60.0f + i * 0.01f, 70.0f, 100000.0f, name);
        EventRecord& e = g_events[slot];
        e.term_years = 30;
        e.interest_rate = 6.0f;
        e.down_payment = 10000.0f;
        e.interest_only = 1;
        e.todays_dollars = 1;
        e.special = 3;
        e.property_taxes = 1000.0f;
        e.closing_costs = 500.0f;
        e.equity_account = -1;
    }
    describe_scenario_events(nullptr, nullptr);
    ASSERT_GT(g_event_row_count, 1000);
    int last = -1;
    for (int slot = 0; slot < g_event_count; ++slot)
        if (last < 0 || g_events[slot].list_line > g_events[last].list_line) last = slot;
    ASSERT_GT(g_events[last].list_line, 1000);
    const std::string last_name = g_events[last].name;
    CommandWatch watch;
    // A detail line of the last event acts on it too.
    EXPECT_EQ(act_on_selected_event(nullptr, g_event_row_count - 1, EVENT_ACT_EDIT), g_event_row_count - 1);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(+g_seen[0].id, 108);
    EXPECT_EQ(std::string(g_events[g_seen[0].slot].name), last_name);
}

TEST(EventListAct, WithHideDisabledOnlyHeadLinesAct) {
    start();
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 100.0f, "Pay");
    const int head = head_line_of("Pay");
    g_scenario_options.hide_disabled_events = 1;
    CommandWatch watch;
    EXPECT_EQ(act_on_selected_event(nullptr, head + 1, EVENT_ACT_EDIT), 0);
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(act_on_selected_event(nullptr, head, EVENT_ACT_EDIT), head);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(+g_seen[0].id, 106);
}

TEST(EventListAct, RightDoubleClickSwitchesOffAndOnAgain) {
    start();
    int slot = add_test_event(EVENT_DEPOSIT, 65.0f, 70.0f, 100.0f, "Pay");
    g_selected_event_line = head_line_of("Pay");
    CommandWatch watch;
    ASSERT_TRUE(accept_right_double_click(nullptr));
    EXPECT_EQ(toggle_selected_event(nullptr), EVENT_LIST_SHOWN_AFTER_TOGGLE);
    slot = slot_named("Pay");
    EXPECT_FLOAT_EQ(g_events[slot].start_age, 1065.0f);
    EXPECT_EQ(+g_event_extensions[slot].switched_off, 1);
    EXPECT_EQ(g_toggle_request, 0);
    g_selected_event_line = head_line_of("Pay");
    toggle_selected_event(nullptr);
    slot = slot_named("Pay");
    EXPECT_FLOAT_EQ(g_events[slot].start_age, 65.0f);
    EXPECT_EQ(+g_event_extensions[slot].switched_off, 0);
    EXPECT_TRUE(g_seen.empty());   // no editor opened

    // While a dialog stands open nothing is switched; the scenario is marked changed all the same.
    g_scenario_changed = 0;
    g_accountinfo_open = 1;
    g_selected_event_line = head_line_of("Pay");
    EXPECT_EQ(toggle_selected_event(nullptr), 0);
    g_accountinfo_open = 0;
    EXPECT_FLOAT_EQ(g_events[slot_named("Pay")].start_age, 65.0f);
    EXPECT_EQ(g_scenario_changed, 1);

    g_scenario_options.show_included_group_only = 1;
    EXPECT_FALSE(accept_right_double_click(nullptr));
    EXPECT_EQ(captions(), std::vector<std::string>{"edit error"});
    EXPECT_TRUE(recorded_boxes().back().classic) << "a plain system-modal box";
}

// While the Results pane is the one shown (its tab, or its form beneath the event list) nothing is switched;
// from any other pane the event is switched off.
TEST(EventListAct, SwitchingIsRefusedWhileTheResultsAreShown) {
    for (int results_shown : {1, 0}) {
        start();
        add_test_event(EVENT_DEPOSIT, 65.0f, 70.0f, 100.0f, "Pay");
        g_selected_event_line = head_line_of("Pay");
        g_results_open = results_shown;
        toggle_selected_event(nullptr);
        g_results_open = 0;
        EXPECT_FLOAT_EQ(g_events[slot_named("Pay")].start_age, results_shown ? 65.0f : 1065.0f) << results_shown;
    }
}

TEST(EventListAct, ColumnClicksTurnTheSortRound) {
    struct Case {
        int before, column, after;
    } cases[] = {
        {0, 0, 1}, {1, 0, 0}, {3, 0, 0}, {0, 1, 2}, {2, 1, 3}, {3, 1, 2},
        {1, 2, 4}, {4, 2, 5}, {5, 2, 4}, {3, 3, 3}, {5, 3, 5},
    };
    for (const Case& c : cases) {
        g_event_list_click_state = c.before;
        click_event_column(c.column);
        EXPECT_EQ(g_event_list_click_state, c.after) << c.before << " column " << c.column;
    }
}

TEST(EventListAct, FiltersRefuseEditCopyAndDelete) {
    start();
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 100.0f, "Pay");
    g_selected_event_line = head_line_of("Pay");
    g_scenario_options.hide_disabled_events = 1;
    CommandWatch watch;
    EXPECT_EQ(event_list_pane_command(nullptr, 103, 0), 0);
    EXPECT_EQ(event_list_pane_command(nullptr, 105, 0), 0);
    EXPECT_EQ(event_list_pane_command(nullptr, 104, 0), 0);
    EXPECT_EQ(edit_double_clicked_event(nullptr), 0);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Edit Event Warning", "Copy Event Warning", "Delete Event Warning",
                                                    "Edit Event Warning"}));
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(g_event_count, 1);
}

void editor_ok() {
    // An editor that closes with OK on the copy counts its slot and clears the Copy mark.
    ++g_event_count;
    g_event_list_clicked = 0;
}

TEST(EventListAct, CopyOpensTheCopysEditorAndCancelOffersToDeleteIt) {
    start();
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 100.0f, "Pay");
    const int original_id = g_events[0].event_id = 7;
    g_selected_event_line = head_line_of("Pay");
    {
        CommandWatch watch;
        g_editor_step = editor_ok;
        EXPECT_EQ(event_list_pane_command(nullptr, 105, 0), EVENT_LIST_SHOWN_AFTER_COPY);
        ASSERT_EQ(g_seen.size(), 1u);
        EXPECT_EQ(+g_seen[0].id, 106);
        EXPECT_EQ(+g_seen[0].slot, 1);   // the copy, never the original
        EXPECT_EQ(g_event_count, 2);
        EXPECT_TRUE(recorded_boxes().empty());
    }
    EXPECT_NE(+g_events[slot_named("Pay")].event_id, 0);
    int ids[2] = {g_events[0].event_id, g_events[1].event_id};
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_TRUE(ids[0] == original_id || ids[1] == original_id);

    // Cancel: the editor leaves the mark; the user is offered the copy's removal.
    g_selected_event_line = head_line_of("Pay");
    CommandWatch watch;
    queue_box_answer(BOX_ANSWER_YES);
    EXPECT_EQ(event_list_pane_command(nullptr, 105, 0), EVENT_LIST_SHOWN_AFTER_DELETE);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "You are about to delete the Pay event.");
    EXPECT_TRUE(recorded_boxes()[0].classic) << "a plain system-modal box";
    EXPECT_EQ(g_event_count, 2);
    EXPECT_EQ(g_event_list_clicked, 0);
}

// Copy mode answers the line it copied (the duplicate appended as the last slot); a refused copy answers 0.
TEST(EventListAct, CopyModeAnswersTheCopiedLine) {
    struct Case {
        std::int16_t kind;
        bool copied;
    };
    for (const Case& c : {Case{EVENT_DEPOSIT, true}, Case{EVENT_RMD, false}}) {
        start();
        add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 100.0f, "Pay");
        add_test_event(c.kind, 61.0f, 63.0f, 50.0f, "Other");
        const int line = head_line_of("Other");
        ASSERT_GT(line, 0);
        g_selected_event_line = line;
        EXPECT_EQ(act_on_selected_event(nullptr, -1, EVENT_ACT_COPY), c.copied ? line : 0) << c.kind;
        EXPECT_EQ(g_event_count, c.copied ? 3 : 2);
        if (c.copied) {
            EXPECT_STREQ(g_events[2].name, "Other");
        }
    }
}

// After a delete the projection runs again as a print run: the print file holds the scenario without the
// deleted event.
TEST(EventListAct, DeleteRunsTheProjectionAgainIntoThePrintFile) {
    const std::string folder = start();
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 100.0f, "Pay");
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 50.0f, "Gift");
    std::remove((folder + "ptmpsch.dat").c_str());
    g_selected_event_line = head_line_of("Gift");
    queue_box_answer(BOX_ANSWER_YES);
    EXPECT_EQ(event_list_pane_command(nullptr, 104, 0), EVENT_LIST_SHOWN_AFTER_DELETE);
    EXPECT_EQ(g_event_count, 1);
    const std::string printed = data_file_text(folder, "ptmpsch.dat");
    EXPECT_NE(printed.find("Pay"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Gift"), std::string::npos) << printed;
}

TEST(EventListAct, CopyStopsAtTheEventLimit) {
    start();
    for (int i = 0; i < EVENT_COUNT_MAX - 1; ++i) add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 10.0f, "Pay");
    g_selected_event_line = head_line_of("Pay");
    CommandWatch watch;
    g_editor_step = editor_ok;
    EXPECT_EQ(event_list_pane_command(nullptr, 105, 0), EVENT_LIST_SHOWN_AFTER_COPY);
    EXPECT_EQ(g_event_count, EVENT_COUNT_MAX);
    g_seen.clear();
    g_selected_event_line = head_line_of("Pay");
    EXPECT_EQ(event_list_pane_command(nullptr, 105, 0), 0);
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(g_event_count, EVENT_COUNT_MAX);
    EXPECT_EQ(captions(), std::vector<std::string>{"EVENT LIMIT"});
}

TEST(EventListAct, GroupFilterHidesEventsOutsideTheGroupAndGivesEveryAgeBack) {
    start();
    int all = add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 1.0f, "All");
    int base = add_test_event(EVENT_DEPOSIT, 61.0f, 62.0f, 1.0f, "Base");
    g_event_extensions[base].in_group[0] = 0;
    g_event_extensions[base].baseline_only = 1;
    int one = add_test_event(EVENT_DEPOSIT, 1062.0f, 1063.0f, 1.0f, "One, off");
    g_event_extensions[one].in_group[0] = 0;
    g_event_extensions[one].in_group[1] = 1;
    struct Case {
        int group, filter;
        float all, base, one;
    } cases[] = {
        {0, 1, 60.0f, 61.0f, 3062.0f}, {1, 1, 60.0f, 2061.0f, 1062.0f},
        {9, 1, 60.0f, 2061.0f, 3062.0f},   // a group outside 0..5 runs only the events of all scenarios
        {1, 0, 60.0f, 61.0f, 1062.0f},
    };
    for (const Case& c : cases) {
        g_scenario_options.current_group = c.group;
        g_scenario_options.show_included_group_only = c.filter;
        set_scenario_group_offsets();
        EXPECT_FLOAT_EQ(g_events[all].start_age, c.all) << c.group;
        EXPECT_FLOAT_EQ(g_events[base].start_age, c.base) << c.group;
        EXPECT_FLOAT_EQ(g_events[one].start_age, c.one) << c.group;
    }
}

// What the filter hides is what the group's run leaves out, for every way the group flags can be set; a
// baseline-only event as the Scenario Selection dialog stores it (with the base-line flag) shows only for the base
// line.
TEST(EventListAct, GroupFilterHidesExactlyWhatTheGroupsRunLeavesOut) {
    start();
    struct Flags {
        int baseline_only, base, group2;
    } const flags[] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}};
    int stored_baseline_only = -1;
    for (const Flags& f : flags) {
        int slot = add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 1.0f);
        if (&f == &flags[1]) stored_baseline_only = slot;
        g_event_extensions[slot].baseline_only = f.baseline_only;
        g_event_extensions[slot].in_group[0] = f.base;
        g_event_extensions[slot].in_group[2] = f.group2;
    }
    g_scenario_options.show_included_group_only = 1;
    for (int group = 0; group < SCENARIO_GROUP_COUNT; ++group) {
        g_scenario_options.current_group = group;
        set_scenario_group_offsets();
        for (int slot = 0; slot < g_event_count; ++slot)
            EXPECT_EQ(g_events[slot].start_age >= START_AGE_HIDDEN, is_event_outside_group(slot) == 1)
                << "group " << group << " slot " << slot;
    }
    g_scenario_options.current_group = 2;
    set_scenario_group_offsets();
    EXPECT_FLOAT_EQ(g_events[stored_baseline_only].start_age, 2060.0f);
    g_scenario_options.current_group = 0;
    set_scenario_group_offsets();
    EXPECT_FLOAT_EQ(g_events[stored_baseline_only].start_age, 60.0f);
    g_scenario_options.show_included_group_only = 0;
}

TEST(AddEventChoice, RefusalsLeaveTheTableAsItWas) {
    start();
    CommandWatch watch;
    EXPECT_EQ(dispatch_add_event_choice(nullptr, 115), 1);
    int loan = add_test_event(EVENT_LOAN, 60.0f, 70.0f, 1.0f, "Line");
    g_events[loan].subtype = LOAN_REVERSE_MORTGAGE;
    EXPECT_EQ(dispatch_add_event_choice(nullptr, 108), 1);
    while (g_event_count < EVENT_COUNT_MAX) add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 1.0f);
    EXPECT_EQ(dispatch_add_event_choice(nullptr, 110), 1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"REVERSE MORTGAGE LIMITATION", "EVENT LIMIT"}));
    EXPECT_EQ(g_event_count, EVENT_COUNT_MAX);
}

// With the chooser itself open, a button opens its editor; with any other dialog up (an editor opened before,
// a file dialog) nothing opens and no second copy of that editor starts.
TEST(AddEventChoice, OpensItsEditorOnlyWhenNoOtherDialogIsUp) {
    start();
    static int opened;
    register_dialog("income", [](const char*, void*, WindowHandle) -> std::intptr_t { return ++opened, 1; });
    struct Case {
        std::int32_t* busy;   // a flag set besides the chooser's own; null none
        int opens;
    } cases[] = {{nullptr, 1}, {&g_income_dialog_open, 0}, {&g_transfer_dialog_open, 0}, {&g_file_dialog_open, 0}};
    for (const Case& c : cases) {
        opened = 0;
        g_add_event_open = 1;
        if (c.busy) *c.busy = 1;
        EXPECT_EQ(dispatch_add_event_choice(nullptr, 110), c.opens ? 0 : 1);
        if (c.busy) *c.busy = 0;
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(g_add_event_open, 1) << "the chooser stays counted as open";
    }
    g_add_event_open = 0;
    register_dialog("income", nullptr);
}

TEST(AddEventChoice, AnEditorThatDoesNotCommitLeavesTheCount) {
    start();
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 1.0f);
    // The editor returns 1 as after Cancel (109, 113) or 0 as when it did not open (109): only a withdrawal
    // or deposit editor that did not open skips the run and the new showing of the tab.
    const struct {
        int command;
        std::intptr_t result;
        bool shown;
    } cases[] = {{109, 1, true}, {113, 1, true}, {109, 0, false}, {110, 0, false}, {113, 0, true}};
    for (const auto& c : cases) {
        static std::intptr_t result;
        result = c.result;
        for (const char* name : {"withdrawal", "income", "fundamentals"})
            register_dialog(name, [](const char*, void*, WindowHandle) { return result; });
        CommandWatch watch;
        EXPECT_EQ(dispatch_add_event_choice(nullptr, c.command), c.shown ? 0 : 1) << c.command;
        EXPECT_EQ(g_event_count, 1);
        bool shown = false;
        for (const RecordedWindowMessage& m : recorded_window_messages())
            shown = shown || (m.kind == WindowMessageKind::Notification && m.code == 1103);
        EXPECT_EQ(shown, c.shown) << c.command << " " << c.result;
    }
    for (const char* name : {"withdrawal", "income", "fundamentals"}) register_dialog(name, nullptr);
}

TEST(ScenarioTextSave, WritesTheDescriptionAndSaysWhenItCannot) {
    const std::string folder = start_run_test();
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 100.0f, "Pay");
    char expected[8192];
    scenario_text(expected, sizeof expected);
    ASSERT_NE(std::string(expected).find("Pay"), std::string::npos);
    const std::string path = folder + "/scenario.txt";
    queue_file_dialog_answer(path);
    EXPECT_EQ(save_scenario_text(nullptr), 1);
    EXPECT_EQ(read_text_file(path), expected);
    clear_recorded_boxes();
    queue_file_dialog_answer(folder + "/no such folder/scenario.txt");
    EXPECT_EQ(save_scenario_text(nullptr), 0);
    EXPECT_EQ(captions(), std::vector<std::string>{"FILE ERROR"});
}

// Print writes the scenario's description through a text-only run and prints its pages; the end-age figures
// the panes show stay, and nothing prints while a dialog is open.
TEST(EventListAct, PrintPrintsTheDescriptionAndKeepsTheNetWorthShown) {
    start();
    add_test_event(EVENT_DEPOSIT, 60.0f, 62.0f, 100.0f, "Pay");
    set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600, 0});
    clear_printed_documents();
    clear_print_dialogs();
    g_final_net_worth = 1234.5f;
    g_final_purchasing_power = 1000.0f;
    g_about_open = 1;
    PrintDialogResult answer{};
    answer.to_page = 99;
    answer.copies = 1;
    queue_print_dialog_answer(answer);
    event_list_pane_command(nullptr, 109, 0);
    EXPECT_TRUE(printed_documents().empty()) << "a dialog is open";
    g_about_open = 0;
    event_list_pane_command(nullptr, 109, 0);
    ASSERT_EQ(printed_documents().size(), 1u);
    bool named = false;
    for (const std::string& page : printed_documents()[0].pages) named = named || page.find("Pay") != std::string::npos;
    EXPECT_TRUE(named) << "the deposit's lines are printed";
    EXPECT_EQ(g_final_net_worth, 1234.5f);
    EXPECT_EQ(g_final_purchasing_power, 1000.0f);
    EXPECT_EQ(g_print_busy, 0);
    EXPECT_EQ(g_scenario_text_only, 0);
    EXPECT_TRUE(recorded_boxes().empty());
    remove_headless_default_printer();
    clear_print_dialogs();
}

}  // namespace
