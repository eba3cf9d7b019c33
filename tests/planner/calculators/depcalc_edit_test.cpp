// The appreciation-rate calculator and the Start Age dialog against worked figures.
#include "planner/calculators/depcalc_edit.h"

#include "planner/model/run_state.h"
#include "planner/model/open_dialogs.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x6106);
WindowHandle const EDITOR = reinterpret_cast<WindowHandle>(0x3111);

std::string text_of(WindowHandle window, int id) {
    char text[64];
    platform_read_control_text(window, id, text, sizeof text);
    return text;
}

}  // namespace

// 100,000 at 40 worth 150,000 at 50: 1.5^(1/10) = 1.04138, so 4.138 % a year; 80,000 gives 0.8^(1/10) =
// 0.97793, -2.207 %.
TEST(DepcalcDialog, RatesBetweenTwoAges) {
    struct Case {
        const char *price, *from, *value, *to;
        const char* rate;       // null: refused
        const char* caption;
    } const cases[] = {
        {"100000", "40", "150000", "50", "4.138   ", nullptr},
        {"100000", "40", "80000", "50", "-2.207  ", nullptr},
        {"100000", "40", "150000", "40", nullptr, "SWITCH OVER AGE ERROR"},
        {"0", "40", "150000", "50", nullptr, "PURCHASE PRICE ERROR"},
    };
    for (const Case& c : cases) {
        clear_control_texts();
        clear_recorded_boxes();
        g_mortgage_dialog_window = EDITOR;
        set_control_text(EDITOR, MORTGAGE_EDITOR_PRICE, c.price);
        set_control_text(EDITOR, MORTGAGE_EDITOR_START_AGE, c.from);
        set_control_text(EDITOR, MORTGAGE_EDITOR_APPRECIATION, "3");
        init_depcalc_dialog(DIALOG);
        EXPECT_EQ(text_of(DIALOG, DEPCALC_PRICE), c.price);
        set_control_text(DIALOG, DEPCALC_VALUE, c.value);
        set_control_text(DIALOG, DEPCALC_LATER_AGE, c.to);
        EXPECT_EQ(depcalc_dialog_command(DIALOG, DEPCALC_USE_RATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        if (c.rate) {
            EXPECT_TRUE(recorded_boxes().empty()) << c.value;
            EXPECT_EQ(text_of(DIALOG, DEPCALC_RATE), c.rate);
            EXPECT_EQ(text_of(EDITOR, MORTGAGE_EDITOR_APPRECIATION), c.rate) << "written into the editor";
            EXPECT_EQ(text_of(EDITOR, MORTGAGE_EDITOR_SWITCH_AGE), c.to);
        } else {
            ASSERT_EQ(recorded_boxes().size(), 1u);
            EXPECT_EQ(recorded_boxes()[0].caption, c.caption);
            EXPECT_EQ(text_of(EDITOR, MORTGAGE_EDITOR_APPRECIATION), "3") << "nothing written";
        }
    }
    g_mortgage_dialog_window = nullptr;
}

TEST(StartAgeDialog, ShowsAndStoresTheFirstAge) {
    clear_control_texts();
    clear_recorded_boxes();
    float kept = g_first_whole_age;
    g_first_whole_age = 55.0f;
    init_start_age_dialog(DIALOG);
    EXPECT_EQ(text_of(DIALOG, START_AGE_FIELD), "55.00 ");
    set_control_text(DIALOG, START_AGE_FIELD, "121");
    EXPECT_EQ(start_age_dialog_command(DIALOG, START_AGE_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "START AGE ERROR");
    set_control_text(DIALOG, START_AGE_FIELD, "62.5");
    EXPECT_EQ(start_age_dialog_command(DIALOG, START_AGE_OK, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_EQ(g_first_whole_age, 62.5f);
    g_first_whole_age = kept;
}
