// The backup, line-width offset, groups and currency dialogs: whole numbers read whole, refusals that keep the
// dialog open and store nothing, and Cancel putting back what was there.
#include "planner/host/option_dialogs.h"
#include "planner/host/preference_dialogs.h"

#include "planner/model/command_ids.h"
#include "common/helpers/currency.h"
#include "planner/host/main_window_state.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_text.h"
#include "platform/headless/common_dialogs_log.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/menu_items_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/window_messages_log.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x986);

class OptionDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        reset_scenario();
        copy_text(g_data_folder, make_temp_folder().c_str());   // an OK that runs the scenario writes its files here
        clear_control_texts();
        clear_headless_buttons();
        clear_recorded_boxes();
        g_backup_defaults_pending = 0;
    }
    void TearDown() override {
        std::memset(g_group_word, 0, sizeof g_group_word);
        reset_scenario();
    }
    std::string caption() const { return recorded_boxes().empty() ? "" : recorded_boxes().back().caption; }
};

TEST_F(OptionDialogs, BackupCountIsReadWholeAndCheckedAgainstTheOffBox) {
    struct Case {
        const char* count;
        int off;
        bool accepted;
        int stored;
    } cases[] = {
        {"0", 1, true, 0},    {"0", 0, false, 0},   {"11", 1, true, 11}, {"11", 0, false, 0},
        {"255", 1, true, 255}, {"257", 1, false, 0}, {"257", 0, false, 0}, {"-1", 1, false, 0},
        {"abc", 0, false, 0}, {"abc", 1, false, 0}, {"4.5", 0, false, 0}, {" 7 ", 0, true, 7},
        {"10", 0, true, 10},
    };
    for (const Case& c : cases) {
        g_preferences.backup_count = 5;
        g_preferences.backups_off = 0;
        clear_recorded_boxes();
        BACKUPOP_DIALOG_STEPS.init(DIALOG);
        set_control_text(DIALOG, BACKUP_COUNT_FIELD, c.count);
        platform_set_button_checked(DIALOG, BACKUPS_OFF_BOX, c.off);
        BACKUPOP_DIALOG_STEPS.command(DIALOG, BACKUPS_OFF_BOX, CONTROL_CLICKED);
        int end = BACKUPOP_DIALOG_STEPS.command(DIALOG, DIALOG_OK, CONTROL_CLICKED);
        EXPECT_EQ(end == DIALOG_OK, c.accepted) << c.count << " off " << c.off;
        if (c.accepted) {
            EXPECT_EQ(g_preferences.backup_count, c.stored) << c.count;
        } else {
            EXPECT_EQ(caption(), "Incorrect Backup Number") << c.count;
            EXPECT_EQ(g_preferences.backup_count, 5) << c.count;
            BACKUPOP_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
            EXPECT_EQ(g_preferences.backups_off, 0) << "Cancel puts the box's value back";
        }
    }
}

TEST_F(OptionDialogs, LineWidthOffsetLiesInZeroToFifteen) {
    struct Case {
        const char* offset;
        bool accepted;
    } cases[] = {{"15", true}, {"0", true}, {"16", false}, {"256", false}, {"-1", false}, {"x", false}};
    for (const Case& c : cases) {
        g_preferences.printer_line_width_offset = 3;
        clear_recorded_boxes();
        BACKUPPR_DIALOG_STEPS.init(DIALOG);
        EXPECT_EQ(g_backuppr_dialog_open, 1) << "its opening sets its open flag";
        set_control_text(DIALOG, LINE_WIDTH_OFFSET_FIELD, c.offset);
        int end = BACKUPPR_DIALOG_STEPS.command(DIALOG, DIALOG_OK, CONTROL_CLICKED);
        EXPECT_EQ(end == DIALOG_OK, c.accepted) << c.offset;
        if (!c.accepted) BACKUPPR_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
        EXPECT_EQ(g_backuppr_dialog_open, 0) << "OK or Cancel clears it";
        if (!c.accepted) {
            EXPECT_EQ(caption(), "Incorrect Offset Number") << c.offset;
            EXPECT_EQ(g_preferences.printer_line_width_offset, 3) << c.offset;
        }
    }
}

