// The one way the planner opens a dialog: a table keyed by the dialog's template name (found in any letter case,
// as resources are), holding how the dialog is shown and the portable steps its procedure calls. The Windows
// build registers the real procedures at start-up, tests register recorders, the headless driver its own runner.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>

// What a command step answers: the dialog stays open, or the code it ends with (1 OK, 2 Cancel, ...).
constexpr int DIALOG_STAYS_OPEN = -1;
// The ids of the OK and Cancel buttons, and the codes a dialog ends with for them.
constexpr int DIALOG_OK = 1;
constexpr int DIALOG_CANCEL = 2;

// Notification codes of a control's command, with the values Windows gives them.
constexpr int CONTROL_CLICKED = 0;             // a button was pressed (BN_CLICKED)
constexpr int CONTROL_SELECTION_CHANGED = 1;   // a combo's selection changed (CBN_SELCHANGE)
constexpr int CONTROL_DOUBLE_CLICKED = 2;      // a combo entry was double-clicked (CBN_DBLCLK)
constexpr int CONTROL_TEXT_CHANGED = 0x300;    // an edit field's text changed (EN_CHANGE)

// Receives one field of the record a dialog edits, as text.
using RecordFieldSink = void (*)(const char* name, const char* value);

// The portable side of a dialog. Its Windows procedure and the headless driver both call these.
struct DialogSteps {
    // On opening: fills the controls from the tables.
    void (*init)(WindowHandle dialog);
    // A control's command: returns DIALOG_STAYS_OPEN, or the code the dialog ends with.
    int (*command)(WindowHandle dialog, int control_id, int notification);
    // The fields of the record the dialog edits, each through sink (null when it edits none).
    void (*list_record)(RecordFieldSink sink);
};

// Shows the dialog of template `name` modally and returns what it ended with.
using DialogOpenFunction = std::intptr_t (*)(const char* name, void* instance, WindowHandle owner);

constexpr int DIALOG_TABLE_SIZE = 128;
constexpr std::size_t DIALOG_NAME_SIZE = 32;

// Sets how the dialog of `name` is shown (replacing an earlier one). Returns 0 when the name is empty or too
// long, or the table is full.
int register_dialog(const char* name, DialogOpenFunction open);
// Sets the portable steps of the dialog of `name`; same result as above.
int register_dialog_steps(const char* name, const DialogSteps* steps);

// Shows the dialog of `name` with the program instance and its owner; 0 when no way to show it is registered.
std::intptr_t open_dialog(const char* name, void* instance, WindowHandle owner);

// 1 when two template names are the same in any letter case.
int same_dialog_name(const char* a, const char* b);

// The steps of `name`, or null.
const DialogSteps* find_dialog_steps(const char* name);
// The names in the table, in the order they were first registered (index 0 .. dialog_count() - 1).
int dialog_count();
const char* dialog_name(int index);
// Empties the table.
void clear_dialog_table();
