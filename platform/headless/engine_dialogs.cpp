// Headless stand-ins of the engine's modal dialogs: each call is recorded and may run what a test set.
#include "planner/engine/engine_dialogs.h"
#include "platform/headless/engine_dialogs_log.h"

namespace {
std::vector<std::string> g_opened;
std::function<void(const std::string&)> g_action;

std::intptr_t opened(const char* name) {
    g_opened.push_back(name);
    if (g_action) g_action(name);
    return 1;
}
}  // namespace

std::vector<std::string>& recorded_engine_dialogs() { return g_opened; }
void clear_recorded_engine_dialogs() {
    g_opened.clear();
    g_action = nullptr;
}
void set_engine_dialog_action(std::function<void(const std::string&)> action) { g_action = std::move(action); }

std::intptr_t show_mrw_dialog(void*, WindowHandle) { return opened("mrw"); }
std::intptr_t show_mrdtable_dialog(void*, WindowHandle) { return opened("mrdtable"); }
std::intptr_t show_rule_dialog(void*, WindowHandle) { return opened("rule"); }
std::intptr_t show_aa_dialog(void*, WindowHandle) { return opened("aa"); }
