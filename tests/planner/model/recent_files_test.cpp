// The recent-scenario list: most recent first, no repeats whatever the letter case, six at most, and its menu.
#include "planner/model/recent_files.h"

#include "platform/headless/menu_items_setting.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> recent() {
    std::vector<std::string> out;
    for (const auto& path : g_recent_paths) out.push_back(path);
    return out;
}

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostSix) {
    clear_recent_paths();
    for (const char* path : {"C:\\a.qar", "C:\\b.qar", "C:\\c.qar", "C:\\d.qar", "C:\\e.qar", "C:\\f.qar", "C:\\g.qar"})
        add_recent_path(path);
    EXPECT_EQ(recent(), (std::vector<std::string>{"C:\\g.qar", "C:\\f.qar", "C:\\e.qar", "C:\\d.qar", "C:\\c.qar",
                                                  "C:\\b.qar"}));
    // The same file in other letters: the list shifts (b drops out), then the older entry goes.
    add_recent_path("c:\\D.QAR");
    EXPECT_EQ(recent(), (std::vector<std::string>{"c:\\D.QAR", "C:\\g.qar", "C:\\f.qar", "C:\\e.qar", "C:\\c.qar", ""}));
    add_recent_path("abc");  // three characters or fewer are no path
    EXPECT_EQ(recent()[0], "c:\\D.QAR");
    add_recent_path(g_recent_paths[3]);  // an entry of the list itself
    EXPECT_EQ(recent(), (std::vector<std::string>{"C:\\e.qar", "c:\\D.QAR", "C:\\g.qar", "C:\\f.qar", "C:\\c.qar", ""}));
}

TEST(RecentFiles, OpeningTheSamePathTwiceKeepsOneEntry) {
    clear_recent_paths();
    add_recent_path("C:\\plans\\one.qar");
    add_recent_path("C:\\plans\\two.qar");
    add_recent_path("C:\\PLANS\\ONE.qar");
    EXPECT_EQ(recent(), (std::vector<std::string>{"C:\\PLANS\\ONE.qar", "C:\\plans\\two.qar", "", "", "", ""}));
}

TEST(RecentFiles, MenuItemsStandBeforeAboutWithTheirSeparator) {
    clear_menus();
    clear_recent_paths();
    MenuHandle menu = reinterpret_cast<MenuHandle>(0x10);
    menu_items(menu) = {{1, "&New", false}, {604, "(3) old", false}, {607, "", true}, {6, "About", false}};
    update_recent_files_menu(menu, "C:\\x.qar");
    update_recent_files_menu(menu, "C:\\y.qar");
    const std::vector<MenuItem>& items = menu_items(menu);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].command_id, 1);
    EXPECT_EQ(items[1].command_id, 602);
    EXPECT_EQ(items[1].text, "(1) C:\\y.qar");
    EXPECT_EQ(items[2].command_id, 603);
    EXPECT_EQ(items[2].text, "(2) C:\\x.qar");
    EXPECT_TRUE(items[3].separator);
    EXPECT_EQ(items[3].command_id, 607);
    EXPECT_EQ(items[4].command_id, 6);
    EXPECT_EQ(menu_bar_redraws(), 2);

    // Six entries use 602-606 and 609.
    for (const char* path : {"C:\\1.qar", "C:\\2.qar", "C:\\3.qar", "C:\\4.qar", "C:\\5.qar", "C:\\6.qar"})
        update_recent_files_menu(menu, path);
    EXPECT_EQ(menu_items(menu).size(), 1u + 6u + 1u + 1u);
    EXPECT_EQ(menu_items(menu)[6].command_id, 609);
    EXPECT_EQ(menu_items(menu)[6].text, "(6) C:\\1.qar");

    // No entries: no separator either.
    clear_recent_paths();
    update_recent_files_menu(menu, nullptr);
    EXPECT_EQ(menu_items(menu).size(), 2u);
}

}  // namespace
