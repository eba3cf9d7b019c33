// Test hooks of the headless message box: what was shown, and the answers a test chose.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct RecordedBox {
    std::string text, caption, footer;
    unsigned flags;
    bool classic = false;   // the classic box (no task dialog, no footer)
};

// Every box shown since the last clear, oldest first.
std::vector<RecordedBox>& recorded_boxes();
void clear_recorded_boxes();
// The next box answers with `answer`; queued answers are used in order, then boxes answer 1 (OK).
void queue_box_answer(int answer);
// When set, every box is also printed as "CAPTION: text" on standard error (used by command-line tools).
void set_box_echo(bool on);
// The same, printed on out (null: not printed).
void set_box_echo_to(std::FILE* out);
