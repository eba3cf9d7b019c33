// Which tab requests the main window takes: the tab control's own selection change and the private codes.
#pragma once

constexpr int TAB_SELECTION_CHANGED = -551;  // the tab control's selection-change notification code
constexpr int TAB_CODE_ALWAYS = 9990;        // private requests honoured at any time
constexpr int TAB_CODE_ALWAYS_TOO = 1070;

// 1 when the switch acts on the request: the selection change, 9990 and 1070 at any time, any other code of
// 1000..9999 while the Reports viewer is closed; never while the agreement has not been answered (state 0).
int tab_request_accepted(int code, int report_viewer_open, int agreement_state);
