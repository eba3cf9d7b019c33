// The Rule 72(t) calculator's inputs, amounts and schedule on the shipped life tables, its money texts and
// rule72t.dat.
#include "distribution_calculator/calculator_money.h"
#include "distribution_calculator/schedule_file.h"
#include "distribution_calculator/withdrawal_schedule.h"
#include "common/rule72t/rule_72t_amounts.h"
#include "common/helpers/currency.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

const char* const PROGRAM = NESTWARD_SHIPPED_FOLDER;

struct CalculatorRun {
    CalculatorInputs in = default_calculator_inputs();
    std::unique_ptr<WithdrawalSchedule> schedule = std::make_unique<WithdrawalSchedule>();
    CalculatorAmounts amounts{};
    int failed = 0;
    int compute(const char* folder = PROGRAM) {
        return calculate_withdrawal_schedule(folder, &in, schedule.get(), &amounts, &failed);
    }
};

class CalculatorCurrency : public ::testing::Test {
protected:
    void TearDown() override { apply_calculator_currency_words(""); }
};

}  // namespace

TEST(CalculatorMath, LevelPaymentAndMinimumByHand) {
    EXPECT_NEAR(compute_level_payment(100000.0f, 0.05f, 20.0f), 8024.26f, 0.01f);
    EXPECT_NEAR(400000.0f / 36.2f, 11049.72f, 0.01f);
}

TEST(CalculatorSchedule, TemplateInputsGiveTenLevelRows) {
    CalculatorRun r;
    ASSERT_EQ(r.compute(), SCHEDULE_COMPUTED);
    EXPECT_EQ(r.failed, 0);
    EXPECT_STREQ(r.amounts.annuity, " $22,290.00");
    EXPECT_STREQ(r.amounts.amortization, " $22,591.00");
    EXPECT_STREQ(r.amounts.minimum, " $11,050.00");
    EXPECT_STREQ(r.amounts.annual, " $22,290.00");
    EXPECT_STREQ(r.in.rate, "4.500   ");
    ASSERT_EQ(r.schedule->year_count, 10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(r.schedule->age[k], 50.0f + k);
        EXPECT_NEAR(r.schedule->withdrawal[k], 22289.66f, 0.01f);
    }
    EXPECT_NEAR(r.schedule->balance[0], 394707.28f, 0.02f);
    EXPECT_NEAR(r.schedule->balance[9], 334962.09f, 0.05f);
}

