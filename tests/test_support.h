// Small helpers shared by the tests: temporary folders and file contents.
#pragma once
#include <string>

#ifdef _WIN32
#define PATH_SEP "\\"
#else
#define PATH_SEP "/"
#endif

// A new empty folder under the system's temp folder; the returned path ends with PATH_SEP.
std::string make_temp_folder();
// The whole contents of a file, or an empty text when it cannot be read.
std::string read_file_text(const std::string& path);
// Writes text to a file (replacing it); returns false when the file cannot be written.
bool write_file_text(const std::string& path, const std::string& text);
bool file_exists(const std::string& path);
