// Opening an engine dialog in a Wine test as the planner does: through the dialog table, with the program
// instance, the option dialogs with their open flag set.
#pragma once
#include "planner/engine/engine_dialogs.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"

#include <windows.h>

#include <cstring>

inline INT_PTR open_engine_dialog_for_test(const char* name, HINSTANCE instance) {
    register_engine_dialogs();
    g_hinstance = instance;
    bool option = std::strcmp(name, "mrw") == 0 || std::strcmp(name, "aa") == 0;
    return option ? open_option_dialog(name, instance, nullptr) : open_dialog(name, instance, nullptr);
}
