// One run of the schedule printer: the log opened, the schedule read and printed on the printer.
#pragma once
#include "platform/printing.h"

// Reads the schedule at path and prints it on printer (null: none), the log and bitmaps in base's "bmps\".
// Returns 1 when the schedule was printed; without a printer, or with a schedule that cannot be opened or is
// damaged, nothing is printed and the log says why.
int print_schedule_file(Printer* printer, const char* path, const char* base);
