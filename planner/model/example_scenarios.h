// The shipped example scenarios and first-run files, made from the project's own text descriptions.
#pragma once

// Fills the scenario tables from an example description (the text of data/examples/example<n>.txt: one
// "scenario", "title", "account" or event line each, "#" comments). Returns 1, or 0 with the number of the
// first line it could not take in *bad_line.
int build_example_scenario(const char* description, int* bad_line);

// Writes into output_folder (ending with the separator) the files a first start copies: Example1.qar to
// Example6.qar from examples_folder's example1.txt to example6.txt, the empty scenario dontdel.qar, cashacc.dat
// (one "Cash" account), prefinf.dat, myfile.txt and an empty chort.tmp. Returns the number of files that could
// not be made.
int write_shipped_files(const char* examples_folder, const char* output_folder);
