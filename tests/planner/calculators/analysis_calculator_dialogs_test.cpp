// The analysis calculators' dialogs driven through their portable steps on the headless controls: what each
// shows, what it refuses and what it keeps.
#include "planner/calculators/analysis_calculators.h"
#include "planner/calculators/trade_settings.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_controls_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

char g_dialog_tag, g_caller_tag;
WindowHandle const DIALOG = &g_dialog_tag;
WindowHandle const CALLER = &g_caller_tag;

std::string text_of(int id, WindowHandle dialog = DIALOG) {
    char text[128];
    platform_read_control_text(dialog, id, text, sizeof text);
    return text;
}

struct Typed {
    int id;
    const char* text;
};

// Types each text, then presses the button; returns what the command step answered.
int press(const DialogSteps& steps, std::initializer_list<Typed> typed, int button) {
    for (const Typed& t : typed) set_control_text(DIALOG, t.id, t.text);
    return steps.command(DIALOG, button, CONTROL_CLICKED);
}

std::string last_box() { return recorded_boxes().empty() ? "" : recorded_boxes().back().caption + ": " + recorded_boxes().back().text; }

class AnalysisDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        clear_headless_controls();
        clear_recorded_boxes();
        g_taxinf_amount = 0.0f;
        g_taxinf_years = 1;
        g_taxinf_return_rate = g_taxinf_tax_rate = g_taxinf_inflation_rate = 0.0f;
        g_inflate_start_age = g_inflate_end_age = g_inflate_amount = g_inflate_result = 0.0f;
        g_inflate_rate = 4.0f;
        g_accel_amount = 0.0f;
        g_accel_years = g_accel_years_left = 30;
        g_accel_rate = g_accel_extra_payment = g_accel_yearly_increase = 0.0f;
        g_taxinf_open = g_accountinfo_dialog_open = g_account_rate_dialog_open = 0;
        for (float& v : g_trade_values) v = 0.0f;
        for (int k = 0; k < TRADE_OPTIONS; ++k)
            std::snprintf(g_trade_option_names[k], TRADE_NAME_SIZE, "Option %d", k + 1);
        g_scenario_settings.tax_rate = 0.0f;
        g_scenario_settings.inflation_rate = 0.0f;
    }
    // A dialog's steps open it without a window procedure to close it again.
    void TearDown() override { g_accel_open = g_effective_open = g_inflate_open = g_trade_open = g_taxinf_open = 0; }
    std::string data_;
};

}  // namespace

TEST_F(AnalysisDialogs, TaxesAndInflationOnAnInvestment) {
    TAXINF_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(g_taxinf_open, 1);
    EXPECT_EQ(text_of(10), "0.000  ");
    EXPECT_EQ(text_of(11), "  1");
    EXPECT_EQ(headless_control_text_limit(DIALOG, 10), 14);
    EXPECT_EQ(headless_control_text_limit(DIALOG, 11), 3);

    press(TAXINF_DIALOG_STEPS, {{10, "10000"}, {11, "10"}, {12, "8"}, {13, "25"}, {14, "3"}}, TAXINF_CALCULATE);
    EXPECT_TRUE(recorded_boxes().empty()) << last_box();
    EXPECT_EQ(text_of(15), "10");
    EXPECT_EQ(text_of(16), "25.00%");
    EXPECT_EQ(text_of(17), "$17,908.47");
    EXPECT_EQ(text_of(18), "3.00%");
    EXPECT_EQ(text_of(19), "$13,325.58");
    EXPECT_EQ(text_of(20), "3.33%");

    press(TAXINF_DIALOG_STEPS, {{11, "1"}}, TAXINF_CALCULATE);
    EXPECT_EQ(text_of(17), "$10,600.00");
    EXPECT_EQ(text_of(20), "2.91%");

    // Refusals: the amount first (nothing stored), then the years (the amount already stored).
    press(TAXINF_DIALOG_STEPS, {{10, "0"}, {11, "5"}, {12, "9"}}, TAXINF_CALCULATE);
    EXPECT_EQ(last_box(), "Amount Error!: The investment amount must be greater than 0.00.");
    EXPECT_EQ(g_taxinf_amount, 10000.0f);
    EXPECT_EQ(g_taxinf_years, 1);
    EXPECT_EQ(g_taxinf_return_rate, 8.0f);
    press(TAXINF_DIALOG_STEPS, {{10, "500"}, {11, "0"}}, TAXINF_CALCULATE);
    EXPECT_EQ(last_box(), "Number of Years Error!: The number of years be greater than 0.");
    EXPECT_EQ(g_taxinf_amount, 500.0f);
    EXPECT_EQ(g_taxinf_years, 1);
    EXPECT_EQ(text_of(17), "$10,600.00") << "a refusal leaves the results";

    // 1000 % over 999 years is beyond a float: the message, the results as they were.
    press(TAXINF_DIALOG_STEPS, {{10, "10000"}, {11, "999"}, {12, "1000"}, {13, "0"}}, TAXINF_CALCULATE);
    EXPECT_EQ(last_box(), "Calculation Error!: The result is too large to show. Please check your entries.");
    EXPECT_EQ(text_of(17), "$10,600.00");

    EXPECT_EQ(press(TAXINF_DIALOG_STEPS, {}, TAXINF_OK), DIALOG_OK);
    EXPECT_EQ(g_taxinf_open, 0);
}

