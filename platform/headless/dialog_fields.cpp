// Headless dialog fields: texts go to the same store the test hooks fill, check marks come from the button store.
#include "platform/dialog_fields.h"

#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"

void platform_set_control_text(WindowHandle dialog, int control_id, const char* text) {
    set_control_text(dialog, control_id, text);
}

int platform_is_button_checked(WindowHandle dialog, int control_id) {
    return headless_button_checked(dialog, control_id) == 1 ? 1 : 0;
}
