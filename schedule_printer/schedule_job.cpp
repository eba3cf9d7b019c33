// One run of the schedule printer.
#include "schedule_printer/schedule_job.h"

#include "schedule_printer/schedule_file.h"
#include "schedule_printer/schedule_log.h"
#include "schedule_printer/schedule_pages.h"

#include <cstdio>

int print_schedule_file(Printer* printer, const char* path, const char* base) {
    DrawSurface* measure = printer ? printer_surface(printer) : nullptr;
    if (!measure) {
        open_schedule_run_log(path, base);
        if (std::FILE* file = std::fopen(path, "r")) std::fclose(file);
        else write_schedule_log("Cannot open %s for reading.", path);
        write_schedule_log("No default printer: nothing was printed.");
        return 0;
    }
    if (read_schedule_file(measure, path, base) != SCHEDULE_READ) return 0;
    return print_schedule(printer, base);
}
