// Paths that do not fit the planner's buffers are refused with a message before anything is read or written.
#include "common/helpers/path_limits.h"

#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/host/change_folders.h"
#include "planner/model/data_folders.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_file.h"
#include "planner/host/scenario_open.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder inside `parent` whose path (with its separator) is exactly `length` characters, made on disk.
std::string folder_of_length(const std::string& parent, std::size_t length) {
    std::string path = parent;
    while (path.size() < length) {
        std::size_t part = length - path.size() - 1;
        if (part > 100) part = 100;
        if (part == 0) part = 1;
        path += std::string(part, 'd') + PATH_SEP;
    }
    fs::create_directories(path);
    return path;
}

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

bool told_too_long(const char* what) {
    for (const RecordedBox& box : recorded_boxes())
        if (box.caption == "File Name Too Long" &&
            box.text.rfind(std::string("The path of the ") + what + " is too long (at most ", 0) == 0)
            return true;
    return false;
}

TEST(PathLimits, ADataFolderOneCharacterOverTheLimitIsRefusedBeforeTheRun) {
    ASSERT_EQ(longest_folder(), 231u);
    start_run_test();
    add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 1000, 5);
    std::string parent = make_temp_folder();
    std::string fits = folder_of_length(parent + "a" PATH_SEP, 231);
    std::string over = folder_of_length(parent + "b" PATH_SEP, 232);
    ASSERT_EQ(fits.size(), 231u);
    ASSERT_EQ(over.size(), 232u);

    copy_text(g_data_folder, fits.c_str());
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_FALSE(told_too_long("folder"));
    EXPECT_TRUE(fs::exists(fits + "accfile.tmp")) << "the run files go inside the folder";

    clear_recorded_boxes();
    copy_text(g_data_folder, over.c_str());
    g_recalc_needed = 1;
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 0);
    EXPECT_TRUE(told_too_long("folder"));
    EXPECT_TRUE(names_in(over).empty());
    EXPECT_EQ(names_in(parent + "b" PATH_SEP), std::vector<std::string>{std::string(100, 'd')})
        << "nothing beside the folder either";
}

TEST(PathLimits, AScenarioPathOneCharacterOverTheLimitIsNotOpened) {
    start_run_test();
    std::string parent = make_temp_folder();
    std::string folder = folder_of_length(parent, 200);
    std::string over = folder + std::string(SCENARIO_PATH_SIZE - folder.size(), 'q');
    ASSERT_EQ(over.size(), SCENARIO_PATH_SIZE);
    // Cut to 263 characters the path would name this file, which must stay unread.
    write_file_text(over.substr(0, SCENARIO_PATH_SIZE - 1), "not a scenario");
    copy_text(g_scenario_path, "before.qar");
    EXPECT_EQ(open_scenario_file(nullptr, 0, over.c_str()), 0);
    EXPECT_TRUE(told_too_long("file"));
    EXPECT_STREQ(g_scenario_path, "before.qar") << "the current scenario is kept";
    for (const RecordedBox& box : recorded_boxes())
        EXPECT_EQ(box.text.find("doesn't seem to be a valid"), std::string::npos) << box.text;
}

TEST(PathLimits, AFolderBaseTooLongIsRefusedAndNothingChanges) {
    start_run_test();
    std::string folder = make_temp_folder();
    copy_text(g_data_folder, folder.c_str());
    copy_text(g_base_folder, folder.c_str());
    copy_text(g_base_value, folder.c_str());
    write_file_text(folder + "gin.tmp", "kept");
    std::string base(232, 'z');
    EXPECT_EQ(save_changed_folders(nullptr, base.c_str(), "", 0, 0), 0) << "the dialog stays open";
    EXPECT_TRUE(told_too_long("folder"));
    EXPECT_STREQ(g_base_value, folder.c_str());
    EXPECT_STREQ(g_base_folder, folder.c_str());
    EXPECT_TRUE(fs::exists(folder + "gin.tmp")) << "no temporary file was deleted yet";
}

TEST(PathLimits, ScenarioRunRefusesADataFolderTooLong) {
#if defined(__linux__)
    std::error_code error;
    fs::path tool = fs::read_symlink("/proc/self/exe", error).parent_path() / "scenario_run";
    if (error || !fs::exists(tool, error)) GTEST_SKIP() << "scenario_run is built by native builds only";
    std::string parent = make_temp_folder();
    std::string over = folder_of_length(parent + "b" PATH_SEP, 232);
    std::string command = "\"" + tool.string() + "\" \"" + parent + "x.qar\" \"" + over + "\" \"" + parent +
                          "out.txt\" 2>\"" + parent + "err.txt\"";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(read_file_text(parent + "err.txt").find("the DATA_FOLDER path is too long (at most 231 characters)"),
              std::string::npos);
    EXPECT_TRUE(names_in(over).empty());
    EXPECT_FALSE(fs::exists(parent + "out.txt"));
#else
    GTEST_SKIP() << "scenario_run is built by native builds only";
#endif
}

}  // namespace
