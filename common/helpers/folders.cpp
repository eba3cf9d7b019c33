// The planner's folders and the one way a folder and a file name are joined.
#include "common/helpers/folders.h"

#include "common/helpers/text_copy.h"

#include <string>

char g_data_folder[FOLDER_PATH_SIZE];
char g_base_folder[FOLDER_PATH_SIZE];
char g_program_folder[FOLDER_PATH_SIZE];
char g_help_file[FOLDER_PATH_SIZE];
char g_path_buffer[FOLDER_PATH_SIZE];

char* join_path(char* destination, std::size_t size, const char* folder, const char* name) {
    std::string joined = folder ? folder : "";
    joined += name ? name : "";
    // A path cut to fit would name another file, outside the folder: it becomes empty, which opens nothing.
    if (joined.size() >= size) return copy_text(destination, size, "");
    return copy_text(destination, size, joined.c_str());
}
