// Main-window services that loading and saving ask for and that nothing draws yet: the toolbar, the copying
// notice, the banding brush and the system colour it starts from.
#include "planner/shell/shell_hooks.h"

void show_toolbar() {}
void draw_copying_notice(WindowHandle) {}
void rebuild_banding_brush() {}
uint32_t system_scroll_bar_colour() { return 0x00C8C8C8u; }
