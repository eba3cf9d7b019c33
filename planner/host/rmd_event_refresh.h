// The rebuild of the automatic RMD events that the main window makes before it shows the Accounts or Scenario tab.
#pragma once

// When g_rmd_events_stale is 1: removes the automatic RMD events (and the markers that go with them), adds the
// event of every table an account uses, and clears the flag. Returns 1 when it rebuilt them.
int refresh_stale_rmd_events();
