// The drill-down dialog (template drill1): its portable steps and how the program opens it.
#pragma once
#include "common/helpers/dialog_table.h"

constexpr int DRILL_LIST_CONTROL = 101;
constexpr int DRILL_PRINT_BUTTON = 102;

// Opening reruns the projection collecting the drilled cell's lines and removes the empty headings; OK ends
// it, Print prints the lines under the dialog's title; the record lists the lines.
extern const DialogSteps DRILL_DIALOG_STEPS;

// Enters the reports' dialog steps into the dialog table.
void register_report_dialog_steps();
// Windows build: enters the reports' dialog procedures (and their steps).
void register_report_dialogs();

// Runs the drill-down dialog for the drill state the caller set (g_drill_category, g_drill_column,
// g_drill_year, g_drill_caption); collection is switched off again afterwards.
std::intptr_t show_drill1_dialog(void* instance, WindowHandle owner);

// Windows build: the procedure's open function.
std::intptr_t open_drill1_dialog(const char* name, void* instance, WindowHandle owner);
