// The open and save file dialogs of the planner (explorer style, read-only box hidden).
#pragma once
#include "platform/window_handle.h"

#include <cstddef>

struct FileDialogRequest {
    int save;                   // 1: a save dialog; 0: an open dialog, whose chosen file must exist
    const char* title;
    const char* const* filter;  // description, pattern, description, pattern, ..., nullptr
    const char* default_extension;
    char* path;                 // in: the start name (may be empty); out: the chosen file
    std::size_t path_size;
    char* file_title;           // out, optional: the chosen name without its folder
    std::size_t file_title_size;
    int may_change_folder;      // 0: the dialog puts the current folder back as it was
    const char* start_folder;   // folder the dialog starts in, or null for its own choice
};

// Shows the dialog owned by `owner`; returns 1 with the chosen file in request.path, 0 when cancelled.
int platform_choose_file(WindowHandle owner, FileDialogRequest& request);
