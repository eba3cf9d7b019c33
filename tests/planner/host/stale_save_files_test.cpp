// The unfinished file a broken-off save leaves beside the scenario is removed by the next save and is never read
// as a scenario.
#include "common/helpers/safe_file_write.h"
#include "planner/host/scenario_open.h"

#include "tests/scenario_file_fixture.h"

#include <string>

namespace {

using StaleSaveFiles = ScenarioFileTest;

TEST_F(StaleSaveFiles, TheNextSaveRemovesIt) {
    fill_sample_scenario();
    ASSERT_TRUE(write_file_text(path("plan.qar"), ""));
    ASSERT_TRUE(write_file_text(path("plan.qar.~sv"), "half a save"));
    copy_text(g_scenario_path, path("plan.qar").c_str());
    copy_text(g_save_path, g_scenario_path);
    g_silent_save = 1;
    ASSERT_EQ(write_scenario_file(), 1);
    EXPECT_FALSE(file_exists(path("plan.qar.~sv")));
    EXPECT_EQ(file_bytes(path("plan.qar")).size(), 249926u + 4 * 10224u);
}

TEST_F(StaleSaveFiles, ItIsNeverOpenedAsAScenario) {
    fill_sample_scenario();
    ASSERT_TRUE(save_to("plan.qar"));
    // A whole scenario image under the temporary name: still not a scenario.
    ASSERT_TRUE(write_bytes(path("plan.qar.~sv"), file_bytes(path("plan.qar"))));
    const std::string current = g_scenario_path;
    int events = g_event_count;
    clear_recorded_boxes();
    EXPECT_EQ(open_scenario_file(nullptr, 0, path("plan.qar.~sv").c_str()), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "FILE WARNING");
    EXPECT_EQ(recorded_boxes()[0].text,
              path("plan.qar.~sv") + " is the unfinished file of a save that broke off, not a scenario.");
    EXPECT_EQ(std::string(g_scenario_path), current);
    EXPECT_EQ(g_event_count, events);

    copy_text(g_scenario_path, path("plan.qar.~sv").c_str());
    EXPECT_EQ(read_scenario_file(), 0) << "read at start it is a file that cannot be opened";
    EXPECT_EQ(is_safe_write_temp("a.qar.~sv"), 1);
    EXPECT_EQ(is_safe_write_temp("a.qar"), 0);
}

}  // namespace
