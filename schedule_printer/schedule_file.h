// The schedule file the planner hands to the schedule printer: a setup block (banner, colours, logo,
// watermark, three header texts), the graphs and table lines, five title lines, a tab-separated header row and
// the yearly rows up to "ENDOFDATA".
#pragma once
#include "platform/drawing.h"

#include <cstddef>

enum ScheduleRead { SCHEDULE_UNREADABLE = 0, SCHEDULE_READ = 1, SCHEDULE_DAMAGED = 2 };

// The printer's average character width and the left margin (5 of them) from the surface's font.
void measure_schedule_printer(DrawSurface* printer);

// Opens (replacing) the log in bitmap_folder and names in it the schedule, the log and the watermark.
void open_schedule_run_log(const char* path, const char* bitmap_folder);

// Opens the log in bitmap_folder (naming the schedule, the log and the watermark), then reads the file into the
// schedule tables; column widths and the line height are measured on `printer`. A file that cannot be opened
// logs "Cannot open %s for reading." and reads nothing; a cell that is not a finite number makes the file
// damaged (logged), and it is not to be printed.
ScheduleRead read_schedule_file(DrawSurface* printer, const char* path, const char* bitmap_folder);

// The same reading from text in memory (the log untouched): for the fuzz target and tests.
ScheduleRead read_schedule_text(DrawSurface* printer, const char* text, std::size_t size);
