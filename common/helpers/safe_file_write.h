// Replacing a file without ever leaving it half written: a temporary file beside it, flushed, then swapped in.
#pragma once
#include <cstddef>

// Writes `size` bytes to a temporary file in the folder of `path` (with the C library's text translation when
// text_mode is non-zero), flushes it to the disk and puts it in place of `path` in one step. Returns 1 when
// `path` now holds the new contents; on any failure returns 0, removes the temporary file and leaves `path`
// (when it existed) exactly as it was.
int write_file_safely(const char* path, const void* data, std::size_t size, int text_mode);

// The temporary file of a write to path is path + SAFE_WRITE_SUFFIX. One left by a write that never finished
// (the program stopped or the machine went down) is no file of its own: it is removed, never read.
constexpr const char* SAFE_WRITE_SUFFIX = ".~sv";
// 1 when path names such a temporary file.
int is_safe_write_temp(const char* path);
// Removes the temporary file a broken-off write to path may have left; returns 1 when there was one.
int remove_stale_safe_write(const char* path);

// 1 when the file exists and can be opened for update (read and write) without changing it.
int file_can_be_updated(const char* path);
// 1 when the file exists and can be read.
int file_exists_for_reading(const char* path);
