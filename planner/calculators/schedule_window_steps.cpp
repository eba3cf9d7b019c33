// The rows, files and buttons of the schedule windows and the refinance details dialog.
#include "planner/calculators/schedule_window_steps.h"

#include "planner/calculators/calculator_fields.h"
#include "planner/calculators/mortgage_schedule.h"
#include "planner/calculators/refinance_edit.h"
#include "planner/model/print_services.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/message_box.h"

#include <cstdio>
#include <string>

namespace {

constexpr unsigned DETAILS_HELP_TOPIC = 260;

void list_rows(const ScheduleList& list, RecordFieldSink sink) {
    for (int r = 0; r < list.rows->row_count; ++r) {
        std::string cells;
        for (int c = 0; c < SCHEDULE_COLUMNS; ++c) {
            if (c > 0) cells += ", ";
            cells += list.rows->cells[r][c];
        }
        sink(("row " + std::to_string(r)).c_str(), cells.c_str());
    }
}

// The printed schedule is titled with the mortgage's name.
void init_moschedule(WindowHandle window) {
    if (g_event_count >= 0 && g_event_count < EVENT_SLOT_COUNT)
        copy_text(g_print_subject, g_events[g_event_count].name);
    build_mortgage_schedule_rows(window);
}

int moschedule_command(WindowHandle window, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (control_id == DIALOG_OK || control_id == DIALOG_CANCEL) {
        schedule_list_closed(g_mortgage_schedule_list);
        return control_id;
    }
    if (control_id == MOSCHEDULE_PRINT) {
        g_print_code = PRINT_LOAN_SCHEDULE;
        g_current_report_id = 0;
        print_loan_schedule_pages();
    }
    return DIALOG_STAYS_OPEN;
}

void list_mortgage_rows(RecordFieldSink sink) { list_rows(g_mortgage_schedule_list, sink); }

void init_raschedule(WindowHandle window) { build_refinance_schedule_rows(window); }

int raschedule_command(WindowHandle window, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (control_id == DIALOG_OK) {
        schedule_list_closed(g_refinance_schedule_list);
        return DIALOG_OK;
    }
    if (control_id == RASCHEDULE_PRINT) {
        // The graph file's analysis (Esc) leaves refprt.tmp with its header only: the rows shown are written
        // anew, so the printed table is the one the window shows.
        build_refinance_schedule_rows(window);
        g_print_code = PRINT_REFINANCE;
        g_current_report_id = 0;
        print_refinance_pages();
    } else if (control_id == DIALOG_CANCEL) {
        // Esc hands the graph file to the refinance plotter; the window stays open.
        static RefinanceResult graph;
        if (run_refinance_analysis(window, g_refinance_detail_entries, REFINANCE_GRAPH, graph) == 0 &&
            graph.graph_written)
            start_refinance_plotter();
    }
    return DIALOG_STAYS_OPEN;
}

void list_refinance_rows(RecordFieldSink sink) { list_rows(g_refinance_schedule_list, sink); }

int details_command(WindowHandle window, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (control_id == DIALOG_OK || control_id == DIALOG_CANCEL) return control_id;
    if (control_id == DETAILS_HELP) show_help_topic(window, "finance.chm", 15, DETAILS_HELP_TOPIC);
    return DIALOG_STAYS_OPEN;
}

}  // namespace

int build_mortgage_schedule_rows(WindowHandle window) {
    static MortgageSchedule schedule;
    ScheduleCells& rows = *g_mortgage_schedule_list.rows;
    rows.row_count = 0;
    schedule.row_count = 0;
    const int slot = g_event_count;
    if (slot >= 0 && slot < EVENT_SLOT_COUNT &&
        compute_mortgage_schedule(g_events[slot], g_event_extensions[slot], schedule) == MORTGAGE_SCHEDULE_TOO_LARGE)
        show_result_too_large(window);
    if (!write_mortgage_schedule_file(schedule)) {
        show_message_box(main_window_handle(), "Cannot open temporary print file - psched.tmp", "FILE OPEN ERROR", " ",
                         BOX_OK | BOX_ICONERROR);
        return 0;
    }
    for (int r = 0; r < schedule.row_count && r < SCHEDULE_ROW_ROOM; ++r) {
        const MortgageScheduleRow& row = schedule.rows[r];
        std::snprintf(rows.cells[r][0], SCHEDULE_CELL_SIZE, "%d", row.label);
        for (int c = 1; c < SCHEDULE_COLUMNS; ++c)
            schedule_amount_cell(rows.cells[r][c], c <= 2 ? "%14.2f" : "%16.2f", row.values[c - 1]);
        rows.row_count = r + 1;
    }
    return 1;
}

int build_refinance_schedule_rows(WindowHandle window) {
    static RefinanceResult result;
    ScheduleCells& rows = *g_refinance_schedule_list.rows;
    rows.row_count = 0;
    if (run_refinance_analysis(window, g_refinance_detail_entries, REFINANCE_ROWS, result) != 0) return 1;
    for (int r = 0; r < result.row_count && r < SCHEDULE_ROW_ROOM; ++r) {
        std::snprintf(rows.cells[r][0], SCHEDULE_CELL_SIZE, "%s", result.rows[r].label);
        for (int c = 1; c < SCHEDULE_COLUMNS; ++c)
            schedule_amount_cell(rows.cells[r][c], "%16.2f", result.rows[r].cells[c - 1]);
        rows.row_count = r + 1;
    }
    return 0;
}

const DialogSteps MOSCHEDULE_STEPS = {init_moschedule, moschedule_command, list_mortgage_rows};
const DialogSteps RASCHEDULE_STEPS = {init_raschedule, raschedule_command, list_refinance_rows};
const DialogSteps DETAILS_STEPS = {init_raschedule, details_command, list_refinance_rows};
