// Rule 72(t) amounts by the three methods from the shipped tables, the level payment, the rounding, and what a
// missing or damaged life-expectancy file gives.
#include "planner/engine/rule_72t.h"
#include "common/helpers/currency.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifndef NESTWARD_SHIPPED_FOLDER
#error "tools/CMakeLists.txt names the folder where the build leaves mort.dat and jointtab.dat"
#endif

namespace {

class Rule72t : public ::testing::Test {
protected:
    void SetUp() override {
        copy_text(g_program_folder, NESTWARD_SHIPPED_FOLDER);
        set_currency(CURRENCY_DOLLARS);
    }
};

std::string control_text(WindowHandle dialog, int id) {
    char text[64];
    platform_read_control_text(dialog, id, text, sizeof text);
    return text;
}

}  // namespace

TEST(Rule72tArithmetic, LevelPaymentAndRounding) {
    // 100,000 at 5 % over 20 years: 5000 / (1 - 1.05^-20) = 8,024.26.
    EXPECT_NEAR(compute_level_payment(100000.0f, 0.05f, 20.0f), 8024.26f, 0.01f);
    EXPECT_EQ(compute_level_payment(100000.0f, 0.05f, 0.0f), 0.0f) << "no term, no payment";
    EXPECT_NEAR(compute_level_payment(1200.0f, 0.0f, 12.0f), 100.0f, 0.001f) << "no interest: the plain share";

    struct {
        float x, rounded;
    } cases[] = {{2.5f, 3.0f}, {2.49f, 2.0f}, {0.5f, 1.0f}, {3.0f, 3.0f}, {3649.635f, 3650.0f}, {-2.5f, -2.0f}};
    for (const auto& c : cases) EXPECT_EQ(round_half_up(c.x), c.rounded) << c.x;
    EXPECT_EQ(round_half_up(1.0e9f), 1.0e9f) << "large amounts are whole already";
}

