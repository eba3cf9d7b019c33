// The pickers' answers: the value picker's rate, the list picker's group and type, a cancel, and an OK with
// nothing chosen.
#include "planner/editors/account_dialogs.h"
#include "planner/model/account_picker_state.h"
#include "planner/model/open_dialogs.h"
#include "platform/combo_box.h"
#include "platform/headless/combo_box_log.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "tests/account_test_support.h"

#include <gtest/gtest.h>

namespace {

char g_tag;
WindowHandle const DIALOG = &g_tag;

class AccountPickers : public ::testing::Test {
protected:
    void SetUp() override {
        make_accounts({{"Alpha", 2, 1.0f, 1.0f}});
        clear_control_texts();
        clear_combo_boxes();
        clear_recorded_boxes();
        for (auto& name : g_group_names) name[0] = '\0';
    }
    void TearDown() override {
        // A picker left open would make the busy check refuse later commands.
        g_picker_dialog_open = 0;
        g_accrateinc_open = 0;
        clear_recorded_boxes();
    }
};

TEST_F(AccountPickers, ValuePickerAnswersARateInRange) {
    struct Case {
        const char* text;
        int stays_open;
        float rate;
    } cases[] = {{"4.5", 0, 4.5f}, {"201", 1, -1.0f}, {"12x5", 1, -1.0f}};
    for (const Case& c : cases) {
        g_picker_value = 3;
        g_picker_rate = -1.0f;
        EVALUE_DIALOG_STEPS.init(DIALOG);
        set_control_text(DIALOG, 200, c.text);
        const int end = EVALUE_DIALOG_STEPS.command(DIALOG, DIALOG_OK, 0);
        EXPECT_EQ(end == DIALOG_STAYS_OPEN, c.stays_open != 0) << c.text;
        EXPECT_EQ(g_picker_rate, c.rate) << c.text;
        if (!c.stays_open) {
            EXPECT_EQ(g_picker_value, 3) << "the mode stays";
        }
    }
    EXPECT_EQ(EVALUE_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, 0), DIALOG_OK);
    EXPECT_EQ(g_picker_value, -1);
}

// The ages of the value picker are whole ages of a scenario: never the off mark of 1000 and above, never the
// Cancel answer -1.
TEST_F(AccountPickers, ValuePickerAnswersAnAgeOfAScenario) {
    struct Case {
        const char* text;
        int stays_open;
        int answer;
    } cases[] = {{"65", 0, 65}, {"120", 0, 120}, {"1", 0, 1}, {"1050", 1, 0}, {"-1", 1, 0}, {"0", 1, 0}, {"6x", 1, 0}};
    for (int mode : {1, 2}) {
        for (const Case& c : cases) {
            clear_recorded_boxes();
            g_picker_value = mode;
            EVALUE_DIALOG_STEPS.init(DIALOG);
            set_control_text(DIALOG, 200, c.text);
            const int end = EVALUE_DIALOG_STEPS.command(DIALOG, DIALOG_OK, 0);
            EXPECT_EQ(end == DIALOG_STAYS_OPEN, c.stays_open != 0) << c.text;
            if (c.stays_open) {
                ASSERT_EQ(recorded_boxes().size(), 1u) << c.text;
                EXPECT_EQ(recorded_boxes()[0].text, "An age must be between 1.0 and 120.0.");
                EXPECT_EQ(recorded_boxes()[0].caption, "AGE ERROR");
                EVALUE_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, 0);
            } else {
                EXPECT_EQ(g_picker_value, c.answer) << c.text;
            }
        }
    }
}

TEST_F(AccountPickers, ListPickerAnswersTheGroupOrTypeChosen) {
    copy_text(g_group_names[3], "Zeta");
    copy_text(g_group_names[6], "Beta");
    copy_text(g_group_names[1], "B");  // a name of one character has no entry
    g_picker_value = 4;
    ELIST_DIALOG_STEPS.init(DIALOG);
    ASSERT_EQ(combo_items(DIALOG, 200), (std::vector<std::string>{"Beta", "Zeta"}));
    platform_set_combo_selection(DIALOG, 200, 1);
    EXPECT_EQ(ELIST_DIALOG_STEPS.command(DIALOG, DIALOG_OK, 0), DIALOG_OK);
    EXPECT_EQ(g_picker_value, 3);

    g_picker_value = 5;
    clear_combo_boxes();
    ELIST_DIALOG_STEPS.init(DIALOG);
    platform_set_combo_selection(DIALOG, 200, ACCOUNT_RETIREMENT_SAVINGS);
    ELIST_DIALOG_STEPS.command(DIALOG, DIALOG_OK, 0);
    EXPECT_EQ(g_picker_value, ACCOUNT_RETIREMENT_SAVINGS);

    for (int i = 0; i < GROUP_COUNT; ++i) g_group_names[i][0] = '\0';
    g_picker_value = 4;
    clear_combo_boxes();
    ELIST_DIALOG_STEPS.init(DIALOG);
    ELIST_DIALOG_STEPS.command(DIALOG, DIALOG_OK, 0);
    EXPECT_EQ(g_picker_value, -2) << "nothing to choose answers as a cancel, never the mode";
    g_picker_value = 5;
    ELIST_DIALOG_STEPS.init(DIALOG);
    ELIST_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, 0);
    EXPECT_EQ(g_picker_value, -2);
}

// A mode the picker does not know: OK still ends it, answering -1 (which is also the figure of staying open).
TEST_F(AccountPickers, ListPickerOfAnUnknownModeEndsOnOkAnsweringMinusOne) {
    for (int mode : {0, 9}) {
        g_picker_value = mode;
        ELIST_DIALOG_STEPS.init(DIALOG);
        EXPECT_EQ(ELIST_DIALOG_STEPS.command(DIALOG, DIALOG_OK, 0), DIALOG_OK) << mode;
        EXPECT_EQ(g_picker_value, -1) << mode;
        EXPECT_EQ(g_picker_dialog_open, 0) << mode;
    }
}

TEST_F(AccountPickers, RateIncrementIsStoredOnOkOnly) {
    g_incremental_rates_active = 0;
    ACCRATEINC_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(ACCRATEINC_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, 0), DIALOG_STAYS_OPEN) << "no Cancel";
    set_control_text(DIALOG, 101, "0.25");
    EXPECT_EQ(ACCRATEINC_DIALOG_STEPS.command(DIALOG, DIALOG_OK, 0), DIALOG_OK);
    EXPECT_EQ(g_picker_rate, 0.25f);
    EXPECT_EQ(g_scenario_options.incremental_rate_step, 0.25f);
    EXPECT_EQ(g_incremental_rates_active, 1);
    g_incremental_rates_active = 0;
}

}  // namespace
