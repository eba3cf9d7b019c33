// The planner's folders and the one way a folder and a file name are joined.
#pragma once
#include <cstddef>

// Every folder path ends with the separator ("\" on Windows), so a file name is simply appended.
constexpr std::size_t FOLDER_PATH_SIZE = 264;

extern char g_data_folder[FOLDER_PATH_SIZE];     // settings and temporary files
extern char g_base_folder[FOLDER_PATH_SIZE];     // the folder base: scenarios, backups, reports, ...
extern char g_program_folder[FOLDER_PATH_SIZE];  // the folder of the program file
extern char g_help_file[FOLDER_PATH_SIZE];       // full path of the help file
extern char g_path_buffer[FOLDER_PATH_SIZE];     // the usual destination of join_path

// destination = folder followed by name; no separator is added. A path longer than size-1 characters gives an
// empty destination (a cut path would name another file). The destination may be the folder itself.
char* join_path(char* destination, std::size_t size, const char* folder, const char* name);

template <std::size_t N>
inline char* join_path(char (&destination)[N], const char* folder, const char* name) {
    return join_path(destination, N, folder, name);
}
