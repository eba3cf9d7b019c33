// The trade-off analysis' files: tradeinf.dat kept between runs and trade.tmp for the plotter.
#include "planner/calculators/trade_settings.h"

#include "common/helpers/debug_trace.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "tests/fuzz/trade_settings_fuzz_run.h"
#include "tests/test_support.h"
#include "tests/tests_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines of a text, each without its line end ("\n", or "\r\n" as text files get on Windows).
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string plain_text_of(const std::string& path) {
    std::string text;
    for (const std::string& line : lines_of(read_file_text(path))) text += line + "\n";
    return text;
}

class TradeFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        clear_recorded_boxes();
        for (int k = 0; k < TRADE_OPTIONS; ++k) std::snprintf(g_trade_option_names[k], TRADE_NAME_SIZE, "Option %d", k + 1);
        for (float& v : g_trade_values) v = 0.0f;
    }
    std::string folder_;
};

}  // namespace

TEST_F(TradeFiles, SettingsRoundTripInEighteenLines) {
    copy_text(g_trade_option_names[0], TRADE_NAME_SIZE, "Buy");
    copy_text(g_trade_option_names[1], TRADE_NAME_SIZE, "");
    copy_text(g_trade_option_names[2], TRADE_NAME_SIZE, "Lease the car");
    for (int i = 0; i < TRADE_VALUE_COUNT; ++i) g_trade_values[i] = 1.5f * i - 3.0f;
    ASSERT_EQ(save_trade_settings(nullptr), 1);
    std::string text = read_file_text(folder_ + "tradeinf.dat");
    std::vector<std::string> lines = lines_of(text);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "Buy");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], "-3.000000");
    EXPECT_EQ(lines[17], "18.000000");
    EXPECT_FALSE(file_exists(folder_ + "tradeinf.dat.~sv"));

    for (float& v : g_trade_values) v = 99.0f;
    copy_text(g_trade_option_names[0], TRADE_NAME_SIZE, "x");
    EXPECT_EQ(read_trade_settings(), 1);
    EXPECT_STREQ(g_trade_option_names[0], "Buy");
    EXPECT_STREQ(g_trade_option_names[1], "");
    EXPECT_STREQ(g_trade_option_names[2], "Lease the car");
    for (int i = 0; i < TRADE_VALUE_COUNT; ++i) EXPECT_EQ(g_trade_values[i], 1.5f * i - 3.0f) << i;
}

TEST_F(TradeFiles, MissingFileGivesTheDefaults) {
    g_trade_values[12] = 7.0f;
    g_trade_values[13] = 1.0f;
    g_trade_values[14] = 2.0f;
    copy_text(g_trade_option_names[1], TRADE_NAME_SIZE, "Mine");
    EXPECT_EQ(read_trade_settings(), 1);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_STREQ(g_trade_option_names[0], "Option 1");
    EXPECT_STREQ(g_trade_option_names[1], "Option 2");
    EXPECT_STREQ(g_trade_option_names[2], "Option 3");
    EXPECT_EQ(g_trade_values[12], 0.0f);
    EXPECT_EQ(g_trade_values[13], 1.0f) << "13 and 14 keep their values";
    EXPECT_EQ(g_trade_values[14], 2.0f);
}

TEST_F(TradeFiles, LongNameLinesAndBadValuesSpillIntoNothing) {
    std::string long_name(40, 'N');
    std::string text = long_name + "\r\nSecond\nThird\n" + "10\nnan\n  2.5 apples\ninf\n0x10\n1e39\n\n-4\n";
    for (float& v : g_trade_values) v = 7.0f;
    read_trade_settings_text(text.data(), text.size());
    EXPECT_EQ(std::string(g_trade_option_names[0]), std::string(29, 'N'));
    EXPECT_STREQ(g_trade_option_names[1], "Second");
    EXPECT_STREQ(g_trade_option_names[2], "Third");
    const float expected[TRADE_VALUE_COUNT] = {10, 7, 2.5f, 7, 7, 7, 7, -4, 7, 7, 7, 7, 7, 7, 7};
    for (int i = 0; i < TRADE_VALUE_COUNT; ++i) EXPECT_EQ(g_trade_values[i], expected[i]) << i;

    // A carriage return left at the end of a cut name would come back as a line end of its own.
    std::string returns = std::string(28, 'R') + "\rXYZ\nB\r\r\n";
    read_trade_settings_text(returns.data(), returns.size());
    EXPECT_EQ(std::string(g_trade_option_names[0]), std::string(28, 'R'));
    EXPECT_STREQ(g_trade_option_names[1], "B");

    // A file with a NUL and no line ends at all.
    std::string odd("A\0B", 3);
    read_trade_settings_text(odd.data(), odd.size());
    EXPECT_STREQ(g_trade_option_names[0], "A");
}

