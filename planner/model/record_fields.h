// The fields of the scenario's records as name=value texts, for the headless dialog driver and test output.
#pragma once
#include "planner/model/account_records.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/event_records.h"

// Every field of the event in record order (run-only fields included), each through sink.
void list_event_fields(const EventRecord& event, RecordFieldSink sink);
// Every field of the RMD table (its 30 divisors as values.0 .. values.29).
void list_rmd_table_fields(const RmdTable& table, RecordFieldSink sink);
// A float as the planner's lists show plain numbers ("%.2f"), and a whole number.
void list_float_field(const char* name, float value, RecordFieldSink sink);
void list_int_field(const char* name, long value, RecordFieldSink sink);

// The slot that holds `event` now (runs sort the events): the first slot below the count whose name, kind,
// special mark, ages and accounts are the event's; fallback_slot when none is.
int find_event_slot_like(const EventRecord& event, int fallback_slot);