TEST_F(Rule72t, MethodsFromTheShippedTables) {
    struct {
        float age, beneficiary, balance, rate;
        int table, method;
        float expected;
        const char* what;
    } cases[] = {
        // 400,000 / S(50) = 400,000 / 36.2.
        {50, 50, 400000, 5, LIFE_TABLE_SINGLE, METHOD_MINIMUM, 11049.72f, "minimum by the single-life table"},
        // 100,000 / U(72) = 100,000 / 27.4: a little under 3650.
        {72, 72, 100000, 5, LIFE_TABLE_UNIFORM, METHOD_MINIMUM, 3649.64f, "minimum by the uniform table"},
        // The joint table orders the ages: owner 60 and beneficiary 65 read (65, 60), which is 30.6.
        {60, 65, 306000, 5, LIFE_TABLE_JOINT, METHOD_MINIMUM, 10000.0f, "minimum by the joint table"},
        {65, 60, 306000, 5, LIFE_TABLE_JOINT, METHOD_MINIMUM, 10000.0f, "the same pair the other way round"},
        // At 115 nobody outlives the table: the annuity factor is 1 and the annuity pays out the balance.
        {115, 115, 50000, 5, LIFE_TABLE_SINGLE, METHOD_ANNUITY, 50000.0f, "annuity at 115"},
        // Ages outside a table have no life expectancy: the amortization and minimum amounts are 0.
        {8, 8, 50000, 5, LIFE_TABLE_UNIFORM, METHOD_MINIMUM, 0.0f, "uniform table below 10"},
        {112, 112, 50000, 5, LIFE_TABLE_SINGLE, METHOD_AMORTIZATION, 0.0f, "single table above 111"},
        {50, 50, 400000, 5, LIFE_TABLE_SINGLE, 7, 0.0f, "an unknown method"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(compute_72t_distribution(nullptr, c.age, c.beneficiary, c.balance, c.rate, c.table, c.method, 0),
                    c.expected, 0.01f)
            << c.what;
    }
    EXPECT_EQ(round_half_up(compute_72t_distribution(nullptr, 72, 72, 100000, 5, LIFE_TABLE_UNIFORM, METHOD_MINIMUM, 0)),
              3650.0f);
}

// The amortization method over S(50) = 36.2 years at 5 % on 400,000. The published method gives 24,124.89. The
// level payment here takes the term as a real exponent, 1.05^36.2, so it gives the same amount (24,124.90 in
// single precision), and the amount the event stores after round_half_up is 24,125. A whole-number term would
// differ by about 49 a year: 36 years give 24,173.78, 37 years 23,935.92.
TEST_F(Rule72t, AmortizationTakesTheTermAsARealExponent) {
    float amortization = compute_72t_distribution(nullptr, 50, 50, 400000, 5, LIFE_TABLE_SINGLE, METHOD_AMORTIZATION, 0);
    EXPECT_NEAR(amortization, 24124.89f, 0.02f);
    EXPECT_EQ(round_half_up(amortization), 24125.0f);
    EXPECT_NEAR(compute_level_payment(400000.0f, 0.05f, 36.0f), 24173.78f, 0.02f);
    EXPECT_NEAR(compute_level_payment(400000.0f, 0.05f, 37.0f), 23935.92f, 0.02f);
}

TEST_F(Rule72t, DisplayShowsTheThreeRoundedAmountsAsMoney) {
    WindowHandle dialog = reinterpret_cast<WindowHandle>(0x72);
    clear_control_texts();
    float minimum = compute_72t_distribution(dialog, 50, 50, 400000, 5, LIFE_TABLE_SINGLE, METHOD_MINIMUM, 1);
    EXPECT_NEAR(minimum, 11049.72f, 0.01f);
    EXPECT_EQ(control_text(dialog, 122), "$24,125.00");
    EXPECT_EQ(control_text(dialog, 123), "$11,050.00");
    EXPECT_EQ(control_text(dialog, 121).substr(0, 1), "$");

    clear_control_texts();
    compute_72t_distribution(dialog, 8, 8, 50000, 5, LIFE_TABLE_UNIFORM, METHOD_MINIMUM, 1);
    EXPECT_EQ(control_text(dialog, 122), "0") << "no life expectancy: amortization 0";
    EXPECT_EQ(control_text(dialog, 123), "") << "and no minimum amount is shown";
}

TEST(Rule72tFiles, MissingOrDamagedFilesCountAsZero) {
    std::string folder = make_temp_folder();
    copy_text(g_program_folder, folder.c_str());
    EXPECT_EQ(compute_72t_distribution(nullptr, 50, 50, 400000, 5, LIFE_TABLE_SINGLE, METHOD_MINIMUM, 0), 0.0f)
        << "no files";

    // A mort.dat that ends in the single-life part: S(50) is still there, the uniform table is not.
    std::string mort;
    for (int i = 0; i < 116; ++i) mort += "0.01\n";
    for (int i = 0; i < 60; ++i) mort += i == 50 ? "40.0\n" : "20.0\n";
    ASSERT_TRUE(write_file_text(folder + "mort.dat", mort));
    MortalityTables tables;
    EXPECT_EQ(read_mortality_tables(&tables), 0) << "a short file is reported";
    EXPECT_EQ(tables.single_life[50], 40.0f);
    EXPECT_EQ(tables.uniform_life[62], 0.0f);
    EXPECT_EQ(compute_72t_distribution(nullptr, 50, 50, 400000, 5, LIFE_TABLE_SINGLE, METHOD_MINIMUM, 0), 10000.0f);
    EXPECT_EQ(compute_72t_distribution(nullptr, 72, 72, 400000, 5, LIFE_TABLE_UNIFORM, METHOD_MINIMUM, 0), 0.0f);

    // A line far longer than a value line counts as one line, so the lines after it keep their places.
    std::string joint = std::string(500, '7') + "\n";
    for (int i = 1; i < 6786; ++i) joint += i == 2205 ? "30.6\n" : "1.0\n";
    ASSERT_TRUE(write_file_text(folder + "jointtab.dat", joint));
    EXPECT_EQ(read_joint_life_expectancy(65, 60), 30.6f);
    EXPECT_EQ(read_joint_life_expectancy(60, 65), 0.0f) << "the older age comes first";
    EXPECT_EQ(read_joint_life_expectancy(116, 0), 0.0f);
    ASSERT_TRUE(write_file_text(folder + "jointtab.dat", "1.0\n2.0\n"));
    EXPECT_EQ(read_joint_life_expectancy(65, 60), 0.0f) << "a short file";
}

// The file the computation needs is named: mort.dat always, jointtab.dat for the joint table only.
TEST(Rule72tFiles, AnUnreadableTableIsNamed) {
    std::string folder = make_temp_folder();
    copy_text(g_program_folder, folder.c_str());
    std::string mort;
    for (int i = 0; i < 334; ++i) mort += "20.0\n";
    struct Case {
        const char* mort;        // null: no file
        const char* joint;       // null: no file
        int table;
        std::string expected;    // the box's text, empty for none
    };
    const std::string tail = "\nThe Rule 72(t) distribution cannot be computed.";
    const Case cases[] = {
        {nullptr, nullptr, LIFE_TABLE_SINGLE, "Cannot open the life expectancy table -- " + folder + "mort.dat" + tail},
        {"1.0\n", nullptr, LIFE_TABLE_UNIFORM, "The life expectancy table is damaged -- " + folder + "mort.dat" + tail},
        {mort.c_str(), nullptr, LIFE_TABLE_SINGLE, ""},
        {mort.c_str(), nullptr, LIFE_TABLE_JOINT,
         "Cannot open the life expectancy table -- " + folder + "jointtab.dat" + tail},
        {mort.c_str(), "1.0\n2.0\n", LIFE_TABLE_JOINT,
         "The life expectancy table is damaged -- " + folder + "jointtab.dat" + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::remove((folder + "mort.dat").c_str());
        std::remove((folder + "jointtab.dat").c_str());
        if (c.mort) {
            ASSERT_TRUE(write_file_text(folder + "mort.dat", c.mort));
        }
        if (c.joint) {
            ASSERT_TRUE(write_file_text(folder + "jointtab.dat", c.joint));
        }
        clear_recorded_boxes();
        begin_life_table_checks();
        compute_72t_distribution(nullptr, 65, 60, 100000, 5, c.table, METHOD_MINIMUM, 0);
        compute_72t_distribution(nullptr, 65, 60, 100000, 5, c.table, METHOD_MINIMUM, 0);
        if (c.expected.empty()) {
            EXPECT_TRUE(recorded_boxes().empty());
            continue;
        }
        ASSERT_EQ(recorded_boxes().size(), 1u) << "once until the next round";
        EXPECT_EQ(recorded_boxes()[0].caption, "FILE ERROR");
        EXPECT_EQ(recorded_boxes()[0].text, c.expected);
    }
    clear_recorded_boxes();
}
