// Initial Values: the birth year, age and inflation ranges in OK's order, Use Birthday's fraction of a year,
// Cancel, and the tax-account chooser's refusal of an allocation retirement account.
#include "planner/editors/initial_edit.h"
#include "planner/editors/tax_account_choice.h"
#include "planner/model/command_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/local_clock_setting.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"

#include "platform/headless/menu_items_setting.h"

#include "planner/host/main_window_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x1509);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

std::string last_caption() { return recorded_boxes().empty() ? "" : recorded_boxes().back().caption; }

class InitialValues : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        clear_recorded_boxes();
        g_scenario_settings.start_age = 55.0f;
        g_scenario_settings.end_age = 90.0f;
        g_scenario_settings.birth_month = 1;
        g_scenario_settings.birth_day = 15;
        g_scenario_options.birth_year = 1970;
        g_scenario_settings.use_birthday = 0;
        g_capital_gains_tax_rate = 0.0f;   // the dialog shows it: a rate an earlier test left would be refused
        g_dialog_cancelled = 0;
    }
    void TearDown() override {
        use_real_local_time();
        g_initial_dialog_open = g_withacc_open = 0;
        g_initial_dialog_window = g_withacc_window = nullptr;
    }
    // Opens the dialog, puts the texts given in and presses OK.
    int ok_with(const char* year, const char* start, const char* end, const char* inflation) {
        init_initial_dialog(DIALOG);
        set_control_text(DIALOG, INITIAL_BIRTH_YEAR, year);
        set_control_text(DIALOG, INITIAL_START_AGE, start);
        set_control_text(DIALOG, INITIAL_END_AGE, end);
        set_control_text(DIALOG, INITIAL_INFLATION, inflation);
        clear_recorded_boxes();
        return initial_dialog_command(DIALOG, INITIAL_OK, CONTROL_CLICKED);
    }
};

TEST_F(InitialValues, OkChecksEachRangeInTurn) {
    struct Case {
        const char *year, *start, *end, *inflation;
        const char* refusal;   // caption, "" when accepted
    } cases[] = {
        {"1900", "55", "90", "3", ""},
        {"2999", "55", "90", "3", ""},
        {"1899", "55", "90", "3", "Birth Year Error!"},
        {"3000", "55", "90", "3", "Birth Year Error!"},
        {"19O0", "55", "90", "3", "Birth Year Error!"},
        {"1970", "20", "119", "3", ""},
        {"1970", "20", "120", "3", "Age Range Error!"},
        {"1970", "20", "121", "3", "END AGE ERROR"},
        {"1970", "60", "60", "3", "Age Error"},
        {"1970", "4O", "90", "3", "START AGE ERROR"},
        {"1970", "55", "90", "50", ""},
        {"1970", "55", "90", "-10", ""},
        {"1970", "55", "90", "50.5", "INFLATION RATE ERROR"},
    };
    for (const Case& c : cases) {
        const int answer = ok_with(c.year, c.start, c.end, c.inflation);
        EXPECT_EQ(answer, c.refusal[0] ? DIALOG_STAYS_OPEN : DIALOG_OK) << c.year << " " << c.start << "-" << c.end;
        EXPECT_EQ(last_caption(), c.refusal) << c.year << " " << c.start << "-" << c.end << " " << c.inflation;
        if (!c.refusal[0]) initial_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED);
    }
    ASSERT_EQ(ok_with("1970", "55", "90", "50.5"), DIALOG_STAYS_OPEN);
    EXPECT_EQ(recorded_boxes().back().text, "The inflation rate must be between -10.0% and 50.0%.");
}

