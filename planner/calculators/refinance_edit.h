// What the Refinance Analysis dialog (template refinance) shows and what its controls do: the refinanced amount
// kept up to date while typing, the analysis in its three modes, and the refinance event made from it.
#pragma once
#include "planner/calculators/refinance_analysis.h"
#include "planner/model/command_state.h"
#include "common/helpers/dialog_table.h"

constexpr int REFINANCE_START_AGE = 104;
constexpr int REFINANCE_AMOUNT = 105;
constexpr int REFINANCE_RATE = 106;
constexpr int REFINANCE_YEARS = 107;
constexpr int REFINANCE_PAYMENT = 108;
constexpr int REFINANCE_AGE = 109;
constexpr int REFINANCE_NEW_AMOUNT = 110;
constexpr int REFINANCE_NEW_RATE = 111;
constexpr int REFINANCE_NEW_YEARS = 112;
constexpr int REFINANCE_NEW_PAYMENT = 113;
constexpr int REFINANCE_CLOSING_COSTS = 114;
constexpr int REFINANCE_COSTS_IN_LOAN = 115;
constexpr int REFINANCE_POINTS = 116;
constexpr int REFINANCE_POINTS_IN_LOAN = 117;
constexpr int REFINANCE_OK = 118;
constexpr int REFINANCE_DO_ANALYSIS = 120;
constexpr int REFINANCE_HELP = 121;
constexpr int REFINANCE_TAX_RATE = 122;
constexpr int REFINANCE_SAVINGS_RATE = 123;
constexpr int REFINANCE_SHOW_DETAILS = 124;
constexpr int REFINANCE_REFINANCED_AMOUNT = 125;
constexpr int REFINANCE_TOTAL_COSTS = 126;
constexpr int REFINANCE_BREAK_EVEN = 127;
constexpr int REFINANCE_CASH_OUT = 128;
constexpr int REFINANCE_CASH_OUT_AS_SAVINGS = 129;
constexpr int REFINANCE_GRAPH_BUTTON = 130;
constexpr int REFINANCE_CREATE = 131;
constexpr unsigned REFINANCE_HELP_TOPIC = 1537;
// The dialog's private message: show the stored refinanced amount in 110 and 125.
constexpr unsigned REFINANCE_SHOW_AMOUNT_MESSAGE = 0x400 + 10;
// A field lost the focus (EN_KILLFOCUS).
constexpr int CONTROL_LOST_FOCUS = 0x200;

// The names the refinance dialog gives the hand-over state the dispatcher reads.
inline std::int32_t& g_refinance_event_created = g_refinance_applied;
inline std::int32_t& g_refinance_new_event = g_refinance_event_slot;
inline std::int32_t& g_refinance_edited_event = g_refinanced_mortgage_slot;

void init_refinance_dialog(WindowHandle dialog);
// Fields 110 and 125 show the stored refinanced amount.
void show_refinanced_amount(WindowHandle dialog);
// Field 109 or 128 lost the focus: the refinanced amount follows the age and the cash out.
void refinance_field_left(WindowHandle dialog, int control_id);
// Reads every field into entries (as the analysis reads them).
void read_refinance_entries(WindowHandle dialog, RefinanceEntries& entries);
// Runs the analysis of the fields in mode and shows its figures; 1 when a check failed. The result stays in
// g_refinance_result for the schedule window.
int analyse_refinance_fields(WindowHandle dialog, int mode);
extern RefinanceResult g_refinance_result;
// The entries of the last analysis that passed its checks: what the schedule windows analyse.
extern RefinanceEntries g_refinance_detail_entries;
// Graph: the analysis with the graph file, then the refinance plotter on it.
void graph_refinance(WindowHandle dialog);
// Starts the refinance plotter on ref.tmp of the data folder (written by an analysis in graph mode).
void start_refinance_plotter();
// Create This Refinance Event: checks every entry first; then the edited mortgage is sold at the refinancing
// and a copy of it starts there with the new loan. 1 when the event was made.
int create_refinance_event(WindowHandle dialog);
int refinance_dialog_command(WindowHandle dialog, int control_id, int notification);
void list_refinance_record(RecordFieldSink sink);

extern const DialogSteps REFINANCE_DIALOG_STEPS;
