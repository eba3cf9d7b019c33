// What a path must leave room for: the planner keeps paths in fixed buffers, and a path cut to fit would name
// another file, so one that does not fit is refused before anything is read or written.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>

// Room a folder of the planner leaves for the longest name it holds ("Scenarios\Example6.qar",
// "backups\accbak.acc", the numbered page files).
constexpr std::size_t FOLDER_NAME_ROOM = 32;

// 1 when folder and any of the planner's names below it fit a folder path buffer (263 characters).
int folder_fits(const char* folder);
// 1 when path fits a buffer of size characters with its terminating NUL.
int path_fits(const char* path, std::size_t size);

// The longest folder folder_fits accepts.
std::size_t longest_folder();

// "The path of the file is too long (at most %d characters):\n%s" (what is "file" or "folder"), caption
// "File Name Too Long", error icon.
void show_path_too_long(WindowHandle owner, const char* what, const char* path, std::size_t longest);
