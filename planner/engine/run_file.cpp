// A run file built in memory, written to the data folder once when its content is complete.
#include "planner/engine/run_file.h"

#include "common/helpers/folders.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"

#include <cstdarg>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

RunFile* start_run_file(RunFile& file, const char* name) {
    file.length = 0;
    file.name = name;
    return &file;
}

std::string run_file_text(const RunFile& file) { return file.buffer.substr(0, file.length); }

namespace {

constexpr std::size_t ROW_ROOM = 1024;   // the room made ahead of a row: rows are shorter

// Makes room for `more` characters after the text (and its end), growing the buffer by at least half.
char* room_for(RunFile& file, std::size_t more) {
    std::size_t needed = file.length + more + 1;
    if (file.buffer.size() < needed) file.buffer.resize(std::max(needed, file.buffer.size() + file.buffer.size() / 2));
    return &file.buffer[file.length];
}

}  // namespace

void run_file_vprintf(RunFile* file, const char* format, std::va_list args) {
    if (!file) return;
    std::va_list again;
    va_copy(again, args);
    char* at = room_for(*file, ROW_ROOM);
    int n = vformat_line(at, ROW_ROOM + 1, format, args);
    if (n > static_cast<int>(ROW_ROOM)) {
        // A row longer than the room (long names): formatted again at its full length.
        at = room_for(*file, static_cast<std::size_t>(n));
        vformat_line(at, static_cast<std::size_t>(n) + 1, format, again);
    }
    if (n > 0) file->length += static_cast<std::size_t>(n);
    va_end(again);
}

void run_file_printf(RunFile* file, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    run_file_vprintf(file, format, args);
    va_end(args);
}

void run_file_puts(RunFile* file, const char* text) {
    if (file && text) run_file_append(file, text, std::strlen(text));
}

void run_file_putc(RunFile* file, char c) { run_file_append(file, &c, 1); }

void run_file_append(RunFile* file, const char* text, std::size_t length) {
    if (!file) return;
    std::memcpy(room_for(*file, length), text, length);
    file->length += length;
}

bool can_open_for_writing(const char* path) {
    std::FILE* probe = std::fopen(path, "a");
    if (!probe) return false;
    std::fclose(probe);
    return true;
}

int write_whole_text_file(const char* path, const char* text, std::size_t length) {
    // An existing file is written over in place and then cut to its new length: truncating a file to nothing and
    // filling it again makes some file systems force its blocks to disk at the close, which costs milliseconds.
    std::FILE* out = std::fopen(path, "r+");
    bool existed = out != nullptr;
    if (!out) out = std::fopen(path, "w");
    if (!out) return -1;
    // One buffer the size of the text: the C library hands it to the system in one write.
    std::setvbuf(out, nullptr, _IOFBF, length * 2 + 16);   // room for Windows line ends too
    bool written = std::fwrite(text, 1, length, out) == length && std::fflush(out) == 0;
    long on_disk = written ? std::ftell(out) : -1;
    bool closed = std::fclose(out) == 0;
    if (!written || !closed || on_disk < 0) return 0;
    if (existed) {
        std::error_code error;
        if (std::filesystem::file_size(path, error) != static_cast<std::uintmax_t>(on_disk)) {
            std::filesystem::resize_file(path, static_cast<std::uintmax_t>(on_disk), error);
            if (error) return 0;
        }
    }
    return 1;
}

void show_cannot_write(WindowHandle owner, const char* path) {
    char message[FOLDER_PATH_SIZE + 32];
    format_line(message, sizeof message, "Cannot write %s", path);
    show_message_box(owner, message, "FILE ERROR", "", BOX_ICONERROR | BOX_SYSTEMMODAL);
}