TEST_F(InitialValues, OkStoresTheValuesAndCancelPutsThemBack) {
    MenuHandle menu = reinterpret_cast<MenuHandle>(0x1002);
    g_main_menu = menu;
    menu_items(menu) = {{1002, "old", false}};
    ASSERT_EQ(ok_with("1971", "56", "88", "2.5"), DIALOG_OK);
    EXPECT_EQ(menu_items(menu)[0].text, "Show Graph/Report Values in Age 56 Dollars\tAlt-F5");
    g_main_menu = nullptr;
    EXPECT_FLOAT_EQ(g_scenario_settings.start_age, 56.0f);
    EXPECT_FLOAT_EQ(g_scenario_settings.end_age, 88.0f);
    EXPECT_FLOAT_EQ(g_scenario_settings.inflation_rate, 2.5f);
    EXPECT_EQ(+g_scenario_options.birth_year, 1971);
    EXPECT_EQ(g_initial_dialog_open, 0);

    init_initial_dialog(DIALOG);
    set_control_text(DIALOG, INITIAL_BIRTH_MONTH, "7");
    set_control_text(DIALOG, INITIAL_BIRTH_YEAR, "1980");
    set_control_text(DIALOG, INITIAL_END_AGE, "50");   // refused after the date was stored
    EXPECT_EQ(initial_dialog_command(DIALOG, INITIAL_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(+g_scenario_settings.birth_month, 7);
    EXPECT_EQ(initial_dialog_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(+g_scenario_settings.birth_month, 1);
    EXPECT_EQ(+g_scenario_options.birth_year, 1971);
    EXPECT_FLOAT_EQ(g_scenario_settings.end_age, 88.0f);
    EXPECT_EQ(g_dialog_cancelled, 1);
}

TEST_F(InitialValues, UseBirthdayAddsThePartOfTheYearSinceTheBirthday) {
    set_local_time(LocalTime{2026, 3, 10, 12, 0, 0});   // 54 days after 15 January
    init_initial_dialog(DIALOG);
    EXPECT_EQ(text_of(INITIAL_START_AGE), "55.000");
    initial_dialog_command(DIALOG, INITIAL_USE_BIRTHDAY, CONTROL_CLICKED);
    EXPECT_TRUE(platform_is_button_checked(DIALOG, INITIAL_USE_BIRTHDAY));
    EXPECT_EQ(text_of(INITIAL_START_AGE), "55.148");
    EXPECT_EQ(initial_dialog_command(DIALOG, INITIAL_OK, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_NEAR(g_scenario_settings.start_age, 55.0f + 54.0f / 365.0f, 0.0005f);
    // Switched off again: a whole start age.
    init_initial_dialog(DIALOG);
    initial_dialog_command(DIALOG, INITIAL_USE_BIRTHDAY, CONTROL_CLICKED);
    EXPECT_EQ(text_of(INITIAL_START_AGE), "55.000");
    EXPECT_EQ(+g_scenario_settings.use_birthday, 0);
}

// A start age that does not read refuses the click, and the box (which Windows turned over) shows the stored choice.
TEST_F(InitialValues, UseBirthdayWithABadStartAgePutsTheBoxBack) {
    for (int16_t stored : {int16_t{0}, int16_t{1}}) {
        init_initial_dialog(DIALOG);
        g_scenario_settings.use_birthday = stored;
        platform_set_button_checked(DIALOG, INITIAL_USE_BIRTHDAY, stored == 0);   // the click turned it over
        set_control_text(DIALOG, INITIAL_START_AGE, "abc");
        clear_recorded_boxes();
        initial_dialog_command(DIALOG, INITIAL_USE_BIRTHDAY, CONTROL_CLICKED);
        EXPECT_EQ(last_caption(), "START AGE ERROR");
        EXPECT_EQ(platform_is_button_checked(DIALOG, INITIAL_USE_BIRTHDAY) != 0, stored == 1) << stored;
        EXPECT_EQ(+g_scenario_settings.use_birthday, stored);
    }
}

TEST_F(InitialValues, TheStartAgeIsCheckedWhenItLosesTheFocus) {
    init_initial_dialog(DIALOG);
    set_control_text(DIALOG, INITIAL_START_AGE, "130");
    clear_recorded_boxes();
    EXPECT_EQ(initial_dialog_command(DIALOG, INITIAL_START_AGE, CONTROL_LOST_FOCUS), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_caption(), "START AGE ERROR");
}

TEST_F(InitialValues, TheTaxAccountChooserRefusesAnAllocationRetirementAccount) {
    g_scenario_options.tax_withdrawal_account = -1;
    int cash = add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 1.0f);
    int ira = add_test_account("IRA", ACCOUNT_RETIREMENT_SAVINGS, 100.0f, 1.0f);
    g_account_aa_withdrawal[g_accounts[ira].slot] = 1;
    init_withacc_dialog(DIALOG);
    EXPECT_EQ(platform_get_combo_selection(DIALOG, WITHACC_ACCOUNT), 0);   // "No Selection"
    platform_set_combo_selection(DIALOG, WITHACC_ACCOUNT, ira + 1);
    EXPECT_EQ(withacc_dialog_command(DIALOG, DIALOG_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_caption(), "Tax Withdrawal Account Error");
    EXPECT_EQ(+g_scenario_options.tax_withdrawal_account, -1);
    platform_set_combo_selection(DIALOG, WITHACC_ACCOUNT, cash + 1);
    EXPECT_EQ(withacc_dialog_command(DIALOG, DIALOG_OK, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_EQ(+g_scenario_options.tax_withdrawal_account, g_accounts[cash].account_id);
    EXPECT_EQ(g_withacc_open, 0);
}

// A damaged record whose slot lies outside the table is never looked up there (the address sanitizer catches the
// read): the account is simply not one of the allocation's.
TEST_F(InitialValues, TheTaxAccountChooserTakesAnAccountWithADamagedSlot) {
    for (int16_t slot : {int16_t{-1}, int16_t{-32768}}) {
        g_scenario_options.tax_withdrawal_account = -1;
        int ira = add_test_account("IRA", ACCOUNT_RETIREMENT_SAVINGS, 100.0f, 1.0f);
        g_accounts[ira].slot = slot;
        clear_recorded_boxes();
        init_withacc_dialog(DIALOG);
        platform_set_combo_selection(DIALOG, WITHACC_ACCOUNT, ira + 1);
        EXPECT_EQ(withacc_dialog_command(DIALOG, DIALOG_OK, CONTROL_CLICKED), DIALOG_OK);
        EXPECT_EQ(+g_scenario_options.tax_withdrawal_account, g_accounts[ira].account_id);
        EXPECT_EQ(last_caption(), "");
    }
}

}  // namespace
