// The command lines with which the planner starts the other programs, and starting them.
#pragma once
#include <cstddef>

// Each builder writes the whole command line into out and returns 1, or returns 0 (out empty) when it does not
// fit. Programs of the suite are named by their full path in the program folder, in double quotes; every path
// a line carries is quoted too.

// kqplot3 (and kqcomp): the plot file of the data folder, the currency word and, while calendar years are
// shown, " year-<birthday flag> <birth year>"; `extra` (such as " QARVERS") is appended when not null.
int graph_viewer_command_line(const char* program, int with_years, const char* extra, char* out, std::size_t size);
// kqrule12 with the currency word.
int rule72_command_line(char* out, std::size_t size);
// kqviewer with "#" and a help topic name.
int help_viewer_command_line(const char* topic, char* out, std::size_t size);
// Starts kqviewer on the help topic (shown normally), with the missing-program message when it cannot start.
void start_help_viewer_topic(const char* topic);
// Explorer opened on a folder.
int explorer_command_line(const char* folder, char* out, std::size_t size);
// The schedule printer with the schedule file plotter.dat of the data folder.
int schedule_printer_command_line(char* out, std::size_t size);

// The program of a command line: its first word, or the text inside its leading double quotes. Returns 0 (out
// empty) when there is none or it does not fit.
int program_of_command_line(const char* command_line, char* out, std::size_t size);

// Starts a command line shown; returns 1 when the start succeeded (a result above 31). A failed start shows
// "Execution Error" naming the program ("The program kqcomp.exe could not be found." and its path on the next
// line) and returns 0.
int start_child_program(const char* command_line);
// The same, the program's window minimized.
int start_minimized_child_program(const char* command_line);
