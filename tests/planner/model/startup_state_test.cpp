// Start-up decisions: the program folder from the module path and the window's first placement.
#include "planner/model/startup_state.h"

#include <gtest/gtest.h>

#include <string>

TEST(StartupState, ProgramFolderIsThePathCutBeforeItsLastK) {
    struct Case {
        const char* module;
        const char* folder;
    } cases[] = {
        {"C:\\Program Files\\Nestward\\kqpnr16.exe", "C:\\Program Files\\Nestward\\"},
        {"C:\\KQSoftware\\Bin\\KQPNR16.EXE", "C:\\KQSoftware\\Bin\\"},
        {"C:\\tools\\planner.exe", "C:\\tools\\planner.exe"},  // no k: the path stays whole
        {"k", "k"},                                            // position 0 is not tested
        {"C:\\work\\kqpnr16.exe", "C:\\work\\"},
    };
    for (const Case& c : cases) {
        char out[FOLDER_PATH_SIZE];
        ASSERT_EQ(program_folder_from_module_path(c.module, out, sizeof out), 1);
        EXPECT_STREQ(out, c.folder) << c.module;
    }
    std::string longer(300, 'a');
    char small[16];
    EXPECT_EQ(program_folder_from_module_path((longer + "\\kq.exe").c_str(), small, sizeof small), 0);
    EXPECT_STREQ(small, "");
}

TEST(StartupState, PlacementKeepsTheStoredWindowOrScalesOnDenseScreens) {
    StartPlacement stored = compute_start_placement(96, 664, 30, 40, 500, 550);
    EXPECT_EQ(stored.width, 680) << "a stored width below 680 becomes 680";
    EXPECT_EQ(stored.height, 550);
    EXPECT_EQ(stored.left, 30);
    EXPECT_EQ(stored.top, 40);
    EXPECT_EQ(stored.list_height, 375);
    EXPECT_EQ(stored.min_track_width, 680);

    // 120 dots per inch: (664 - 10) x 1.25 + 40 = 857 wide, at (10, 10), 590 high, lists 350 high.
    StartPlacement dense = compute_start_placement(120, 664, 30, 40, 900, 700);
    EXPECT_EQ(dense.left, 10);
    EXPECT_EQ(dense.top, 10);
    EXPECT_EQ(dense.width, 857);
    EXPECT_EQ(dense.height, 590);
    EXPECT_EQ(dense.list_height, 350);
    EXPECT_EQ(dense.min_track_width, 857);
    EXPECT_EQ(dense.pane_height, 590);
}
