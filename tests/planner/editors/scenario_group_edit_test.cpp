// The Scenario Selection and Scenario Event Order dialogs: the group flags following the boxes, the names and
// the sort id stored.
#include "planner/editors/scenario_group_edit.h"

#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x1613);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

class ScenarioGroups : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        slot_ = add_test_event(EVENT_WITHDRAWAL, 60.0f, 70.0f, 100.0f);
        g_event_count = slot_;
    }
    void click(int id, bool checked) {
        platform_set_button_checked(DIALOG, id, checked);
        scenno_dialog_command(DIALOG, id, CONTROL_CLICKED);
    }
    const EventExtension& x() { return g_event_extensions[slot_]; }
    int slot_ = 0;
};

TEST_F(ScenarioGroups, BoxesFollowTheRulesOfAllScenarios) {
    init_scenno_dialog(DIALOG);
    EXPECT_EQ(g_picker_dialog_open, 1);
    EXPECT_EQ(headless_button_checked(DIALOG, SCENNO_ALL), 1);
    click(SCENNO_GROUP_FIRST + 1, true);
    EXPECT_EQ(x().in_group[0], 0);
    EXPECT_EQ(x().in_group[2], 1);
    EXPECT_EQ(headless_button_checked(DIALOG, SCENNO_ALL), 0);
    click(SCENNO_GROUP_FIRST + 1, false);   // the last group unchecked: all scenarios again
    EXPECT_EQ(x().in_group[0], 1);
    EXPECT_EQ(headless_button_checked(DIALOG, SCENNO_ALL), 1);
    for (int g = 0; g < 5; ++g) click(SCENNO_GROUP_FIRST + g, true);   // all five: all scenarios
    EXPECT_EQ(x().in_group[0], 1);
    for (int g = 1; g <= 5; ++g) {
        EXPECT_EQ(x().in_group[g], 0) << g;
        EXPECT_EQ(headless_button_checked(DIALOG, SCENNO_GROUP_FIRST + g - 1), 0) << g;
    }
    click(SCENNO_GROUP_FIRST + 3, true);
    EXPECT_EQ(scenno_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(x().in_group[0], 1);
    EXPECT_EQ(x().in_group[4], 0);
    EXPECT_EQ(g_picker_dialog_open, 0);
}

TEST_F(ScenarioGroups, OkStoresFlagsAndNamesWithTheirDefaults) {
    copy_text(g_scenario_options.group_names[3], "S3");
    init_scenno_dialog(DIALOG);
    EXPECT_EQ(text_of(SCENNO_BASE_NAME), "Base Line");
    EXPECT_EQ(text_of(SCENNO_NAME_FIRST + 2), "Scenario Group 3");
    EXPECT_EQ(text_of(SCENNO_BASELINE_LABEL), "Included in Base Line");
    platform_set_button_checked(DIALOG, SCENNO_ALL, 0);
    platform_set_button_checked(DIALOG, SCENNO_GROUP_FIRST, 1);
    platform_set_button_checked(DIALOG, SCENNO_BASELINE_ONLY, 1);
    set_control_text(DIALOG, SCENNO_BASE_NAME, "Now");
    set_control_text(DIALOG, SCENNO_NAME_FIRST, "X");
    set_control_text(DIALOG, SCENNO_NAME_FIRST + 1, "Early retirement plan");
    set_control_text(DIALOG, SCENNO_BASELINE_LABEL, "");
    g_scenario_changed = 0;
    EXPECT_EQ(scenno_dialog_command(DIALOG, DIALOG_OK, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_EQ(x().in_group[0], 0);
    EXPECT_EQ(x().in_group[1], 1);
    EXPECT_EQ(x().baseline_only, 1);
    EXPECT_STREQ(g_scenario_options.group_names[0], "Now");
    EXPECT_STREQ(g_scenario_options.group_names[1], "S1");
    EXPECT_STREQ(g_scenario_options.group_names[2], "Early retirement pla");
    EXPECT_STREQ(g_scenario_options.baseline_only_label, "Include In Baseline");
    EXPECT_EQ(g_scenario_changed, 1);
    EXPECT_EQ(g_picker_dialog_open, 0);
}

TEST_F(ScenarioGroups, SortIdIsStoredLowerCaseInFourCharacters) {
    struct Case {
        const char* typed;
        int button;
        const char* stored;
    } cases[] = {{"AbCdE", DIALOG_OK, "abcd"}, {"", DIALOG_OK, ""}, {"Zz", DIALOG_CANCEL, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        init_scenorder_dialog(DIALOG);
        set_control_text(DIALOG, SCENORDER_ID, c.typed);
        EXPECT_EQ(scenorder_dialog_command(DIALOG, c.button, CONTROL_CLICKED), c.button);
        EXPECT_STREQ(x().sort_id, c.stored);
        EXPECT_EQ(x().sort_id[5], '\0');
    }
}

}  // namespace
