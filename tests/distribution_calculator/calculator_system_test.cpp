// kqrule12's choices by Windows version: the data folder, the help system and the window height.
#include "distribution_calculator/calculator_system.h"
#include "platform/headless/help_log.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/os_version_setting.h"
#include "platform/headless/registry_setting.h"
#include "platform/headless/shell_folders_setting.h"
#include "platform/help.h"
#include "platform/shell_folders.h"
#include "plotters/plotter_folders.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const OsVersionRecord WINDOWS_95{OS_PLATFORM_9X, 4, 0, 0};
const OsVersionRecord WINDOWS_98{OS_PLATFORM_9X, 4, 10, 0};
const OsVersionRecord WINDOWS_2000{OS_PLATFORM_NT, 5, 0, OS_PRODUCT_WORKSTATION};
const OsVersionRecord WINDOWS_XP{OS_PLATFORM_NT, 5, 1, OS_PRODUCT_WORKSTATION};
const OsVersionRecord WINDOWS_7{OS_PLATFORM_NT, 6, 1, OS_PRODUCT_WORKSTATION};
const OsVersionRecord WINDOWS_11{OS_PLATFORM_NT, 10, 0, OS_PRODUCT_WORKSTATION};

struct CalculatorSystemTest : ::testing::Test {
    std::filesystem::path root = std::filesystem::path(make_temp_folder()).parent_path();
    std::string sep = std::string(1, platform_path_separator());
    void SetUp() override {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Local");
        std::filesystem::create_directories(root / "Documents");
        clear_registry();
        set_local_app_data_folder((root / "Local").string());
        set_documents_folder((root / "Documents").string());
    }
    void TearDown() override {
        set_os_version(WINDOWS_7, 1, 1);
        set_local_app_data_folder("");
        set_documents_folder("");
        clear_registry();
        std::filesystem::remove_all(root);
    }
    std::string data_folder() {
        char folder[300];
        find_calculator_data_folder("C:\\Programs\\Nestward\\", folder, sizeof folder);
        return folder;
    }
};

}  // namespace

// Without "Base" every system takes the folder the plotters read (the documents folder's KQSoftware\kqvault\,
// where the planner keeps colors.dat), made when missing; the local application-data folder is never used.
TEST_F(CalculatorSystemTest, DataFolderWithoutBaseIsThePlottersFolder) {
    const std::string vault = (root / "Documents").string() + sep + "KQSoftware" + sep + "kqvault" + sep;
    for (const OsVersionRecord& v : {WINDOWS_95, WINDOWS_98, WINDOWS_2000, WINDOWS_XP, WINDOWS_7, WINDOWS_11}) {
        std::filesystem::remove_all(root / "Documents" / "KQSoftware");
        set_os_version(v, 1, 1);
        EXPECT_EQ(data_folder(), vault) << v.major << "." << v.minor;
        EXPECT_TRUE(std::filesystem::is_directory(root / "Documents" / "KQSoftware" / "kqvault"));
        char plotters[300];
        ASSERT_EQ(find_plotter_data_folder(plotters, sizeof plotters), 1);
        EXPECT_EQ(std::string(plotters), vault) << "the calculator and the plotters share one folder";
    }
    EXPECT_FALSE(std::filesystem::exists(root / "Local" / "KQSoftware"));
    // No documents folder: the program folder.
    set_documents_folder("");
    EXPECT_EQ(data_folder(), "C:\\Programs\\Nestward\\");
}

// The planner's "Base" wins on every system; it is only read, and a folder that is not there is not made.
TEST_F(CalculatorSystemTest, BaseWinsAndIsNeverMade) {
    const std::string key = "Software\\Tolvern Software\\Qarv\\Base";
    const std::string base = (root / "Base").string();
    set_registry_value_bytes(key, "Base", base);
    for (const OsVersionRecord& v : {WINDOWS_98, WINDOWS_11}) {
        set_os_version(v, 1, 1);
        EXPECT_EQ(data_folder(), base + sep);
    }
    EXPECT_FALSE(std::filesystem::exists(root / "Base"));
    EXPECT_FALSE(std::filesystem::exists(root / "Local" / "KQSoftware"));
    EXPECT_FALSE(std::filesystem::exists(root / "Documents" / "KQSoftware"));
}

// 95 and 98: rule.hlp in the older help system and a window 40 higher than the panel; elsewhere rule.chm in HTML
// Help (context 1 becomes 15, contents 3 becomes 0) and 50 higher. A help file that is not there is named in a
// box, and no help system is called.
TEST_F(CalculatorSystemTest, HelpAndWindowHeightByVersion) {
    const std::string program = (root / "Program").string() + sep;
    std::filesystem::create_directories(root / "Program");
    const struct {
        OsVersionRecord version;
        unsigned command;
        bool html;
        const char* file;
        unsigned asked;
        int height;
    } cases[] = {{WINDOWS_95, WINHELP_CONTEXT_COMMAND, false, "rule.hlp", 1, 340},
                 {WINDOWS_98, WINHELP_CONTENTS_COMMAND, false, "rule.hlp", 3, 340},
                 {WINDOWS_2000, WINHELP_CONTEXT_COMMAND, true, "rule.chm", 15, 350},
                 {WINDOWS_11, WINHELP_CONTEXT_COMMAND, true, "rule.chm", 15, 350},
                 {WINDOWS_7, WINHELP_CONTENTS_COMMAND, true, "rule.chm", 0, 350}};
    for (const auto& c : cases) {
        const std::string path = program + c.file;
        set_os_version(c.version, 1, 1);
        EXPECT_EQ(calculator_window_height(300), c.height);

        ASSERT_TRUE(write_file_text(path, "help"));
        clear_recorded_help_calls();
        clear_recorded_boxes();
        show_calculator_help(nullptr, program.c_str(), c.command, 1552);
        ASSERT_EQ(recorded_help_calls().size(), 1u);
        const RecordedHelpCall& call = recorded_help_calls()[0];
        EXPECT_EQ(call.html_help, c.html);
        EXPECT_EQ(call.file, path);
        EXPECT_EQ(call.command, c.asked);
        EXPECT_EQ(call.data, 1552u);
        EXPECT_TRUE(recorded_boxes().empty());

        std::filesystem::remove(path);
        clear_recorded_help_calls();
        show_calculator_help(nullptr, program.c_str(), c.command, 1552);
        EXPECT_TRUE(recorded_help_calls().empty()) << c.file;
        ASSERT_EQ(recorded_boxes().size(), 1u) << c.file;
        EXPECT_EQ(recorded_boxes()[0].text, "Cannot find " + path + ".");
        EXPECT_EQ(recorded_boxes()[0].caption, "FILE ERROR");
    }
}
