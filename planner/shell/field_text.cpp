// Field texts of imported files and report cells made tidy: quotes, trailing punctuation, leading blanks.
#include "planner/shell/field_text.h"

#include "planner/reports/report_ids.h"
#include "planner/shell/display_state.h"
#include "planner/shell/field_trim.h"

void trim_field_text(char* text) {
    if (!text || g_current_report_id == REPORT_COMPARE_GROUPS) return;
    trim_field_text_keeping(text, g_percent_mode);
}
