// What the Save button of the change-folders dialog does: a new folder base, its tree, and the copy of the old.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

extern int g_changef_open;  // 1 while the change-folders dialog is open

// Creates under the new base (g_base_value) "Documentation\", "Backups\", "Reports\", "Hdata\", "Bmps\" and
// "Scenarios\"; with copy set, copies every file of the old base's folders of those names and the old
// "Scenarios\*.qar" into them, overwriting.
void create_folder_tree(WindowHandle dialog, const char* old_base, int copy);

// Save of the dialog: the temporary files are deleted; the new base is the default base (use_default, its
// folders created) or base_text (at most 259 characters, a separator added when missing), and the folder
// record's data-folder text becomes data_folder_text. With copy set and the new base equal to the old one the
// user is told and 0 is returned (the dialog stays open, nothing is stored). Otherwise the tree is made, the
// base stored as "Base" and made the base and data folder, the scenario marked changed and projected; returns
// 1 (the dialog closes).
int save_changed_folders(WindowHandle dialog, const char* base_text, const char* data_folder_text, int use_default,
                         int copy);

// Windows build: opens the dialog (template changef) modally; Save ends it with 1, Cancel with 0.
std::intptr_t show_changef_dialog(void* instance, WindowHandle owner);
