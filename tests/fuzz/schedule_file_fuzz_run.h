// One fuzzed schedule: the bytes read as a schedule file and, when read, printed on a headless printer. Shared
// by the schedule-file fuzz target and the replay of its seeds.
#pragma once
#include "platform/headless/printing_log.h"
#include "schedule_printer/schedule_file.h"
#include "schedule_printer/schedule_pages.h"
#include "schedule_printer/schedule_table.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

// False with a description when the tables break their bounds or a read value is not finite.
inline bool read_fuzzed_schedule(const std::uint8_t* data, std::size_t size, std::string* fault) {
    set_headless_default_printer(HeadlessPrinter{1, "Fuzz", 300, 300, 2400, 3000, 0});
    clear_printed_documents();
    Printer* printer = open_default_printer();
    ScheduleRead read = read_schedule_text(printer_surface(printer), reinterpret_cast<const char*>(data), size);
    const ScheduleTable& t = g_schedule_table;
    bool sound = true;
    if (t.row_count < 0 || t.row_count > SCHEDULE_MAX_ROWS || t.column_count < 0 ||
        t.column_count > SCHEDULE_MAX_COLUMNS) {
        *fault = "a table size out of bounds";
        sound = false;
    }
    for (int r = 0; sound && r < t.row_count; ++r)
        for (int c = 0; c < t.column_count; ++c)
            if (!std::isfinite(t.values[r][c])) {
                *fault = "a cell that is not finite";
                sound = false;
                break;
            }
    if (sound && read == SCHEDULE_READ) print_schedule(printer, "");
    close_printer(printer);
    clear_printed_documents();
    remove_headless_default_printer();
    return sound;
}
