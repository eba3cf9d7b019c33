// Printing a window's image stretched over a page of the default printer ("Window Contents").
#pragma once
#include "platform/window_handle.h"

// The Windows program's printer of a window image: 1 printed; 0 when there is no such window, no default
// printer, no bitmap, or the printer refused the document or a page. Null headless.
extern int (*g_print_window_image)(WindowHandle window);

// Prints the window's image; a window that cannot be printed says "Cannot print page!". 1 printed.
int print_window_contents(WindowHandle window);
