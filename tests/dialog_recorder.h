// A test stand-in for the dialogs the planner opens: each open through the dialog table is recorded by template
// name and may run what a test set.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The template names opened since the last start, oldest first.
std::vector<std::string>& recorded_dialogs();
// Forgets what was recorded and the action, and makes every planner dialog (mrw, mrdtable, rule, aa, about,
// changef, accountinfo, initial, oevents) open the recorder, which answers 1.
void start_recording_dialogs();
// Makes `dialog` open the recorder as well (answering 1), until the dialog table is cleared.
void record_dialog_too(const char* dialog);
// Makes `dialog` open the recorder, starts afresh and calls show; answers what was recorded, each name with
// "+" after it when g_option_dialog_open was set as it opened. show's answer goes to *answer.
std::vector<std::string> dialogs_shown_by(std::intptr_t (*show)(void*, WindowHandle), const char* dialog,
                                          std::intptr_t* answer);
// A show function, the template it must open and what the recorder is to see ("+" as above).
struct ShowCase {
    std::intptr_t (*show)(void*, WindowHandle);
    const char* dialog;
    const char* recorded;
};
// Expects each show to open only its template, as recorded, to answer 1 and to leave g_option_dialog_open clear.
void expect_each_show_opens(const std::vector<ShowCase>& cases);
// Runs action with the template's name each time a dialog opens (until the next start).
void set_dialog_action(std::function<void(const std::string&)> action);
