// Test hooks of the headless file system: the pauses asked for (they return at once), and failures a test asks for.
#pragma once

// Milliseconds of pause asked for since the last clear.
unsigned slept_milliseconds();
void clear_slept_milliseconds();

// The next `count` calls of platform_replace_file fail (leaving both files alone), as a replace over a
// read-only or locked file does on Windows.
void fail_next_file_replaces(int count);
// The next `count` calls of platform_flush_file_to_disk fail, as on a full disk.
void fail_next_disk_flushes(int count);
