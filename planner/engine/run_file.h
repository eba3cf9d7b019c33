// A run file built in memory: a run appends its rows to the text, and the whole file is written to the data
// folder once, when its content is complete (one write, then a checked close).
#pragma once
#include "platform/window_handle.h"

#include <cstdarg>
#include <cstddef>
#include <string>

// The text is buffer[0, length): the buffer grows ahead of the text so that rows are formatted straight into it.
struct RunFile {
    std::string buffer;
    std::size_t length = 0;
    const char* name = "";   // the file's name in the data folder
};

// The file's text so far.
std::string run_file_text(const RunFile& file);

// Starts file's text anew under the name and returns file (the run's handle for it).
RunFile* start_run_file(RunFile& file, const char* name);

// Appending: the same text fprintf, fputs and fputc would write. A null file takes nothing.
void run_file_printf(RunFile* file, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
void run_file_vprintf(RunFile* file, const char* format, std::va_list args);
void run_file_puts(RunFile* file, const char* text);
void run_file_putc(RunFile* file, char c);
void run_file_append(RunFile* file, const char* text, std::size_t length);

// Whether the file at path can be opened for writing, tried without changing it (opened for appending and closed
// again; a file that did not exist is left empty). The run asks at the moment it used to open its files, so
// every opening failure is met before the run starts; the content is written at the end.
bool can_open_for_writing(const char* path);

// Writes text to the file at path in text mode, created fresh: one write and a close, both checked. Returns 1
// when every byte reached the file and it closed cleanly, 0 when it could not be opened (-1) or written (0).
int write_whole_text_file(const char* path, const char* text, std::size_t length);

// Shows "Cannot write <path>" captioned "FILE ERROR" (system-modal error icon).
void show_cannot_write(WindowHandle owner, const char* path);
