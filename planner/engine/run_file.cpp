// A run file built in memory, written to the data folder once when its content is complete.
#include "planner/engine/run_file.h"

#include "planner/shell/folders.h"
#include "planner/shell/line_format.h"
#include "planner/shell/message_box.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <system_error>

RunFile* start_run_file(RunFile& file, const char* name) {
    file.text.clear();
    file.name = name;
    return &file;
}

void run_file_vprintf(RunFile* file, const char* format, std::va_list args) {
    if (!file) return;
    char row[1024];
    std::va_list again;
    va_copy(again, args);
    int n = vformat_line(row, sizeof row, format, args);
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof row) {
        file->text.append(row, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        // A row longer than the buffer (long names): formatted again at its full length.
        std::size_t at = file->text.size();
        file->text.resize(at + static_cast<std::size_t>(n) + 1);
        vformat_line(&file->text[at], static_cast<std::size_t>(n) + 1, format, again);
        file->text.resize(at + static_cast<std::size_t>(n));
    }
    va_end(again);
}

void run_file_printf(RunFile* file, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    run_file_vprintf(file, format, args);
    va_end(args);
}

void run_file_puts(RunFile* file, const char* text) {
    if (file && text) file->text += text;
}

void run_file_putc(RunFile* file, char c) {
    if (file) file->text += c;
}

void run_file_append(RunFile* file, const char* text, std::size_t length) {
    if (file) file->text.append(text, length);
}

bool can_open_for_writing(const char* path) {
    std::FILE* probe = std::fopen(path, "a");
    if (!probe) return false;
    std::fclose(probe);
    return true;
}

int write_whole_text_file(const char* path, const std::string& text) {
    // An existing file is written over in place and then cut to its new length: truncating a file to nothing and
    // filling it again makes some file systems force its blocks to disk at the close, which costs milliseconds.
    std::FILE* out = std::fopen(path, "r+");
    bool existed = out != nullptr;
    if (!out) out = std::fopen(path, "w");
    if (!out) return -1;
    // One buffer the size of the text: the C library hands it to the system in one write.
    std::setvbuf(out, nullptr, _IOFBF, text.size() * 2 + 16);   // room for Windows line ends too
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    long length = written ? std::ftell(out) : -1;
    bool closed = std::fclose(out) == 0;
    if (!written || !closed || length < 0) return 0;
    if (existed) {
        std::error_code error;
        if (std::filesystem::file_size(path, error) != static_cast<std::uintmax_t>(length)) {
            std::filesystem::resize_file(path, static_cast<std::uintmax_t>(length), error);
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
