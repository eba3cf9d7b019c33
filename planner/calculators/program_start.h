// Starting the program a calculator hands a file to.
#pragma once

// Starts the program of command_line (hidden or shown). When it cannot be started, the message names the
// program and the file that was written for it ("Execution Error"). Returns 1 when it started.
int start_program_with_file(const char* command_line, int hidden, const char* written_file);
