// File chores of the planner: deleting a data-folder file, copying files by pattern, report copies.
#pragma once

// Deletes the file `name` of the data folder; returns the platform's result (non-zero when deleted).
int delete_data_file(const char* name);

// Copies every normal file of source_folder matching pattern (such as "*.qar") under the same name into
// target_folder, overwriting. Both folders end with the separator. Returns 1.
int copy_matching_files(const char* source_folder, const char* target_folder, const char* pattern);

// Unless automatic report copies are off (Preferences.report_copies_off), waits one second and copies the
// data-folder file `page` to the folder-base file `report` (such as "reports\netw.txt"); with fail_if_exists
// an existing report file is kept. Returns non-zero when the copy was made.
int copy_report_page(const char* page, const char* report, int fail_if_exists);
