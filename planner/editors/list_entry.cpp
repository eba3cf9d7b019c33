// Reading the numbers of the budget and itemized-list dialogs.
#include "planner/editors/list_entry.h"

#include "planner/editors/event_edit_session.h"
#include "platform/dialog_text.h"

namespace {

constexpr int NUMBER_CHARS = 13;
constexpr int AMOUNT_MESSAGE = 2;
constexpr int AGE_MESSAGE = 7;
constexpr const char* APPLY_RATE_MESSAGE = "The Applied Rate must be between -100.0% and 100.0%";

bool field_is_empty(WindowHandle dialog, int control_id) {
    char text[NUMBER_CHARS];
    platform_read_control_text(dialog, control_id, text, sizeof text);
    for (const char* c = text; *c; ++c)
        if (*c != ' ') return false;
    return true;
}

}  // namespace

bool read_list_amount(WindowHandle dialog, int control_id, float* out) {
    if (field_is_empty(dialog, control_id)) return *out = 0.0f, true;
    return read_event_number(dialog, control_id, NUMBER_CHARS, 0.0f, 100000000.0f, AMOUNT_MESSAGE, "AMOUNT ERROR", out);
}

bool read_list_rate(WindowHandle dialog, int control_id, float* out) {
    if (field_is_empty(dialog, control_id)) return *out = 0.0f, true;
    return read_event_number(dialog, control_id, NUMBER_CHARS, -100.0f, 100.0f, APPLY_RATE_MESSAGE,
                             "APPLY RATE ERROR", out);
}

bool read_list_age(WindowHandle dialog, int control_id, float* out) {
    if (field_is_empty(dialog, control_id)) return *out = 0.0f, true;
    return read_event_number(dialog, control_id, NUMBER_CHARS, 0.0f, 120.0f, AGE_MESSAGE, "AGE ERROR", out);
}

bool read_list_whole_age(WindowHandle dialog, int control_id, int* out) {
    float age = 0.0f;
    if (!read_list_age(dialog, control_id, &age)) return false;
    *out = static_cast<int>(age);
    return true;
}
