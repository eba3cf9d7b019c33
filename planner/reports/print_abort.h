// The cancel machinery of a listing job: the abort check the spooler asks between pages, and the cancel
// window ("PrCancel") with its page text, which the Windows program provides.
#pragma once

// The Windows program's cancel window: shown or updated with its page text, and closed. Null headless.
extern void (*g_show_cancel_window)(const char* text);
extern void (*g_close_cancel_window)();

// Before a listing page: the cancel window shows "   Now printing Page %d of %d....." and g_printing is 1.
int show_prcancel_dialog(int page, int page_count);
// The abort check of a listing job: 1 goes on, 0 after the cancel window's Cancel.
int print_abort_proc(void* context);
// The cancel window's Cancel: the job stops at the next check.
void cancel_listing_print();
void close_cancel_window();
