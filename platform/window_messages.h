// Messages the planner sends its own windows: commands, tab requests, close, repaint, top, title.
#pragma once
#include "platform/window_handle.h"

// WM_COMMAND with the id in the low word and no control, sent (processed before the call returns) or posted.
void platform_send_command(WindowHandle window, int command_id);
void platform_post_command(WindowHandle window, int command_id);
// WM_NOTIFY with the header {from, id, code}, sent; the header lives only for the duration of the call.
void platform_send_notification(WindowHandle window, WindowHandle from, int id, int code);
// WM_CLOSE, posted.
void platform_post_close(WindowHandle window);
// Marks the whole window for repainting (its background erased first).
void platform_repaint_window(WindowHandle window);
// Brings the window to the top of the z-order.
void platform_bring_window_to_top(WindowHandle window);
void platform_destroy_window(WindowHandle window);
// 1 while the handle names an existing window.
int platform_window_exists(WindowHandle window);
// The window's title.
void platform_set_window_text(WindowHandle window, const char* text);
// 1 while the window is minimised.
int platform_window_is_minimised(WindowHandle window);
// Redraws the window's frame (WM_NCPAINT).
void platform_repaint_window_frame(WindowHandle window);
// The hourglass (1) or the arrow (0) as the cursor.
void platform_set_wait_cursor(int on);
// Moves the mouse pointer to (x, y) of the screen.
void platform_move_pointer(int x, int y);