TEST_F(AnalysisDialogs, AcceleratedMortgageResultsAndLimits) {
    g_scenario_settings.tax_rate = 25.0f;
    g_scenario_settings.inflation_rate = 3.0f;
    ACCEL_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(text_of(15), "5.00         ");
    EXPECT_EQ(text_of(16), "25.00        ");
    EXPECT_EQ(text_of(17), "3.00         ");
    EXPECT_EQ(text_of(2), " 30");

    press(ACCEL_DIALOG_STEPS, {{1, "100000"}, {2, "30"}, {13, "30"}, {3, "6"}, {4, "0"}, {20, "0"}, {16, "0"},
                               {17, "0"}}, ACCEL_CALCULATE);
    EXPECT_TRUE(recorded_boxes().empty()) << last_box();
    EXPECT_EQ(text_of(5), "$599.55");
    EXPECT_EQ(text_of(9), "$599.55");
    EXPECT_EQ(text_of(8), "30.000 ");
    EXPECT_EQ(text_of(12), "$0.00");
    EXPECT_EQ(text_of(18), "$0.00");
    EXPECT_EQ(text_of(19), " 30");

    press(ACCEL_DIALOG_STEPS, {{1, "275000"}, {2, "20"}, {13, "20"}, {3, "7"}}, ACCEL_CALCULATE);
    EXPECT_EQ(text_of(8), "20.000 ") << "a plain mortgage takes its years, not a month more";

    press(ACCEL_DIALOG_STEPS, {{1, "100000"}, {2, "30"}, {13, "30"}, {3, "6"}, {4, "200"}, {20, "25"}, {16, "25"},
                               {17, "3"}}, ACCEL_CALCULATE);
    EXPECT_EQ(text_of(8), "13.000 ");
    EXPECT_EQ(text_of(11), "$47,167.15");
    EXPECT_EQ(text_of(18), "$45,699.25");
    EXPECT_EQ(text_of(19), " 13");

    struct Limit {
        int field;
        const char* text;
        const char* caption;   // null: accepted
    } limits[] = {
        {2, "50", nullptr},  {2, "51", "Number of Years Error!"}, {2, "30", nullptr},
        {13, "31", "Number of Years Left Error!"}, {13, "30", nullptr}, {13, "0", "Number of Years Left Error!"},
        {13, "30", nullptr}, {4, "100000", nullptr}, {4, "-1", "Additional Amount Error!"}, {4, "200", nullptr},
        {1, "0", "Amount Error!"}, {1, "10000001", "Amount Error!"}, {1, "100000", nullptr},
        {3, "0", "Rate Error!"}, {3, "50", nullptr}, {3, "6", nullptr}, {15, "51", "Rate Error!"}, {15, "5", nullptr},
        {16, "-1", "Rate Error!"}, {16, "25", nullptr}, {17, "50.5", "Rate Error!"}, {17, "3", nullptr},
        {1, "nan", "Amount Error!"}, {1, "1e39", "Amount Error!"}, {1, "100000", nullptr},
    };
    for (const Limit& l : limits) {
        clear_recorded_boxes();
        int end = press(ACCEL_DIALOG_STEPS, {{l.field, l.text}}, ACCEL_CALCULATE);
        EXPECT_EQ(end, DIALOG_STAYS_OPEN);
        if (l.caption) {
            ASSERT_EQ(recorded_boxes().size(), 1u) << l.field << "=" << l.text;
            EXPECT_EQ(recorded_boxes()[0].caption, l.caption) << l.field << "=" << l.text;
        } else {
            EXPECT_TRUE(recorded_boxes().empty()) << l.field << "=" << l.text << " " << last_box();
        }
    }
    // Enter and Esc reach the dialog as the commands of fields 1 and 2, and edit notifications come too: Enter
    // and the notifications leave it open, Esc ends it as cancelled.
    EXPECT_EQ(ACCEL_DIALOG_STEPS.command(DIALOG, DIALOG_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(ACCEL_DIALOG_STEPS.command(DIALOG, 1, CONTROL_TEXT_CHANGED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(ACCEL_DIALOG_STEPS.command(DIALOG, 2, CONTROL_TEXT_CHANGED), DIALOG_STAYS_OPEN);
    EXPECT_EQ(ACCEL_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_accel_open, 0);
    g_accel_open = 1;
    EXPECT_EQ(ACCEL_DIALOG_STEPS.command(DIALOG, ACCEL_OK, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_EQ(g_accel_open, 0);
}

// Every edit holds no more characters than its calculation reads, so what is shown is what is read.
TEST_F(AnalysisDialogs, EditsHoldWhatTheirReadersTake) {
    struct Limit {
        const DialogSteps* steps;
        int field;
        int characters;
    } limits[] = {
        {&TAXINF_DIALOG_STEPS, 10, 14},   {&TAXINF_DIALOG_STEPS, 11, 3},    {&TAXINF_DIALOG_STEPS, 12, 9},
        {&TAXINF_DIALOG_STEPS, 13, 9},    {&TAXINF_DIALOG_STEPS, 14, 9},    {&ACCEL_DIALOG_STEPS, 1, 14},
        {&ACCEL_DIALOG_STEPS, 2, 3},      {&ACCEL_DIALOG_STEPS, 13, 3},     {&ACCEL_DIALOG_STEPS, 3, 9},
        {&ACCEL_DIALOG_STEPS, 4, 14},     {&ACCEL_DIALOG_STEPS, 20, 14},    {&ACCEL_DIALOG_STEPS, 15, 9},
        {&ACCEL_DIALOG_STEPS, 16, 9},     {&ACCEL_DIALOG_STEPS, 17, 9},     {&INFLATE_DIALOG_STEPS, 101, 9},
        {&INFLATE_DIALOG_STEPS, 104, 9},  {&INFLATE_DIALOG_STEPS, 103, 9},  {&INFLATE_DIALOG_STEPS, 102, 14},
        {&TRADE_DIALOG_STEPS, 901, 19},   {&TRADE_DIALOG_STEPS, 903, 19},   {&TRADE_DIALOG_STEPS, 101, 9},
        {&TRADE_DIALOG_STEPS, 203, 9},    {&TRADE_DIALOG_STEPS, 302, 9},    {&TRADE_DIALOG_STEPS, 403, 9},
        {&TRADE_DIALOG_STEPS, 601, 9},    {&EFFECTIVE_DIALOG_STEPS, 10, 9}, {&EFFECTIVE_DIALOG_STEPS, 16, 9},
    };
    for (const Limit& l : limits) {
        clear_headless_controls();
        l.steps->init(DIALOG);
        EXPECT_EQ(headless_control_text_limit(DIALOG, l.field), l.characters) << "field " << l.field;
    }
}

TEST_F(AnalysisDialogs, MortgageEditorFillsTheAcceleratedMemory) {
    g_scenario_settings.start_age = 55.0f;
    struct Case {
        float price, down;
        int years;
        float start_age, additional;
        int opens;
        float amount;
        int years_left;
        float extra;
    } cases[] = {
        {300000.0f, 60000.0f, 30, 60.0f, 0.0f, 1, 240000.0f, 30, 50.0f},    // zero keeps the earlier extra
        {300000.0f, 60000.0f, 30, 50.5f, 150.0f, 1, 240000.0f, 25, 150.0f},  // 30 - 55 + 50
        {200000.0f, 0.0f, 15, 60.0f, 100001.0f, 0, 200000.0f, 15, 50.0f},
        {200000.0f, 0.0f, 15, 60.0f, -1.0f, 0, 200000.0f, 15, 50.0f},
    };
    for (const Case& c : cases) {
        g_accel_extra_payment = 50.0f;
        clear_recorded_boxes();
        EXPECT_EQ(fill_accel_from_mortgage(c.price, c.down, c.years, 6.0f, c.start_age, c.additional), c.opens);
        EXPECT_EQ(g_accel_amount, c.amount);
        EXPECT_EQ(g_accel_years, c.years);
        EXPECT_EQ(g_accel_years_left, c.years_left);
        EXPECT_EQ(g_accel_extra_payment, c.extra);
        EXPECT_FLOAT_EQ(g_accel_monthly_rate, 0.005f);
        if (!c.opens) {
            EXPECT_EQ(last_box(), "Additional Monthly Amount Error: This amount must be greater than or equal to  "
                                  "0.00 and less than 99999.99");
        }
    }
}

TEST_F(AnalysisDialogs, InflationCalculator) {
    INFLATE_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(text_of(101), "0.00  ");
    EXPECT_EQ(text_of(103), "4.00  ");
    EXPECT_EQ(text_of(105), "0.00         ");
    press(INFLATE_DIALOG_STEPS, {{101, "40"}, {104, "45"}, {102, "1000"}, {103, "4"}}, INFLATE_CALCULATE);
    EXPECT_EQ(text_of(105), "1216.65      ");
    press(INFLATE_DIALOG_STEPS, {{101, "50"}, {104, "50"}}, INFLATE_CALCULATE);
    EXPECT_EQ(last_box(), "End Age Error!: End Age must be greater the Start Age.");
    EXPECT_EQ(text_of(105), "1216.65      ");
    EXPECT_EQ(g_inflate_start_age, 50.0f) << "the start age passed and was stored";
    EXPECT_EQ(g_inflate_end_age, 45.0f);
    press(INFLATE_DIALOG_STEPS, {{101, "40"}, {104, "45"}, {103, "-100"}}, INFLATE_CALCULATE);
    EXPECT_EQ(text_of(105), "0.00         ");
    press(INFLATE_DIALOG_STEPS, {{101, "1"}, {104, "120"}, {102, "99999999"}, {103, "100"}}, INFLATE_CALCULATE);
    EXPECT_EQ(last_box(), "Calculation Error!: The result is too large to show. Please check your entries.");
    EXPECT_EQ(text_of(105), "0.00         ");
    struct Refusal {
        Typed typed;
        const char* caption;
    } refusals[] = {{{101, "0"}, "Start Age Error!"}, {{101, "121"}, "Start Age Error!"},
                    {{101, "inf"}, "Start Age Error!"}, {{104, "121"}, "End Age Error!"},
                    {{103, "101"}, "Rate Error!"}, {{102, "0.5"}, "Amount Error!"}};
    for (const Refusal& r : refusals) {
        set_control_text(DIALOG, 101, "40");
        set_control_text(DIALOG, 104, "45");
        set_control_text(DIALOG, 103, "4");
        set_control_text(DIALOG, 102, "1000");
        clear_recorded_boxes();
        press(INFLATE_DIALOG_STEPS, {r.typed}, INFLATE_CALCULATE);
        ASSERT_EQ(recorded_boxes().size(), 1u) << r.typed.text;
        EXPECT_EQ(recorded_boxes()[0].caption, r.caption);
    }
    EXPECT_EQ(press(INFLATE_DIALOG_STEPS, {}, DIALOG_CANCEL), DIALOG_OK);
    EXPECT_EQ(g_inflate_open, 0);
}

TEST_F(AnalysisDialogs, EffectiveRateChecksAndCopies) {
    EFFECTIVE_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, EFFECTIVE_USE_BUTTON), 0) << "from the menu: nowhere to copy";
    EXPECT_EQ(platform_is_control_enabled(DIALOG, EFFECTIVE_OTHER_COUNT), 0);
    press(EFFECTIVE_DIALOG_STEPS, {{10, "6"}}, EFFECTIVE_CALCULATE);
    EXPECT_EQ(text_of(17), "6.0000  ");
    struct Case {
        const char* nominal;
        int radio;
        const char* other;
        const char* caption;   // null: accepted
        const char* shown;
    } cases[] = {
        {"12", 12, "", nullptr, "12.6825 "},     {"200", 0, "", nullptr, "200.0000"},
        {"200.5", 0, "", "Rate Error!", nullptr}, {"-200", 0, "", "Rate Error!", nullptr},
        {"-199", 0, "", nullptr, "-199.0000"},    {"12", 15, "365", nullptr, nullptr},
        {"12", 15, "365.9", nullptr, nullptr},    {"12", 15, "366", "Period Error!", nullptr},
        {"12", 15, "0.5", "Period Error!", nullptr}, {"12", 15, "1e30", "Period Error!", nullptr},
        {"nan", 0, "", nullptr, "0.0000  "},
    };
    std::string daily;
    for (const Case& c : cases) {
        for (int radio = 11; radio <= 15; ++radio) platform_set_button_checked(DIALOG, radio, radio == c.radio);
        set_control_text(DIALOG, 17, "");
        clear_recorded_boxes();
        press(EFFECTIVE_DIALOG_STEPS, {{10, c.nominal}, {16, c.other}}, EFFECTIVE_CALCULATE);
        if (c.caption) {
            EXPECT_EQ(recorded_boxes().size(), 1u) << c.nominal << " " << c.other;
            if (!recorded_boxes().empty()) {
                EXPECT_EQ(recorded_boxes()[0].caption, c.caption);
            }
            EXPECT_EQ(text_of(17), "");
        } else {
            EXPECT_TRUE(recorded_boxes().empty()) << c.nominal << " " << c.other << " " << last_box();
            if (c.shown) {
                EXPECT_EQ(text_of(17), c.shown);
            }
            if (c.radio == 15 && daily.empty()) daily = text_of(17);
            if (c.radio == 15) {
                EXPECT_EQ(text_of(17), daily) << "365.9 counts 365";
            }
        }
    }
    for (int radio = 11; radio <= 15; ++radio) platform_set_button_checked(DIALOG, radio, radio == 11);
    press(EFFECTIVE_DIALOG_STEPS, {{10, "12"}}, EFFECTIVE_CALCULATE);
    EXPECT_EQ(text_of(17), daily) << "Other 365 is Daily";

    // Opened over the taxes calculator: button 18 writes its field 12.
    TAXINF_DIALOG_STEPS.init(CALLER);
    EFFECTIVE_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(platform_is_control_enabled(DIALOG, EFFECTIVE_USE_BUTTON), 1);
    for (int radio = 11; radio <= 15; ++radio) platform_set_button_checked(DIALOG, radio, radio == 12);
    press(EFFECTIVE_DIALOG_STEPS, {{10, "12"}}, EFFECTIVE_USE_BUTTON);
    EXPECT_EQ(text_of(TAXINF_RATE_FIELD, CALLER), "12.6825 ");
    g_taxinf_open = 0;
    g_accountinfo_dialog_open = 1;
    g_accountinfo_window = CALLER;
    press(EFFECTIVE_DIALOG_STEPS, {{10, "8"}}, EFFECTIVE_USE_BUTTON);
    EXPECT_EQ(text_of(ACCOUNTINFO_EFFECTIVE_FIELD, CALLER), "8.2999  ");  // standard 8.3000
    g_accountinfo_dialog_open = 0;
    g_account_rate_dialog_open = 1;
    g_account_rate_window = CALLER;
    press(EFFECTIVE_DIALOG_STEPS, {{10, "6"}}, EFFECTIVE_USE_BUTTON);
    EXPECT_EQ(text_of(ACCOUNT_RATE_FIELD, CALLER), "6.1678  ");
    EXPECT_EQ(press(EFFECTIVE_DIALOG_STEPS, {}, DIALOG_CANCEL), DIALOG_OK);
    EXPECT_EQ(g_effective_open, 0);
}

TEST_F(AnalysisDialogs, TradeOffEndAmounts) {
    TRADE_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(text_of(950), "0.00      ");
    EXPECT_EQ(text_of(601), "  0");
    press(TRADE_DIALOG_STEPS, {{101, "100"}, {201, "20"}, {301, "1000"}, {401, "50"}, {601, "10"}}, TRADE_CALCULATE);
    EXPECT_EQ(text_of(950), "1200.00   ");
    EXPECT_EQ(text_of(108), "1200.00   ");
    EXPECT_EQ(text_of(109), "0.00      ");
    struct Tax {
        float rate;
        const char* shown;
    } taxes[] = {{15.0f, "1005.00   "}, {15.5f, "998.50    "}};
    for (const Tax& t : taxes) {
        g_scenario_settings.tax_rate = t.rate;
        platform_set_button_checked(DIALOG, TRADE_TAX_BOX, 1);
        TRADE_DIALOG_STEPS.command(DIALOG, TRADE_TAX_BOX, CONTROL_CLICKED);
        EXPECT_EQ(text_of(950), t.shown);
    }
    EXPECT_EQ(g_trade_values[TRADE_USE_TAX], 1.0f);
    press(TRADE_DIALOG_STEPS, {{601, "10.5"}}, TRADE_CALCULATE);
    EXPECT_EQ(text_of(950), "998.50    ") << "10.5 periods shown as 10";

    press(TRADE_DIALOG_STEPS, {{301, "3e38"}, {302, "-3e38"}}, TRADE_CALCULATE);
    EXPECT_EQ(last_box(), "Calculation Error!: The result is too large to show. Please check your entries.");
    EXPECT_EQ(text_of(950), "998.50    ");

    // Esc ends it as cancelled, saving nothing; OK saves the settings.
    std::remove((data_ + "tradeinf.dat").c_str());
    EXPECT_EQ(TRADE_DIALOG_STEPS.command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_trade_open, 0);
    EXPECT_EQ(read_text_file(data_ + "tradeinf.dat"), "") << "Esc saved the settings";
    g_trade_open = 1;
    set_control_text(DIALOG, 301, "1000");
    set_control_text(DIALOG, 302, "0");
    EXPECT_EQ(TRADE_DIALOG_STEPS.command(DIALOG, TRADE_OK, CONTROL_CLICKED), DIALOG_OK);
    EXPECT_EQ(g_trade_open, 0);
    std::string saved = read_text_file(data_ + "tradeinf.dat");
    EXPECT_EQ(saved.substr(0, saved.find('\n')), "Option 1");
    EXPECT_NE(saved.find("\n1000.000000\n"), std::string::npos) << saved;
}

// The tax box opens checked exactly when the end amounts are taxed: a stored switch whose whole part is 1. With
// 100 as the first option's fixed amount and a 15 % tax rate the taxed end amount is 100 x 0.85 = 85.00.
TEST_F(AnalysisDialogs, TradeOffTaxBoxOpensAsTheAmountsAreTaxed) {
    g_scenario_settings.tax_rate = 15.0f;
    struct Case {
        float stored;
        bool checked;
        const char* shown;
    } cases[] = {{1.0f, true, "85.00     "}, {1.5f, true, "85.00     "}, {2.0f, false, "100.00    "},
                 {0.5f, false, "100.00    "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        for (float& v : g_trade_values) v = 0.0f;
        g_trade_values[TRADE_FIXED_AMOUNT] = 100.0f;
        g_trade_values[TRADE_USE_TAX] = c.stored;
        TRADE_DIALOG_STEPS.init(DIALOG);
        EXPECT_EQ(platform_is_button_checked(DIALOG, TRADE_TAX_BOX) != 0, c.checked);
        EXPECT_EQ(text_of(950), c.shown);
        g_trade_open = 0;
    }
}

// The periods field opens with the whole part of the stored number, a negative one as it is; a number of
// periods below 1 counts no periods, so the end amount stays the fixed amount less its cost, 1000 - 100.
TEST_F(AnalysisDialogs, TradeOffPeriodsFieldShowsTheStoredWholePart) {
    struct Case {
        float stored;
        const char* shown;
        const char* end;
    } cases[] = {{-2.0f, " -2", "900.00    "},   {-2.7f, " -2", "900.00    "}, {0.0f, "  0", "900.00    "},
                 {std::nanf(""), "  0", "900.00    "}, {3.9f, "  3", "990.00    "}, {1234.0f, "1234", "37920.00  "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        for (float& v : g_trade_values) v = 0.0f;
        g_trade_values[TRADE_FIXED_AMOUNT] = 1000.0f;
        g_trade_values[TRADE_FIXED_COST] = 100.0f;
        g_trade_values[TRADE_PERIOD_INCOME] = 30.0f;   // 3 periods: 900 + 3 x 30 = 990; 1234: 900 + 37020
        g_trade_values[TRADE_PERIODS] = c.stored;
        TRADE_DIALOG_STEPS.init(DIALOG);
        EXPECT_EQ(text_of(601), c.shown);
        EXPECT_EQ(text_of(950), c.end);
        g_trade_open = 0;
    }
}

TEST_F(AnalysisDialogs, TradeOffGraphRefusesTooFewPeriodsAndStartsThePlotter) {
    clear_recorded_launches();
    TRADE_DIALOG_STEPS.init(DIALOG);
    EXPECT_EQ(press(TRADE_DIALOG_STEPS, {}, TRADE_GRAPH), DIALOG_STAYS_OPEN);
    EXPECT_EQ(last_box(), "FILE ERROR: Not enough periods.\nPlease try again.");
    press(TRADE_DIALOG_STEPS, {{601, "101"}}, TRADE_GRAPH);
    EXPECT_EQ(last_box(), "FILE ERROR: The number of periods cannot exceed 100.");
    EXPECT_TRUE(recorded_launches().empty());
    press(TRADE_DIALOG_STEPS, {{601, "3"}}, TRADE_GRAPH);
    ASSERT_EQ(recorded_launches().size(), 1u);
    const std::string& line = recorded_launches()[0].command_line;
    EXPECT_NE(line.find("kqtplot.exe\" \"" + data_ + "trade.tmp\" Dollars"), std::string::npos) << line;
    EXPECT_TRUE(file_exists(data_ + "trade.tmp"));

    // Amounts too large to show are told once and not plotted.
    std::string plotted = read_text_file(data_ + "trade.tmp");
    clear_recorded_boxes();
    clear_recorded_launches();
    press(TRADE_DIALOG_STEPS, {{301, "3e38"}, {302, "-3e38"}}, TRADE_GRAPH);
    ASSERT_EQ(recorded_boxes().size(), 1u) << last_box();
    EXPECT_EQ(last_box(), "Calculation Error!: The result is too large to show. Please check your entries.");
    EXPECT_TRUE(recorded_launches().empty());
    EXPECT_EQ(read_text_file(data_ + "trade.tmp"), plotted);
    set_control_text(DIALOG, 301, "0");
    set_control_text(DIALOG, 302, "0");

    // A plotter that is not there is named in the message, with the file written for it.
    clear_recorded_boxes();
    set_launch_result(2);
    EXPECT_EQ(press(TRADE_DIALOG_STEPS, {}, TRADE_GRAPH), DIALOG_STAYS_OPEN);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Execution Error");
    EXPECT_EQ(recorded_boxes()[0].text.substr(0, recorded_boxes()[0].text.find('\n')),
              "The program kqtplot.exe could not be found.");
    EXPECT_NE(recorded_boxes()[0].text.find("The file " + data_ + "trade.tmp was written for it."), std::string::npos)
        << recorded_boxes()[0].text;
    clear_recorded_launches();
}

TEST_F(AnalysisDialogs, MenuCommandsOpenTheirDialogsUnlessBusy) {
    static std::vector<std::string> opened;
    opened.clear();
    clear_dialog_open_flags();
    ASSERT_EQ(raise_open_dialogs(), 0);
    register_analysis_calculator_dialog_steps();
    for (const char* name : {"taxinf", "accel", "inflate", "trade", "effective"})
        register_dialog(name, [](const char* n, void*, WindowHandle) -> std::intptr_t {
            opened.push_back(n);
            g_accel_open = g_effective_open = g_inflate_open = g_trade_open = g_taxinf_open = 0;   // closed
            return DIALOG_OK;
        });
    for (int command : {CMD_ACCELERATED_PAYMENTS, CMD_EFFECTIVE_RATE, CMD_INFLATION_CALCULATOR,
                        CMD_TRADE_OFF_ANALYSIS, CMD_TAXES_INFLATION_ANALYSIS})
        dispatch_main_command(static_cast<std::uintptr_t>(command));
    EXPECT_EQ(opened, (std::vector<std::string>{"accel", "effective", "inflate", "trade", "taxinf"}));
    // While one calculator is open the busy check answers and nothing more opens.
    opened.clear();
    g_trade_open = 1;
    dispatch_main_command(CMD_INFLATION_CALCULATOR);
    EXPECT_TRUE(opened.empty());
    g_trade_open = 0;
}
