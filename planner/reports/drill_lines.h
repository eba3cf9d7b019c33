// The drill-down's lines: what the projection offers for the drilled cell and year, composed into list
// lines "text1 text2<tab>amount", and the removal of headings that got no lines.
#pragma once
#include <cstdint>

enum DrillCategory : std::int32_t {
    DRILL_NET_WORTH_CLASS = 7,
    DRILL_INCOMING = 8,
    DRILL_OUTGOING = 9,
    DRILL_ALLOCATION = 10,
    DRILL_ACCOUNT_OUTGOING = 11,
    DRILL_ACCOUNT_INCOMING = 12,
    DRILL_ONE_ACCOUNT_INCOMING = 13,
    DRILL_ONE_ACCOUNT_TRANSFERS_IN = 14,
    DRILL_ONE_ACCOUNT_OUTGOING = 15,
    DRILL_ONE_ACCOUNT_TRANSFERS_OUT = 16,
};

enum DrillLineKind : std::int32_t {
    DRILL_AMOUNT = 1,
    DRILL_NOTE = 2,
    DRILL_TOTAL = 3,
    DRILL_HEADING = 4,
    DRILL_DETAIL = 99,
};

constexpr int DRILL_LINE_CAPACITY = 4000;
constexpr int DRILL_LINE_SIZE = 120;

// The collected lines, in the order offered; lines past the capacity are dropped.
extern char g_drill_lines[DRILL_LINE_CAPACITY][DRILL_LINE_SIZE];
extern int g_drill_line_count;

void clear_drill_lines();
// Appends a line (cut to 119 characters); false when the list is full.
bool append_drill_line(const char* line);
void delete_drill_line(int index);

// The amount as the list shows it: "12.50%" in percent mode, else money (deflated for the age in today's
// dollars), padded with blanks to 15 characters.
void format_drill_amount(float amount, float age, char* out, std::size_t size);

// Three passes: a line holding ":" and a tab is removed when the next line's first two characters are both
// non-blank or the next line holds "____".
void remove_empty_drill_headings();
