// Readers and combo helpers the loan editors share.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

constexpr int LOAN_AGE_CHARS = 11;      // ages and rates: at most 10 characters
constexpr int LOAN_AMOUNT_CHARS = 13;   // amounts: at most 12 characters
constexpr float LOAN_MONEY_MAX = 100000000.0f;

// A number of min..max (string-table text `message` under `caption` otherwise) cut to its whole part.
bool read_whole_number(WindowHandle dialog, int id, float min, float max, int message, const char* caption,
                       float* out);
// Reads a number of min..max into the float at `field` (a packed record's field, so any alignment); false after
// the refusal's box, the field unchanged.
bool read_loan_field(WindowHandle dialog, int id, int chars, float min, float max, int message, const char* caption,
                     void* field);
// Shows a whole number with a printf format of %d.
void show_whole_number(WindowHandle dialog, int id, const char* format, int value);
// The Today's Dollars caption of control id: "Use <what> values in age <scenario start age> <currency word>".
void show_todays_dollars_caption(WindowHandle dialog, int id, const char* what);
// The account row a combo has chosen (with_none: row 0 is "No Selection"); -1 for none, no selection or a row
// past the table.
int chosen_account_row(WindowHandle dialog, int combo, bool with_none);
// A selection change of the deposit combo (the accounts) or the payments combo ("No Selection" first) kept as
// the chosen account ids; true when control_id was one of them.
bool follow_account_combos(WindowHandle dialog, int control_id, int deposit_combo, int payment_combo, int* deposit_key,
                           int* payment_key);
// The account id of a row, -1 for none.
int account_key_of_row(int row);
// Selects the row of the account with id `key` (none when it is gone).
void select_account_key(WindowHandle dialog, int combo, int key, bool with_none);
// The Rule 72(t) warning for the account in the event of slot.
void warn_rule_72t_for(int account_id, int slot);
// An editor's end: its open flag and window cleared, the main window's frame repainted; returns answer.
int end_loan_editor(int answer, int32_t* open_flag, WindowHandle* window);
