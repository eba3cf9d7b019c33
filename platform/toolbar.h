// The main window's toolbar: enabling its buttons by command id.
#pragma once
#include "platform/window_handle.h"

// The toolbar the calls below act on (set once at start-up; none before that).
void platform_set_toolbar(WindowHandle toolbar);
// Shows the toolbar (nothing before it is set).
void platform_show_toolbar();
// Enables or disables the button of the command; an id that has no button is ignored.
void platform_enable_toolbar_button(int command_id, int enabled);
