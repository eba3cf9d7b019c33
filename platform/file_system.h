// File system: the few file operations the planner makes by name, and its pause.
#pragma once
#include <cstddef>

// Copies the file `from` to `to`; with fail_if_exists non-zero an existing `to` is left alone and the copy
// fails. Returns non-zero on success.
int platform_copy_file(const char* from, const char* to, int fail_if_exists);

// Deletes the file; returns non-zero on success.
int platform_delete_file(const char* path);

// Calls visit with the bare name of every normal file (no folder) in `folder` whose name matches `pattern`
// ('*' any run of characters, '?' any one character, letter case ignored). `folder` ends with the
// separator. Returns the number of files visited.
using FileVisitor = void (*)(const char* name, void* context);
int platform_list_matching_files(const char* folder, const char* pattern, FileVisitor visit, void* context);

// Pauses the program for the given number of milliseconds.
void platform_sleep(unsigned milliseconds);

// Forces what was written to the file onto the disk (the file is opened and flushed by name, after the
// program has closed it). Returns non-zero on success.
int platform_flush_file_to_disk(const char* path);

// Puts the file `from` in place of `to` in one step: afterwards `to` holds either its old contents or all of
// `from`'s, never a mixture, and `from` is gone. `to` need not exist; both lie in the same folder. Returns
// non-zero on success; on failure both files are left as they were.
int platform_replace_file(const char* from, const char* to);

// Creates the folder (its parent must exist); returns non-zero when it exists afterwards. The path may end with
// the separator.
int platform_create_folder(const char* path);
