// Centring a dialog on the screen when it opens.
#include "common/helpers/window_centring.h"

#include "platform/window_geometry.h"

void center_window(WindowHandle window) {
    ScreenRect rect;
    if (!platform_get_window_rect(window, &rect)) return;
    int screen_width = 0, screen_height = 0;
    platform_get_screen_size(&screen_width, &screen_height);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    platform_move_window(window, screen_width / 2 - width / 2, screen_height / 2 - height / 2 - 20);
}
