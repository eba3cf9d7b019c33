// rule72t.dat: the schedule as text for the printed report, a header line and one "%f\t%f\t%f" row per age
// (the age, the balance at the end of its year, its distribution).
#pragma once
#include "distribution_calculator/withdrawal_schedule.h"

constexpr const char* SCHEDULE_FILE_NAME = "rule72t.dat";
constexpr const char* SCHEDULE_FILE_HEADER = " Age \t Account Balance\t  Distributions  \n";

// Writes the schedule to path through a file beside it that then replaces it, so a reader never sees half a
// file. Returns 1 when written.
int write_schedule_file(const char* path, const WithdrawalSchedule& schedule);
