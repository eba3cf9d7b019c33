// What the credit card, reverse mortgage, line of credit and HELOC editors share (their files only): the edited
// slot at g_event_count, the readers of their common fields and their ends.
#pragma once
#include "planner/editors/event_edit_session.h"
#include "planner/editors/loan_editor_fields.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/event_records.h"

#include <cstdint>

namespace credit_editor {

constexpr int AGE_CHARS = LOAN_AGE_CHARS;
constexpr int AMOUNT_CHARS = LOAN_AMOUNT_CHARS;
constexpr float MONEY_MAX = LOAN_MONEY_MAX;

extern EventEditSession g_session;
extern int g_list_slot;
extern EventRecord g_calculator_card;   // what the payoff calculator works on: never a slot of the scenario

// 1 while the credit card editor works as the payoff calculator.
bool calculator();
// The record the open editor works on, and the slot's extension.
EventRecord& edited();
EventExtension& edited_extension();
// The scenario's events while the editor is open (the saved count for an existing event).
int scenario_event_count();
// Cancel and OK: the session's end, the editor's flag and window cleared; return the dialog's end code.
int cancel(int32_t* open_flag, WindowHandle* window);
int commit(int32_t* open_flag, WindowHandle* window);
// Name, whole start and payoff ages ("Age Error" when the payoff comes first); false after a refusal.
bool read_name_and_ages(WindowHandle dialog, EventRecord& e);
// An amount of min..100000000 (string-table text 2 under caption) into a packed field.
bool read_money(WindowHandle dialog, int id, float min, const char* caption, void* field);
// Name, ages and rate shown.
void show_name_and_ages(WindowHandle dialog, const EventRecord& e);
// The edited event's fields (the calculator's own record in calculator mode).
void list_credit_event(RecordFieldSink sink);

}  // namespace credit_editor
