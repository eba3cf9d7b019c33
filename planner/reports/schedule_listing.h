// The schedule listing: the print file of a print run cut into numbered page files "page1", "page2", ... in
// the data folder, and the net worth heading block the pages start with.
#pragma once
#include <cstdio>

constexpr const char* LISTING_SOURCE = "ptmpsch.dat";

// The heading block: unless saving, "?BO" and a rule first and a rule and "?Bo" last; always the two
// heading lines. Counts as 4 lines; returns 4.
int write_networth_header(std::FILE* file, int saving);

// 40-line pages (page 1 at most 39 counted lines, later 38, or 34 below the heading block) ending at the run's
// "??" separator. Returns the pages written, 0 on failure (with a box naming the file).
int paginate_schedule_file();
// 40 lines on page 1 and 50 later, going on past "??" (which becomes a heading block).
int paginate_schedule_file_long();
