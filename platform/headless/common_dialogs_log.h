// Test hooks of the headless font and colour choosers: the answers a test queued and what was asked.
#pragma once
#include <string>
#include <vector>

struct RecordedChooser {
    bool font;        // else colour
    int min_points;
    int max_points;
    int printer_fonts;
};

// The next font chooser answers OK with this size and face; without a queued answer it is cancelled.
void queue_font_answer(int points, const std::string& face);
// The next colour chooser answers OK (revert 0) or with its revert button (revert 1); else it is cancelled.
void queue_colour_answer(int revert);
const std::vector<RecordedChooser>& recorded_choosers();
void clear_choosers();
