// The agreement viewer's readme editors: exact command lines by full path, and the order they are tried in.
#include "distribution_calculator/readme_editors.h"
#include "platform/headless/program_launch_log.h"
#include "platform/shell_folders.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ReadmeEditorsTest : ::testing::Test {
    std::filesystem::path root = std::filesystem::path(make_temp_folder()).parent_path();
    std::string sep = std::string(1, platform_path_separator());
    std::string office = (root / "Office").string();
    std::string empty = (root / "Empty").string();
    std::string search = empty + ";;" + office;
    void SetUp() override {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Office");
        std::filesystem::create_directories(root / "Empty");
        std::ofstream(root / "Office" / "winword.exe") << "MZ";
        clear_recorded_launches();
    }
    void TearDown() override {
        set_launch_check(nullptr);
        set_launch_result(33);
        clear_recorded_launches();
        std::filesystem::remove_all(root);
    }
    ReadmeEditorPlaces places() const {
        return ReadmeEditorPlaces{"C:\\Windows", "C:\\Program Files\\", search.c_str()};
    }
};

int g_refused_editors = 0;  // how many of the first starts fail
int refuse_first_starts(const char*) {
    return static_cast<int>(recorded_launches().size()) <= g_refused_editors ? 2 : 42;
}

}  // namespace

TEST_F(ReadmeEditorsTest, CommandLinesNameEachEditorAndTheFileByFullPath) {
    const char* readme = "D:\\My Data\\kqvault\\readme.txt";
    const std::string file = " \"D:\\My Data\\kqvault\\readme.txt\"";
    const std::string word = office + sep + "winword.exe";
    const struct {
        int editor;
        std::string line;
    } cases[] = {
        {0, "\"C:\\Windows" + sep + "notepad.exe\"" + file},
        {1, "\"C:\\Program Files\\Windows NT" + sep + "Accessories" + sep + "wordpad.exe\"" + file},
        {2, "\"" + word + "\"" + file},
    };
    for (const auto& c : cases) {
        char line[700];
        ASSERT_TRUE(readme_editor_command(c.editor, places(), readme, line, sizeof line)) << c.editor;
        EXPECT_EQ(std::string(line), c.line);
    }
    // Word on no folder of the search path, no Windows folder, an editor that does not exist, no room.
    char line[700];
    const ReadmeEditorPlaces no_word{"C:\\W", "C:\\P", empty.c_str()};
    EXPECT_FALSE(readme_editor_command(2, no_word, readme, line, sizeof line));
    EXPECT_STREQ(line, "");
    EXPECT_FALSE(readme_editor_command(0, ReadmeEditorPlaces{"", "C:\\P", ""}, readme, line, sizeof line));
    EXPECT_FALSE(readme_editor_command(3, places(), readme, line, sizeof line));
    EXPECT_FALSE(readme_editor_command(0, places(), readme, line, 20));
}

// Notepad first; when it does not start WordPad, then Word; -1 when none starts.
TEST_F(ReadmeEditorsTest, EditorsAreTriedInTurn) {
    set_launch_check(refuse_first_starts);
    for (int refused = 0; refused <= 3; ++refused) {
        clear_recorded_launches();
        g_refused_editors = refused;
        EXPECT_EQ(start_readme_editor(places(), "R\\readme.txt"), refused < 3 ? refused : -1);
        ASSERT_EQ(recorded_launches().size(), static_cast<std::size_t>(refused < 3 ? refused + 1 : 3));
        const char* names[] = {"notepad.exe\"", "wordpad.exe\"", "winword.exe\""};
        for (std::size_t i = 0; i < recorded_launches().size(); ++i)
            EXPECT_NE(recorded_launches()[i].command_line.find(names[i]), std::string::npos)
                << recorded_launches()[i].command_line;
    }
    // Without Word on the search path only two are tried.
    clear_recorded_launches();
    g_refused_editors = 3;
    EXPECT_EQ(start_readme_editor(ReadmeEditorPlaces{"C:\\W", "C:\\P", ""}, "R\\readme.txt"), -1);
    EXPECT_EQ(recorded_launches().size(), 2u);
}
