// plotter, the schedule printer: a console program without a window or console output, started with the path
// of the schedule file to print. It prints the schedule on the default printer and leaves only the pages and
// its log; the exit code is always 1.
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/printing.h"
#include "schedule_printer/schedule_folders.h"
#include "schedule_printer/schedule_job.h"
#include "schedule_printer/schedule_log.h"

int main(int argc, char** argv) {
    char base[FOLDER_PATH_SIZE];
    find_schedule_base(base, sizeof base);
    char schedule[FOLDER_PATH_SIZE];
    if (argc > 1) copy_text(schedule, argv[1]);
    else join_path(schedule, base, SCHEDULE_DEFAULT_FILE);
    Printer* printer = open_default_printer();
    print_schedule_file(printer, schedule, base);
    close_printer(printer);
    close_schedule_log();
    return 1;
}
