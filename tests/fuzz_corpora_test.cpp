// Replays the seed corpora of the fuzz targets (engine, settings files, life tables, page files, account files,
// graph files, calculator files, print exchange files, schedule and bitmap files) with the targets' own checks.
#include "tests/fuzz/account_files_fuzz_run.h"
#include "tests/fuzz/bitmap_file_fuzz_run.h"
#include "tests/fuzz/engine_fuzz_run.h"
#include "tests/fuzz/graph_files_fuzz_run.h"
#include "tests/fuzz/calculator_files_fuzz_run.h"
#include "tests/fuzz/life_tables_fuzz_run.h"
#include "tests/fuzz/page_files_fuzz_run.h"
#include "tests/fuzz/print_files_fuzz_run.h"
#include "tests/fuzz/schedule_file_fuzz_run.h"
#include "tests/fuzz/settings_files_fuzz_run.h"
#include "tests/scenario_file_fixture.h"
#include "tests/tests_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> seeds_of(const char* target) {
    std::filesystem::path folder = tests_folder() / "fuzz" / "corpus" / target;
#ifdef _WIN32
    // Under Wine the build's Unix paths are reached through drive Z:.
    if (!std::filesystem::exists(folder)) folder = std::filesystem::path("Z:" + folder.string());
#endif
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

using FuzzCorpora = ScenarioFileTest;

TEST_F(FuzzCorpora, EngineSeedsRunWithFiniteResultLines) {
    std::vector<std::filesystem::path> seeds = seeds_of("engine");
    ASSERT_GE(seeds.size(), 8u);
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<unsigned char> bytes = file_bytes(seed.string());
        std::string bad_line;
        EXPECT_TRUE(run_fuzzed_scenario(bytes.data(), bytes.size(), folder, NESTWARD_SHIPPED_FOLDER, &bad_line))
            << bad_line;
        EXPECT_GT(results_list_lines().size(), 100u) << "the seed runs to its end";
    }
    g_quiet = 0;
}

TEST_F(FuzzCorpora, SettingsSeedsReadSoundly) {
    std::vector<std::filesystem::path> seeds = seeds_of("settings_files");
    ASSERT_GE(seeds.size(), 4u);
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<unsigned char> bytes = file_bytes(seed.string());
        std::string fault;
        EXPECT_TRUE(read_fuzzed_settings(bytes.data(), bytes.size(), folder, &fault)) << fault;
    }
}

TEST_F(FuzzCorpora, LifeTableSeedsGiveFiniteAmounts) {
    std::vector<std::filesystem::path> seeds = seeds_of("life_tables");
    ASSERT_GE(seeds.size(), 3u);
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<unsigned char> bytes = file_bytes(seed.string());
        std::string fault;
        EXPECT_TRUE(read_fuzzed_life_tables(bytes.data(), bytes.size(), folder, &fault)) << fault;
    }
}

TEST_F(FuzzCorpora, CalculatorFileSeedsGiveFiniteSchedules) {
    std::vector<std::filesystem::path> seeds = seeds_of("calculator_files");
    ASSERT_GE(seeds.size(), 3u);
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<unsigned char> bytes = file_bytes(seed.string());
        std::string fault;
        EXPECT_TRUE(read_fuzzed_calculator_files(bytes.data(), bytes.size(), folder, &fault)) << fault;
    }
}

TEST_F(FuzzCorpora, PageFileSeedsLoadWithinTheirBounds) {
    std::vector<std::filesystem::path> seeds = seeds_of("page_files");
    ASSERT_GE(seeds.size(), 3u);
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<unsigned char> bytes = file_bytes(seed.string());
        std::string fault;
        EXPECT_TRUE(read_fuzzed_page_file(bytes.data(), bytes.size(), folder, &fault)) << fault;
    }
}

TEST_F(FuzzCorpora, PrintFileSeedsMakePagesAndSoundAccounts) {
    std::vector<std::filesystem::path> seeds = seeds_of("print_files");
    ASSERT_GE(seeds.size(), 5u);
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<unsigned char> bytes = file_bytes(seed.string());
        std::string fault;
        EXPECT_TRUE(read_fuzzed_print_files(bytes.data(), bytes.size(), folder, &fault)) << fault;
    }
}

TEST_F(FuzzCorpora, AccountFileSeedsGiveSoundLines) {
    std::vector<std::filesystem::path> seeds = seeds_of("account_files");
    ASSERT_GE(seeds.size(), 5u);
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<unsigned char> bytes = file_bytes(seed.string());
        std::string fault;
        EXPECT_TRUE(read_fuzzed_account_files(bytes.data(), bytes.size(), &fault)) << fault;
    }
}

TEST_F(FuzzCorpora, GraphFileSeedsReadAndDrawWithinTheirBounds) {
    std::vector<std::filesystem::path> seeds = seeds_of("graph_files");
    ASSERT_GE(seeds.size(), 5u);
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<unsigned char> bytes = file_bytes(seed.string());
        std::string fault;
        EXPECT_TRUE(read_fuzzed_graph_files(bytes.data(), bytes.size(), folder, &fault)) << fault;
    }
}

TEST_F(FuzzCorpora, ScheduleAndBitmapSeedsReadSoundly) {
    struct Target {
        const char* name;
        bool (*read)(const std::uint8_t*, std::size_t, std::string*);
    } targets[] = {{"schedule_file", read_fuzzed_schedule}, {"bitmap_file", read_fuzzed_bitmap}};
    for (const Target& target : targets) {
        std::vector<std::filesystem::path> seeds = seeds_of(target.name);
        ASSERT_GE(seeds.size(), 3u);
        for (const std::filesystem::path& seed : seeds) {
            SCOPED_TRACE(seed.filename().string());
            std::vector<unsigned char> bytes = file_bytes(seed.string());
            std::string fault;
            EXPECT_TRUE(target.read(bytes.data(), bytes.size(), &fault)) << fault;
        }
    }
}

}  // namespace
