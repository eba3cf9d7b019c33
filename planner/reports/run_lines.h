// The run's logged amounts ("bigfile.tmp") sorted within each age into "tmpfile.tmp", for the event reports
// and the cash flow.
#pragma once
#include <string>
#include <vector>

struct RunLine {
    float age;
    std::string text;   // as a reader of "tmpfile.tmp" splits it: with the blank each rewrite added
    int code;
    float amount;
    int key;
};

// The event reports leave out the ages before the start and total codes 102 and 106; the cash flow keeps
// every age, totals codes 2 and 6 and shows amounts in start-age money in today's-dollars mode.
enum class RunLineUse { events, cash_flow };

// Reads "bigfile.tmp" once, sorts each age's lines by code and then key (equal ones in file order), writes
// "tmpfile.tmp" with the two total lines ahead of each age and returns its lines as a reader gets them.
// False after the box when a file cannot be opened (the old "tmpfile.tmp" stays).
bool build_sorted_run_lines(RunLineUse use, std::vector<RunLine>& lines);
