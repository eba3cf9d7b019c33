// The Accounts tab's pane (template oeditaccounts) and its 24-column list (Windows build).
#pragma once
#include "platform/window_handle.h"

// The pane, modeless, as a child of `parent`; null when it cannot be made.
WindowHandle create_accounts_pane(void* instance, WindowHandle parent);
// The list view of the pane at (x, y) with the size given, filled from the sorted account table; the account
// pages and accinf.tmp are written and the pane's count, total and rate fields set. Null when it cannot be made.
WindowHandle create_accounts_list(WindowHandle pane, void* instance, int x, int y, int width, int height);
// Sorts by `kind` and fills the list again (accinf.tmp with the counts around the rows). Every open Accounts
// list is refilled, whichever pane asks (`window` is not read).
void refill_accounts_list(WindowHandle window, int kind);
