// The Window Contents print: the Windows program's image printer, and the box when it fails.
#include "planner/reports/window_contents_print.h"

#include "common/helpers/message_box.h"
#include "planner/model/shell_hooks.h"

int (*g_print_window_image)(WindowHandle window) = nullptr;

int print_window_contents(WindowHandle window) {
    if (window && g_print_window_image && g_print_window_image(window)) return 1;
    show_message_box(main_window_handle(), "Cannot print page!", "Print Error", " ",
                     BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
}
