// The parts of one transfer's year that the transfer files share: what each side is and what has been decided.
#pragma once
#include "planner/engine/result_lines.h"
#include "planner/model/event_records.h"
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

enum class TransferSide { ACCOUNT, LINE_OF_CREDIT, HELOC };

struct TransferCall {
    int32_t index;
    EventRecord* event;
    EventExtension* extension;
    WindowHandle list;
    int32_t mode;
    std::FILE* file;
    float age;
    int whole;              // whole current age
    const char* label;      // " Transfer" or " Rule 72T Transfer"
    bool rule_72t;
    bool non_deductible;
    TransferSide from;
    int from_row;           // account row of an account source, else -1
    int from_loan;          // event slot of a line-of-credit or HELOC source, else -1
    TransferSide to;
    int to_row;
    int to_loan;
    const char* to_name;    // the destination's name in rows
    const char* to_text;    // the destination as the transfer line names it
    float amount;           // A
    float shortfall;        // what the source could not give
    char line[RESULT_LINE_SIZE];
};

// Emits text as a result line of the transfer.
void emit_transfer_line(const TransferCall& t, const char* text);
// Step 7 to 9: moves A (only when above 0), writes the transfer line and reports a shortfall.
void move_transfer_money(TransferCall& t);
void write_transfer_line(TransferCall& t);
void report_transfer_shortfall(TransferCall& t);
