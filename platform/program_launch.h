// Starting other programs and opening documents; the planner never waits for what it starts.
#pragma once

// Starts the command line shown normally; returns the start's result code (as WinExec gives it: above 31
// means started).
int platform_start_program(const char* command_line);
// Results of a start that found no program file, or no folder on its path.
constexpr int START_FILE_NOT_FOUND = 2;
constexpr int START_PATH_NOT_FOUND = 3;
// Starts the command line with its window minimized; same result as above.
int platform_start_minimized_program(const char* command_line);
// Starts the command line with its window hidden; same result as above.
int platform_start_hidden_program(const char* command_line);
// Opens a document with the program the system associates with it (verb "open"); returns 1 when it opened.
int platform_open_document(const char* path);
