// Opening a numbered topic of the planner's help file.
#include "common/helpers/help_topic.h"

#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "common/helpers/windows_version.h"
#include "platform/help.h"

#include <cstdio>

int say_when_file_is_missing(WindowHandle owner, const char* what, const char* path, const char* caption) {
    if (std::FILE* file = path && path[0] ? std::fopen(path, "rb") : nullptr) {
        std::fclose(file);
        return 0;
    }
    char text[600];
    format_line(text, sizeof text, "The %s %s could not be found.\n%s", what, file_name_of(path ? path : ""),
                path ? path : "");
    show_message_box(owner, text, caption, " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
    return 1;
}

std::intptr_t show_help_topic(WindowHandle owner, const char* file, unsigned command, std::uintptr_t topic) {
    (void)file;
    // The help system itself says nothing when its file is not there.
    if (say_when_file_is_missing(owner, "help file", g_help_file, "Help Error")) return 0;
    if (g_os_is_9x && !g_os_is_nt6) {
        unsigned win_help_command = command;
        if (command == HTML_HELP_CONTEXT_COMMAND) win_help_command = WINHELP_CONTEXT_COMMAND;
        if (command == HTML_HELP_CONTENTS_COMMAND) win_help_command = WINHELP_CONTENTS_COMMAND;
        return platform_win_help(owner, g_help_file, win_help_command, topic);
    }
    return platform_html_help(owner, g_help_file, command, topic);
}
