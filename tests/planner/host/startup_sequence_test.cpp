// Start-up's scenario steps and the file side of closing the planner.
#include "planner/host/startup_sequence.h"

#include "planner/model/run_state.h"
#include "common/helpers/debug_trace.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/recent_files.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/startup_state.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/message_box.h"
#include "platform/shell_folders.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        reset_scenario();
        clear_recent_paths();
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        copy_text(g_base_folder, folder_.c_str());
        platform_current_folder(g_startup_folder, sizeof g_startup_folder);
        g_first_run = 0;
        g_recent_list_loaded = 0;
        g_no_recalc = 1;
        g_agreement_state = 1;
        g_scenario_changed = 0;
        clear_recorded_boxes();
    }
    void TearDown() override { g_no_recalc = 0; }
    std::string folder_;
};

}  // namespace

TEST_F(Startup, CommandLineScenarioWinsOverFinanceDat) {
    startup_read_recent_list();
    EXPECT_EQ(g_recent_list_loaded, 0) << "a missing finance.dat is created, not read";
    std::string path = folder_ + "My Plans.qar";
    startup_find_scenario(("\"" + path + "\"").c_str());
    EXPECT_STREQ(g_scenario_path, path.c_str());
}

TEST_F(Startup, WithoutAScenarioOnTheCommandLineFinanceDatNamesIt) {
    ASSERT_TRUE(write_file_text(folder_ + "finance.dat", "C:\\plans\\last.qar\n  3.00   0.00   0.00   0.00   0.00   0.00"
                                                         "   0.00   0.00 1\nC:\\plans\\older.qar\n"));
    startup_read_recent_list();
    EXPECT_EQ(g_recent_list_loaded, 1);
    startup_find_scenario("DUMPIT");
    EXPECT_STREQ(g_scenario_path, "C:\\plans\\last.qar");
    EXPECT_STREQ(g_recent_paths[0], "C:\\plans\\older.qar");
    g_debug_log_enabled = 0;
}

TEST_F(Startup, OverLongCommandLinePathIsRefusedWithAMessage) {
    std::string line = std::string(400, 'p') + ".qar";
    startup_find_scenario(line.c_str());
    ASSERT_FALSE(recorded_boxes().empty());
    EXPECT_EQ(recorded_boxes()[0].caption, "Command Line");
    EXPECT_NE(std::string(g_scenario_path).find("Example6.qar"), std::string::npos) << g_scenario_path;
}

TEST_F(Startup, OpeningTheScenarioSetsTheTitle) {
    std::string path = folder_ + "plan.qar";
    std::vector<unsigned char> image(400000);
    std::size_t size = build_scenario_image(image.data(), image.size(), 0);
    ASSERT_TRUE(write_file_text(path, std::string(reinterpret_cast<const char*>(image.data()), size)));
    copy_text(g_scenario_path, path.c_str());
    EXPECT_EQ(startup_open_scenario(), 1);
    EXPECT_EQ(std::string(main_window_title()), "Nestward - " + path);
    EXPECT_TRUE(file_exists(folder_ + "colors.dat"));
}

TEST_F(Startup, CloseCancelledLeavesEveryFileAndClosedOtherwiseCleansUp) {
    ASSERT_TRUE(write_file_text(folder_ + "chort.tmp", ""));
    copy_text(g_save_path, (folder_ + "plan.qar").c_str());
    g_scenario_changed = 1;
    queue_box_answer(BOX_ANSWER_CANCEL);
    EXPECT_EQ(close_planner_files(), 0);
    EXPECT_FALSE(file_exists(folder_ + "prefinf.dat"));
    EXPECT_TRUE(file_exists(folder_ + "chort.tmp"));
    EXPECT_EQ(g_scenario_changed, 1);

    queue_box_answer(BOX_ANSWER_NO);
    EXPECT_EQ(close_planner_files(), 1);
    EXPECT_EQ(g_scenario_changed, 0);
    for (const char* name : {"prefinf.dat", "finance.dat", "prodata.dat"})
        EXPECT_TRUE(file_exists(folder_ + name)) << name;
    EXPECT_FALSE(file_exists(folder_ + "chort.tmp"));
}

TEST(StartupStaleSave, TheUnfinishedFileOfAnInterruptedSaveGoesAtTheNextStart) {
    reset_scenario();   // the saved file is a new, empty scenario
    g_scenario_settings.event_count = 0;
    std::string folder = make_temp_folder();
    std::string path = folder + "plan.qar";
    std::string recent = folder + "older.qar";
    std::vector<unsigned char> image(400000);
    std::size_t size = build_scenario_image(image.data(), image.size(), 0);
    ASSERT_TRUE(write_file_text(path, std::string(reinterpret_cast<const char*>(image.data()), size)));
    ASSERT_TRUE(write_file_text(path + ".~sv", "half a save"));
    ASSERT_TRUE(write_file_text(recent + ".~sv", "half a save"));
    copy_text(g_data_folder, folder.c_str());
    copy_text(g_scenario_path, path.c_str());
    copy_text(g_recent_paths[0], recent.c_str());
    clear_recorded_boxes();
    EXPECT_EQ(startup_open_scenario(), 1) << (recorded_boxes().empty() ? "" : recorded_boxes()[0].text);
    EXPECT_FALSE(file_exists(path + ".~sv"));
    EXPECT_FALSE(file_exists(recent + ".~sv"));
    EXPECT_TRUE(file_exists(path));
    g_recent_paths[0][0] = '\0';
    g_data_folder[0] = '\0';
}
