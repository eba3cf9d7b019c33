// A run file built in memory: the run opens the file when it starts, appends its rows to the text, and writes
// the whole text over the file once, when its content is complete (one write, then a checked close).
#pragma once
#include "common/helpers/number_text.h"
#include "platform/window_handle.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

// The text is buffer[0, length): the buffer grows ahead of the text so that rows are formatted straight into it.
struct RunFile {
    std::string buffer;
    std::size_t length = 0;
    const char* name = "";          // the file's name in the data folder
    std::FILE* stream = nullptr;    // the file on disk, open from the run's start until its text is written
    std::string path;
    std::uintmax_t old_size = 0;    // the length of the file's old text when it was opened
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
void run_file_append(RunFile* file, const char* text, std::size_t length);

// Grows the buffer to at least needed characters, and by at least half.
void grow_run_file(RunFile& file, std::size_t needed);
// Room for `more` characters after the text (and its end): where the next ones go. Inline, as the two below: a
// row is made of many small pieces.
inline char* run_file_room(RunFile& file, std::size_t more) {
    std::size_t needed = file.length + more + 1;
    if (file.buffer.size() < needed) grow_run_file(file, needed);
    return &file.buffer[file.length];
}

inline void run_file_putc(RunFile* file, char c) {
    if (!file) return;
    *run_file_room(*file, 1) = c;
    ++file->length;
}

// A row's pieces straight into the text, without a format to read: the characters of printf's "%W.Pf" (a
// negative width: "%-W.Pf"; precision 0 to 6, width up to 40) and of "%d".
inline void run_file_fixed(RunFile* file, double value, int precision, int width = 0) {
    if (!file) return;
    char* at = run_file_room(*file, NUMBER_TEXT_SIZE);
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (bits == 0 && precision == 2 && width == 0) {
        // A positive zero of the commonest cell, copied.
        std::memcpy(at, "0.00", 4);
        file->length += 4;
        return;
    }
    file->length += fixed_text(at, NUMBER_TEXT_SIZE, value, precision, width);
}
void run_file_int(RunFile* file, int value);

// Opens the file at path for text writing and keeps it open in file until write_run_file: an existing file is
// opened without being cut (its old text stays until the new one is written over it), a missing one is made.
// false when it cannot be opened. The run opens its files when it starts, so every opening failure is met before
// the first year; their texts are written at the end.
bool open_run_file(RunFile& file, const char* path);

// Writes the file's text over the open file in one write, cuts what a longer old text left behind, and closes it.
// Returns 1 when every byte reached the file and it closed cleanly, 0 when a write or the close failed, -1 when
// the file was not open.
int write_run_file(RunFile& file);

// Shows "Cannot write <path>" captioned "FILE ERROR" (system-modal error icon).
void show_cannot_write(WindowHandle owner, const char* path);
