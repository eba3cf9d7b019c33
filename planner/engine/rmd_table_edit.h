// What the Life Expectancy Values dialog (mrdtable) shows of one RMD table and what its OK stores.
#pragma once
#include "common/helpers/dialog_table.h"

#include <cstdint>

// Controls of the mrdtable template.
constexpr int MRDTABLE_TABLE_NAME = 5;
constexpr int MRDTABLE_START_AGE = 4;
constexpr int MRDTABLE_DEPOSIT_ACCOUNT = 16;   // combo "Deposit distribution to account:"
constexpr int MRDTABLE_ANNUITY_TAXATION = 17;
constexpr int MRDTABLE_FIRST_VALUE = 70;       // value edits 70..99
constexpr int MRDTABLE_FIRST_AGE = 100;        // age statics 100..129
constexpr int MRDTABLE_DESCRIPTION = 130;
constexpr int MRDTABLE_BASIS = 131;
constexpr int MRDTABLE_HELP = 3;
constexpr int MRDTABLE_BASIS_TOPIC = 555;      // "?" buttons
constexpr int MRDTABLE_START_AGE_TOPIC = 556;
constexpr int MRDTABLE_ANNUITY_TOPIC = 557;
constexpr unsigned MRDTABLE_HELP_TOPIC = 1573;

// Set by OK when the value check met a divisor of 0; the mrw dialog then opens the table once more.
extern int32_t g_rmd_zero_value_found;

// On opening, for table g_rmd_table_being_edited: its description, basis, annuity flag, start age, the deposit
// account chosen in combo 16, the ages beside the value fields and every divisor that is not 0 ("skip" above
// 99998); a divisor of 0 leaves the template's text in its field.
void init_mrdtable_dialog(WindowHandle dialog);
// Combo 16's selection changed: the chosen deposit account becomes the account of that row.
void mrdtable_deposit_chosen(WindowHandle dialog);
// OK: stores the table from the fields in the dialog's order of checks. A missing deposit account, a start age
// outside 1..120 or a bad basis shows its message and returns 0 (the dialog stays open; what the earlier steps
// stored stays stored). Doubtful divisors are only warned about. Returns 1 to close.
int apply_mrdtable_ok(WindowHandle dialog);
// The help-viewer topic of a "?" button, or null for another control.
const char* mrdtable_topic(int control_id);
// A control's command: the deposit combo, OK, Cancel, Help and the three "?" buttons.
int mrdtable_dialog_command(WindowHandle dialog, int control_id, int notification);
// The number of the table edited and its fields.
void list_mrdtable_record(RecordFieldSink sink);
