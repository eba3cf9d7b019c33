// The print commands of the main window: the listings through the print dialog, the empty listing's box, the
// flags every path clears, and the dispatcher's refusal while a job runs.
#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_state.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/startup_state.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/printing_log.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

char g_window_tag;

class PrintCommands : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        copy_text(g_base_folder, folder_.c_str());
        g_main_window = &g_window_tag;
        g_no_recalc = 1;  // the listing comes from the print file the test writes
        g_report_viewer_open = 0;
        set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600});
        clear_printed_documents();
        clear_print_dialogs();
        clear_recorded_boxes();
        clear_print_flags();
    }
    void TearDown() override {
        g_no_recalc = 0;
        g_main_window = nullptr;
        remove_headless_default_printer();
        clear_print_dialogs();
    }
    void print_file(const std::string& text) { ASSERT_TRUE(write_file_text(folder_ + "ptmpsch.dat", text)); }
    void answer_print() {
        PrintDialogResult r{};
        r.to_page = 99;
        r.copies = 1;
        queue_print_dialog_answer(r);
    }
    void expect_flags_clear() {
        EXPECT_EQ(g_print_busy, 0);
        EXPECT_EQ(g_printing, 0);
        EXPECT_EQ(g_print_run, 0);
        EXPECT_EQ(g_printing_scenario_events, 0);
        EXPECT_EQ(g_print_selected_events, 0);
        EXPECT_EQ(g_results_to_print_file, 0);
    }
    std::string folder_;
};

TEST_F(PrintCommands, EventsAndResultsListingsPrintTheirPagesAndATitlePage) {
    struct Case {
        int command;
        int pages;  // the title page and the page files
    } cases[] = {{905, 2}, {969, 2}, {401, 2}};
    for (const Case& c : cases) {
        clear_printed_documents();
        print_file("Financial Scenario\nEvent one\n");
        answer_print();
        dispatch_main_command(static_cast<std::uintptr_t>(c.command));
        ASSERT_EQ(printed_documents().size(), 1u) << c.command;
        EXPECT_EQ(printed_documents()[0].name, "Printing Schedule");
        EXPECT_EQ(static_cast<int>(printed_documents()[0].pages.size()), c.pages) << c.command;
        expect_flags_clear();
    }
}

TEST_F(PrintCommands, AnEmptyListingSaysSoAndTheNextCommandStillRuns) {
    dispatch_main_command(905);
    ASSERT_FALSE(recorded_boxes().empty());
    EXPECT_EQ(recorded_boxes().back().text, "Cannot print file!");
    EXPECT_EQ(recorded_boxes().back().caption, "Print Scenario");
    expect_flags_clear();
    clear_recorded_boxes();
    dispatch_main_command(401);
    ASSERT_FALSE(recorded_boxes().empty());
    EXPECT_EQ(recorded_boxes().back().caption, "Print Results");
    expect_flags_clear();
}

TEST_F(PrintCommands, ACancelledDialogPrintsNothingAndClearsTheFlags) {
    print_file("line\n");
    dispatch_main_command(401);
    EXPECT_TRUE(printed_documents().empty());
    EXPECT_EQ(recorded_print_dialogs().size(), 1u);
    expect_flags_clear();
}

TEST_F(PrintCommands, NoCommandRunsWhileAJobIsUnderWay) {
    print_file("line\n");
    answer_print();
    for (std::int32_t* flag : {&g_print_busy, &g_printing}) {
        *flag = 1;
        dispatch_main_command(401);
        EXPECT_TRUE(recorded_print_dialogs().empty());
        *flag = 0;
    }
}

TEST_F(PrintCommands, AWindowThatCannotBePrintedSaysSo) {
    dispatch_main_command(790);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot print page!");
    expect_flags_clear();
}

int g_font_made = 0;
void record_font(int height) { g_font_made = height; }

TEST_F(PrintCommands, TheGraphFontSizeStaysWithinItsRangeAndTheFontIsMadeAgain) {
    set_display_font_maker(record_font);
    struct Case {
        int start, command, expected, made;  // made: the height the font was made again at, 0 for none
    } cases[] = {{16, 931, 15, 15}, {13, 931, 13, 0}, {22, 932, 23, 23}, {23, 932, 23, 0}};
    for (const Case& c : cases) {
        g_font_made = 0;
        g_display_font_height = c.start;
        dispatch_main_command(static_cast<std::uintptr_t>(c.command));
        EXPECT_EQ(g_display_font_height, c.expected) << c.start << " " << c.command;
        EXPECT_EQ(g_font_made, c.made) << c.start << " " << c.command;
    }
    set_display_font_maker(nullptr);
    g_display_font_height = 16;
}

TEST_F(PrintCommands, TheEventsListingFollowsItsGroupChoiceAndTheFilterComesBackAfterwards) {
    // Two events: the first in every group, the second only in group 2; the user shows group 1 only.
    std::int16_t saved_count = g_event_count;
    ScenarioOptions saved_options = g_scenario_options;
    EventRecord saved_events[2] = {g_events[0], g_events[1]};
    EventExtension* saved_extensions = new EventExtension[2]{g_event_extensions[0], g_event_extensions[1]};
    g_event_count = 2;
    for (int k = 0; k < 2; ++k) {
        g_events[k] = EventRecord{};
        g_events[k].start_age = 60.0f;
        g_event_extensions[k] = EventExtension{};
    }
    g_event_extensions[0].in_group[0] = 1;
    g_event_extensions[1].in_group[2] = 1;
    g_scenario_options.current_group = 1;
    g_scenario_options.show_included_group_only = 1;
    print_file("Financial Scenario\nEvent one\n");
    answer_print();
    dispatch_main_command(905);
    EXPECT_EQ(g_scenario_options.show_included_group_only, 1);
    float first = g_events[0].start_age, second = g_events[1].start_age;
    EXPECT_GE(second, START_AGE_HIDDEN) << "the user's filter hides the other group's event again";
    EXPECT_LT(first, START_AGE_HIDDEN);
    g_scenario_options = saved_options;
    for (int k = 0; k < 2; ++k) {
        g_events[k] = saved_events[k];
        g_event_extensions[k] = saved_extensions[k];
    }
    delete[] saved_extensions;
    g_event_count = saved_count;
}

}  // namespace
