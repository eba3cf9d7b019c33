// The two steps of a projection year that the driver hands over: one enabled event, and the year's end.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Carries enabled event event_index through the year g_current_age: starts, acts or stops it, moves its money
// and emits its lines through emit_result_line (mode is the run mode, line a buffer of RESULT_LINE_SIZE for the
// line being built, window the owner of the Results list). fraction is the year's share (1.0 but in a partial
// first year). The sixth argument is not used.
void process_event_year(int32_t event_index, int32_t mode, char* line, WindowHandle window, float fraction,
                        int32_t unused);

// Closes the year: random rates, growth, fees, taxes, the "Summary:" lines and the rspage rows, and last
// write_year_results. list is the owner of the Results list, mode the run mode.
void process_year_end(WindowHandle list, int32_t mode, float fraction, float age, float first_report_age);
