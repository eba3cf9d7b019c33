// File chores: deleting data files, copying by pattern, and the report copies with their switch.
#include "planner/model/data_files.h"

#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/file_system_log.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

namespace {

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        data = make_temp_folder();
        base = make_temp_folder();
        copy_text(g_data_folder, data.c_str());
        copy_text(g_base_folder, base.c_str());
        g_preferences.report_copies_off = 0;
        clear_slept_milliseconds();
    }
    void TearDown() override {
        g_data_folder[0] = '\0';
        g_base_folder[0] = '\0';
        g_preferences.report_copies_off = 0;
        std::error_code error;
        std::filesystem::remove_all(data, error);
        std::filesystem::remove_all(base, error);
    }
    std::string data, base;
};

TEST_F(DataFiles, DeletesOnlyInTheDataFolder) {
    ASSERT_TRUE(write_file_text(data + "spage1", "Dooone\n"));
    EXPECT_NE(delete_data_file("spage1"), 0);
    EXPECT_FALSE(file_exists(data + "spage1"));
    EXPECT_EQ(delete_data_file("spage1"), 0) << "a missing file reports failure";
}

TEST_F(DataFiles, CopiesEveryMatchingFileOverwriting) {
    ASSERT_TRUE(write_file_text(data + "example1.qar", "one"));
    ASSERT_TRUE(write_file_text(data + "EXAMPLE2.QAR", "two"));
    ASSERT_TRUE(write_file_text(data + "notes.txt", "no"));
    std::filesystem::create_directory(data + "folder.qar");
    ASSERT_TRUE(write_file_text(base + "example1.qar", "old"));
    EXPECT_EQ(copy_matching_files(data.c_str(), base.c_str(), "*.qar"), 1);
    EXPECT_EQ(read_file_text(base + "example1.qar"), "one");
    EXPECT_EQ(read_file_text(base + "EXAMPLE2.QAR"), "two");
    EXPECT_FALSE(file_exists(base + "notes.txt"));
    EXPECT_FALSE(file_exists(base + "folder.qar")) << "only normal files are copied";
    EXPECT_EQ(copy_matching_files(data.c_str(), data.c_str(), "*.qar"), 1);
    EXPECT_EQ(read_file_text(data + "example1.qar"), "one") << "a file copied onto itself is kept";
}

TEST_F(DataFiles, ReportPageGoesToTheReportsFolderAfterAPause) {
    std::filesystem::create_directory(base + "reports");
    const std::string report = std::string("reports") + PATH_SEP + "netw.txt";
    ASSERT_TRUE(write_file_text(data + "spage2", "Age\tNet Worth\n"));
    EXPECT_NE(copy_report_page("spage2", report.c_str(), 0), 0);
    EXPECT_EQ(read_file_text(base + report), "Age\tNet Worth\n");
    EXPECT_EQ(slept_milliseconds(), 1000u);

    ASSERT_TRUE(write_file_text(data + "spage2", "new"));
    EXPECT_EQ(copy_report_page("spage2", report.c_str(), 1), 0) << "fail-if-exists keeps the old copy";
    EXPECT_EQ(read_file_text(base + report), "Age\tNet Worth\n");
    EXPECT_NE(copy_report_page("spage2", report.c_str(), 0), 0);
    EXPECT_EQ(read_file_text(base + report), "new");
}

TEST_F(DataFiles, NoReportCopyWhileCopiesAreOff) {
    g_preferences.report_copies_off = 1;
    ASSERT_TRUE(write_file_text(data + "spage2", "x"));
    EXPECT_EQ(copy_report_page("spage2", "current.txt", 0), 0);
    EXPECT_FALSE(file_exists(base + "current.txt"));
    EXPECT_EQ(slept_milliseconds(), 0u);
}

}  // namespace
