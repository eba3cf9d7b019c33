// Backups of a saved scenario are made whole or not at all: a backup that cannot be made keeps the older one and
// is reported, and the save itself goes on.
#include "planner/model/backups.h"

#include "tests/scenario_file_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Backups = ScenarioFileTest;

TEST_F(Backups, AFailedBackupKeepsTheOlderOneAndTheSaveGoesOn) {
    fill_sample_scenario();
    g_preferences.backup_count = 3;
    write_file_text(path("plan.qar"), "");
    copy_text(g_scenario_path, path("plan.qar").c_str());
    copy_text(g_save_path, g_scenario_path);
    const std::string backup1 = path("backups" PATH_SEP "plan.qar1");
    for (int save = 1; save <= 3; ++save) {
        g_scenario_settings.inflation_rate = static_cast<float>(save);
        g_scenario_changed = 1;
        ASSERT_EQ(write_scenario_file(), 1);
    }
    const std::vector<unsigned char> older = file_bytes(backup1);
    ASSERT_FALSE(older.empty());

    // The fourth save's backup goes over backup 1; its temporary file cannot be made.
    std::filesystem::create_directory(backup1 + ".~sv");
    g_scenario_settings.inflation_rate = 4.0f;
    g_scenario_changed = 1;
    clear_recorded_boxes();
    EXPECT_EQ(write_scenario_file(), 1);
    EXPECT_TRUE(box_shown("Backup Error",
                         "Cannot make the backup " + backup1 + " of the scenario. The scenario itself was saved."));
    EXPECT_TRUE(box_shown("Saving Scenario", "Saved scenario to " + path("plan.qar") + "."));
    EXPECT_EQ(g_scenario_changed, 0);
    EXPECT_EQ(file_bytes(backup1), older) << "the older backup is as it was";
    EXPECT_NE(file_bytes(path("plan.qar")), older) << "the scenario holds the fourth save";
    EXPECT_EQ(+g_scenario_options.backup_counter, 2) << "the next save makes backup 2";

    // Once the obstacle is gone the next backup is made whole.
    std::filesystem::remove(backup1 + ".~sv");
    g_scenario_changed = 1;
    clear_recorded_boxes();
    EXPECT_EQ(write_scenario_file(), 1);
    EXPECT_FALSE(box_shown("Backup Error", ""));
    EXPECT_EQ(file_bytes(path("backups" PATH_SEP "plan.qar2")), file_bytes(path("plan.qar")));
}

TEST_F(Backups, TurnedOffTheyAreNotMade) {
    fill_sample_scenario();
    g_preferences.backup_count = 3;
    g_preferences.backups_off = 1;
    write_file_text(path("plan.qar"), "");
    copy_text(g_scenario_path, path("plan.qar").c_str());
    copy_text(g_save_path, g_scenario_path);
    g_scenario_changed = 1;
    EXPECT_EQ(write_scenario_file(), 1);
    EXPECT_FALSE(std::filesystem::exists(path("backups" PATH_SEP "plan.qar1")));
    g_preferences.backups_off = 0;
}

}  // namespace
