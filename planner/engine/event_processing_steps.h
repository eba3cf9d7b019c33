// The parts of one event's year that the event kinds share: the call's context, the amount rules and the lines.
#pragma once
#include "planner/model/event_records.h"
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>

// One call of process_event_year.
struct EventYearCall {
    int32_t index;
    int32_t mode;
    char* line;            // RESULT_LINE_SIZE characters
    WindowHandle window;
    float fraction;
};

// 1 in the year whose whole age is the event's whole start age: the year a today's-money amount is converted.
bool is_start_year(const EventRecord& event);
// The factor of one year of today's-money growth by growth mode (1 inflation, 2 rate, 3 both; other values 1).
float todays_dollars_factor(int growth_mode, float inflation, float rate);
// In the start year of an event entered in today's money: working_amount = amount grown from the scenario start
// age to the current age by the event's growth mode.
void convert_event_to_todays_dollars(EventRecord& event);
// Grows working_amount by the event's rate, plus the year's inflation when subtype is not 0.
void grow_event_amount(EventRecord& event);
// The budget of a budget-driven withdrawal, or nullptr (another event, or a budget number outside 1..5).
BudgetRecord* withdrawal_budget(const EventRecord& event);

// money(x), and money(x) with " (money(x / 12)/month)" when the amount was entered monthly.
void event_money_text(char* out, std::size_t size, float x);
void event_amount_text(char* out, std::size_t size, float x, bool monthly);
// Emits text as a result line of the call's event.
void emit_event_line(const EventYearCall& call, const char* text);
// The first cell of an infile.tmp or outfile.tmp row.
void year_or_age_cell(char* out, std::size_t size);

void process_deposit(const EventYearCall& call);
void process_withdrawal(const EventYearCall& call);
void process_transfer(const EventYearCall& call);
void process_rmd_event(const EventYearCall& call);
void apply_rate_change(const EventYearCall& call);
