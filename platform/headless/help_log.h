// Test hooks of the headless help: the help calls made, and the result a test chose.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RecordedHelpCall {
    bool html_help;  // true: HTML Help; false: the older help system
    std::string file;
    unsigned command;
    std::uintptr_t data;
};

// Every help call since the last clear, oldest first.
std::vector<RecordedHelpCall>& recorded_help_calls();
void clear_recorded_help_calls();
// What every later help call returns (initially 1).
void set_help_result(std::intptr_t result);
