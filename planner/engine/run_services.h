// What the projection run asks of the planner's parts above it: the drill-down, the Reports viewer and the
// Scenario pane's event description. Their owners define these; a program without them links the no_ files.
#pragma once
#include "planner/model/report_state.h"
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

// Offers one drill-down line; kept only while a drill-down collects the drilled cell.
void add_drill_down_line(int32_t column_kind, int32_t column, float amount, float age, const char* text,
                         const char* label, int32_t absolute, int32_t line_type);

// Has the open viewer rebuild its report, brings it to the top and re-selects the main tab of the open pane.
void refresh_report_viewer();

// The text description of the scenario's events, to the Scenario pane's list (no file) or into file.
void describe_scenario_events(WindowHandle window, std::FILE* file);
