// Shell folders: the user's documents and local application-data folders, the path separator and the current
// directory.
#pragma once
#include <cstddef>

// The user's documents folder, without a separator at its end (as Windows gives it). Returns non-zero on
// success; otherwise out is empty.
int platform_documents_folder(char* out, std::size_t size);
// The user's local (not roaming) application-data folder, the same way.
int platform_local_app_data_folder(char* out, std::size_t size);

// The character that separates folders in a path: '\\' on Windows.
char platform_path_separator();

// The current directory (at most size-1 characters); returns non-zero on success.
int platform_current_folder(char* out, std::size_t size);
// Makes the folder the current directory; returns non-zero on success.
int platform_set_current_folder(const char* path);
