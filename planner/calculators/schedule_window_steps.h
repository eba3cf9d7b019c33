// What the two yearly schedule windows (templates moschedule and raschedule) and the refinance details dialog
// (template Details) do apart from their list controls: the rows they show, their files and their buttons.
#pragma once
#include "planner/calculators/schedule_list.h"
#include "common/helpers/dialog_table.h"

constexpr int MOSCHEDULE_PRINT = 112;
constexpr int RASCHEDULE_PRINT = 3;
constexpr int SCHEDULE_LIST_ID = 101;
constexpr int DETAILS_LIST = 101;
constexpr int DETAILS_HELP = 102;
constexpr int MORTGAGE_SCHEDULE_LIST_ROOM = 1300;
constexpr int REFINANCE_SCHEDULE_LIST_ROOM = 300;
// The print codes the printers read.
constexpr int PRINT_LOAN_SCHEDULE = 12;
constexpr int PRINT_REFINANCE = 14;

// The schedule of the mortgage being edited (the slot at g_event_count) into the list's rows and psched.tmp.
// 0 when psched.tmp could not be written (the message is shown, no rows); 1 otherwise, with no rows for an
// event that fails a check or whose figures grow too large to show (that message shown).
int build_mortgage_schedule_rows(WindowHandle window);
// The yearly table of the last refinance analysis' entries into the list's rows (and refprt.tmp); 1 when a
// check of the analysis failed (its message shown, no rows).
int build_refinance_schedule_rows(WindowHandle window);

extern const DialogSteps MOSCHEDULE_STEPS;
extern const DialogSteps RASCHEDULE_STEPS;
extern const DialogSteps DETAILS_STEPS;
