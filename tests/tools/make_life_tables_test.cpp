// The shipped life-expectancy files the build makes from data/life-tables: their lengths and known values.
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#ifndef NESTWARD_SHIPPED_FOLDER
#error "tools/CMakeLists.txt names the folder where the build leaves mort.dat and jointtab.dat"
#endif

namespace {

std::vector<std::string> shipped_lines(const char* name) {
    std::string text = read_file_text(std::string(NESTWARD_SHIPPED_FOLDER) + name);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(ShippedLifeTables, MortDatHoldsTheThreeTablesInOrder) {
    std::vector<std::string> mort = shipped_lines("mort.dat");
    ASSERT_EQ(mort.size(), 116u + 112u + 106u);
    const int single = 116, uniform = 116 + 112;   // first lines of S(0..111) and U(10..115)
    struct {
        int line;
        const char* value;
        const char* what;
    } cases[] = {
        {0, "0.001762", "q(0)"},
        {115, "0.400000", "q(115), the last death probability"},
        {single + 0, "84.6", "S(0)"},
        {single + 50, "36.2", "S(50)"},
        {single + 111, "2.0", "S(111)"},
        {uniform + 72 - 10, "27.4", "U(72), the first age of the published Uniform Lifetime Table"},
        {uniform + 50 - 10, "48.5", "U(50), the joint value of (50, 40)"},
        {uniform + 60 - 10, "38.7", "U(60)"},
        {uniform + 70 - 10, "29.2", "U(70)"},
    };
    for (const auto& c : cases) EXPECT_EQ(mort[c.line], c.value) << c.what;
    for (const std::string& line : mort) {
        EXPECT_FALSE(line.empty());
        EXPECT_LE(line.size(), 29u);
    }
}

TEST(ShippedLifeTables, JointTabHoldsEveryPairUpTo115) {
    std::vector<std::string> joint = shipped_lines("jointtab.dat");
    ASSERT_EQ(joint.size(), 6786u);   // 116 x 117 / 2
    EXPECT_EQ(joint[0], "91.9");                       // (0, 0)
    EXPECT_EQ(joint[65 * 66 / 2 + 60], "30.6");        // (65, 60) on line 2205
    EXPECT_EQ(joint[2205], joint[65 * 66 / 2 + 60]);
    EXPECT_EQ(joint[72 * 73 / 2 + 62], "27.4");        // (72, 62) = U(72)
    EXPECT_EQ(joint[115 * 116 / 2 + 115], "2.7");    // (115, 115), the last line
    EXPECT_EQ(joint[115 * 116 / 2 + 0], "84.6");      // (115, 0)
}