TEST(CalculatorSchedule, MinimumDividesEachYearsBalanceByItsTable) {
    struct Case {
        int table;
        float row0, balance0;
    };
    // S(50) = 36.2, U(50) = 48.5, J(50, 45) = 45.1.
    const Case cases[] = {{LIFE_TABLE_SINGLE, 11049.72f, 406453.03f},
                          {LIFE_TABLE_UNIFORM, 8247.42f, -1.0f},
                          {LIFE_TABLE_JOINT, 8869.18f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        CalculatorRun r;
        r.in.method = METHOD_MINIMUM;
        r.in.table = c.table;
        ASSERT_EQ(r.compute(), SCHEDULE_COMPUTED);
        EXPECT_NEAR(r.schedule->withdrawal[0], c.row0, 0.01f);
        if (c.balance0 > 0.0f) {
            EXPECT_NEAR(r.schedule->balance[0], c.balance0, 0.02f);
        }
    }
    CalculatorRun single;
    single.in.method = METHOD_MINIMUM;
    single.compute();
    EXPECT_NEAR(single.schedule->withdrawal[1], 11514.25f, 0.01f);   // S(51) = 35.3
    EXPECT_STREQ(single.amounts.minimum, " $11,050.00");              // the first year's again
    EXPECT_STREQ(single.amounts.annual, " $11,050.00");
}

TEST(CalculatorSchedule, InputsAreDefaultedClampedAndWrittenBack) {
    struct Case {
        const char *age, *beneficiary, *end, *rate, *balance;
        const char *age_shown, *beneficiary_shown, *end_shown, *rate_shown;
        int rows;
    };
    const Case cases[] = {
        {"8", "45", "59", "4.5", "400000", "10", "45", "59", "4.500   ", 50},
        {"50", "45", "59", "0", "400000", "50", "45", "59", "1.000   ", 10},
        {"50", "45", "59", "250", "400000", "50", "45", "59", "100.000 ", 10},
        {"55", "45", "40", "4.5", "400000", "55", "45", "60", "4.500   ", 6},
        {"55", "45", "", "4.5", "400000", "55", "45", "", "4.500   ", 6},
        {"8", "", "20", "4.5", "400000", "10", "8", "20", "4.500   ", 11},
        {"abc", "nan", "inf", "1e999", "400000", "10", "1", "15", "1.000   ", 6},
        {"30", "30", "400", "4.5", "400000", "30", "30", "115", "4.500   ", 86},
        {"50.7", "45", "59", "4.5", "400000", "50", "45", "59", "4.500   ", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.age) + " " + c.beneficiary + " " + c.end + " " + c.rate);
        CalculatorRun r;
        std::snprintf(r.in.age, sizeof r.in.age, "%s", c.age);
        std::snprintf(r.in.beneficiary, sizeof r.in.beneficiary, "%s", c.beneficiary);
        std::snprintf(r.in.end_age, sizeof r.in.end_age, "%s", c.end);
        std::snprintf(r.in.rate, sizeof r.in.rate, "%s", c.rate);
        std::snprintf(r.in.balance, sizeof r.in.balance, "%s", c.balance);
        ASSERT_EQ(r.compute(), SCHEDULE_COMPUTED);
        EXPECT_STREQ(r.in.age, c.age_shown);
        EXPECT_STREQ(r.in.beneficiary, c.beneficiary_shown);
        EXPECT_STREQ(r.in.end_age, c.end_shown);
        EXPECT_STREQ(r.in.rate, c.rate_shown);
        EXPECT_EQ(r.schedule->year_count, c.rows);
    }
}

TEST(CalculatorSchedule, UniformTableRefusesYoungAgesAndKeepsTheSchedule) {
    CalculatorRun r;
    ASSERT_EQ(r.compute(), SCHEDULE_COMPUTED);
    const float kept = r.schedule->withdrawal[0];
    r.in.table = LIFE_TABLE_UNIFORM;
    std::snprintf(r.in.beneficiary, sizeof r.in.beneficiary, "5");
    EXPECT_EQ(r.compute(), SCHEDULE_AGE_ERROR);
    EXPECT_EQ(r.schedule->year_count, 10);
    EXPECT_EQ(r.schedule->withdrawal[0], kept);
    EXPECT_STREQ(r.amounts.annual, " $22,290.00");
    // An empty beneficiary takes the age as typed, before it is clamped.
    CalculatorRun young;
    young.in.table = LIFE_TABLE_UNIFORM;
    std::snprintf(young.in.age, sizeof young.in.age, "8");
    young.in.beneficiary[0] = '\0';
    EXPECT_EQ(young.compute(), SCHEDULE_AGE_ERROR);
    EXPECT_STREQ(young.in.age, "10");
    EXPECT_STREQ(young.in.beneficiary, "8");
}

TEST(CalculatorSchedule, ZeroHugeAndOutOfTableInputsStayFinite) {
    CalculatorRun zero;
    std::snprintf(zero.in.balance, sizeof zero.in.balance, "0");
    zero.compute();
    for (const char* shown : {zero.amounts.annual, zero.amounts.annuity, zero.amounts.amortization,
                              zero.amounts.minimum})
        EXPECT_STREQ(shown, "$0.00");
    CalculatorRun huge;
    std::snprintf(huge.in.balance, sizeof huge.in.balance, "1e200");
    std::snprintf(huge.in.rate, sizeof huge.in.rate, "100");
    huge.compute();
    for (int k = 0; k < huge.schedule->year_count; ++k) EXPECT_TRUE(std::isfinite(huge.schedule->balance[k]));
    // 113 lies past the single-life table: amortization and minimum 0.
    CalculatorRun old;
    std::snprintf(old.in.age, sizeof old.in.age, "113");
    old.in.method = METHOD_MINIMUM;
    old.compute();
    EXPECT_STREQ(old.amounts.minimum, "$0.00");
    EXPECT_STREQ(old.amounts.amortization, "$0.00");
    EXPECT_EQ(old.schedule->year_count, 3);
}

