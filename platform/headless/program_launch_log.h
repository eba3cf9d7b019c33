// Test hooks of the headless program starter: the command lines and documents asked for.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct RecordedLaunch {
    std::string command_line;  // the command line, or the document path
    bool hidden;
    bool document;
    bool minimized = false;
};

std::vector<RecordedLaunch>& recorded_launches();
void clear_recorded_launches();
// What later starts return (initially 33, a started program) and whether documents open (initially 1).
void set_launch_result(int result);
void set_document_result(int result);
// When set, each start's result is what check gives for its command line (instead of the result set above).
void set_launch_check(int (*check)(const char* command_line));
// When out is set, each start is also printed on it as "start: <command line>" (used by command-line tools).
void set_launch_echo_to(std::FILE* out);
