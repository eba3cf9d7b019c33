// The Mortgage Calculator's payment, checks, memory, printed schedule and hand-over.
#include "planner/calculators/mortgage_calculator.h"

#include "planner/calculators/calculator_fields.h"
#include "planner/model/loan_math.h"
#include "planner/model/child_programs.h"
#include "common/helpers/currency.h"
#include "common/helpers/folders.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x6102);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

void type_mortgage(const char* amount, const char* down, const char* rate, const char* years) {
    set_control_text(DIALOG, MORTGAGEC_AMOUNT, amount);
    set_control_text(DIALOG, MORTGAGEC_DOWN_PAYMENT, down);
    set_control_text(DIALOG, MORTGAGEC_RATE, rate);
    set_control_text(DIALOG, MORTGAGEC_YEARS, years);
}

class MortgageCalculator : public ::testing::Test {
protected:
    void SetUp() override {
        g_mortgage_calculator_texts = {"0.0", "8.0", "30", "0.0", "0.0"};
        clear_control_texts();
        clear_recorded_boxes();
        clear_recorded_launches();
        set_launch_result(33);
        folder_ = make_temp_folder();
        copy_text(g_data_folder, (folder_ + "/").c_str());
        copy_text(g_program_folder, "C:\\Nestward\\");
        init_mortgage_calculator(DIALOG);
    }
    void TearDown() override {
        set_launch_result(33);
        g_mortgage_calculator_open = 0;
        g_mortgage_calculator_window = nullptr;
        g_mortgage_calculator_handover = 0;
    }
    std::string folder_;
};

}  // namespace

