// What the Required Minimum Distribution Options dialog (mrw) shows and what its controls do to the scenario.
#pragma once
#include "common/helpers/dialog_table.h"

// Controls of the mrw template.
constexpr int MRW_PROPORTIONAL = 10;    // "Proportional asset allocation withdrawal"
constexpr int MRW_EQUAL = 11;           // "Equal asset allocation withdrawal"
constexpr int MRW_ACCESS_ORDER = 13;    // "Account access order withdrawal"
constexpr int MRW_PENALTY_RATE = 15;
constexpr int MRW_FIRST_TABLE_BUTTON = 21;   // "Edit Table 1 Life Expectancy Values " .. 24 for table 4
constexpr int MRW_HELP = 3;
constexpr unsigned MRW_HELP_TOPIC = 1572;

// On opening: marks the dialog open (g_option_dialog_window), ticks the box of the RMD method and shows the
// penalty rate when it lies from 0 to 100.
void init_mrw_dialog(WindowHandle dialog);
// After a click on one of the three method boxes: a ticked box clears the other two.
void mrw_method_clicked(WindowHandle dialog, int control_id);
// Edit Table t: opens mrdtable for table t, and once more when its value check met a zero value.
void edit_rmd_table(void* instance, WindowHandle dialog, int table);
// OK (and Escape): stores the method (the last ticked box wins; access order when none) and the penalty rate
// read from 0 to 100, marks the scenario changed and the RMD events stale, and returns 1 to close. A bad rate
// shows its message and returns 0: the dialog stays open and nothing is stored.
int apply_mrw_ok(WindowHandle dialog);
// A control's command: the method boxes, the four table buttons, OK (and Escape) and Help.
int mrw_dialog_command(WindowHandle dialog, int control_id, int notification);
// The RMD method and the penalty rate.
void list_mrw_record(RecordFieldSink sink);
