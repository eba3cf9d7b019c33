// What a path must leave room for: the planner keeps paths in fixed buffers, and a path cut to fit would name
// another file, so one that does not fit is refused before anything is read or written.
#include "common/helpers/path_limits.h"

#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"

#include <cstring>
#include <string>

std::size_t longest_folder() { return FOLDER_PATH_SIZE - 1 - FOLDER_NAME_ROOM; }

int folder_fits(const char* folder) { return folder && std::strlen(folder) <= longest_folder() ? 1 : 0; }

int path_fits(const char* path, std::size_t size) { return path && std::strlen(path) < size ? 1 : 0; }

void show_path_too_long(WindowHandle owner, const char* what, const char* path, std::size_t longest) {
    std::string text = std::string("The path of the ") + what + " is too long (at most " + std::to_string(longest) +
                       " characters):\n" + (path ? path : "");
    show_message_box(owner, text.c_str(), "File Name Too Long", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}
