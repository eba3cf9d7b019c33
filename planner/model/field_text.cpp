// Field texts of imported files and report cells made tidy: quotes, trailing punctuation, leading blanks.
#include "planner/model/field_text.h"

#include "planner/model/report_ids.h"
#include "planner/model/display_state.h"
#include "common/helpers/field_trim.h"

void trim_field_text(char* text) {
    if (!text || g_current_report_id == REPORT_COMPARE_GROUPS) return;
    trim_field_text_keeping(text, g_percent_mode);
}
