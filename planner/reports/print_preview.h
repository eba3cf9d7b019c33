// The planner's print preview: the "Fit to page" box and page it keeps and the printer-resolution window's
// proportions (the view's own arithmetic is in preview_view.h, the window's layout in preview_layout.h).
#pragma once
#include "common/print/preview_layout.h"
#include "common/print/preview_view.h"

constexpr int PREVIEW_HELP_TOPIC = 1602;

extern int g_preview_fit;     // the "Fit to page" box, kept from one preview to the next
extern int g_preview_page;    // the page shown

// The printer-resolution preview's window after a size change from (old_w, old_h) to (new_w, new_h): it keeps
// the page's proportions, the larger change decides, and it is never narrower than 370 (480 in landscape).
PreviewSize printer_preview_size(int old_w, int old_h, int new_w, int new_h, int landscape);
