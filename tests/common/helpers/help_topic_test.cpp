// Help topics: HTML Help with the command unchanged, WinHelp with mapped commands on Windows 95 and 98.
#include "common/helpers/help_topic.h"

#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "common/helpers/windows_version.h"
#include "platform/headless/help_log.h"
#include "platform/help.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HelpTopic : public ::testing::Test {
protected:
    void SetUp() override {
        clear_recorded_help_calls();
        help_ = make_temp_folder() + "finance.chm";
        ASSERT_TRUE(write_file_text(help_, "help"));
        copy_text(g_help_file, help_.c_str());
    }
    std::string help_;
    void TearDown() override {
        clear_recorded_help_calls();
        set_help_result(1);
        g_os_is_9x = 0;
        g_os_is_nt6 = 0;
        g_help_file[0] = '\0';
    }
};

TEST_F(HelpTopic, OpensThePlannersHelpFileByTheRightSystem) {
    struct Case {
        int os_is_9x, os_is_nt6;
        unsigned command;
        bool html_help;
        unsigned command_passed;
    } cases[] = {
        {0, 1, HTML_HELP_CONTEXT_COMMAND, true, 15},
        {0, 0, HTML_HELP_CONTENTS_COMMAND, true, 0},
        {1, 0, HTML_HELP_CONTEXT_COMMAND, false, WINHELP_CONTEXT_COMMAND},
        {1, 0, HTML_HELP_CONTENTS_COMMAND, false, WINHELP_CONTENTS_COMMAND},
        {1, 1, HTML_HELP_CONTEXT_COMMAND, true, 15},
    };
    set_help_result(77);
    for (const Case& c : cases) {
        clear_recorded_help_calls();
        g_os_is_9x = c.os_is_9x;
        g_os_is_nt6 = c.os_is_nt6;
        EXPECT_EQ(show_help_topic(nullptr, "other.chm", c.command, 514), 77);
        ASSERT_EQ(recorded_help_calls().size(), 1u);
        const RecordedHelpCall& call = recorded_help_calls()[0];
        EXPECT_EQ(call.html_help, c.html_help);
        EXPECT_EQ(call.file, help_) << "the file argument is not used";
        EXPECT_EQ(call.command, c.command_passed);
        EXPECT_EQ(call.data, 514u);
    }
}

}  // namespace
