// What the writers of the scenario description share: the line sink of one event and the text pieces every
// kind's lines are made of.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdio>

constexpr std::size_t EVENT_LINE_SIZE = 512;

// Where the lines of one event go: the Scenario pane's list (no file) or a text file.
struct EventLineSink {
    std::FILE* file;
    WindowHandle window;
    int slot;
};

// Sends text to the list or the file for the sink's event; returns the list row of the line (0 with a file).
int emit_event_line(const EventLineSink& sink, const char* text);
// The same for a formatted line.
int emit_event_linef(const EventLineSink& sink, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// Money text of value printed "%-<width>.2f" (out is returned).
const char* money_piece(char* out, std::size_t size, double value, int width = 11);
// Age printed "%5.2f" with its blanks removed.
const char* short_age_piece(char* out, std::size_t size, float age);
// value printed with format (a "%N.3f" form), blanks removed, then suffix.
const char* clean_rate_piece(char* out, std::size_t size, const char* format, float value, const char* suffix);
// The account's name by id, "" for none.
const char* account_name_piece(char* out, std::size_t size, int id);
// The growth phrase of growth_mode for deposits, withdrawals, transfers and budgets (loan 0) or for mortgages
// and loans (loan 1).
const char* growth_phrase(int growth_mode, int loan);
// "age %3.1f %s using " + the growth phrase, with the scenario's start age and currency.
void todays_money_line(const EventLineSink& sink, const char* lead, int growth_mode);

// The lines of each kind; each returns the list row of the event's head line.
int describe_deposit(const EventLineSink& sink);
int describe_withdrawal(const EventLineSink& sink);
int describe_transfer(const EventLineSink& sink);
int describe_asset_allocation(const EventLineSink& sink);
int describe_legacy_budget(const EventLineSink& sink);
int describe_fundamentals(const EventLineSink& sink);
int describe_rmd_event(const EventLineSink& sink);
int describe_itemized_list(const EventLineSink& sink);
int describe_mortgage(const EventLineSink& sink);
int describe_loan(const EventLineSink& sink);
int describe_credit_card(const EventLineSink& sink);
int describe_reverse_mortgage(const EventLineSink& sink);
