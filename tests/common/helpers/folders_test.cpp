// Joining a folder and a file name, bounded by the destination.
#include "common/helpers/folders.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

TEST(Folders, JoinPathAppendsTheNameWithoutASeparator) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, "C:\\data\\", "finance.dat");
    EXPECT_STREQ(path, "C:\\data\\finance.dat");
    join_path(path, path, "x");  // the folder may be the destination itself
    EXPECT_STREQ(path, "C:\\data\\finance.datx");
    join_path(path, nullptr, "name");
    EXPECT_STREQ(path, "name");
}

TEST(Folders, JoinPathNeverGivesACutPath) {
    char path[12];
    std::memset(path, 'x', sizeof path);
    join_path(path, 8, "C:\\data\\", "finance.dat");
    EXPECT_STREQ(path, "") << "cut to \"C:\\data\" it would name a file outside the folder";
    EXPECT_EQ(path[1], 'x') << "only the terminating zero is written";
    join_path(path, 8, "C:\\", "a.dt");
    EXPECT_STREQ(path, "C:\\a.dt") << "seven characters fit";
}

}  // namespace
