// The document information of the print job about to start: the name the print queue shows it by. The
// planner's print jobs fill it and start their document from it.
#pragma once
#include "platform/printing.h"

#include <cstddef>

constexpr std::size_t PRINT_DOCUMENT_NAME_SIZE = 120;

struct PrintDocInfo {
    char document_name[PRINT_DOCUMENT_NAME_SIZE];
};

extern PrintDocInfo g_print_docinfo;

// Names the next document (a longer name is cut to the record; null names none).
void set_print_document_name(const char* name);

// Starts the document g_print_docinfo names on the printer; null as start_print_job.
PrintJob* start_print_document(Printer* printer, PrintAbortCheck check, void* context);
