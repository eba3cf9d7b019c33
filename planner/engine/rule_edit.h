// What the Rule 72T Distribution dialog (rule) shows and what its controls do to the event it edits, the slot at
// g_event_count.
#pragma once
#include "common/helpers/dialog_table.h"

// Controls of the rule template.
constexpr int RULE_DESCRIPTION = 101;
constexpr int RULE_START_AGE = 103;
constexpr int RULE_BENEFICIARY_AGE = 104;
constexpr int RULE_OK = 105;
constexpr int RULE_HELP = 107;
constexpr int RULE_UNIFORM_LIFE = 108;
constexpr int RULE_SINGLE_LIFE = 109;
constexpr int RULE_JOINT_LIFE = 110;
constexpr int RULE_END_AGE = 112;
constexpr int RULE_FROM_ACCOUNT = 113;   // combo
constexpr int RULE_CALCULATE = 114;
constexpr int RULE_AMOUNT = 115;         // "Annual Withdrawal Amount" (greyed)
constexpr int RULE_RATE = 116;
constexpr int RULE_BALANCE = 117;        // "Account Balance at Start Age" (greyed)
constexpr int RULE_ANNUITY = 118;
constexpr int RULE_AMORTIZATION = 119;
constexpr int RULE_MINIMUM = 120;
constexpr int RULE_TO_ACCOUNT = 124;     // combo
constexpr unsigned RULE_HELP_TOPIC = 1590;

// On opening: a new event starts empty (annuity, single life, no accounts); an existing one is shown with the
// FROM account's balance at the start age (a probing run) and its amounts by the three methods. An event that
// was switched off is edited switched on.
void init_rule_dialog(WindowHandle dialog);
// A click on a table box (108-110) or a method box (118-120): it is ticked, the other two of its group cleared,
// and the amount recomputed (update_rule_amount).
void rule_choice_clicked(WindowHandle dialog, int control_id);
// Recomputes the amount from the fields after the age and rate checks (each with its message).
void update_rule_amount(WindowHandle dialog);
// The FROM account's selection changed: a calculated dialog probes the new account's balance and recomputes.
void rule_from_account_changed(WindowHandle dialog);
// OK (calculate 0) and Calculate (calculate 1) store the fields into the event after their checks; a failed check
// shows its message and returns 0. Calculate then probes the balance, shows the amount and returns 0; OK commits
// the event (g_event_count grows by one), reruns the projection and returns 1 to close.
int apply_rule_fields(WindowHandle dialog, int calculate);
// Cancel: an existing event gets its kept record back, a switched-off one its offset; sets g_dialog_cancelled.
void cancel_rule_dialog();
// A control's command: the table and method boxes, the FROM combo, OK (105), Calculate, Cancel and Help.
int rule_dialog_command(WindowHandle dialog, int control_id, int notification);
// The slot of the edited event (where OK's run left it) and its fields.
void list_rule_record(RecordFieldSink sink);
