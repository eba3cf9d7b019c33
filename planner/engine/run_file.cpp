// A run file built in memory, written to the data folder once when its content is complete.
#include "planner/engine/run_file.h"

#include "common/helpers/folders.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "common/helpers/number_text.h"

#include <cstdarg>
#include <algorithm>
#include <charconv>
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

}  // namespace

void grow_run_file(RunFile& file, std::size_t needed) {
    file.buffer.resize(std::max(needed, file.buffer.size() + file.buffer.size() / 2));
}

void run_file_vprintf(RunFile* file, const char* format, std::va_list args) {
    if (!file) return;
    std::va_list again;
    va_copy(again, args);
    char* at = run_file_room(*file, ROW_ROOM);
    int n = vformat_line(at, ROW_ROOM + 1, format, args);
    if (n > static_cast<int>(ROW_ROOM)) {
        // A row longer than the room (long names): formatted again at its full length.
        at = run_file_room(*file, static_cast<std::size_t>(n));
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


void run_file_int(RunFile* file, int value) {
    if (!file) return;
    char* at = run_file_room(*file, 12);
    file->length += static_cast<std::size_t>(std::to_chars(at, at + 12, value).ptr - at);
}

void run_file_append(RunFile* file, const char* text, std::size_t length) {
    if (!file) return;
    std::memcpy(run_file_room(*file, length), text, length);
    file->length += length;
}

bool open_run_file(RunFile& file, const char* path) {
    if (file.stream) std::fclose(file.stream);
    file.stream = nullptr;
    file.path = path;
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    file.old_size = error ? 0 : size;
    // An existing file is written over in place, and cut only when its old text was longer: truncating a file to
    // nothing and filling it again makes some file systems force its blocks to disk at the close.
    std::FILE* stream = error ? nullptr : std::fopen(path, "r+");
    if (!stream) stream = std::fopen(path, "w");
    if (!stream) return false;
    // The text is handed to the system as it stands, in one write, without a copy into a stream buffer.
    std::setvbuf(stream, nullptr, _IONBF, 0);
    file.stream = stream;
    return true;
}

int write_run_file(RunFile& file) {
    if (!file.stream) return -1;
    std::FILE* stream = file.stream;
    file.stream = nullptr;
    bool written = std::fwrite(file.buffer.data(), 1, file.length, stream) == file.length && std::fflush(stream) == 0;
    // Only an old text longer than the new one can outlast it (text mode may make the new one longer on disk).
    bool may_be_longer = file.old_size > file.length;
    long on_disk = written && may_be_longer ? std::ftell(stream) : 0;
    bool closed = std::fclose(stream) == 0;
    if (!written || !closed || on_disk < 0) return 0;
    if (may_be_longer && file.old_size > static_cast<std::uintmax_t>(on_disk)) {
        std::error_code error;
        std::filesystem::resize_file(file.path, static_cast<std::uintmax_t>(on_disk), error);
        if (error) return 0;
    }
    return 1;
}

void show_cannot_write(WindowHandle owner, const char* path) {
    char message[FOLDER_PATH_SIZE + 32];
    format_line(message, sizeof message, "Cannot write %s", path);
    show_message_box(owner, message, "FILE ERROR", "", BOX_ICONERROR | BOX_SYSTEMMODAL);
}
