// Which tab requests the main window takes: the tab control's own selection change and the private codes.
#include "planner/host/tab_requests.h"

int tab_request_accepted(int code, int report_viewer_open, int agreement_state) {
    if (agreement_state == 0) return 0;
    if (code == TAB_SELECTION_CHANGED || code == TAB_CODE_ALWAYS || code == TAB_CODE_ALWAYS_TOO) return 1;
    return code >= 1000 && code <= 9999 && !report_viewer_open ? 1 : 0;
}
