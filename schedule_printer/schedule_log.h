// The schedule printer's log "bmps\plotter.log": created anew each run, open while the job prints, so the
// bitmap loader can record its failures. Without a log the program runs on and writes nothing.
#pragma once

constexpr const char* SCHEDULE_LOG_FILE = "bmps\\plotter.log";

// Opens (replacing) the log at path; 0 when it cannot be created.
int open_schedule_log(const char* path);
// One line: the format's text followed by a line end; nothing while the log is closed.
void write_schedule_log(const char* format, ...);
void close_schedule_log();
