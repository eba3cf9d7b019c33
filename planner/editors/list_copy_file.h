// The copy files of budgets and itemized lists (budout.tmp, sbudout.tmp, pbudout.tmp) read into a record of
// their own first, so that a file is taken whole or not at all.
#pragma once
#include "planner/model/event_records.h"

#include <cstddef>
#include <string>

constexpr int BUDGET_ITEM_CELLS = 6;   // name, amount, monthly, track, rate, inflation
constexpr int LIST_ITEM_CELLS = 14;    // name, start, end, amount, monthly, track, income, capital, tax, rate,
                                       // inflation, today's money, growth, account
constexpr int LIST_COPY_HEADER_NUMBERS = 5;  // start age, end age and three flags (a list's file: two)
constexpr std::size_t LIST_COPY_FILE_LIMIT = 1 << 20;  // a copy file holds a few kilobytes

struct ListCopyFile {
    int item_count;
    char name[30];                                    // padding and line end taken off, at most 29 characters
    int header[LIST_COPY_HEADER_NUMBERS];
    char item_name[LIST_ITEM_COUNT_MAX][21];          // at most 20 characters
    double cells[LIST_ITEM_COUNT_MAX][LIST_ITEM_CELLS];  // [0] unused (the name)
};

// Parses a whole copy file held in text (size bytes, need not end in '\0'): the count 0..30, the name line, five
// whole numbers (four in a list's file; the ages 0..120 first), then exactly that many item lines of
// cells_per_item tab-separated cells. An empty cell is 0; every other cell must be a finite number, and the flag
// cells whole numbers. Returns 1 when the file is valid (out filled), else 0 (out unspecified).
int parse_list_copy_text(const char* text, std::size_t size, int cells_per_item, ListCopyFile& out);

// Reads and parses the file at path: 1 valid, 0 not a valid file, -1 it cannot be opened.
int read_list_copy_file(const char* path, int cells_per_item, ListCopyFile& out);

// The copy files of the data folder by kind: 0 budout.tmp (Copy All), 1 pbudout.tmp (report), 2 sbudout.tmp
// (snapshot). Writing one in place whole; 0 after "Cannot open the budget output file <name>." ("File Open Error").
int write_data_copy_file(int kind, const std::string& text);
// Reading budout.tmp (or the snapshot); 0 after its message when it cannot be read or is not a valid file.
int read_data_copy_file(int from_snapshot, int cells_per_item, ListCopyFile& out);
// A print page of the data folder (rpage1, rpage2); 0 after "Cannot open the budget output file <name>.".
int write_data_page_file(const char* name, const std::string& text);
