// The temp-file rows and the one-account drill-down lines that the transfer and loan steps write.
#pragma once
#include "planner/engine/run_file.h"
#include <cstdio>
#include <initializer_list>

// A row in file, formatted like printf; nothing while g_quiet is set or the file is not open.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void write_run_row(RunFile* file, const char* format, ...);

// The two row shapes of the transfer and loan steps, written piece by piece (nothing while g_quiet is set or the
// file is not open): the event and account rows of run_temp_files.h.
void write_event_run_row(RunFile* file, double age, std::initializer_list<const char*> label, int code,
                         double amount, int mark);
void write_account_run_row(RunFile* file, double age, const char* name, const char* kind, int code, double amount);

// An infile.tmp or outfile.tmp row: the year/age cell of the current age, the name and the amount printed as
// "%<amount_width>.2f" (13, or -11 for "%-11.2f").
void write_flow_row(RunFile* file, const char* name, float amount, int amount_width);

// The drill-down line of account row (kinds 11 and 12, the outgoing and incoming column of one account):
// offered only when row + 1 is g_drill_column. text is the line's text, label its label.
void offer_row_drill_line(int kind, int row, float amount, const char* text, const char* label);
// The drill-down line of kinds 13 to 16 (incoming, transfers-in, outgoing, transfers-out of one account):
// offered only while g_drill_category is kind and account row's id is g_drill_account_id.
void offer_id_drill_line(int kind, int row, float amount, const char* text, const char* label);
