// The print job's document information and the start of its document.
#include "planner/reports/print_document.h"

#include "common/helpers/text_copy.h"

PrintDocInfo g_print_docinfo = {};

void set_print_document_name(const char* name) { copy_text(g_print_docinfo.document_name, name ? name : ""); }

PrintJob* start_print_document(Printer* printer, PrintAbortCheck check, void* context) {
    return start_print_job(printer, g_print_docinfo.document_name, check, context);
}
