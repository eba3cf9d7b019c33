// Paths under a folder written the planner's way ("scenarios\temp11.qar") on any platform.
#pragma once
#include <cstddef>

// destination = folder followed by relative, where each '\' of relative becomes the platform's separator;
// cut to size-1 characters. Returns 1, or 0 when the path had to be cut (the destination is then unusable as
// a file name). The destination may be the folder itself.
int join_folder_path(char* destination, std::size_t size, const char* folder, const char* relative);

template <std::size_t N>
inline int join_folder_path(char (&destination)[N], const char* folder, const char* relative) {
    return join_folder_path(destination, N, folder, relative);
}

// Appends the platform separator unless the text is empty or already ends with '\' or '/'. Returns 0 when there
// was no room for it.
int ensure_trailing_separator(char* path, std::size_t size);

// The file name of a path: what follows its last '\' or '/' (the whole path when it has neither).
const char* file_name_of(const char* path);
