// The one protocol of the event editors: the slot they edit, the copy kept for Cancel, and what OK and Cancel
// leave behind. While an editor is open g_event_count holds the edited slot (the first free slot for a new
// event; for an existing one the event list saved the real count in g_saved_event_count).
#pragma once
#include "planner/model/event_records.h"
#include "platform/window_handle.h"

struct EventEditSession {
    bool valid;              // true from a successful opening until OK or Cancel
    bool refused;            // no slot to edit (the table is full): every control closes the dialog
    bool existing;           // an event of the list is edited
    bool was_switched_off;   // its start age was shown less 1000; OK stores it switched on
    int slot;
    EventRecord record;      // the slot as it was, all three records, for Cancel
    EventExtension extension;
    ItemizedList list;       // a property's incomes and expenses, edited from the loan editors
};

// Opens the session on the slot at g_event_count: an existing event is backed up, a new slot is emptied and put
// in the base line. A switched-off start age is brought back to the real age for showing. Returns the slot, or -1
// when no slot can be edited.
int begin_event_edit(EventEditSession& session);
// OK: the edited slot counts (g_event_count grows by one), a rerun is due and the scenario changed.
void commit_event_edit(EventEditSession& session);
// Cancel: an existing event gets its records back and g_dialog_cancelled is set; the count is put back.
void cancel_event_edit(EventEditSession& session);

// Reads the number in control `control_id` of the dialog (at most max_chars-1 characters). A text that is no
// number ("12x5"), or a number outside min..max, shows `message` under `caption` (error icon) and answers false.
// An empty field reads 0, which stands or falls by the range like any other number.
bool read_event_number(WindowHandle dialog, int control_id, int max_chars, float min, float max, const char* message,
                       const char* caption, float* out);
// The same with the text of string-table entry `message_id`.
bool read_event_number(WindowHandle dialog, int control_id, int max_chars, float min, float max, int message_id,
                       const char* caption, float* out);
// Shows an editor's refusal: an error box of the dialog.
void refuse_event_entry(WindowHandle dialog, const char* text, const char* caption);

// The edited name from control `control_id` (at most 50 characters) into the event.
void read_event_name(WindowHandle dialog, int control_id, EventRecord& e);
// Shows value with a printf format of a floating conversion (%f) in control `control_id`.
void show_event_number(WindowHandle dialog, int control_id, const char* format, double value);
// Shows a whole number with a printf format of an integer conversion (%d).
void show_event_whole_number(WindowHandle dialog, int control_id, const char* format, int value);
// The name of the event (its 52-character field may lack its end) shown in control `control_id`.
void show_event_name(WindowHandle dialog, int control_id, const EventRecord& e);

// The growth buttons 690-692 ("Use Inflation Only", "Use Applied Rate Only", "Use Both Inflation and Applied
// Rate") switched on or off.
void enable_rate_option_buttons(WindowHandle dialog);
void disable_rate_option_buttons(WindowHandle dialog);
