// The planner's print and page-setup dialogs: the request every print command makes, what the job takes from
// the answer, the page setup's margins and orientation, and the Preview button.
#pragma once
#include "platform/printing.h"
#include "platform/window_handle.h"

#include <cstdint>

constexpr int PRINT_PREVIEW_BUTTON = 888;

// What the last print dialog chose for its job. The printer is the job's; the command closes it with
// close_print_dialog_printer() when the job is over.
struct PrintChoice {
    Printer* printer;
    int from_page;
    int to_page;
    int copies;
    int collate;
};
extern PrintChoice g_print_dialog;

// The hook the Windows program gives the print dialog (null: none, as headless).
extern PrintDialogHook g_print_dialog_hook;

// The request for a dialog over pages 0..pages: the range from page 1 when the scenario starts printing at
// page one, no page range while a graph is printed, the template by the outside-viewer option, the Collate
// box as the last job left it, the paper orientation of the page setup.
PrintDialogRequest init_print_dialog(WindowHandle owner, int pages);

// Shows the print dialog over pages 0..pages. 1 with g_print_dialog filled (copies at least 1, the range
// within 0..pages and in order); 0 when cancelled, g_print_busy then cleared.
int run_print_dialog(WindowHandle owner, int pages);
void close_print_dialog_printer();

// The page setup: margins in thousandths of an inch and the orientation, then the device margins and the page
// capacity of the printer. Margins that leave no printable area are refused. 0 when cancelled or refused.
int run_page_setup(WindowHandle owner);

// The Preview (or Preview / Print) button of the print dialog: the print preview, or in the outside-viewer
// mode the report handed to the viewer. The print dialog stays open.
void print_dialog_preview(WindowHandle dialog);
// The print dialog's Cancel: the graph print flags cleared.
void print_dialog_cancelled();

// The print preview dialog (template "printpreview") over the owner; nothing when it is not registered.
void show_print_preview(WindowHandle owner);

// The Windows program's print dialog hook, cancel window and print preview (print_dialog.cpp).
void register_print_dialogs();

// The graph kind from a digit: g_pane_graph_kind becomes the digit's value; 1 when that is a graph of 1 to 4.
int set_pane_graph_kind_from_digit(char digit);
