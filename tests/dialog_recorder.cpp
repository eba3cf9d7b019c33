// A test stand-in for the dialogs the planner opens.
#include "tests/dialog_recorder.h"

#include "common/helpers/dialog_table.h"
#include "planner/model/open_dialogs.h"

#include <gtest/gtest.h>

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

void record_dialog_too(const char* dialog) { register_dialog(dialog, record_dialog); }

void set_dialog_action(std::function<void(const std::string&)> action) { g_action = std::move(action); }

std::vector<std::string> dialogs_shown_by(std::intptr_t (*show)(void*, WindowHandle), const char* dialog,
                                          std::intptr_t* answer) {
    start_recording_dialogs();
    register_dialog(dialog, [](const char* name, void*, WindowHandle) -> std::intptr_t {
        g_opened.push_back(std::string(name) + (g_option_dialog_open ? "+" : ""));
        return 1;
    });
    *answer = show(nullptr, nullptr);
    return g_opened;
}

void expect_each_show_opens(const std::vector<ShowCase>& cases) {
    clear_dialog_table();
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        std::intptr_t answer = 0;
        EXPECT_EQ(dialogs_shown_by(c.show, c.dialog, &answer), std::vector<std::string>{c.recorded});
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(g_option_dialog_open, 0);
    }
    clear_dialog_table();
}
