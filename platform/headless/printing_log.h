// Test hooks of the headless printing: the default printer a test sets, the documents printed with each
// page's recording, scripted cancels, and the answers of the print and page-setup dialogs.
#pragma once
#include "platform/printing.h"

#include <string>
#include <vector>

struct HeadlessPrinter {
    int present;
    std::string name;
    int pixels_per_inch_x;
    int pixels_per_inch_y;
    int page_width;
    int page_height;
    int line_height;  // the height of the printer's default font; 0 leaves the recording's own
};
// The default printer from now on; at the start there is none.
void set_headless_default_printer(const HeadlessPrinter& printer);
void remove_headless_default_printer();

struct PrintedDocument {
    std::string name;
    std::vector<std::string> pages;  // each page's recording, begin_page to end_page, in order
    PrintOutcome outcome;
    int finished;  // 0 while the job runs
};
std::vector<PrintedDocument>& printed_documents();
void clear_printed_documents();

// The next job is cancelled as the given page ends (1 for the first), as a user's Cancel would; 0: none.
void cancel_headless_print_at_page(int page);
// The next job's printer refuses to start the given page (1 for the first) and every later one; 0: none.
void fail_headless_print_at_page(int page);

// The next print dialog answers with this result (its printer is opened on the default printer; a dialog
// without a default printer is cancelled); queued answers are used in order, then dialogs are cancelled.
void queue_print_dialog_answer(const PrintDialogResult& answer);
void queue_page_setup_answer(const PageSetupResult& answer);
// Called by every print dialog before it answers, as a press of the dialog's own buttons would be (null: none).
void set_headless_print_dialog_press(void (*press)(const PrintDialogRequest& request));
std::vector<PrintDialogRequest>& recorded_print_dialogs();
std::vector<PageSetupRequest>& recorded_page_setups();
void clear_print_dialogs();