TEST_F(MortgageCalculator, FirstOpeningShowsTheDefaultsAndRefusesTheZeroAmount) {
    EXPECT_EQ(g_mortgage_calculator_open, 1);
    EXPECT_EQ(g_mortgage_calculator_window, DIALOG);
    EXPECT_EQ(text_of(MORTGAGEC_AMOUNT), "0.0");
    EXPECT_EQ(text_of(MORTGAGEC_DOWN_PAYMENT), "0.0");
    EXPECT_EQ(text_of(MORTGAGEC_RATE), "8.0");
    EXPECT_EQ(text_of(MORTGAGEC_YEARS), "30");
    EXPECT_EQ(text_of(MORTGAGEC_PAYMENT), "0.0");
    EXPECT_EQ(mortgage_calculator_command(DIALOG, MORTGAGEC_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "AMOUNT ERROR");
    EXPECT_EQ(recorded_boxes()[0].text, "This amount must be greater than 0.00 and less than 99999999.00.");
    EXPECT_EQ(g_mortgage_calculator_open, 1) << "OK with a bad entry does not close";
}

// 200,000 at 8 % over 30 years: r = 0.08 / 12, (1 + r)^360 = 10.9357, payment = 200000 r / (1 - 1/10.9357).
TEST_F(MortgageCalculator, PaymentsInSingleAndDoublePrecision) {
    struct Case {
        const char *amount, *down, *rate, *years;
        const char* shown;
        double standard;   // the same loan in double precision, whole months
    } const cases[] = {
        {"200000", "0", "8", "30", "1467.53  ", 1467.53},
        {"180000", "0", "5.5", "15.5", "1440.23  ", 1440.24},   // 186 months
        {"325000", "65000", "6.875", "30", "1708.01  ", 1708.01},
        {"100000000", "0", "1000", "100", "83333328.", 83333333.33},   // float holds no finer step there
    };
    for (const Case& c : cases) {
        type_mortgage(c.amount, c.down, c.rate, c.years);
        EXPECT_EQ(mortgage_calculator_command(DIALOG, MORTGAGEC_CALCULATE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        EXPECT_EQ(text_of(MORTGAGEC_PAYMENT).substr(0, 9), c.shown) << c.amount;
        EXPECT_TRUE(recorded_boxes().empty()) << c.amount << ": " << recorded_boxes()[0].text;
        double r = std::atof(c.rate) / 1200.0;
        double n = std::floor(std::atof(c.years) * 12.0);
        double p = (std::atof(c.amount) - std::atof(c.down)) * r / (1.0 - std::pow(1.0 + r, -n));
        EXPECT_NEAR(p, c.standard, 0.006) << c.amount;
    }
}

TEST_F(MortgageCalculator, BadEntriesGetTheirMessageAndKeepTheDialogOpen) {
    struct Case {
        const char *amount, *down, *rate, *years;
        const char* caption;
        const char* text;
    } const cases[] = {
        {"200000", "0", "0.5", "30", "RATE ERROR", "Loan/Mortgage rates must be greater than 1.0 and less than 1000.0."},
        {"200000", "0", "abc", "30", "RATE ERROR", nullptr},
        {"200000", "0", "nan", "30", "RATE ERROR", nullptr},
        {"200000", "0", "inf", "30", "RATE ERROR", nullptr},
        {"200000", "0", "0x10", "30", "RATE ERROR", nullptr},
        {"200000", "0", "8", "0.5", "NO OF YEARS ERROR", "The number of years must be between 1 and 100."},
        {"200000", "0", "8", "101", "NO OF YEARS ERROR", nullptr},
        {"200000", "-1", "8", "30", "DOWN PAYMENT ERROR", nullptr},
        {"", "0", "8", "30", "AMOUNT ERROR", nullptr},
        {"200000000", "0", "8", "30", "AMOUNT ERROR", nullptr},
    };
    for (const Case& c : cases) {
        clear_recorded_boxes();
        type_mortgage(c.amount, c.down, c.rate, c.years);
        set_control_text(DIALOG, MORTGAGEC_PAYMENT, "0.0");
        EXPECT_EQ(mortgage_calculator_command(DIALOG, MORTGAGEC_OK, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
        ASSERT_EQ(recorded_boxes().size(), 1u) << c.rate << " " << c.years;
        EXPECT_EQ(recorded_boxes()[0].caption, c.caption);
        if (c.text) {
            EXPECT_EQ(recorded_boxes()[0].text, c.text);
        }
        EXPECT_EQ(text_of(MORTGAGEC_PAYMENT), "0.0");
        EXPECT_EQ(text_of(MORTGAGEC_RATE), c.rate) << "the text stays as typed";
    }
    EXPECT_TRUE(recorded_launches().empty());
}

TEST_F(MortgageCalculator, RemembersWhatWasCalculatedAcrossCancel) {
    type_mortgage("150000", "10000", "6.5", "20");
    mortgage_calculator_command(DIALOG, MORTGAGEC_CALCULATE, CONTROL_CLICKED);
    std::string payment = text_of(MORTGAGEC_PAYMENT);
    EXPECT_EQ(mortgage_calculator_command(DIALOG, DIALOG_CANCEL, CONTROL_CLICKED), DIALOG_CANCEL);
    EXPECT_EQ(g_mortgage_calculator_open, 0);
    clear_control_texts();
    init_mortgage_calculator(DIALOG);
    EXPECT_EQ(text_of(MORTGAGEC_AMOUNT), "150000");
    EXPECT_EQ(text_of(MORTGAGEC_DOWN_PAYMENT), "10000");
    EXPECT_EQ(text_of(MORTGAGEC_RATE), "6.5");
    EXPECT_EQ(text_of(MORTGAGEC_YEARS), "20");
    EXPECT_EQ(text_of(MORTGAGEC_PAYMENT), payment);
    EXPECT_EQ(payment, "1043.81  ") << "single precision; 1,043.80 in double";
}

TEST_F(MortgageCalculator, PrintScheduleWritesTheFileAndStartsThePrinterHidden) {
    copy_text(g_currency_name, "Dollars");
    g_currency_symbol = '$';
    type_mortgage("325000", "65000", "6.875", "30");
    EXPECT_EQ(mortgage_calculator_command(DIALOG, MORTGAGEC_PRINT_SCHEDULE, CONTROL_CLICKED), DIALOG_STAYS_OPEN);
    std::string file = read_text_file(folder_ + "/plotter.dat");
    for (const char* line : {"\nLoan Amount: $260,000.00\n", "\nRate: 6.875%\n", "\nMonthly Payment: $1,708.01\n",
                             "\nTerm: 30.00 Years\n", "\nMortgage Schedule\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
    ASSERT_EQ(recorded_launches().size(), 1u);
    char expected[600];
    ASSERT_TRUE(schedule_printer_command_line(expected, sizeof expected));
    EXPECT_EQ(recorded_launches()[0].command_line, expected);
    EXPECT_TRUE(recorded_launches()[0].hidden);
    EXPECT_TRUE(recorded_boxes().empty());
}

TEST_F(MortgageCalculator, MissingPrinterOrUnwritableFileIsSaid) {
    type_mortgage("200000", "0", "8", "30");
    set_launch_result(2);
    mortgage_calculator_command(DIALOG, MORTGAGEC_PRINT_SCHEDULE, CONTROL_CLICKED);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Execution Error");
    EXPECT_NE(recorded_boxes()[0].text.find("plotter.exe could not be found"), std::string::npos);
    EXPECT_NE(recorded_boxes()[0].text.find(folder_ + "/plotter.dat"), std::string::npos) << recorded_boxes()[0].text;

    clear_recorded_boxes();
    clear_recorded_launches();
    copy_text(g_data_folder, (folder_ + "/no such folder/").c_str());
    mortgage_calculator_command(DIALOG, MORTGAGEC_PRINT_SCHEDULE, CONTROL_CLICKED);
    EXPECT_TRUE(recorded_launches().empty()) << "nothing starts without its file";
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "FILE ERROR");
}

TEST_F(MortgageCalculator, UseInScenarioHandsTheTextsOverUnchecked) {
    type_mortgage("abc", "5", "0.5", "200");
    EXPECT_EQ(mortgage_calculator_command(DIALOG, MORTGAGEC_USE_IN_SCENARIO, CONTROL_CLICKED),
              MORTGAGEC_USE_IN_SCENARIO);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_EQ(g_mortgage_calculator_handover, 1);
    EXPECT_STREQ(g_mortgage_calculator_texts.amount, "abc");
    EXPECT_STREQ(g_mortgage_calculator_texts.rate, "0.5");
    EXPECT_STREQ(g_mortgage_calculator_texts.years, "200");
    EXPECT_STREQ(g_mortgage_calculator_texts.payment, "0.0") << "the payment of the last calculation";
}

TEST(CalculatorFields, LeadingNumbers) {
    struct Case {
        const char* text;
        double number;
        int32_t whole;
    } const cases[] = {
        {"", 0.0, 0},          {"abc", 0.0, 0},          {"nan", 0.0, 0},      {"inf", 0.0, 0},
        {"0x1A", 0.0, 0},      {"  12.5abc", 12.5, 12},  {"-3.25", -3.25, -3}, {"100000000", 1e8, 100000000},
        {"1e5", 1.0, 1},       {".5", 0.5, 0},           {"45.9", 45.9, 45},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(loan_leading_number(c.text), c.number, 1e-9) << c.text;
        EXPECT_EQ(loan_leading_whole_number(c.text), c.whole) << c.text;
    }
}
