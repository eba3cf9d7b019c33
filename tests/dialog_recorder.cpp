// A test stand-in for the dialogs the planner opens.
#include "tests/dialog_recorder.h"

#include "common/helpers/dialog_table.h"

namespace {
std::vector<std::string> g_opened;
std::function<void(const std::string&)> g_action;

std::intptr_t record_dialog(const char* name, void*, WindowHandle) {
    g_opened.push_back(name);
    if (g_action) g_action(name);
    return 1;
}
}  // namespace

std::vector<std::string>& recorded_dialogs() { return g_opened; }

void start_recording_dialogs() {
    g_opened.clear();
    g_action = nullptr;
    for (const char* name : {"mrw", "mrdtable", "rule", "aa", "about", "changef", "accountinfo", "initial", "oevents"})
        register_dialog(name, record_dialog);
}

void set_dialog_action(std::function<void(const std::string&)> action) { g_action = std::move(action); }
