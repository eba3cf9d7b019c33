// The yearly schedule of a mortgage event: principal and interest, accelerated and interest-only payments,
// extra payments from transfers into the property's equity account, appreciation and the equity that results;
// the rows of the mortgage schedule window and its print file psched.tmp.
#pragma once
#include "planner/model/event_records.h"

#include <cstdint>

constexpr int MORTGAGE_SCHEDULE_COLUMNS = 10;
constexpr int MORTGAGE_SCHEDULE_ROW_ROOM = 130;   // more than any 100-year term from the earliest start

struct MortgageScheduleRow {
    int32_t label;   // age, or calendar year while years are shown
    // principal, interest, total principal, total interest, total payment, equity, inflated equity,
    // property value, property liability
    float values[MORTGAGE_SCHEDULE_COLUMNS - 1];
};

struct MortgageSchedule {
    int32_t row_count;
    MortgageScheduleRow rows[MORTGAGE_SCHEDULE_ROW_ROOM];
};

// What compute_mortgage_schedule gives besides 0 (an event that fails a check) and 1 (its rows): a figure grew
// past what a float holds (an appreciation of hundreds of percent over a long term), and no row is shown.
constexpr int MORTGAGE_SCHEDULE_TOO_LARGE = 2;

// The schedule of event (with its extension), worked on copies: the scenario's tables do not change. An event
// that fails a check gives no rows (0 returned); otherwise 1, or MORTGAGE_SCHEDULE_TOO_LARGE with no rows.
int compute_mortgage_schedule(const EventRecord& event, const EventExtension& extension, MortgageSchedule& out);

// The ten column widths of the schedule list for a usable width (shares of 625, cut to whole pixels).
void mortgage_schedule_column_widths(int32_t usable_width, int32_t widths[MORTGAGE_SCHEDULE_COLUMNS]);
// The column titles; column 0 is "Year" while calendar years are shown, else "Age".
const char* mortgage_schedule_column_title(int column);

// Writes psched.tmp in the data folder: the header, one line per row, "Dooone". 0 when it could not be
// written whole.
int write_mortgage_schedule_file(const MortgageSchedule& schedule);
