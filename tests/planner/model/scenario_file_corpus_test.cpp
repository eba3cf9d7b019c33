// Replays the seed corpus of the scenario-file fuzz target through both readers: no crash, sound tables.
#include "planner/model/accounts_file.h"
#include "tests/scenario_file_fixture.h"
#include "tests/tests_folder.h"

#include <algorithm>

namespace {

std::filesystem::path corpus_folder() {
    std::filesystem::path folder =
        tests_folder() / "fuzz" / "corpus" / "scenario_file";
#ifdef _WIN32
    // Under Wine the build's Unix paths are reached through drive Z:.
    if (!std::filesystem::exists(folder)) folder = std::filesystem::path("Z:" + folder.string());
#endif
    return folder;
}

void expect_sound_tables() {
    ASSERT_GE(g_event_count, 0);
    ASSERT_LE(g_event_count, EVENT_COUNT_MAX);
    ASSERT_GE(g_account_count, 0);
    ASSERT_LE(g_account_count, ACCOUNT_COUNT_MAX);
    for (int slot = 0; slot < EVENT_SLOT_COUNT; ++slot) {
        EXPECT_LT(std::strlen(g_events[slot].name), sizeof g_events[slot].name);
        EXPECT_LE(g_itemized_lists[slot].item_count, LIST_ITEM_COUNT_MAX);
    }
    for (const AccountRecord& a : g_accounts) {
        EXPECT_LT(std::strlen(a.name), sizeof a.name);
        EXPECT_TRUE(a.slot >= 0 && a.slot < ACCOUNT_COUNT_MAX);
    }
}

using ScenarioFileCorpus = ScenarioFileTest;

TEST_F(ScenarioFileCorpus, EverySeedLoadsOrIsRejected) {
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(corpus_folder()))
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    ASSERT_GE(seeds.size(), 5u) << corpus_folder().string();
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<unsigned char> bytes = file_bytes(seed.string());
        copy_text(g_scenario_path, "seed.qar");
        int read = read_scenario_bytes(bytes.data(), bytes.size());
        expect_sound_tables();
        if (!read) {
            EXPECT_STREQ(g_scenario_path, "tmp01.qar");
        }
        read_accounts_bytes(bytes.data(), bytes.size(), "seed.acc");
        expect_sound_tables();
        clear_recorded_boxes();
    }
}

TEST_F(ScenarioFileCorpus, OldKindsSeedIsConvertedAndCleaned) {
    std::vector<unsigned char> bytes = file_bytes((corpus_folder() / "old_kinds.qar").string());
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(read_scenario_bytes(bytes.data(), bytes.size()), 1);
    // Five events: a kind-1 event listed at line 1000 and a repeated "RMD using Table 1" event go.
    EXPECT_EQ(g_event_count, 3);
    EXPECT_EQ(+g_events[0].kind, EVENT_FUNDAMENTALS);
    EXPECT_EQ(+g_events[1].kind, EVENT_LOAN);
    EXPECT_EQ(+g_events[2].kind, EVENT_RMD);
}

}  // namespace
