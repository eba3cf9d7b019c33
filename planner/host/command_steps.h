// Steps the main window's commands share: the boxes, the file chooser, an event editor's run and the run of an
// option dialog that keeps its settings in an event.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>

// What a command file answers for an id it does not serve.
constexpr std::int32_t COMMAND_NOT_HANDLED = -1;

constexpr std::size_t SCENARIO_DIALOG_BUFFER = 1040;  // the scenario dialogs' name buffer

void error_box(const char* text, const char* caption);
void warning_box(const char* text, const char* caption);
// A chosen path that does not fit out (size) is refused with "File Name Too Long"; 1 when it was copied.
int take_chosen_path(const char* chosen, char* out, std::size_t size);
// The open (save 0) or save file dialog of the main window; 1 when a file was chosen into path.
int choose_file(int save, const char* title, const char* const* filter, const char* extension, char* path,
                std::size_t size, int may_change_folder, const char* start_folder);
// The Scenario pane's event description written again.
void describe_events();
// A scenario started anew (New, Save As, a new scenario from a file): the event list forgets its click state and
// its column sort, so the events are listed by start age again.
void clear_event_sort_choice();
// Puts the true event count back after an editor worked on an existing event.
void end_edit_from_event_list();
// After the accounts' figures changed (the today's-money toggle, a balance update): the Results pane made
// again, or the totals summed, the scenario projected and the pane in view repainted.
void refresh_panes_after_account_change();
// The Results pane's "Run Again".
void run_results_again();
// An editor that was cancelled ends its command: 1 after the flags are put back.
int editor_was_cancelled();
// With the event table full the user is told and 1 returned (an event added past the limit would be lost).
int refuse_new_event_when_full();
// An event editor (its dialog template name): busy check, the modal editor, then on OK the Results run again (an event of the event list)
// or the Scenario tab selected with the editor's code.
void run_event_editor(const char* editor, int tab_code, int project_first);
// The same for an editor asked for through its own show function (instance, owner) -> end code.
using EditorShowFunction = std::intptr_t (*)(void* instance, WindowHandle owner);
void run_event_editor(EditorShowFunction show, int tab_code, int project_first);
// Before an option dialog that keeps its settings in an event of the kind: unless the event list already chose
// the event, the first such event (from slot 1) becomes the slot the dialog edits. Returns 1 when one was found;
// otherwise the dialog adds a new event at the count.
int find_option_event(int kind);
// After OK of an option dialog that edited a found event: the count back and the Results run again.
void end_option_event_edit(int found);
