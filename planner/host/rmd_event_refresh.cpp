// The rebuild of the automatic RMD events that the main window makes before it shows the Accounts or Scenario tab.
#include "planner/host/rmd_event_refresh.h"

#include "planner/engine/rmd_events.h"
#include "planner/engine/rmd_tables.h"

int refresh_stale_rmd_events() {
    if (g_rmd_events_stale != 1) return 0;
    remove_auto_rmd_events();
    add_auto_rmd_events();
    g_rmd_events_stale = 0;
    return 1;
}
