// The temp-file rows and the one-account drill-down lines that the transfer and loan steps write.
#include "planner/engine/event_rows.h"

#include "planner/engine/run_services.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/model/scenario_tables.h"

#include <cstdarg>

void write_run_row(RunFile* file, const char* format, ...) {
    if (g_quiet || !file) return;
    va_list args;
    va_start(args, format);
    run_file_vprintf(file, format, args);
    va_end(args);
}

void write_event_run_row(RunFile* file, double age, std::initializer_list<const char*> label, int code,
                         double amount, int mark) {
    if (!g_quiet) write_event_row(file, age, label, code, amount, mark);
}

void write_account_run_row(RunFile* file, double age, const char* name, const char* kind, int code, double amount) {
    if (!g_quiet) write_account_row(file, age, name, kind, code, amount);
}

void write_flow_row(RunFile* file, const char* name, float amount, int amount_width) {
    if (g_quiet || !file) return;
    char cell[32];
    format_year_or_age_cell(cell, sizeof cell, g_current_age, 5);
    write_cell_row(file, cell, name, amount, amount_width);
}

void offer_row_drill_line(int kind, int row, float amount, const char* text, const char* label) {
    if (row < 0 || row + 1 != g_drill_column) return;
    add_drill_down_line(kind, g_drill_column, amount, g_current_age, text, label, 0, 1);
}

void offer_id_drill_line(int kind, int row, float amount, const char* text, const char* label) {
    if (row < 0 || g_drill_category != kind || g_accounts[row].account_id != g_drill_account_id) return;
    add_drill_down_line(kind, g_drill_column, amount, g_current_age, text, label, 0, 1);
}