TEST_F(TradeFiles, PlotFileRows) {
    char names[TRADE_OPTIONS][TRADE_NAME_SIZE] = {"", "Lease", ""};
    float values[TRADE_VALUE_COUNT] = {};
    values[TRADE_FIXED_COST + 1] = 100.0f;
    values[TRADE_FIXED_AMOUNT + 1] = 1000.0f;
    values[TRADE_PERIOD_INCOME + 1] = 50.0f;
    values[TRADE_PERIOD_COST + 1] = 20.0f;
    values[TRADE_PERIODS] = 3.0f;
    std::vector<std::string> lines = lines_of(trade_plot_text(names, values, 15.5f));
    ASSERT_EQ(lines.size(), 4u + 1 + 1 + 1 + 5 * 3 + 2);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "Dummy");
    EXPECT_EQ(lines[4], "5.000000");
    EXPECT_EQ(lines[5], "1");
    EXPECT_EQ(lines[6], "Lease");
    EXPECT_EQ(lines[7], "0.0");
    EXPECT_EQ(lines[8], "0.000000");
    EXPECT_EQ(lines[9], "900.000000");
    EXPECT_EQ(lines[12], "930.000000");
    EXPECT_EQ(lines[19], "0.0");
    EXPECT_EQ(lines[20], "4.000000");
    EXPECT_EQ(lines[21], "1020.000000") << "the last row one period beyond the end amount";
    EXPECT_EQ(lines[22], "Done");

    values[TRADE_USE_TAX] = 1.0f;   // 15.5 % cut to 15 % in the file
    lines = lines_of(trade_plot_text(names, values, 15.5f));
    EXPECT_EQ(lines[9], "750.000000");
    EXPECT_EQ(lines[12], "775.500000");

    values[TRADE_USE_TAX] = 0.0f;
    values[TRADE_PERIODS] = 10.5f;
    char none[TRADE_OPTIONS][TRADE_NAME_SIZE] = {"", "", ""};
    lines = lines_of(trade_plot_text(none, values, 0.0f));
    EXPECT_EQ(lines[4], "12.500000");
    EXPECT_EQ(lines[5], "0");
    ASSERT_EQ(lines.size(), 6u + 12 + 2) << "12 rows of the index alone";
    EXPECT_EQ(lines[17], "11.000000");

    values[TRADE_FIXED_AMOUNT + 1] = 3e38f;
    values[TRADE_PERIOD_INCOME + 1] = 3e38f;
    EXPECT_EQ(trade_plot_text(names, values, 0.0f), "") << "no file holds inf";
}

TEST_F(TradeFiles, PeriodsAreClampedBeforeTheirWholePart) {
    struct Case {
        float value;
        int periods;
    } cases[] = {{3e9f, TRADE_MOST_PERIODS}, {-3e9f, 0}, {10.9f, 10}, {-0.5f, 0}, {1e38f, TRADE_MOST_PERIODS}};
    for (const Case& c : cases) EXPECT_EQ(trade_period_count(c.value), c.periods) << c.value;
    float values[TRADE_VALUE_COUNT] = {};
    values[TRADE_PERIODS] = 3e9f;
    values[TRADE_PERIOD_INCOME] = 1.0f;
    TradeEndAmounts e = compute_trade_end_amounts(values, 0.0f);
    EXPECT_EQ(e.amount[0], 16777216.0f) << "the sum stops growing where a float stops counting";
}

// The tax share is a float before it is taken from 1: at 9 % the factor is 1 - 0.09f = 0.909999967, not the
// float nearest 0.91 (0.910000026). Fixed amount 1000, no cost, no periods: the end amount is 1000 x factor.
// At 15 % both ways give 0.850000024, an end amount of 850.
TEST_F(TradeFiles, TaxFactorStoresTheShareFirst) {
    const struct {
        float percent, factor;
    } cases[] = {{9.0f, 0.909999967f}, {15.0f, 0.850000024f}, {15.5f, 0.845000029f}, {0.0f, 1.0f}};
    float values[TRADE_VALUE_COUNT] = {};
    values[TRADE_USE_TAX] = 1.0f;
    values[TRADE_FIXED_AMOUNT] = 1000.0f;
    for (const auto& c : cases) {
        EXPECT_EQ(trade_tax_factor(c.percent), c.factor) << c.percent;
        EXPECT_EQ(compute_trade_end_amounts(values, c.percent).amount[0], 1000.0f * c.factor) << c.percent;
    }
    EXPECT_NE(trade_tax_factor(9.0f), 0.91f);
}

TEST_F(TradeFiles, DebugTraceNamesTheFile) {
    g_debug_log_enabled = 1;
    open_debug_trace();
    read_trade_settings();
    save_trade_settings(nullptr);
    close_debug_trace();
    g_debug_log_enabled = 0;
    std::string trace = plain_text_of(folder_ + "dump.tmp");
    EXPECT_NE(trace.find("read tradinf=" + folder_ + "tradeinf.dat\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("save tradinf=" + folder_ + "tradeinf.dat\n"), std::string::npos) << trace;
}

TEST_F(TradeFiles, UnwritableFolderShowsTheMessageAndLeavesNoHalfFile) {
    copy_text(g_data_folder, (folder_ + "missing" PATH_SEP).c_str());
    EXPECT_EQ(save_trade_settings(nullptr), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot open tradeinf.dat for writing!");
    EXPECT_EQ(recorded_boxes()[0].caption, "FILE ERROR");
    g_trade_values[TRADE_PERIODS] = 5.0f;
    EXPECT_EQ(write_trade_plot_file(nullptr), 0);
    EXPECT_EQ(recorded_boxes().back().text, "Cannot open trade.tmp for writing!");
}

TEST_F(TradeFiles, FuzzSeedsReadSoundly) {
    std::filesystem::path seeds = tests_folder() / "fuzz" / "corpus" / "trade_settings";
#ifdef _WIN32
    if (!std::filesystem::exists(seeds)) seeds = std::filesystem::path("Z:" + seeds.string());
#endif
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string fault;
        EXPECT_TRUE(read_fuzzed_trade_settings(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                               &fault))
            << entry.path().filename().string() << ": " << fault;
        ++count;
    }
    EXPECT_GE(count, 4);
}
