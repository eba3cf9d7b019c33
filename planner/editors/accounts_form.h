// The Accounts pane as a modal form, for the panes of the other parts that open it (the Results pane): declared
// on its own so that they reach it without the editors' other headers. Windows build (accounts_pane.cpp).
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// The pane's template as a captioned popup over owner, with its own account list; it ends through its close box
// (the pane's command 102), totalling the accounts by type. 0 at once while it is open already.
std::intptr_t show_oeditaccounts_dialog(void* instance, WindowHandle owner);
// The same form for the dialog table's "oeditaccounts" entry (the main window's command opens it there).
std::intptr_t open_accounts_form(const char* name, void* instance, WindowHandle owner);
