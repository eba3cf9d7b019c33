// The schedule file "plotter.dat" through which the planner hands a loan's yearly schedule to the schedule
// printer.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr const char* PLOTTER_SCHEDULE_FILE = "plotter.dat";
constexpr const char* PLOTTER_SCHEDULE_END = "ENDOFDATA";

// Writes file_name in the data folder (replacing it): the print options and graph colours, the three header
// texts, the four information lines, the interest-only line, the column header, one row per completed year of
// the monthly amortisation of principal over years at rate_percent (rows labelled from first_row on), and
// "ENDOFDATA". The monthly payment is recomputed here and info_3 (info_3_size bytes) is replaced by
// "Monthly Payment: " and its money text. With interest_only 1 the rows repay no principal. The file is written
// safely (whole or not at all). Returns 0 when it was written, EOF when it could not be (the file that was
// there is left as it was).
int write_plotter_schedule(const char* file_name, int32_t first_row, float principal, float years,
                           float rate_percent, const char* title_1, const char* title_2, const char* date_word,
                           const char* info_1, const char* info_2, char* info_3, std::size_t info_3_size,
                           const char* info_4, int32_t interest_only);

template <std::size_t N>
inline int write_plotter_schedule(const char* file_name, int32_t first_row, float principal, float years,
                                  float rate_percent, const char* title_1, const char* title_2,
                                  const char* date_word, const char* info_1, const char* info_2,
                                  char (&info_3)[N], const char* info_4, int32_t interest_only) {
    return write_plotter_schedule(file_name, first_row, principal, years, rate_percent, title_1, title_2,
                                  date_word, info_1, info_2, info_3, N, info_4, interest_only);
}

// The monthly payment the schedule file states: principal x r / (1 - (1 + r)^-months) with r the monthly rate
// and the power taken with the months' fraction. A rate of 0 or less, or a term under one month, gets the
// principal spread over the whole months (at least one) instead.
float compute_schedule_payment(float principal, float years, float rate_percent);
