// Test hooks of the headless program starter: the command lines and documents asked for.
#pragma once
#include <string>
#include <vector>

struct RecordedLaunch {
    std::string command_line;  // the command line, or the document path
    bool hidden;
    bool document;
};

std::vector<RecordedLaunch>& recorded_launches();
void clear_recorded_launches();
// What later starts return (initially 33, a started program) and whether documents open (initially 1).
void set_launch_result(int result);
void set_document_result(int result);