TEST(CalculatorSchedule, MissingOrShortTablesAreReportedAndReadNoFurther) {
    const std::filesystem::path folder = std::filesystem::path(make_temp_folder()).parent_path();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "mort.dat") << "0.01\n0.02\n";
    const std::string path = folder.string() + "/";
    CalculatorRun r;
    r.in.table = LIFE_TABLE_JOINT;
    ASSERT_EQ(r.compute(path.c_str()), SCHEDULE_COMPUTED);
    EXPECT_EQ(r.failed, MORTALITY_FILE_FAILED | JOINT_FILE_FAILED);
    EXPECT_STREQ(r.amounts.minimum, "$0.00");
    std::filesystem::remove_all(folder);
}

TEST_F(CalculatorCurrency, MoneyTextsFollowTheCommandLine) {
    struct Case {
        const char* words;
        float value;
        const char* amount;
    };
    const Case cases[] = {
        {"", 22289.66f, " $22,290.00"},          {"Rupees", 22289.66f, " Rs22,290.00"},
        {"Rand", 22289.66f, " R22,290.00"},      {"Euro Pound", 22289.66f, " \x80" "22,290.00"},
        {"Dollars", -12345.6f, " $-12,346.00"},  {"Dollars", 1234567.0f, " $1,234,567.00"},
        {"Pounds", 999.0f, " \xA3" "999.00"},    {"Yen", 0.0f, "$0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        apply_calculator_currency_words(c.words);
        char text[CALCULATOR_AMOUNT_SIZE];
        calculator_amount_text(c.value, text, sizeof text);
        EXPECT_STREQ(text, c.amount);
    }
    // "Rand" wins over "Rupee" however they stand; the shared flag follows the calculator's.
    apply_calculator_currency_words("Rand Rupee");
    EXPECT_EQ(rule72t_calculator::g_rand_mode, 1);
    EXPECT_EQ(g_currency_is_rands, 1);
    apply_calculator_currency_words("Rupee");
    EXPECT_EQ(rule72t_calculator::g_rand_mode, 0);
    EXPECT_EQ(g_currency_is_rands, 0);
    apply_calculator_currency_words("Dollars");
    char label[32] = "2500.00";
    format_calculator_currency_label(label);
    EXPECT_STREQ(label, "$2,500.00");
}

TEST(CalculatorScheduleFile, HeaderAndOneRowPerAge) {
    CalculatorRun r;
    r.compute();
    const std::string path = (std::filesystem::path(make_temp_folder()) / "nestward-rule72t.dat").string();
    ASSERT_EQ(write_schedule_file(path.c_str(), *r.schedule), 1);
    std::stringstream text;
    {
        std::ifstream in(path);
        text << in.rdbuf();
    }
    const std::string all = text.str();
    EXPECT_EQ(all.rfind(SCHEDULE_FILE_HEADER, 0), 0u);
    char first[96];
    std::snprintf(first, sizeof first, "%f\t%f\t%f\n", 50.0, static_cast<double>(r.schedule->balance[0]),
                  static_cast<double>(r.schedule->withdrawal[0]));
    EXPECT_NE(all.find(first), std::string::npos);
    int lines = 0;
    for (char ch : all) lines += ch == '\n';
    EXPECT_EQ(lines, 11);
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    std::filesystem::remove(path);
    EXPECT_EQ(write_schedule_file("/no-such-folder/rule72t.dat", *r.schedule), 0);
}
