// The loan editor's Print Schedule: the loan's yearly schedule written to plotter.dat and handed to the schedule
// printer.
#pragma once
#include "planner/model/event_records.h"
#include "platform/window_handle.h"

#include <cstddef>

// The principal the schedule shows: amount - down payment, grown for each whole age from the scenario's start
// age up to the loan's start age by the event's today's-dollars rate (inflation, the apply rate or both, by its
// growth mode) when the event is in today's dollars.
float loan_schedule_principal(const EventRecord& e, const EventExtension& x);
// "Term: 12.50 Years" from loan_years when it is at least 1, else "Term: 12 Years" from term_years.
void loan_schedule_term_text(const EventRecord& e, const EventExtension& x, char* out, std::size_t size);
// Writes the schedule of the event in slot and starts the printer hidden. A file that could not be written is
// reported and starts nothing; so is a printer missing from the program folder (the file stays written) and a
// start that failed. Returns 1 when the printer was started.
int print_loan_schedule(WindowHandle dialog, int slot);
