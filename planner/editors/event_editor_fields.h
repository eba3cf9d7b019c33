// The fields the simple event editors share: growth and today's-money controls (690-692, 814), the amount
// with its "Monthly" mark (444), the ages, the applied rate, the one-time switch and the yearly percent option.
#pragma once
#include "planner/model/event_records.h"
#include "planner/model/record_fields.h"
#include "platform/window_handle.h"

constexpr int EVENT_NUMBER_CHARS = 11;   // ages and rates: at most 10 characters
constexpr int EVENT_AMOUNT_CHARS = 13;   // amounts: at most 12 characters

// The growth buttons and the today's-money box from the event, with the box's caption.
void show_event_growth(WindowHandle dialog, const EventRecord& e);
// The amount (a twelfth of it when entered monthly) and the "Monthly" mark.
void show_event_amount(WindowHandle dialog, int control_id, const EventRecord& e);
// The growth and today's-money controls write their field at once; true when control_id was one of them.
bool event_growth_command(WindowHandle dialog, int control_id, EventRecord& e);
// Start age 1..120 cut to a whole number.
bool read_event_start_age(WindowHandle dialog, int control_id, EventRecord& e);
// End age: a one-time event takes the number as it is cut whole; a repeating one 1..120, cut whole when asked.
bool read_event_end_age(WindowHandle dialog, int control_id, EventRecord& e, bool cut_repeating);
// Amount min..100000000; "Monthly" multiplies it by 12 and marks the event.
bool read_event_amount(WindowHandle dialog, int control_id, float min, EventRecord& e);
// Applied rate -100..100 into rate_or_age.
bool read_event_apply_rate(WindowHandle dialog, int control_id, EventRecord& e);
// The one-time box and the two controls it greys.
void show_event_one_time(WindowHandle dialog, int one_time_id, bool one_time, const int (&greyed)[2]);
// The warning about an account with a Rule 72(t) distribution across the event in slot.
void warn_event_rule_72t(int account_id, int slot);

// The yearly percent option: a percent of an account's balance each year instead of an amount. Its controls
// in one editor.
struct EventPercentControls {
    int option;    // the check box that turns it on
    int percent;   // the percent edit
    int flag;      // the percent's own check box
};
// The option as OK stores it.
struct EventPercentChoice {
    int16_t option = 0, flag = 0;
    float percent = 0.0f;
};
// The percent and its flag take input while the option is ticked; the amount, "Monthly" and the rate
// (amount_id, rate_id) only while it is not and greyed_anyway is false.
void show_event_percent_option(WindowHandle dialog, const EventPercentControls& c, int amount_id, int rate_id,
                               bool greyed_anyway);
// The option, flag and percent of a stored event into the controls (the percent 0 while the option is off).
void show_stored_event_percent(WindowHandle dialog, const EventPercentControls& c, const EventExtension& x);
// The option as ticked: off gives both flags 0; on, the percent 0..100 and not 0. False after a refusal.
bool read_event_percent(WindowHandle dialog, const EventPercentControls& c, EventPercentChoice& choice);
// The choice into the extension; the stored percent stays as it was while the option is off.
void store_event_percent(const EventPercentChoice& choice, EventExtension& x);
// The option's three stored fields, for the editors' listings.
void list_event_percent(const EventExtension& x, RecordFieldSink sink);
