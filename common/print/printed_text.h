// Small texts of printed pages: today's date and time, a rate with its percent sign, the scenario file label.
#pragma once
#include <cstddef>
#include <cstdint>

// Today's month (1..12), day of the month and year (2000 + the year's last two digits) from the local clock.
void get_current_date_parts(std::int16_t* month, std::int16_t* day, std::int32_t* year);

// Today's date as "March 1, 2012".
void format_current_date(char* out, std::size_t size);

// The time of day on the 12-hour clock, "12:00:00 AM " (note the trailing blank).
void format_current_time(char* out, std::size_t size);

// out = prefix + the rate printed "%-7.3f" and cleaned of blanks + "%" ("Rate: " and 8 give "Rate: 8.000%").
// Returns out. prefix may be out itself.
char* format_rate_text(const char* prefix, float rate, char* out, std::size_t size);

// "File: " + the path, or + only its file name when the path is longer than limit characters.
void format_file_label(std::uint32_t limit, char* out, std::size_t size, const char* path);
