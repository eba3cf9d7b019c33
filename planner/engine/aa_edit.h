// What the Asset Allocation Withdrawal Options dialog (aa) shows and what its controls do to the option and to
// its marker event, the slot at g_event_count.
#pragma once
#include "common/helpers/dialog_table.h"

// Controls of the aa template.
constexpr int AA_PROPORTIONAL = 10;   // "Proportional asset allocation withdrawal"
constexpr int AA_START_AGE = 11;      // "Age to start withdrawals"
constexpr int AA_MINIMUM = 12;        // "Minimum withdrawal amount"
constexpr int AA_EQUAL = 13;          // "Equal asset allocation withdrawal"
constexpr int AA_HELP = 3;
constexpr unsigned AA_HELP_TOPIC = 1571;

// On opening: marks the dialog open (g_option_dialog_window), ticks the box of the method, shows the start age
// and the minimum amount.
void init_aa_dialog(WindowHandle dialog);
// A click on box 10 or 13 switches the method at once (Cancel does not undo it): off when the box's method was
// on, else to the box's method with the other box cleared.
void aa_method_clicked(WindowHandle dialog, int control_id);
// OK: reads the start age (1..120, then stored whole) and the minimum amount (-100,000,000..100,000,000), sets
// the method from the ticked box and writes the marker event; a bad entry shows its message and returns 0 (the
// dialog stays open). Returns 1 to close.
int apply_aa_ok(WindowHandle dialog);
// Cancel: sets g_dialog_cancelled and clears the open flag.
void cancel_aa_dialog();
// A control's command: the two method boxes, OK (which also repaints the main window's frame), Cancel, Help.
int aa_dialog_command(WindowHandle dialog, int control_id, int notification);
// The option's settings, the slot of the marker event (the last of its kind, else the slot it opened on) and
// its fields.
void list_aa_record(RecordFieldSink sink);