// Groups are stored in order as they are read: a refusal keeps the dialog open with the word, the groups before
// it and what of the refused group was read before the refusal already stored. OK raises the graph pane.
TEST_F(OptionDialogs, GroupsAreStoredInOrderUpToARefusal) {
    MenuHandle menu = reinterpret_cast<MenuHandle>(0x895);
    g_main_menu = menu;
    std::memset(g_group_names, 0, sizeof g_group_names);   // no groups but the ones below
    copy_text(g_group_names[0], "Stocks");
    g_group_random_max[1] = 7.0f;
    GROUPS_DIALOG_STEPS.init(DIALOG);
    set_control_text(DIALOG, 1, "Bonds");
    set_control_text(DIALOG, group_minimum_field(1), "1");
    set_control_text(DIALOG, group_maximum_field(1), "4");
    set_control_text(DIALOG, 2, "Cash");
    set_control_text(DIALOG, group_minimum_field(2), "0.5");
    set_control_text(DIALOG, group_maximum_field(2), "-500");
    set_control_text(DIALOG, GROUP_WORD_FIELD, "Funds");
    EXPECT_EQ(GROUPS_DIALOG_STEPS.command(DIALOG, GROUPS_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(recorded_boxes().back().text, "The rate must be between -200.00% and 200.00%.");
    EXPECT_STREQ(g_group_names[0], "Bonds") << "the group before the refused one is stored";
    EXPECT_EQ(+g_group_random_min[0], 1.0f);
    EXPECT_EQ(+g_group_random_max[0], 4.0f);
    EXPECT_STREQ(g_group_names[1], "Cash");
    EXPECT_EQ(+g_group_random_min[1], 0.5f) << "read before the refusal";
    EXPECT_EQ(+g_group_random_max[1], 7.0f) << "the refused rate is not stored";
    EXPECT_STREQ(g_group_word, "Funds");

    // A minimum above the maximum: both rates were read, so both are stored.
    set_control_text(DIALOG, group_minimum_field(2), "5");
    set_control_text(DIALOG, group_maximum_field(2), "2");
    EXPECT_EQ(GROUPS_DIALOG_STEPS.command(DIALOG, GROUPS_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(recorded_boxes().back().text, "The minimum rate must be less than the maximum rate.");
    EXPECT_EQ(+g_group_random_min[1], 5.0f);
    EXPECT_EQ(+g_group_random_max[1], 2.0f);

    WindowHandle const graph = reinterpret_cast<WindowHandle>(0x6a);
    g_graph_pane = graph;
    clear_recorded_window_messages();
    set_control_text(DIALOG, group_maximum_field(2), "8");
    set_control_text(DIALOG, 3, "X");   // a one-character name loses its rates
    set_control_text(DIALOG, group_minimum_field(3), "3");
    set_control_text(DIALOG, group_maximum_field(3), "9");
    menu_items(menu) = {{CMD_REPORT_GROUP_ALLOCATIONS, "old", false}, {CMD_REPORT_GROUP_ALLOCATIONS_PERCENT, "old", false}};
    EXPECT_EQ(GROUPS_DIALOG_STEPS.command(DIALOG, GROUPS_OK, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_STREQ(g_group_names[0], "Bonds");
    EXPECT_EQ(+g_group_random_max[1], 8.0f);
    EXPECT_EQ(+g_group_random_min[2], 0.0f);
    EXPECT_EQ(+g_group_random_max[2], 0.0f);
    EXPECT_STREQ(g_group_word, "Funds");
    EXPECT_EQ(menu_items(menu)[0].text.rfind("Funds Allocations by Value (groups.txt)", 0), 0u) << menu_items(menu)[0].text;
    EXPECT_EQ(menu_items(menu)[1].text.rfind("Funds Allocations by Percentage (groupsa.txt)", 0), 0u) << menu_items(menu)[1].text;
    bool raised = false;
    for (const RecordedWindowMessage& m : recorded_window_messages())
        raised = raised || (m.kind == WindowMessageKind::ToTop && m.window == graph);
    EXPECT_TRUE(raised) << "OK brings the graph pane to the top";
    g_graph_pane = nullptr;
    g_main_menu = nullptr;
}

namespace {

std::string field_text(int id) {
    char text[64] = "";
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

}  // namespace

// What the Groups dialog's OK stores is what a saved scenario holds and the dialog shows when opened again.
TEST_F(OptionDialogs, GroupsSurviveASaveAndShowWhenReopened) {
    GROUPS_DIALOG_STEPS.init(DIALOG);
    const char* const names[3] = {"Stocks", "Bonds", "Gold"};
    const char* const minimum[3] = {"-10", "1", "0"}, *const maximum[3] = {"25", "6", "40"};
    for (int g = 1; g <= 3; ++g) {
        set_control_text(DIALOG, g, names[g - 1]);
        set_control_text(DIALOG, group_minimum_field(g), minimum[g - 1]);
        set_control_text(DIALOG, group_maximum_field(g), maximum[g - 1]);
    }
    set_control_text(DIALOG, GROUP_WORD_FIELD, "Classes");
    ASSERT_EQ(GROUPS_DIALOG_STEPS.command(DIALOG, GROUPS_OK, CONTROL_CLICKED), DIALOG_OK);
    std::vector<unsigned char> image(400000);
    const std::size_t size = build_scenario_image(image.data(), image.size(), 0);
    ASSERT_GT(size, 0u);
    reset_scenario();
    ASSERT_NE(std::string(g_group_names[0]), "Stocks");
    ASSERT_EQ(read_scenario_bytes(image.data(), size), 1);
    clear_control_texts();
    GROUPS_DIALOG_STEPS.init(DIALOG);
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(field_text(g), names[g - 1]);
        EXPECT_EQ(std::strtod(field_text(group_minimum_field(g)).c_str(), nullptr),
                  std::strtod(minimum[g - 1], nullptr)) << g;
        EXPECT_EQ(std::strtod(field_text(group_maximum_field(g)).c_str(), nullptr),
                  std::strtod(maximum[g - 1], nullptr)) << g;
    }
    EXPECT_EQ(field_text(GROUP_WORD_FIELD), "Classes");
    EXPECT_STREQ(g_group_names[2], "Gold") << "the runs draw the rates of these tables";
    EXPECT_EQ(+g_group_random_max[2], 40.0f);
    GROUPS_DIALOG_STEPS.command(DIALOG, GROUPS_CANCEL, CONTROL_CLICKED);
}

TEST_F(OptionDialogs, GroupEditsSharingTheOkAndCancelIdsDoNotCloseIt) {
    GROUPS_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(GROUPS_DIALOG_STEPS.command(DIALOG, 1, CONTROL_TEXT_CHANGED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(GROUPS_DIALOG_STEPS.command(DIALOG, 2, CONTROL_TEXT_CHANGED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(GROUPS_DIALOG_STEPS.command(DIALOG, 1, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(GROUPS_DIALOG_STEPS.command(DIALOG, 2, CONTROL_CLICKED), DIALOG_CANCEL) << "Esc";
}

TEST_F(OptionDialogs, CurrencyTakesTheChosenCodeOnOkOnly) {
    set_currency(0);
    g_scenario_options.currency_code = 0;
    CURRENCY_DIALOG_STEPS.init(DIALOG);
    CURRENCY_DIALOG_STEPS.command(DIALOG, CURRENCY_FIRST + 2, CONTROL_CLICKED);
    EXPECT_EQ(CURRENCY_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_STREQ(g_currency_name, "Dollars");
    CURRENCY_DIALOG_STEPS.init(DIALOG);
    CURRENCY_DIALOG_STEPS.command(DIALOG, CURRENCY_FIRST + 2, CONTROL_CLICKED);
    EXPECT_EQ(CURRENCY_DIALOG_STEPS.command(DIALOG, DIALOG_OK, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_STREQ(g_currency_name, "Euros");
    EXPECT_EQ(g_scenario_options.currency_code, 2);
    set_currency(0);
}

TEST_F(OptionDialogs, FontsTakeTheirSizeRangesAndAFontFromPreferencesClosesIt) {
    clear_choosers();
    g_list_banding = 0;
    PREF_DIALOG_STEPS.init(DIALOG);
    platform_set_button_checked(DIALOG, PREF_LIST_BANDING, 1);
    queue_font_answer(10, "Arial");
    EXPECT_EQ(PREF_DIALOG_STEPS.command(DIALOG, PREF_FOLDER_FONTS, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_list_banding, 0) << "the boxes are not stored";
    EXPECT_STREQ(g_folder_font.face_name, "Arial");
    EXPECT_EQ(g_preferences.chosen_point_size, 10);
    EXPECT_EQ(choose_display_font(nullptr, DIALOG, RESULTS_VALUE_FONT), 0) << "cancelled";
    ASSERT_EQ(recorded_choosers().size(), 2u);
    EXPECT_EQ(recorded_choosers()[0].max_points, 14);
    EXPECT_EQ(recorded_choosers()[1].min_points, 8);
    EXPECT_EQ(recorded_choosers()[1].max_points, 12);
}

// A chosen pane font closes the open pane before its tab is shown anew, so that the tab is made in the new font.
TEST_F(OptionDialogs, AChosenPaneFontClosesTheOpenPaneBeforeItsTabIsShownAnew) {
    struct Case {
        int which;
        int32_t* open;
        WindowHandle* pane;
        int tab, code;
    } cases[] = {{FOLDER_FONT, &g_event_list_open, &g_event_list_pane, 2, 1091},
                 {FOLDER_FONT, &g_results_open, &g_results_pane, 3, 1092},
                 {RESULTS_VALUE_FONT, &g_results_open, &g_results_pane, 3, 1090}};
    WindowHandle const shown = reinterpret_cast<WindowHandle>(0x5a);
    for (const Case& c : cases) {
        clear_choosers();
        clear_recorded_window_messages();
        *c.open = 1;
        *c.pane = shown;
        queue_font_answer(10, "Arial");
        EXPECT_EQ(choose_display_font(nullptr, DIALOG, c.which), 1);
        EXPECT_EQ(*c.open, 0) << c.code;
        EXPECT_EQ(*c.pane, nullptr) << c.code;
        int destroyed = -1, notified = -1, at = 0;
        for (const RecordedWindowMessage& m : recorded_window_messages()) {
            if (m.kind == WindowMessageKind::Destroy && m.window == shown) destroyed = at;
            if (m.kind == WindowMessageKind::Notification && m.id == c.tab && m.code == c.code) notified = at;
            ++at;
        }
        EXPECT_GE(destroyed, 0) << c.code;
        EXPECT_GT(notified, destroyed) << "closed first, then shown anew: " << c.code;
    }
}

TEST_F(OptionDialogs, ReportOptionsCancelPutsBackFlagsAndColoursAndOkStoresThem) {
    g_report_banding = g_preferences.report_banding = 0;
    g_graph_colours[3] = 0x123456;
    OPTIONS_DIALOG_STEPS.init(DIALOG);
    platform_set_button_checked(DIALOG, OPTIONS_BANDING, 1);
    platform_set_button_checked(DIALOG, OPTIONS_PRINT_GRAPHS, 1);
    g_graph_colours[3] = 0x654321;   // as the colour chooser edits the colours in place
    EXPECT_EQ(OPTIONS_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_report_banding, 0);
    EXPECT_EQ(g_graph_colours[3], 0x123456u);

    g_birth_year = 1850;
    OPTIONS_DIALOG_STEPS.init(DIALOG);
    platform_set_button_checked(DIALOG, OPTIONS_BANDING, 1);
    platform_set_button_checked(DIALOG, OPTIONS_SHOW_YEARS, 1);
    platform_set_button_checked(DIALOG, OPTIONS_TITLE_BOX, 1);
    platform_set_button_checked(DIALOG, OPTIONS_OWN_VIEWER, 0);
    set_control_text(DIALOG, OPTIONS_TITLE_TEXT, "Our Plan");
    clear_recorded_boxes();
    EXPECT_EQ(OPTIONS_DIALOG_STEPS.command(DIALOG, DIALOG_OK, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_EQ(g_report_banding, 1);
    EXPECT_STREQ(g_report_header.title1, "Our Plan");
    EXPECT_EQ(g_report_header.use_title1, 1);
    EXPECT_EQ(g_scenario_options.viewer_option, 1);
    EXPECT_EQ(caption(), "Birth Year Warning") << (recorded_boxes().empty() ? "" : recorded_boxes().back().text);
    EXPECT_EQ(g_show_years, 0);
}

}  // namespace
