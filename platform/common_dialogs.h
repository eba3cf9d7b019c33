// The system's font and colour choosers.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// The font chooser, starting from `font` (a 60-byte record laid out like the Windows LOGFONTA) and offering sizes
// min_points..max_points (0, 0: any size); printer_fonts 1 offers the default printer's fonts too, 2 only them.
// Returns 1 with `font` and *points set to the choice, 0 when cancelled.
int platform_choose_font(WindowHandle owner, void* font, int min_points, int max_points, int printer_fonts,
                         int* points);

// The full-open colour chooser of template `template_name` (null: the system's own) starting from black, with
// the 16 colours (0x00BBGGRR) as its custom colours, which it may change in place. Returns 1 when OK was pressed,
// 0 when cancelled; *revert is set to 1 when its button 888 "Revert To Default Colors" closed it.
int platform_choose_colour(WindowHandle owner, uint32_t* custom_colours, const char* template_name, int* revert);
