// Where the schedule printer finds its bitmaps, its log and its default schedule: the planner's folder base.
#pragma once
#include <cstddef>

constexpr const char* SCHEDULE_DEFAULT_FILE = "current.txt";

// The planner's base as its registry value "Base" names it (read only, never created), else the documents
// folder + "\KQSoftware\kqvault\"; always ending with the separator. Empty when neither is known.
void find_schedule_base(char* out, std::size_t size);
