// Test hooks of the headless file dialog: what each dialog asked, and the answer a test queued.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct RecordedFileDialog {
    int save;
    std::string title;
    std::string start_name;
    std::string default_extension;
    std::string first_pattern;
    int may_change_folder;
    std::string start_folder;
    std::size_t path_size;    // the room the caller gave for the chosen name
    std::string first_filter_name;
};

std::vector<RecordedFileDialog>& recorded_file_dialogs();
void clear_recorded_file_dialogs();
// The next dialog returns this file (chosen); queued answers are used in order, then dialogs are cancelled.
void queue_file_dialog_answer(const std::string& path);
void queue_file_dialog_cancel();
// Called while the dialog is "up", before it answers (for tests of what is busy meanwhile); null for none.
void set_file_dialog_probe(void (*probe)());
