// Opening a numbered topic of the planner's help file.
#include "common/helpers/help_topic.h"

#include "common/helpers/folders.h"
#include "common/helpers/windows_version.h"
#include "platform/help.h"

std::intptr_t show_help_topic(WindowHandle owner, const char* file, unsigned command, std::uintptr_t topic) {
    if (g_os_is_9x && !g_os_is_nt6) {
        unsigned win_help_command = command;
        if (command == HTML_HELP_CONTEXT_COMMAND) win_help_command = WINHELP_CONTEXT_COMMAND;
        if (command == HTML_HELP_CONTENTS_COMMAND) win_help_command = WINHELP_CONTENTS_COMMAND;
        return platform_win_help(owner, g_help_file, win_help_command, topic);
    }
    return platform_html_help(owner, g_help_file, command, topic);
}
